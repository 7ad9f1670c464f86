/* CMHeadphoneMotionManager.h: the device motion of headphones that track the head (for spatial audio), with their
 * connection told to a delegate. */
#import <Foundation/Foundation.h>
#import <CoreMotion/CMAuthorization.h>
#import <CoreMotion/CMDeviceMotion.h>

/* Inside this region any unannotated pointer is non-null, so only the _Nullable ones may be nil. */
NS_ASSUME_NONNULL_BEGIN

@class CMHeadphoneMotionManager;

/* Both arguments are nullable, so the handler must check error before using motion. */
typedef void (^CMHeadphoneDeviceMotionHandler)(CMDeviceMotion *_Nullable motion, NSError *_Nullable error)
    API_AVAILABLE(ios(14.0), macos(14.0)) API_UNAVAILABLE(watchos);

/* Both methods are optional, so a delegate may implement only the event it cares about. */
API_AVAILABLE(ios(14.0), macos(14.0)) API_UNAVAILABLE(watchos)
@protocol CMHeadphoneMotionManagerDelegate <NSObject>
@optional
- (void)headphoneMotionManagerDidConnect:(CMHeadphoneMotionManager *)manager;
- (void)headphoneMotionManagerDidDisconnect:(CMHeadphoneMotionManager *)manager;
@end

API_AVAILABLE(ios(14.0), macos(14.0)) API_UNAVAILABLE(watchos)
@interface CMHeadphoneMotionManager : NSObject
+ (CMAuthorizationStatus)authorizationStatus;
/* Weak, so the manager does not keep its delegate alive, and the reference becomes nil once the
   delegate is freed. */
@property (weak, nonatomic, nullable) id<CMHeadphoneMotionManagerDelegate> delegate;
/* Available means headphones that report motion can be used; active means updates have been
   started and not stopped. */
@property (readonly, nonatomic, getter=isDeviceMotionAvailable) BOOL deviceMotionAvailable;
@property (readonly, nonatomic, getter=isDeviceMotionActive) BOOL deviceMotionActive;
/* The latest sample for polling after startDeviceMotionUpdates; nil before any sample arrives. */
@property (readonly, nonatomic, nullable) CMDeviceMotion *deviceMotion;
- (void)startDeviceMotionUpdates;
- (void)startDeviceMotionUpdatesToQueue:(NSOperationQueue *)queue withHandler:(CMHeadphoneDeviceMotionHandler)handler;
- (void)stopDeviceMotionUpdates;
@end

NS_ASSUME_NONNULL_END
