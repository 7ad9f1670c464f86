/* CLPlacemark.h: what a geocoder knows of a place: its location, name, address parts, region and time zone. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>
#import <CoreLocation/CLRegion.h>

/* Only forward-declared, so this header can type postalAddress without importing the framework
   that defines CNPostalAddress; code that reads its fields must import that framework itself. */
@class CNPostalAddress;

/* Inside this region unmarked pointers count as nonnull, so the placemark passed to
   initWithPlacemark: may not be nil, while every property below is marked nullable and callers
   must expect nil from each. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.8), ios(5.0))
@interface CLPlacemark : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithPlacemark:(CLPlacemark *)placemark;
@property (nonatomic, readonly, copy, nullable) CLLocation *location;
@property (nonatomic, readonly, copy, nullable) CLRegion *region;
@property (nonatomic, readonly, copy, nullable) NSTimeZone *timeZone API_AVAILABLE(macos(10.11), ios(9.0));
/* Deprecated from macOS 10.13 and iOS 11, the same releases in which postalAddress first appears,
   so code whose deployment targets span that boundary may need to read both. */
@property (nonatomic, readonly, copy, nullable) NSDictionary *addressDictionary
    API_DEPRECATED("Use @properties", macos(10.8, 10.13), ios(5.0, 11.0));
@property (nonatomic, readonly, copy, nullable) NSString *name;
@property (nonatomic, readonly, copy, nullable) NSString *thoroughfare;
@property (nonatomic, readonly, copy, nullable) NSString *subThoroughfare;
@property (nonatomic, readonly, copy, nullable) NSString *locality;
@property (nonatomic, readonly, copy, nullable) NSString *subLocality;
@property (nonatomic, readonly, copy, nullable) NSString *administrativeArea;
@property (nonatomic, readonly, copy, nullable) NSString *subAdministrativeArea;
@property (nonatomic, readonly, copy, nullable) NSString *postalCode;
@property (nonatomic, readonly, copy, nullable) NSString *ISOcountryCode;
@property (nonatomic, readonly, copy, nullable) NSString *country;
@property (nonatomic, readonly, copy, nullable) NSString *inlandWater;
@property (nonatomic, readonly, copy, nullable) NSString *ocean;
@property (nonatomic, readonly, copy, nullable) NSArray<NSString *> *areasOfInterest;
@property (nonatomic, readonly, nullable) CNPostalAddress *postalAddress API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
