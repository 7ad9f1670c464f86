/* CNContainer.h: an account that holds contacts and groups (local, Exchange, CardDAV), and the keys of its values. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CNContainerType) {
    /* Unassigned is explicitly 0, so the rest count up: Local 1, Exchange 2, CardDAV 3. */
    CNContainerTypeUnassigned = 0,
    CNContainerTypeLocal,
    CNContainerTypeExchange,
    CNContainerTypeCardDAV
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContainer : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *identifier;
@property (readonly, copy, nonatomic) NSString *name;
@property (readonly, nonatomic) CNContainerType type;
@end

CONTACTS_EXTERN NSString *const CNContainerIdentifierKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* The name and type keys correspond to the name and type properties, alongside
   CNContainerIdentifierKey for identifier. */
CONTACTS_EXTERN NSString *const CNContainerNameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNContainerTypeKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
