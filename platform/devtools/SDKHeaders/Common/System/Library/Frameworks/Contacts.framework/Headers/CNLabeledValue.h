/* CNLabeledValue.h: a value of a contact with its label ("home", "work", ...), and the labels that are standard. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNLabeledValue<ValueType : id <NSCopying, NSSecureCoding>> : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *identifier;
/* The label is nullable, so a value may carry no label at all; the factory method, the initializer
   and both label-setting copies accept nil for it. */
@property (readonly, copy, nonatomic, nullable) NSString *label;
/* ValueType must conform to NSCopying and NSSecureCoding, the same protocols the labeled value
   itself declares, so the stored value can be copied and archived along with its wrapper. */
@property (readonly, copy, nonatomic) ValueType value;
+ (instancetype)labeledValueWithLabel:(nullable NSString *)label value:(ValueType)value;
- (instancetype)initWithLabel:(nullable NSString *)label value:(ValueType)value;
- (instancetype)labeledValueBySettingLabel:(nullable NSString *)label;
- (instancetype)labeledValueBySettingValue:(ValueType)value;
- (instancetype)labeledValueBySettingLabel:(nullable NSString *)label value:(ValueType)value;
+ (NSString *)localizedStringForLabel:(NSString *)label;
@end

CONTACTS_EXTERN NSString *const CNLabelHome API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* General labels, usable with any kind of value; localizedStringForLabel returns the display form
   of each. */
CONTACTS_EXTERN NSString *const CNLabelWork API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* CNLabelSchool needs later systems than the other general labels, so code that also targets
   earlier systems must check availability before using it. */
CONTACTS_EXTERN NSString *const CNLabelSchool API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0));
CONTACTS_EXTERN NSString *const CNLabelOther API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelEmailiCloud API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelURLAddressHomePage API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNLabelDateAnniversary API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
