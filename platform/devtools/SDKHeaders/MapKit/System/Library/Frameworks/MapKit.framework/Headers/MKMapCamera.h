/* MKMapCamera.h: the point of view of a map: the coordinate it looks at, its altitude, heading and pitch. */
#import <MapKit/MKFoundation.h>
#import <CoreLocation/CoreLocation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2))
@interface MKMapCamera : NSObject <NSSecureCoding, NSCopying>
+ (instancetype)camera;
+ (instancetype)cameraLookingAtCenterCoordinate:(CLLocationCoordinate2D)centerCoordinate
                              fromEyeCoordinate:(CLLocationCoordinate2D)eyeCoordinate
                                    eyeAltitude:(CLLocationDistance)eyeAltitude;
+ (instancetype)cameraLookingAtCenterCoordinate:(CLLocationCoordinate2D)centerCoordinate
                                 fromDistance:(CLLocationDistance)distance
                                        pitch:(CGFloat)pitch
                                      heading:(CLLocationDirection)heading API_AVAILABLE(macos(10.14), ios(12.0), tvos(12.0));
/* The camera looks at centerCoordinate. Its place is given by altitude, or from macOS 10.14, iOS
   12 and tvOS 12 by centerCoordinateDistance, the same two forms the factory methods take as
   eyeAltitude or distance. */
@property (nonatomic) CLLocationCoordinate2D centerCoordinate;
@property (nonatomic) CLLocationDistance centerCoordinateDistance API_AVAILABLE(macos(10.14), ios(12.0), tvos(12.0));
/* heading is a CLLocationDirection, which CoreLocation measures in degrees. altitude and the
   distance are CLLocationDistance values in meters. */
@property (nonatomic) CLLocationDirection heading;
/* pitch is a plain CGFloat, unlike heading, which has its own CoreLocation type. */
@property (nonatomic) CGFloat pitch;
@property (nonatomic) CLLocationDistance altitude;
@end

NS_ASSUME_NONNULL_END
