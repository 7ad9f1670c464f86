/* WKApplication.h: the shared application object of a watchOS app with a single target (watchOS 7 and later), the
   delegate that follows its life cycle, and the notifications of that life cycle. */
#import <Foundation/Foundation.h>
#import <WatchKit/WKDefines.h>
#import <WatchKit/WKExtension.h>

/* Forward declarations suffice, because this header uses these classes only through pointers. */
@class WKInterfaceController;
@class WKRefreshBackgroundTask;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios)
@protocol WKApplicationDelegate <NSObject>
@optional
- (void)applicationDidFinishLaunching;
- (void)applicationDidBecomeActive;
- (void)applicationWillResignActive;
- (void)applicationWillEnterForeground;
- (void)applicationDidEnterBackground;
- (void)handleBackgroundTasks:(NSSet<WKRefreshBackgroundTask *> *)backgroundTasks;
- (void)didRegisterForRemoteNotificationsWithDeviceToken:(NSData *)deviceToken;
- (void)didFailToRegisterForRemoteNotificationsWithError:(NSError *)error;
@end

API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios)
@interface WKApplication : NSObject

+ (WKApplication *)sharedApplication;

- (void)openSystemURL:(NSURL *)url;

/* Weak, so the application does not keep its delegate alive; the caller must hold a strong
   reference, or the delegate becomes nil and receives no callbacks. */
@property (nonatomic, weak, nullable) id<WKApplicationDelegate> delegate;
@property (nonatomic, readonly, nullable) WKInterfaceController *rootInterfaceController;
@property (nonatomic, readonly, nullable) WKInterfaceController *visibleInterfaceController;
/* WKApplicationState is declared in WKExtension.h, which is imported above, so that import cannot
   be dropped. */
@property (nonatomic, readonly) WKApplicationState applicationState;
/* The getter attribute renames only the getter: it is read as isApplicationRunningInDock, while
   the property keeps the name applicationRunningInDock. */
@property (nonatomic, readonly, getter=isApplicationRunningInDock) BOOL applicationRunningInDock;
@property (nonatomic, getter=isFrontmostTimeoutExtended) BOOL frontmostTimeoutExtended;
@property (nonatomic, getter=isAutorotating) BOOL autorotating;
@property (nonatomic, readonly, getter=isAutorotated) BOOL autorotated;

- (void)registerForRemoteNotifications;
- (void)unregisterForRemoteNotifications;
/* Read-only; it changes through registerForRemoteNotifications and
   unregisterForRemoteNotifications, and the result of registering reaches the delegate's
   didRegister or didFailToRegister method. */
@property (nonatomic, readonly, getter=isRegisteredForRemoteNotifications) BOOL registeredForRemoteNotifications;

@end

WK_EXTERN NSNotificationName const WKApplicationDidFinishLaunchingNotification API_AVAILABLE(watchos(7.0));
/* Each notification matches an optional delegate method, so other objects can follow the life
   cycle without being the delegate. */
WK_EXTERN NSNotificationName const WKApplicationDidBecomeActiveNotification API_AVAILABLE(watchos(7.0));
WK_EXTERN NSNotificationName const WKApplicationWillResignActiveNotification API_AVAILABLE(watchos(7.0));
WK_EXTERN NSNotificationName const WKApplicationWillEnterForegroundNotification API_AVAILABLE(watchos(7.0));
WK_EXTERN NSNotificationName const WKApplicationDidEnterBackgroundNotification API_AVAILABLE(watchos(7.0));

NS_ASSUME_NONNULL_END
