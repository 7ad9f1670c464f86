/* MKMapSnapshotter.h: rendering a map into an image, off screen, and the snapshots it makes. */
#import <MapKit/MKFoundation.h>
#import <MapKit/MKMapSnapshotOptions.h>
#import <CoreLocation/CoreLocation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2)) API_UNAVAILABLE(watchos)
@interface MKMapSnapshot : NSObject
#if TARGET_OS_IPHONE
@property (nonatomic, readonly) UIImage *image;
#else
/* The image is a UIImage or an NSImage depending on TARGET_OS_IPHONE, so shared code that touches
   it has to branch the same way. */
@property (nonatomic, readonly) NSImage *image;
#endif
- (CGPoint)pointForCoordinate:(CLLocationCoordinate2D)coordinate;
#if TARGET_OS_IPHONE
/* Declared only for TARGET_OS_IPHONE builds, so macOS code has no trait collection on a snapshot. */
@property (nonatomic, readonly) UITraitCollection *traitCollection API_AVAILABLE(ios(13.0), tvos(13.0));
#endif
@end

typedef void (^MKMapSnapshotCompletionHandler)(MKMapSnapshot *_Nullable snapshot, NSError *_Nullable error);

/* initWithOptions: is the designated initializer. Either start method delivers a snapshot and an
   error, both nullable, so the handler must check them. The queue variant takes the dispatch queue
   the handler is to run on. */
API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.2)) API_UNAVAILABLE(watchos)
@interface MKMapSnapshotter : NSObject
- (instancetype)initWithOptions:(MKMapSnapshotOptions *)options NS_DESIGNATED_INITIALIZER;
- (void)startWithCompletionHandler:(MKMapSnapshotCompletionHandler)completionHandler;
- (void)startWithQueue:(dispatch_queue_t)queue completionHandler:(MKMapSnapshotCompletionHandler)completionHandler;
- (void)cancel;
/* Readonly and read through isLoading. cancel and the start methods are the only calls here that
   bear on it. */
@property (nonatomic, readonly, getter=isLoading) BOOL loading;
@end

NS_ASSUME_NONNULL_END
