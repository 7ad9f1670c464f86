/* CNContactFormatter.h: a contact's name as the user's settings order it, plain or attributed. */
#import <Contacts/CNContact.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CNContactFormatterStyle) {
    /* The members have no explicit values: FullName is 0 and PhoneticFullName is 1. Pass the same
       style to descriptorForRequiredKeysForStyle: when fetching, so the contact has the keys that
       style reads. */
    CNContactFormatterStyleFullName,
    CNContactFormatterStylePhoneticFullName
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* UserDefault is 0, GivenNameFirst is 1 and FamilyNameFirst is 2. nameOrderForContact: returns one
   of these, and delimiterForContact: gives the separator placed between the name parts. */
typedef NS_ENUM(NSInteger, CNContactDisplayNameOrder) {
    CNContactDisplayNameOrderUserDefault,
    CNContactDisplayNameOrderGivenNameFirst,
    CNContactDisplayNameOrderFamilyNameFirst
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactFormatter : NSFormatter <NSSecureCoding>
+ (id<CNKeyDescriptor>)descriptorForRequiredKeysForStyle:(CNContactFormatterStyle)style;
+ (nullable NSString *)stringFromContact:(CNContact *)contact style:(CNContactFormatterStyle)style;
+ (nullable NSAttributedString *)attributedStringFromContact:(CNContact *)contact
                                                       style:(CNContactFormatterStyle)style
                                           defaultAttributes:(nullable NSDictionary *)attributes;
+ (CNContactDisplayNameOrder)nameOrderForContact:(CNContact *)contact;
+ (NSString *)delimiterForContact:(CNContact *)contact;
/* style is the only state of an instance. The instance methods below read it, whereas the class
   methods take the style as an argument. */
@property (nonatomic) CNContactFormatterStyle style;
- (nullable NSString *)stringFromContact:(CNContact *)contact;
- (nullable NSAttributedString *)attributedStringFromContact:(CNContact *)contact
                                           defaultAttributes:(nullable NSDictionary *)attributes;
/* Every string method here returns a nullable result, so callers must handle nil.
   CNContactPropertyAttribute is an attribute key for the attributed string. */
@end

CONTACTS_EXTERN NSString *const CNContactPropertyAttribute API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
