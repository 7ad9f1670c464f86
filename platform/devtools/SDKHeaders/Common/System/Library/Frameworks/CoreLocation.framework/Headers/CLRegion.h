/* CLRegion.h: geographic regions that a location manager monitors: circles around a coordinate, and the states a
 * device can be in relative to them. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CLRegionState) {
    /* As the first enumerator it is 0, with Inside 1 and Outside 2, so a zero-initialized variable
       reads as Unknown. */
    CLRegionStateUnknown,
    CLRegionStateInside,
    CLRegionStateOutside
} API_AVAILABLE(macos(10.10), ios(7.0));

typedef NS_ENUM(NSInteger, CLProximity) {
    /* Unknown is 0 and Immediate, Near and Far follow as 1 to 3, so a test such as proximity <
       CLProximityFar also accepts Unknown unless Unknown is ruled out first. */
    CLProximityUnknown,
    CLProximityImmediate,
    CLProximityNear,
    CLProximityFar
} API_AVAILABLE(ios(7.0), macos(10.15));

/* The base type keeps identifier and the entry and exit switches; its circle members are
   deprecated here and redeclared on CLCircularRegion. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface CLRegion : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initCircularRegionWithCenter:(CLLocationCoordinate2D)center
                                      radius:(CLLocationDistance)radius
                                  identifier:(NSString *)identifier
    API_DEPRECATED("Use -[CLCircularRegion initWithCenter:radius:identifier:]", macos(10.7, 10.10), ios(4.0, 7.0));
@property (readonly, nonatomic) CLLocationCoordinate2D center
    API_DEPRECATED("Use -[CLCircularRegion center]", macos(10.7, 10.10), ios(4.0, 7.0));
@property (readonly, nonatomic) CLLocationDistance radius
    API_DEPRECATED("Use -[CLCircularRegion radius]", macos(10.7, 10.10), ios(4.0, 7.0));
@property (readonly, nonatomic, copy) NSString *identifier API_AVAILABLE(macos(10.7), ios(4.0));
/* notifyOnEntry and notifyOnExit are the only writable properties in either class; everything else
   is fixed at creation. */
@property (nonatomic, assign) BOOL notifyOnEntry API_AVAILABLE(macos(10.10), ios(7.0));
@property (nonatomic, assign) BOOL notifyOnExit API_AVAILABLE(macos(10.10), ios(7.0));
- (BOOL)containsCoordinate:(CLLocationCoordinate2D)coordinate
    API_DEPRECATED("Use -[CLCircularRegion containsCoordinate:]", macos(10.7, 10.10), ios(4.0, 7.0));
@end

API_AVAILABLE(macos(10.10), ios(7.0))
@interface CLCircularRegion : CLRegion
- (instancetype)initWithCenter:(CLLocationCoordinate2D)center
                        radius:(CLLocationDistance)radius
                    identifier:(NSString *)identifier;
/* Redeclaring center and radius without the deprecation means a reference typed as
   CLCircularRegion reads them without a warning, while one typed as CLRegion still gets it. */
@property (readonly, nonatomic) CLLocationCoordinate2D center;
@property (readonly, nonatomic) CLLocationDistance radius;
- (BOOL)containsCoordinate:(CLLocationCoordinate2D)coordinate;
@end

NS_ASSUME_NONNULL_END
