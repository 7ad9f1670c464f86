/* CLHeading.h: the direction a device points to, from its magnetometer, relative to magnetic and true north. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>

NS_ASSUME_NONNULL_BEGIN

typedef double CLHeadingComponentValue;

CL_EXTERN const CLLocationDegrees kCLHeadingFilterNone;

API_AVAILABLE(ios(3.0), macos(10.7))
@interface CLHeading : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic) CLLocationDirection magneticHeading;
@property (readonly, nonatomic) CLLocationDirection trueHeading;
@property (readonly, nonatomic) CLLocationDirection headingAccuracy;
@property (readonly, nonatomic) CLHeadingComponentValue x;
@property (readonly, nonatomic) CLHeadingComponentValue y;
@property (readonly, nonatomic) CLHeadingComponentValue z;
@property (readonly, nonatomic, copy) NSDate *timestamp;
@end

NS_ASSUME_NONNULL_END
