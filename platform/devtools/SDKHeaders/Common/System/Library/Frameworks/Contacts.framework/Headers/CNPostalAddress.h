/* CNPostalAddress.h: a postal address of a contact, and the keys of its parts. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNPostalAddress : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>
@property (readonly, copy, nonatomic) NSString *street;
/* subLocality and subAdministrativeArea, like their key constants below, need later systems than
   the other parts. */
@property (readonly, copy, nonatomic) NSString *subLocality API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
@property (readonly, copy, nonatomic) NSString *city;
@property (readonly, copy, nonatomic)
    NSString *subAdministrativeArea API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
@property (readonly, copy, nonatomic) NSString *state;
@property (readonly, copy, nonatomic) NSString *postalCode;
@property (readonly, copy, nonatomic) NSString *country;
/* Every part is read-only here; to change an address, take a mutableCopy, which NSMutableCopying
   allows, and set the parts on the copy. */
@property (readonly, copy, nonatomic) NSString *ISOCountryCode;
+ (NSString *)localizedStringForKey:(NSString *)key;
@end

CONTACTS_EXTERN NSString *const CNPostalAddressStreetKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* Each key names one property, and localizedStringForKey turns it into the title to show beside
   that part. */
CONTACTS_EXTERN NSString *const CNPostalAddressSubLocalityKey API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
CONTACTS_EXTERN NSString *const CNPostalAddressCityKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
/* The sub-administrative-area key, like the sub-locality key, needs the same later systems as its
   property. */
CONTACTS_EXTERN NSString *const CNPostalAddressSubAdministrativeAreaKey
    API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
CONTACTS_EXTERN NSString *const CNPostalAddressStateKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNPostalAddressPostalCodeKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNPostalAddressCountryKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNPostalAddressISOCountryCodeKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
