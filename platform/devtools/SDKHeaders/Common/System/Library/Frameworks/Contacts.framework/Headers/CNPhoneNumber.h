/* CNPhoneNumber.h: a phone number of a contact, and the labels of phone numbers. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNPhoneNumber : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)phoneNumberWithStringValue:(NSString *)stringValue;
- (instancetype)initWithStringValue:(NSString *)string;
/* The number is given only through the initializer or the class factory, and no setter is
   declared, so a different number needs a new instance. */
@property (readonly, copy, nonatomic) NSString *stringValue;
@end

CONTACTS_EXTERN NSString *const CNLabelPhoneNumberiPhone API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* The Apple Watch label needs much later systems than the other phone labels, so check
   availability before using it. */
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberAppleWatch API_AVAILABLE(macos(11.0), ios(14.3), watchos(7.2));
/* These labels go in the label of a CNLabeledValue that holds a CNPhoneNumber, alongside the
   general labels. */
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberMobile API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberMain API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberHomeFax API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberWorkFax API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberOtherFax API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelPhoneNumberPager API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
