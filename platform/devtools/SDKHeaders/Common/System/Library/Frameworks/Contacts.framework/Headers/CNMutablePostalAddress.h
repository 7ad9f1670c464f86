/* CNMutablePostalAddress.h: a postal address whose parts can be set. */
#import <Contacts/CNPostalAddress.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNMutablePostalAddress : CNPostalAddress
@property (copy, nonatomic) NSString *street;
/* subLocality and subAdministrativeArea need the later systems named here; every other part can be
   set on all systems the class supports. */
@property (copy, nonatomic) NSString *subLocality API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
@property (copy, nonatomic) NSString *city;
@property (copy, nonatomic) NSString *subAdministrativeArea API_AVAILABLE(macos(10.12.4), ios(10.3), watchos(3.2));
@property (copy, nonatomic) NSString *state;
@property (copy, nonatomic) NSString *postalCode;
@property (copy, nonatomic) NSString *country;
@property (copy, nonatomic) NSString *ISOCountryCode;
@end

NS_ASSUME_NONNULL_END
