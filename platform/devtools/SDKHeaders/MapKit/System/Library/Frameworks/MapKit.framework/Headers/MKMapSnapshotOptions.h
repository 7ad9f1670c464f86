/* MKMapSnapshotOptions.h: what a map snapshot shows: its region or rectangle, camera, map type and image size. */
#import <MapKit/MKFoundation.h>
#import <MapKit/MKGeometry.h>
#import <MapKit/MKMapView.h>

@class MKMapCamera;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2)) API_UNAVAILABLE(watchos)
@interface MKMapSnapshotOptions : NSObject <NSCopying>
@property (nonatomic, copy) MKMapCamera *camera;
/* mapRect, region and camera each describe the area to render. mapRect is in MKMapRect units,
   while region is in coordinate spans from MKGeometry. */
@property (nonatomic, assign) MKMapRect mapRect;
@property (nonatomic, assign) MKCoordinateRegion region;
@property (nonatomic, assign) MKMapType mapType;
@property (nonatomic) BOOL showsPointsOfInterest API_DEPRECATED("pointOfInterestFilter", macos(10.9, 10.15), ios(7.0, 13.0), tvos(9.2, 13.0));
@property (nonatomic) BOOL showsBuildings;
@property (nonatomic, assign) CGSize size;
#if TARGET_OS_IPHONE
/* UIKit's convention, where points times scale give pixels, applies here: a size of 200 by 100 at
   scale 2 would come out as a 400 by 200 pixel image. */
@property (nonatomic, assign) CGFloat scale;
/* Appearance is chosen per platform: a nonnull trait collection on iOS and tvOS 13, or a nullable
   NSAppearance on macOS 10.14. */
@property (nonatomic, copy) UITraitCollection *traitCollection API_AVAILABLE(ios(13.0), tvos(13.0));
#else
@property (nonatomic, strong, nullable) NSAppearance *appearance API_AVAILABLE(macos(10.14));
#endif
@end

NS_ASSUME_NONNULL_END
