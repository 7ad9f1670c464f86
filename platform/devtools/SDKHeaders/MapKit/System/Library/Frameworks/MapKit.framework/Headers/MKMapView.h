/* MKMapView.h: the view that shows a map: its region and camera, annotations, overlays, the user's location, and
   its delegate. */
#import <MapKit/MKFoundation.h>
#import <MapKit/MKAnnotation.h>
#import <MapKit/MKAnnotationView.h>
#import <MapKit/MKGeometry.h>
#import <MapKit/MKOverlay.h>
#import <MapKit/MKUserLocation.h>
#import <MapKit/MKMapCamera.h>

/* Forward-declared so that the class can type its delegate property. The protocol itself is
   declared after the class. */
@protocol MKMapViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, MKMapType) {
    /* Values follow position: Standard 0, Satellite 1, Hybrid 2, SatelliteFlyover 3, HybridFlyover
       4, MutedStandard 5. The last three carry macOS 10.11/iOS 9 or macOS 10.13/iOS 11 marks. The
       type itself has no availability mark, unlike the two enums below. */
    MKMapTypeStandard = 0,
    MKMapTypeSatellite,
    MKMapTypeHybrid,
    MKMapTypeSatelliteFlyover API_AVAILABLE(macos(10.11), ios(9.0)),
    MKMapTypeHybridFlyover API_AVAILABLE(macos(10.11), ios(9.0)),
    MKMapTypeMutedStandard API_AVAILABLE(macos(10.13), ios(11.0)),
};

/* A signed NSInteger enum, unlike MKMapType's NSUInteger, so the two can't be stored in the same
   field type without a conversion. */
typedef NS_ENUM(NSInteger, MKUserTrackingMode) {
    /* None is 0, Follow 1 and FollowWithHeading 2. FollowWithHeading is unavailable on macOS, so
       macOS code has only the first two. */
    MKUserTrackingModeNone = 0,
    MKUserTrackingModeFollow,
    MKUserTrackingModeFollowWithHeading API_UNAVAILABLE(macos),
} API_AVAILABLE(macos(11.0), ios(5.0));

typedef NS_ENUM(NSInteger, MKOverlayLevel) {
    /* AboveRoads is 0 and AboveLabels 1. Only addOverlay:level: takes a level; addOverlay: and
       addOverlays: take none. */
    MKOverlayLevelAboveRoads = 0,
    MKOverlayLevelAboveLabels
} API_AVAILABLE(macos(10.9), ios(7.0));

/* The class derives from UIView on TARGET_OS_IPHONE and from NSView otherwise. The edge-padding
   and conversion methods switch likewise between UIView and NSView and between UIEdgeInsets and
   NSEdgeInsets. The delegate is weak, so the map does not keep it alive. */
API_AVAILABLE(macos(10.9), ios(3.0)) API_UNAVAILABLE(watchos)
#if TARGET_OS_IPHONE
@interface MKMapView : UIView <NSCoding>
#else
@interface MKMapView : NSView <NSCoding>
#endif
@property (nonatomic, weak, nullable) id<MKMapViewDelegate> delegate;
@property (nonatomic) MKMapType mapType;
/* camera, region, centerCoordinate and visibleMapRect give the shown area in four forms. Each form
   has a matching setter with an animated flag. */
@property (nonatomic, copy) MKMapCamera *camera API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2));
- (void)setCamera:(MKMapCamera *)camera animated:(BOOL)animated API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2));
@property (nonatomic) MKCoordinateRegion region;
- (void)setRegion:(MKCoordinateRegion)region animated:(BOOL)animated;
@property (nonatomic) CLLocationCoordinate2D centerCoordinate;
- (void)setCenterCoordinate:(CLLocationCoordinate2D)coordinate animated:(BOOL)animated;
- (MKCoordinateRegion)regionThatFits:(MKCoordinateRegion)region;
@property (nonatomic) MKMapRect visibleMapRect;
- (void)setVisibleMapRect:(MKMapRect)mapRect animated:(BOOL)animate;
#if TARGET_OS_IPHONE
- (void)setVisibleMapRect:(MKMapRect)mapRect edgePadding:(UIEdgeInsets)insets animated:(BOOL)animate;
- (CGPoint)convertCoordinate:(CLLocationCoordinate2D)coordinate toPointToView:(nullable UIView *)view;
- (CLLocationCoordinate2D)convertPoint:(CGPoint)point toCoordinateFromView:(nullable UIView *)view;
- (CGRect)convertRegion:(MKCoordinateRegion)region toRectToView:(nullable UIView *)view;
- (MKCoordinateRegion)convertRect:(CGRect)rect toRegionFromView:(nullable UIView *)view;
#else
- (void)setVisibleMapRect:(MKMapRect)mapRect edgePadding:(NSEdgeInsets)insets animated:(BOOL)animate;
- (CGPoint)convertCoordinate:(CLLocationCoordinate2D)coordinate toPointToView:(nullable NSView *)view;
- (CLLocationCoordinate2D)convertPoint:(CGPoint)point toCoordinateFromView:(nullable NSView *)view;
- (CGRect)convertRegion:(MKCoordinateRegion)region toRectToView:(nullable NSView *)view;
- (MKCoordinateRegion)convertRect:(CGRect)rect toRegionFromView:(nullable NSView *)view;
#endif
/* These flags read through is-prefixed getters, such as isZoomEnabled. Rotate and pitch need macOS
   10.9 or iOS 7. */
