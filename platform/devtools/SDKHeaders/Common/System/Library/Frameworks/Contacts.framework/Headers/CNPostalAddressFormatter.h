/* CNPostalAddressFormatter.h: a postal address laid out as the country of the address writes it. */
#import <Contacts/CNPostalAddress.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CNPostalAddressFormatterStyle) {
    /* The mailing-address style is the only one declared, and its value is zero. */
    CNPostalAddressFormatterStyleMailingAddress
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNPostalAddressFormatter : NSFormatter
+ (NSString *)stringFromPostalAddress:(CNPostalAddress *)postalAddress style:(CNPostalAddressFormatterStyle)style;
+ (NSAttributedString *)attributedStringFromPostalAddress:(CNPostalAddress *)postalAddress
                                                    style:(CNPostalAddressFormatterStyle)style
                                    withDefaultAttributes:(NSDictionary *)attributes;
/* The style the instance methods use, since they take no style argument; the class methods are
   given a style on each call instead. */
@property (nonatomic) CNPostalAddressFormatterStyle style;
- (NSString *)stringFromPostalAddress:(CNPostalAddress *)postalAddress;
- (NSAttributedString *)attributedStringFromPostalAddress:(CNPostalAddress *)postalAddress
                                    withDefaultAttributes:(NSDictionary *)attributes;
@end

CONTACTS_EXTERN NSString *const CNPostalAddressPropertyAttribute API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Attribute names in the attributed-string results: the first marks which address part a range of
   text came from, and the second gives that part's localized name. */
CONTACTS_EXTERN NSString *const CNPostalAddressLocalizedPropertyNameAttribute
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
