/* WKExtension.h: the shared extension object of a watchOS app and the delegate that follows its life cycle. */
#import <Foundation/Foundation.h>
#import <WatchKit/WKDefines.h>

@class WKInterfaceController;
@class WKRefreshBackgroundTask;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, WKApplicationState) {
    /* No explicit values: Active is 0, Inactive 1 and Background 2; WKApplication.h uses this same
       type. */
    WKApplicationStateActive,
    WKApplicationStateInactive,
    WKApplicationStateBackground,
} API_AVAILABLE(watchos(3.0)) API_UNAVAILABLE(ios);

/* Every method is optional, so a delegate implements only the events it needs; handleUserActivity:
   and deviceOrientationDidChange have no counterpart in WKApplicationDelegate, whose
   remote-notification callbacks in turn have none here. */
API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@protocol WKExtensionDelegate <NSObject>
@optional
- (void)applicationDidFinishLaunching;
- (void)applicationDidBecomeActive;
- (void)applicationWillResignActive;
- (void)applicationWillEnterForeground API_AVAILABLE(watchos(3.0));
- (void)applicationDidEnterBackground API_AVAILABLE(watchos(3.0));
- (void)handleUserActivity:(nullable NSDictionary *)userInfo;
- (void)deviceOrientationDidChange API_AVAILABLE(watchos(3.0));
- (void)handleBackgroundTasks:(NSSet<WKRefreshBackgroundTask *> *)backgroundTasks API_AVAILABLE(watchos(3.0));
@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface WKExtension : NSObject

+ (WKExtension *)sharedExtension;

- (void)openSystemURL:(NSURL *)url;

- (void)scheduleBackgroundRefreshWithPreferredDate:(NSDate *)preferredFireDate
                                          userInfo:(nullable id<NSSecureCoding, NSObject>)userInfo
                               scheduledCompletion:(void (^)(NSError *_Nullable error))scheduledCompletion
    API_AVAILABLE(watchos(3.0));
- (void)scheduleSnapshotRefreshWithPreferredDate:(NSDate *)preferredFireDate
                                        userInfo:(nullable id<NSSecureCoding, NSObject>)userInfo
                             scheduledCompletion:(void (^)(NSError *_Nullable error))scheduledCompletion
    API_AVAILABLE(watchos(3.0));

/* Weak, like the delegate of WKApplication, so something else must keep the delegate alive. */
@property (nonatomic, weak, nullable) id<WKExtensionDelegate> delegate;
@property (nonatomic, readonly, nullable) WKInterfaceController *rootInterfaceController;
@property (nonatomic, readonly, nullable) WKInterfaceController *visibleInterfaceController
    API_AVAILABLE(watchos(4.0));
/* Several members come later than the class (watchOS 2.0): applicationState in 3.0,
   visibleInterfaceController and the dock and timeout flags in 4.0, the autorotation flags in 4.2,
   so code for older systems must check availability before using them. */
@property (nonatomic, readonly) WKApplicationState applicationState API_AVAILABLE(watchos(3.0));
@property (nonatomic, readonly, getter=isApplicationRunningInDock) BOOL applicationRunningInDock
    API_AVAILABLE(watchos(4.0));
@property (nonatomic, getter=isFrontmostTimeoutExtended) BOOL frontmostTimeoutExtended API_AVAILABLE(watchos(4.0));
@property (nonatomic, getter=isAutorotating) BOOL autorotating API_AVAILABLE(watchos(4.2));
@property (nonatomic, readonly, getter=isAutorotated) BOOL autorotated API_AVAILABLE(watchos(4.2));

@end

NS_ASSUME_NONNULL_END
