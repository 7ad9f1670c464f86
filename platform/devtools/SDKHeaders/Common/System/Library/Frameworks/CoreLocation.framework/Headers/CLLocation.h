/* CLLocation.h: coordinates, distances and accuracies, and locations with their time and accuracy. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>

NS_ASSUME_NONNULL_BEGIN

typedef double CLLocationDegrees;
/* These are all plain doubles, so the compiler will not catch mixing degrees, metres or speeds;
   keep the units straight by hand. */
typedef double CLLocationAccuracy;
typedef double CLLocationSpeed;
typedef double CLLocationDirection;
typedef double CLLocationDistance;

/* Latitude comes first, both in the struct and in CLLocationCoordinate2DMake. The struct is passed
   and returned by value. */
typedef struct {
    CLLocationDegrees latitude;
    CLLocationDegrees longitude;
} CLLocationCoordinate2D;

typedef double CLLocationSpeedAccuracy;
typedef double CLLocationDirectionAccuracy;

/* Assign this to a location manager's distanceFilter to have it report every change. */
CL_EXTERN const CLLocationDistance kCLDistanceFilterNone;
/* Values for desiredAccuracy. kCLLocationAccuracyReduced needs macOS 11 and iOS 14 and goes with
   reduced-accuracy authorisation. */
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyBestForNavigation API_AVAILABLE(macos(10.7), ios(4.0));
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyBest;
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyNearestTenMeters;
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyHundredMeters;
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyKilometer;
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyThreeKilometers;
CL_EXTERN const CLLocationAccuracy kCLLocationAccuracyReduced API_AVAILABLE(macos(11.0), ios(14.0));
CL_EXTERN const CLLocationDistance CLLocationDistanceMax API_AVAILABLE(macos(10.14), ios(6.0));
/* A sentinel value. C cannot compare structs with ==, so test coordinates with
   CLLocationCoordinate2DIsValid instead. */
CL_EXTERN const CLLocationCoordinate2D kCLLocationCoordinate2DInvalid API_AVAILABLE(macos(10.7), ios(4.0));

/* Checks latitude against the range -90 to 90 and longitude against -180 to 180. For example, (91,
   0) is invalid and (45, 170) is valid. */
CL_EXTERN BOOL CLLocationCoordinate2DIsValid(CLLocationCoordinate2D coord) API_AVAILABLE(macos(10.7), ios(4.0));
CL_EXTERN CLLocationCoordinate2D CLLocationCoordinate2DMake(CLLocationDegrees latitude, CLLocationDegrees longitude)
    API_AVAILABLE(macos(10.7), ios(4.0));

/* Attached to a location as its nullable floor. */
API_AVAILABLE(macos(10.15), ios(8.0))
@interface CLFloor : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic) NSInteger level;
@end

API_AVAILABLE(macos(12.0), ios(15.0))
@interface CLLocationSourceInformation : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithSoftwareSimulationState:(BOOL)isSoftware andExternalAccessoryState:(BOOL)isAccessory;
/* Both flags are set at creation and can only be read afterwards. */
@property (nonatomic, readonly) BOOL isSimulatedBySoftware;
@property (nonatomic, readonly) BOOL isProducedByAccessory;
@end

API_AVAILABLE(macos(10.6), ios(2.0))
@interface CLLocation : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithLatitude:(CLLocationDegrees)latitude longitude:(CLLocationDegrees)longitude;
- (instancetype)initWithCoordinate:(CLLocationCoordinate2D)coordinate
                          altitude:(CLLocationDistance)altitude
                horizontalAccuracy:(CLLocationAccuracy)hAccuracy
                  verticalAccuracy:(CLLocationAccuracy)vAccuracy
                         timestamp:(NSDate *)timestamp;
- (instancetype)initWithCoordinate:(CLLocationCoordinate2D)coordinate
                          altitude:(CLLocationDistance)altitude
                horizontalAccuracy:(CLLocationAccuracy)hAccuracy
                  verticalAccuracy:(CLLocationAccuracy)vAccuracy
                            course:(CLLocationDirection)course
                             speed:(CLLocationSpeed)speed
                         timestamp:(NSDate *)timestamp API_AVAILABLE(macos(10.7), ios(4.2));
/* A negative horizontalAccuracy marks the coordinate as invalid, and a negative verticalAccuracy
   does the same for the altitude. Likewise, negative course or speed values mean those values are
   unavailable. */
@property (readonly, nonatomic) CLLocationCoordinate2D coordinate;
@property (readonly, nonatomic) CLLocationDistance altitude;
@property (readonly, nonatomic) CLLocationAccuracy horizontalAccuracy;
@property (readonly, nonatomic) CLLocationAccuracy verticalAccuracy;
@property (readonly, nonatomic) CLLocationDirection course API_AVAILABLE(macos(10.7), ios(2.2));
@property (readonly, nonatomic) CLLocationSpeed speed API_AVAILABLE(macos(10.7), ios(2.2));
@property (readonly, nonatomic) CLLocationDirectionAccuracy courseAccuracy API_AVAILABLE(macos(10.15.4), ios(13.4));
@property (readonly, nonatomic) CLLocationSpeedAccuracy speedAccuracy API_AVAILABLE(macos(10.15), ios(10.0));
/* Measured from the ellipsoid rather than the altitude's reference, and needs macOS 12 and iOS 15. */
@property (readonly, nonatomic) CLLocationDistance ellipsoidalAltitude API_AVAILABLE(macos(12.0), ios(15.0));
/* Declared copy. A location's values cannot change after creation, since every property is
   read-only. */
@property (readonly, nonatomic, copy) NSDate *timestamp;
@property (readonly, nonatomic, copy, nullable) CLFloor *floor API_AVAILABLE(macos(10.15), ios(8.0));
/* Nullable: nil when no source information is known. */
@property (readonly, nonatomic, copy, nullable) CLLocationSourceInformation *sourceInformation
    API_AVAILABLE(macos(12.0), ios(15.0));
- (CLLocationDistance)getDistanceFrom:(const CLLocation *)location
    API_DEPRECATED_WITH_REPLACEMENT("-distanceFromLocation:", ios(2.0, 3.2), macos(10.6, 10.6));
- (CLLocationDistance)distanceFromLocation:(const CLLocation *)location API_AVAILABLE(ios(3.2), macos(10.6));
@end

NS_ASSUME_NONNULL_END