@property (nonatomic, getter=isZoomEnabled) BOOL zoomEnabled;
@property (nonatomic, getter=isScrollEnabled) BOOL scrollEnabled;
@property (nonatomic, getter=isRotateEnabled) BOOL rotateEnabled API_AVAILABLE(macos(10.9), ios(7.0));
@property (nonatomic, getter=isPitchEnabled) BOOL pitchEnabled API_AVAILABLE(macos(10.9), ios(7.0));
@property (nonatomic) BOOL showsCompass API_AVAILABLE(macos(10.9), ios(9.0));
@property (nonatomic) BOOL showsScale API_AVAILABLE(macos(10.10), ios(9.0));
/* Deprecated on macOS 13 and iOS 13, where the message points to pointOfInterestFilter. */
@property (nonatomic) BOOL showsPointsOfInterest API_DEPRECATED("use pointOfInterestFilter", macos(10.9, 13.0), ios(7.0, 13.0));
@property (nonatomic) BOOL showsBuildings API_AVAILABLE(macos(10.9), ios(7.0));
@property (nonatomic) BOOL showsTraffic API_AVAILABLE(macos(10.11), ios(9.0));
/* showsUserLocation is the switch. userLocation is readonly and nonnull, and whether it is on
   screen is reported by the readonly isUserLocationVisible. */
@property (nonatomic) BOOL showsUserLocation;
@property (nonatomic, readonly) MKUserLocation *userLocation;
/* The plain setter and setUserTrackingMode:animated: both need macOS 11 or iOS 5, the same marks
   the enum carries. */
@property (nonatomic) MKUserTrackingMode userTrackingMode API_AVAILABLE(macos(11.0), ios(5.0));
- (void)setUserTrackingMode:(MKUserTrackingMode)mode animated:(BOOL)animated API_AVAILABLE(macos(11.0), ios(5.0));
@property (nonatomic, readonly, getter=isUserLocationVisible) BOOL userLocationVisible;
- (void)addAnnotation:(id<MKAnnotation>)annotation;
- (void)addAnnotations:(NSArray<id<MKAnnotation>> *)annotations;
- (void)removeAnnotation:(id<MKAnnotation>)annotation;
- (void)removeAnnotations:(NSArray<id<MKAnnotation>> *)annotations;
/* Readonly: the list changes only through the add and remove methods, one annotation or an array
   at a time. */
@property (nonatomic, readonly) NSArray<id<MKAnnotation>> *annotations;
- (NSSet<id<MKAnnotation>> *)annotationsInMapRect:(MKMapRect)mapRect API_AVAILABLE(macos(10.9), ios(4.2));
- (nullable MKAnnotationView *)viewForAnnotation:(id<MKAnnotation>)annotation;
- (nullable __kindof MKAnnotationView *)dequeueReusableAnnotationViewWithIdentifier:(NSString *)identifier;
- (__kindof MKAnnotationView *)dequeueReusableAnnotationViewWithIdentifier:(NSString *)identifier
                                                             forAnnotation:(id<MKAnnotation>)annotation
    API_AVAILABLE(macos(10.13), ios(11.0));
- (void)registerClass:(nullable Class)viewClass forAnnotationViewWithReuseIdentifier:(NSString *)identifier
    API_AVAILABLE(macos(10.13), ios(11.0));
- (void)selectAnnotation:(id<MKAnnotation>)annotation animated:(BOOL)animated;
- (void)deselectAnnotation:(nullable id<MKAnnotation>)annotation animated:(BOOL)animated;
/* copy, so the property is changed by assigning a new array; selectAnnotation:animated: and
   deselectAnnotation:animated: change one entry at a time, and the latter accepts nil. */
