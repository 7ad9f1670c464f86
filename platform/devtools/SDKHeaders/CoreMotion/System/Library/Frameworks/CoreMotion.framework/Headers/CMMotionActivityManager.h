/* CMMotionActivityManager.h: live updates of the user's activity and queries of the activities the device recorded
 * over the last days. */
#import <CoreMotion/CMAuthorization.h>
#import <CoreMotion/CMMotionActivity.h>

/* Unannotated pointers in this region are non-null, so the queue and handlers below must not be
   nil. */
NS_ASSUME_NONNULL_BEGIN

typedef void (^CMMotionActivityHandler)(CMMotionActivity *_Nullable activity)
    API_AVAILABLE(ios(7.0), watchos(2.0)) API_UNAVAILABLE(macos);
/* A query delivers all matching activities or an error to the handler on the given queue, so the
   handler must check which one is nil. */
typedef void (^CMMotionActivityQueryHandler)(NSArray<CMMotionActivity *> *_Nullable activities,
                                             NSError *_Nullable error)
    API_AVAILABLE(ios(7.0), watchos(2.0)) API_UNAVAILABLE(macos);

/* Check isActivityAvailable and the authorization status before querying or starting updates; live
   updates go to the handler until stopActivityUpdates. */
API_AVAILABLE(ios(7.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMMotionActivityManager : NSObject
+ (BOOL)isActivityAvailable;
+ (CMAuthorizationStatus)authorizationStatus API_AVAILABLE(ios(11.0), watchos(4.0));
- (void)queryActivityStartingFromDate:(NSDate *)start
                               toDate:(NSDate *)end
                              toQueue:(NSOperationQueue *)queue
                          withHandler:(CMMotionActivityQueryHandler)handler;
- (void)startActivityUpdatesToQueue:(NSOperationQueue *)queue withHandler:(CMMotionActivityHandler)handler;
- (void)stopActivityUpdates;
@end

NS_ASSUME_NONNULL_END
