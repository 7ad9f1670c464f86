/* WKRefreshBackgroundTask.h: the background tasks the system hands a watchOS extension to refresh its content. */
#import <Foundation/Foundation.h>
#import <WatchKit/WKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios)
@interface WKRefreshBackgroundTask : NSObject

@property (readonly, nullable) id<NSSecureCoding> userInfo;

- (void)setTaskCompleted API_DEPRECATED_WITH_REPLACEMENT("setTaskCompletedWithSnapshot:", watchos(3.0, 4.0));
- (void)setTaskCompletedWithSnapshot:(BOOL)refreshSnapshot API_AVAILABLE(watchos(4.0));

/* The subclasses below that add no members (application, WatchConnectivity, relevant shortcut,
   intent) differ only by class, so a handler given a set through handleBackgroundTasks: tells the
   tasks apart with isKindOfClass:. */
@end

API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios)
@interface WKApplicationRefreshBackgroundTask : WKRefreshBackgroundTask
@end

typedef NS_ENUM(NSInteger, WKSnapshotReason) {
    /* Counts up from 0: ReturnToDefaultState is 1, ComplicationUpdate 2, Prelaunch 3 and
       AppBackgrounded 4. */
    WKSnapshotReasonAppScheduled = 0,
    WKSnapshotReasonReturnToDefaultState,
    WKSnapshotReasonComplicationUpdate,
    WKSnapshotReasonPrelaunch,
    WKSnapshotReasonAppBackgrounded,
} API_AVAILABLE(watchos(4.0)) API_UNAVAILABLE(ios);

/* Makes setTaskCompleted unavailable and offers the three-argument completion in its place, so a
   snapshot task cannot be finished with the base class's plain call. */
API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios)
@interface WKSnapshotRefreshBackgroundTask : WKRefreshBackgroundTask

@property (readonly) BOOL returnToDefaultState API_DEPRECATED("use reasonForSnapshot", watchos(3.0, 4.0));
/* Takes the place of returnToDefaultState from watchOS 4.0, as that property's deprecation names. */
@property (readonly) WKSnapshotReason reasonForSnapshot API_AVAILABLE(watchos(4.0));

- (void)setTaskCompleted NS_UNAVAILABLE;
- (void)setTaskCompletedWithDefaultStateRestored:(BOOL)restoredDefaultState
                     estimatedSnapshotExpiration:(nullable NSDate *)estimatedSnapshotExpiration
                                        userInfo:(nullable id<NSSecureCoding>)userInfo;

@end

API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios)
@interface WKWatchConnectivityRefreshBackgroundTask : WKRefreshBackgroundTask
@end

API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios)
@interface WKURLSessionRefreshBackgroundTask : WKRefreshBackgroundTask
@property (readonly, copy) NSString *sessionIdentifier;
@end

API_AVAILABLE(watchos(5.0)) API_UNAVAILABLE(ios)
@interface WKRelevantShortcutRefreshBackgroundTask : WKRefreshBackgroundTask
@end

API_AVAILABLE(watchos(5.0)) API_UNAVAILABLE(ios)
@interface WKIntentDidRunRefreshBackgroundTask : WKRefreshBackgroundTask
@end

NS_ASSUME_NONNULL_END