@property (nonatomic, copy) NSArray<id<MKAnnotation>> *selectedAnnotations;
- (void)showAnnotations:(NSArray<id<MKAnnotation>> *)annotations animated:(BOOL)animated API_AVAILABLE(macos(10.9), ios(7.0));
/* Readonly: overlays change only through the add and remove calls. addOverlay:level: is the only
   one that takes an MKOverlayLevel. */
@property (nonatomic, readonly) NSArray<id<MKOverlay>> *overlays API_AVAILABLE(macos(10.9), ios(4.0));
- (void)addOverlay:(id<MKOverlay>)overlay API_AVAILABLE(macos(10.9), ios(4.0));
- (void)addOverlays:(NSArray<id<MKOverlay>> *)overlays API_AVAILABLE(macos(10.9), ios(4.0));
- (void)addOverlay:(id<MKOverlay>)overlay level:(MKOverlayLevel)level API_AVAILABLE(macos(10.9), ios(7.0));
- (void)removeOverlay:(id<MKOverlay>)overlay API_AVAILABLE(macos(10.9), ios(4.0));
- (void)removeOverlays:(NSArray<id<MKOverlay>> *)overlays API_AVAILABLE(macos(10.9), ios(4.0));
- (nullable MKOverlayRenderer *)rendererForOverlay:(id<MKOverlay>)overlay API_AVAILABLE(macos(10.9), ios(7.0));
@end

@protocol MKMapViewDelegate <NSObject>
@optional
- (void)mapView:(MKMapView *)mapView regionWillChangeAnimated:(BOOL)animated;
- (void)mapView:(MKMapView *)mapView regionDidChangeAnimated:(BOOL)animated;
- (void)mapViewDidChangeVisibleRegion:(MKMapView *)mapView API_AVAILABLE(macos(11.0), ios(11.0));
- (void)mapViewWillStartLoadingMap:(MKMapView *)mapView;
- (void)mapViewDidFinishLoadingMap:(MKMapView *)mapView;
- (void)mapViewDidFailLoadingMap:(MKMapView *)mapView withError:(NSError *)error;
- (void)mapViewWillStartLocatingUser:(MKMapView *)mapView API_AVAILABLE(macos(10.9), ios(4.0));
- (void)mapViewDidStopLocatingUser:(MKMapView *)mapView API_AVAILABLE(macos(10.9), ios(4.0));
- (void)mapView:(MKMapView *)mapView didUpdateUserLocation:(MKUserLocation *)userLocation API_AVAILABLE(macos(10.9), ios(4.0));
- (void)mapView:(MKMapView *)mapView didFailToLocateUserWithError:(NSError *)error API_AVAILABLE(macos(10.9), ios(4.0));
- (nullable MKAnnotationView *)mapView:(MKMapView *)mapView viewForAnnotation:(id<MKAnnotation>)annotation;
- (void)mapView:(MKMapView *)mapView didAddAnnotationViews:(NSArray<MKAnnotationView *> *)views;
#if TARGET_OS_IPHONE
- (void)mapView:(MKMapView *)mapView annotationView:(MKAnnotationView *)view
    calloutAccessoryControlTapped:(UIControl *)control API_UNAVAILABLE(macos);
#endif
- (void)mapView:(MKMapView *)mapView didSelectAnnotationView:(MKAnnotationView *)view API_AVAILABLE(macos(10.9), ios(4.0));
- (void)mapView:(MKMapView *)mapView didDeselectAnnotationView:(MKAnnotationView *)view API_AVAILABLE(macos(10.9), ios(4.0));
- (void)mapView:(MKMapView *)mapView annotationView:(MKAnnotationView *)view
    didChangeDragState:(MKAnnotationViewDragState)newState fromOldState:(MKAnnotationViewDragState)oldState
    API_AVAILABLE(macos(10.9), ios(4.0));
- (MKOverlayRenderer *)mapView:(MKMapView *)mapView rendererForOverlay:(id<MKOverlay>)overlay API_AVAILABLE(macos(10.9), ios(7.0));
- (void)mapView:(MKMapView *)mapView didChangeUserTrackingMode:(MKUserTrackingMode)mode animated:(BOOL)animated
    API_AVAILABLE(macos(11.0), ios(5.0));
/* Every delegate method is optional. mapView:viewForAnnotation: may return nil, while
   mapView:rendererForOverlay: is declared to return nonnull. The callout-accessory callback is
   compiled only for TARGET_OS_IPHONE. */
@end

NS_ASSUME_NONNULL_END
