/* CNInstantMessageAddress.h: a contact's instant messaging account, the keys of its parts and the services' names. */
#import <Contacts/ContactsDefines.h>

/* Every pointer declared between here and the matching end is nonnull unless marked, so passing
   nil for the username or service to the initializer draws a compiler warning. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNInstantMessageAddress : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *username;
/* The service is a plain string; the service constants below are its standard values, and
   localizedStringForService returns the name to show for one of them. */
@property (readonly, copy, nonatomic) NSString *service;
- (instancetype)initWithUsername:(NSString *)username service:(NSString *)service;
+ (NSString *)localizedStringForKey:(NSString *)key;
+ (NSString *)localizedStringForService:(NSString *)service;
@end

CONTACTS_EXTERN NSString *const CNInstantMessageAddressUsernameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* These two keys name the username and service properties, and localizedStringForKey turns either
   one into a display title for that part. */
CONTACTS_EXTERN NSString *const CNInstantMessageAddressServiceKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* Each standard service name here is available from the framework's first release on all three
   platforms listed. */
CONTACTS_EXTERN NSString *const CNInstantMessageServiceAIM API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceFacebook API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceGaduGadu API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceGoogleTalk API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceICQ API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceJabber API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceMSN API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceQQ API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceSkype API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNInstantMessageServiceYahoo API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
