/* CNContactProperty.h: one property of a contact that a user picked: the contact, the key and the value. */
#import <Contacts/CNContact.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactProperty : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) CNContact *contact;
@property (readonly, copy, nonatomic) NSString *key;
@property (readonly, nonatomic, nullable) id value;
@property (readonly, copy, nonatomic, nullable) NSString *identifier;
@property (readonly, copy, nonatomic, nullable) NSString *label;
@end

NS_ASSUME_NONNULL_END
