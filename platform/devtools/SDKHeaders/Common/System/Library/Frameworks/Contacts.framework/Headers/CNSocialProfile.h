/* CNSocialProfile.h: a contact's profile on a social service, the keys of its parts and the services' names. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNSocialProfile : NSObject <NSCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *urlString;
/* The initializer takes nil for any of the four parts, so a profile can be built from a URL alone
   or from a username and service alone. */
@property (readonly, copy, nonatomic) NSString *username;
@property (readonly, copy, nonatomic) NSString *userIdentifier;
/* The service is a plain string; the service constants below are its standard values, and
   localizedStringForService returns the name to show for one of them. */
@property (readonly, copy, nonatomic) NSString *service;
- (instancetype)initWithUrlString:(nullable NSString *)urlString
                         username:(nullable NSString *)username
                   userIdentifier:(nullable NSString *)userIdentifier
                          service:(nullable NSString *)service;
+ (NSString *)localizedStringForKey:(NSString *)key;
+ (NSString *)localizedStringForService:(NSString *)service;
@end

CONTACTS_EXTERN NSString *const CNSocialProfileURLStringKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Keys that name the four properties, which localizedStringForKey turns into display titles. */
CONTACTS_EXTERN NSString *const CNSocialProfileUsernameKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileUserIdentifierKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* Each standard service name is available from the framework's first release on all three listed
   platforms; because the property is a plain string, other service strings can be stored too. */
CONTACTS_EXTERN NSString *const CNSocialProfileServiceFacebook API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceFlickr API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceLinkedIn API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceMySpace API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceSinaWeibo API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceTencentWeibo API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceTwitter API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNSocialProfileServiceYelp API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Game Center is listed and stored the same way as the web services, as a service string. */
CONTACTS_EXTERN NSString *const CNSocialProfileServiceGameCenter API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
