/*
 * UIApplication.h: the application object, its delegate protocol (launch, state changes, URLs, notifications,
 * scene sessions) and UIApplicationMain, which creates both and runs the main event loop.
 */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UIContentSizeCategory.h>
#import <UIKit/UIApplicationShortcutItem.h>

/* These forward declarations let the application and delegate declarations name scene, window and
   image types as pointers without importing their headers. */
@class UIWindow, UIView, UIScene, UISceneSession, UISceneConfiguration, UISceneConnectionOptions, UIImage;

/* Only members marked nullable, such as keyWindow or delegate, may be nil. For example,
   connectedScenes and openSessions are at most empty sets. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIApplicationState) {
    /* Active is 0, Inactive is 1 and Background is 2. A zero-filled variable of this type
       therefore reads as Active, so initialise such a variable explicitly before relying on it. */
    UIApplicationStateActive,
    UIApplicationStateInactive,
    UIApplicationStateBackground
} API_AVAILABLE(ios(4.0));

/* What a background fetch or a remote notification's fetch brought, told to the system when it is done. */
typedef NS_ENUM(NSUInteger, UIBackgroundFetchResult) {
    /* The value the app passes to the completion handlers of the fetch delegate methods. NewData
       is 0, so a zero-filled result claims that new data arrived. */
    UIBackgroundFetchResultNewData,
    UIBackgroundFetchResultNoData,
    UIBackgroundFetchResultFailed
} API_AVAILABLE(ios(7.0));

typedef NS_ENUM(NSInteger, UIInterfaceOrientation) {
    /* Raw values are explicit and not in declaration order: LandscapeLeft is 4 while
       LandscapeRight is 3. Unknown is 0 and has no bit in the mask below. */
    UIInterfaceOrientationUnknown = 0,
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeLeft = 4,
    UIInterfaceOrientationLandscapeRight = 3
};

typedef NS_OPTIONS(NSUInteger, UIInterfaceOrientationMask) {
    /* Each bit is 1 shifted by the orientation's raw value: Portrait gives 2, PortraitUpsideDown
       4, LandscapeRight 8 and LandscapeLeft 16. So Landscape is 24, AllButUpsideDown is 26 and All
       is 30, and bit 0 is never set. To test orientation o against mask m, check m & (1 << o). */
    UIInterfaceOrientationMaskPortrait = (1 << UIInterfaceOrientationPortrait),
    UIInterfaceOrientationMaskLandscapeLeft = (1 << UIInterfaceOrientationLandscapeLeft),
    UIInterfaceOrientationMaskLandscapeRight = (1 << UIInterfaceOrientationLandscapeRight),
    UIInterfaceOrientationMaskPortraitUpsideDown = (1 << UIInterfaceOrientationPortraitUpsideDown),
    UIInterfaceOrientationMaskLandscape = (UIInterfaceOrientationMaskLandscapeLeft | UIInterfaceOrientationMaskLandscapeRight),
    UIInterfaceOrientationMaskAll = (UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscapeLeft |
                                     UIInterfaceOrientationMaskLandscapeRight |
                                     UIInterfaceOrientationMaskPortraitUpsideDown),
    UIInterfaceOrientationMaskAllButUpsideDown = (UIInterfaceOrientationMaskPortrait |
                                                  UIInterfaceOrientationMaskLandscapeLeft |
                                                  UIInterfaceOrientationMaskLandscapeRight),
};

/* Returns YES only for Portrait and PortraitUpsideDown. Unknown yields NO here and also in the
   landscape test, so "not landscape" does not imply portrait. */
static inline BOOL UIInterfaceOrientationIsPortrait(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationPortrait || orientation == UIInterfaceOrientationPortraitUpsideDown;
}
/* Returns YES only for the two landscape cases, whichever raw values they carry. */
static inline BOOL UIInterfaceOrientationIsLandscape(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

typedef NS_ENUM(NSInteger, UIStatusBarAnimation) {
    /* None is 0, and Fade and Slide follow implicitly at 1 and 2. */
    UIStatusBarAnimationNone,
    UIStatusBarAnimationFade API_AVAILABLE(ios(3.2)),
    UIStatusBarAnimationSlide API_AVAILABLE(ios(3.2)),
};

typedef NS_ENUM(NSInteger, UIStatusBarStyle) {
    /* LightContent and both deprecated Black styles share raw value 1, and DarkContent is 3, with
       2 unused. A style read back as 1 cannot tell which of those three names was set. A switch
       can list only one of them, because duplicate case values do not compile. */
    UIStatusBarStyleDefault = 0,
    UIStatusBarStyleLightContent API_AVAILABLE(ios(7.0)) = 1,
    UIStatusBarStyleDarkContent API_AVAILABLE(ios(13.0)) = 3,
    UIStatusBarStyleBlackTranslucent API_DEPRECATED("Use UIStatusBarStyleLightContent", ios(2.0, 7.0)) = 1,
    UIStatusBarStyleBlackOpaque API_DEPRECATED("Use UIStatusBarStyleLightContent", ios(2.0, 7.0)) = 1,
};

/* Returned by the beginBackgroundTask methods. Keep it and pass it to endBackgroundTask: once the
   work ends or its expiration handler runs. NS_TYPED_ENUM makes it a distinct type in Swift. */
typedef NSUInteger UIBackgroundTaskIdentifier NS_TYPED_ENUM;
/* Its numeric value is not shown here. Compare identifiers against this constant rather than a
   literal, both to detect a task that could not begin and to mark a stored identifier as already
   ended. */
UIKIT_EXTERN const UIBackgroundTaskIdentifier UIBackgroundTaskInvalid API_AVAILABLE(ios(4.0));

/* In Objective-C these three key types are all plain NSString pointers. NS_TYPED_ENUM gives each a
   distinct Swift type, so a launch option key cannot be passed where an open URL key is expected. */
typedef NSString *UIApplicationLaunchOptionsKey NS_TYPED_ENUM;
/* Keys of the options dictionary given to application:openURL:options: when a URL is delivered to
   this app. */
typedef NSString *UIApplicationOpenURLOptionsKey NS_TYPED_ENUM;
/* Keys of the options dictionary passed to openURL:options:completionHandler: when this app opens
   a URL elsewhere. */
typedef NSString *UIApplicationOpenExternalURLOptionsKey NS_TYPED_ENUM;

/* Forward-declared because the application's delegate property names this protocol before its
   definition further down. */
@protocol UIApplicationDelegate;
/* These classes appear only in the deprecated notification methods, so forward declarations are
   enough. */
@class UIUserNotificationSettings, UILocalNotification;

typedef NS_ENUM(NSInteger, UIUserInterfaceLayoutDirection) {
    /* LeftToRight is 0, so a zero-filled value reads as left to right. */
    UIUserInterfaceLayoutDirectionLeftToRight,
    UIUserInterfaceLayoutDirectionRightToLeft,
} API_AVAILABLE(ios(5.0));

typedef NS_ENUM(NSInteger, UIBackgroundRefreshStatus) {
    /* Restricted is 0, so a zero-filled value reads as Restricted rather than Available. Only
       Available permits background refresh. */
    UIBackgroundRefreshStatusRestricted,
    UIBackgroundRefreshStatusDenied,
    UIBackgroundRefreshStatusAvailable
} API_AVAILABLE(ios(7.0));

/* A single shared instance, reached through sharedApplication. It routes events, tracks
   application state, and forwards lifecycle changes to its delegate. */
@interface UIApplication : UIResponder

@property (class, nonatomic, readonly) UIApplication *sharedApplication
    NS_EXTENSION_UNAVAILABLE_IOS("Use view controller based solutions where appropriate instead.");
/* Declared weak, so the application does not keep the delegate alive through this property.
   Assigning an object that nothing else references leaves this property nil. */
@property (nullable, nonatomic, weak) id<UIApplicationDelegate> delegate;

- (void)beginIgnoringInteractionEvents API_DEPRECATED("Use UIView's userInteractionEnabled property instead",
                                                      ios(2.0, 13.0));
- (void)endIgnoringInteractionEvents API_DEPRECATED("Use UIView's userInteractionEnabled property instead",
                                                    ios(2.0, 13.0));
/* Read through isIgnoringInteractionEvents. It stays YES while a beginIgnoringInteractionEvents
   call is still unmatched by its end call. */
@property (nonatomic, readonly, getter=isIgnoringInteractionEvents) BOOL ignoringInteractionEvents
    API_DEPRECATED("Use UIView's userInteractionEnabled property instead", ios(2.0, 13.0));
/* With several scenes connected, this picks one key window across all of them. Code that needs a
   particular scene's window should ask that scene instead. */
@property (nullable, nonatomic, readonly) UIWindow *keyWindow
    API_DEPRECATED("Should not be used for applications that support multiple scenes as it returns a key window "
                   "across all connected scenes",
                   ios(2.0, 13.0));
/* Read-only, and typed with __kindof so elements can be assigned to a UIWindow subclass pointer
   without a cast. */
@property (nonatomic, readonly) NSArray<__kindof UIWindow *> *windows
    API_DEPRECATED("Use UIWindowScene.windows on a relevant window scene instead", ios(2.0, 15.0));

- (BOOL)sendAction:(SEL)action to:(nullable id)target from:(nullable id)sender forEvent:(nullable UIEvent *)event;
- (void)sendEvent:(UIEvent *)event;

- (BOOL)canOpenURL:(NSURL *)url API_AVAILABLE(ios(3.0));
#if defined(__BLOCKS__)
- (void)openURL:(NSURL *)url
              options:(NSDictionary<UIApplicationOpenExternalURLOptionsKey, id> *)options
    completionHandler:(void (^__nullable)(BOOL success))completion API_AVAILABLE(ios(10.0))
    NS_EXTENSION_UNAVAILABLE_IOS("");
#endif
- (BOOL)openURL:(NSURL *)url API_DEPRECATED_WITH_REPLACEMENT("openURL:options:completionHandler:", ios(2.0, 10.0))
    NS_EXTENSION_UNAVAILABLE_IOS("");

/* Reflects the state at the moment of the read. Compare it with the UIApplicationState cases
   rather than with raw numbers. */
@property (nonatomic, readonly) UIApplicationState applicationState API_AVAILABLE(ios(4.0));
/* Meaningful while the app runs in the background. While active, it is a very large number, so do
   not use it to size work then. */
@property (nonatomic, readonly) NSTimeInterval backgroundTimeRemaining API_AVAILABLE(ios(4.0));
#if defined(__BLOCKS__)
- (UIBackgroundTaskIdentifier)beginBackgroundTaskWithExpirationHandler:(void (^__nullable)(void))handler
    API_AVAILABLE(ios(4.0));
- (UIBackgroundTaskIdentifier)beginBackgroundTaskWithName:(nullable NSString *)taskName
                                        expirationHandler:(void (^__nullable)(void))handler API_AVAILABLE(ios(7.0));
#endif
- (void)endBackgroundTask:(UIBackgroundTaskIdentifier)identifier API_AVAILABLE(ios(4.0));

/* Read through isIdleTimerDisabled. YES keeps the device from locking automatically until it is
   set back to NO, so reset it when the reason for it ends. */
@property (nonatomic, getter=isIdleTimerDisabled) BOOL idleTimerDisabled;
@property (nonatomic, getter=isNetworkActivityIndicatorVisible) BOOL networkActivityIndicatorVisible
    API_DEPRECATED("Provide a custom network activity UI in your app if desired.", ios(2.0, 13.0));
/* Setting 0 removes the badge from the app icon. */
@property (nonatomic) NSInteger applicationIconBadgeNumber;
/* Read-only here. The deprecated category below redeclares it readwrite, which is where its setter
   comes from. */
@property (nonatomic, readonly) UIStatusBarStyle statusBarStyle
    API_DEPRECATED("Use the statusBarManager property of the window scene instead.", ios(2.0, 13.0));
/* Use UIInterfaceOrientationIsPortrait and UIInterfaceOrientationIsLandscape above to classify the
   value. Unknown fails both tests. */
@property (nonatomic, readonly) UIInterfaceOrientation statusBarOrientation
    API_DEPRECATED("Use the interfaceOrientation property of the window scene instead.", ios(2.0, 13.0));
@property (nonatomic, readonly) CGRect statusBarFrame
    API_DEPRECATED("Use the statusBarManager property of the window scene instead.", ios(2.0, 13.0));
@property (nonatomic, readonly, getter=isStatusBarHidden) BOOL statusBarHidden
    API_DEPRECATED("Use -[UIViewController prefersStatusBarHidden]", ios(2.0, 13.0));
- (void)setStatusBarHidden:(BOOL)hidden withAnimation:(UIStatusBarAnimation)animation
    API_DEPRECATED("Use -[UIViewController prefersStatusBarHidden]", ios(3.2, 9.0));
- (void)setStatusBarStyle:(UIStatusBarStyle)statusBarStyle animated:(BOOL)animated
    API_DEPRECATED("Use -[UIViewController preferredStatusBarStyle]", ios(2.0, 9.0));
/* NO while files protected until unlock cannot be read. The protected data delegate methods and
   the matching notifications below report the changes. */
@property (nonatomic, readonly, getter=isProtectedDataAvailable) BOOL protectedDataAvailable API_AVAILABLE(ios(4.0));
@property (nonatomic, readonly) BOOL supportsAlternateIcons API_AVAILABLE(ios(10.3));
/* nil means the primary icon is showing. It is meaningful only when supportsAlternateIcons is YES. */
@property (nullable, nonatomic, readonly) NSString *alternateIconName API_AVAILABLE(ios(10.3));

- (void)registerForRemoteNotifications API_AVAILABLE(ios(8.0));
- (void)unregisterForRemoteNotifications API_AVAILABLE(ios(3.0));
/* Reflects the outcome of registerForRemoteNotifications. The device token or the error is
   delivered through the two delegate methods that report remote notification registration. */
@property (nonatomic, readonly, getter=isRegisteredForRemoteNotifications) BOOL registeredForRemoteNotifications
    API_AVAILABLE(ios(8.0));

@property (nonatomic, readonly) UIUserInterfaceLayoutDirection userInterfaceLayoutDirection API_AVAILABLE(ios(5.0));
/* The user's preferred text size. It can change while the app runs, so read it when laying out
   text rather than caching it. */
@property (nonatomic, readonly) UIContentSizeCategory preferredContentSizeCategory API_AVAILABLE(ios(7.0));
/* When this changes, UIApplicationBackgroundRefreshStatusDidChangeNotification below is posted. */
@property (nonatomic, readonly) UIBackgroundRefreshStatus backgroundRefreshStatus API_AVAILABLE(ios(7.0));
- (void)setMinimumBackgroundFetchInterval:(NSTimeInterval)minimumBackgroundFetchInterval
    API_DEPRECATED("Use a BGAppRefreshTask in the BackgroundTasks framework instead", ios(7.0, 13.0));
- (void)registerUserNotificationSettings:(UIUserNotificationSettings *)notificationSettings
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter requestAuthorizationWithOptions:"
                   "completionHandler:]", ios(8.0, 10.0));
@property (nonatomic, readonly, nullable) UIUserNotificationSettings *currentUserNotificationSettings
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter getNotificationSettingsWithCompletionHandler:]",
                   ios(8.0, 10.0));
- (void)presentLocalNotificationNow:(UILocalNotification *)notification
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter addNotificationRequest:"
                   "withCompletionHandler:]", ios(4.0, 10.0));
- (void)scheduleLocalNotification:(UILocalNotification *)notification
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter addNotificationRequest:"
                   "withCompletionHandler:]", ios(4.0, 10.0));
- (void)cancelLocalNotification:(UILocalNotification *)notification
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter removePendingNotificationRequests"
                   "WithIdentifiers:]", ios(4.0, 10.0));
- (void)cancelAllLocalNotifications
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter removeAllPendingNotificationRequests]",
                   ios(4.0, 10.0));
/* Declared copy, so an array read from it does not track later scheduling. Read the property again
   after scheduling or cancelling a notification. */
@property (nullable, nonatomic, copy) NSArray<UILocalNotification *> *scheduledLocalNotifications
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenter getPendingNotificationRequestsWith"
                   "CompletionHandler:]", ios(4.0, 10.0));
- (void)beginReceivingRemoteControlEvents API_AVAILABLE(ios(4.0));
- (void)endReceivingRemoteControlEvents API_AVAILABLE(ios(4.0));
/* connectedScenes holds the scenes currently connected. openSessions can also hold sessions whose
   scene has disconnected; those remain until they are discarded, which is reported through
   application:didDiscardSceneSessions:. */
@property (nonatomic, readonly) NSSet<UIScene *> *connectedScenes API_AVAILABLE(ios(13.0));
@property (nonatomic, readonly) NSSet<UISceneSession *> *openSessions API_AVAILABLE(ios(13.0));
/* When NO, the app runs with at most one scene. */
@property (nonatomic, readonly) BOOL supportsMultipleScenes API_AVAILABLE(ios(13.0));

/* The quick actions set at run time. A chosen item arrives through
   application:performActionForShortcutItem:completionHandler: or, at launch, under
   UIApplicationLaunchOptionsShortcutItemKey. */
@property (nullable, nonatomic, copy) NSArray<UIApplicationShortcutItem *> *shortcutItems API_AVAILABLE(ios(9.0))
    API_UNAVAILABLE(tvos);
@end

/* The status bar's appearance, which the application set before view controllers took it over: still settable. */
@interface UIApplication (UIApplicationDeprecated)
@property (readwrite, nonatomic) UIStatusBarStyle statusBarStyle
    API_DEPRECATED("Use -[UIViewController preferredStatusBarStyle]", ios(2.0, 9.0)) API_UNAVAILABLE(tvos);
/* These setters affect the status bar only when the app has not handed status bar appearance to
   its view controllers. */
@property (readwrite, nonatomic, getter=isStatusBarHidden) BOOL statusBarHidden
    API_DEPRECATED("Use -[UIViewController prefersStatusBarHidden]", ios(2.0, 9.0)) API_UNAVAILABLE(tvos);
/* Writable counterpart of the read-only statusBarOrientation above. The animated method below sets
   the same value. */
@property (readwrite, nonatomic) UIInterfaceOrientation statusBarOrientation
    API_DEPRECATED("Explicit setting of the status bar orientation is more limited in iOS 6.0 and later", ios(2.0, 9.0))
        API_UNAVAILABLE(tvos);
- (void)setStatusBarOrientation:(UIInterfaceOrientation)interfaceOrientation animated:(BOOL)animated
    API_DEPRECATED("Explicit setting of the status bar orientation is more limited in iOS 6.0 and later", ios(2.0, 9.0))
        API_UNAVAILABLE(tvos);
@end

@protocol UIApplicationDelegate <NSObject>

@optional
- (void)applicationDidFinishLaunching:(UIApplication *)application;
- (BOOL)application:(UIApplication *)application
    willFinishLaunchingWithOptions:(nullable NSDictionary<UIApplicationLaunchOptionsKey, id> *)launchOptions
    API_AVAILABLE(ios(6.0));
- (BOOL)application:(UIApplication *)application
    didFinishLaunchingWithOptions:(nullable NSDictionary<UIApplicationLaunchOptionsKey, id> *)launchOptions
    API_AVAILABLE(ios(3.0));
- (void)applicationDidBecomeActive:(UIApplication *)application;
- (void)applicationWillResignActive:(UIApplication *)application;
- (BOOL)application:(UIApplication *)app
            openURL:(NSURL *)url
            options:(NSDictionary<UIApplicationOpenURLOptionsKey, id> *)options API_AVAILABLE(ios(9.0));
- (void)applicationDidReceiveMemoryWarning:(UIApplication *)application;
- (void)applicationWillTerminate:(UIApplication *)application;
- (void)applicationSignificantTimeChange:(UIApplication *)application;
- (void)application:(UIApplication *)application
    didRegisterForRemoteNotificationsWithDeviceToken:(NSData *)deviceToken API_AVAILABLE(ios(3.0));
- (void)application:(UIApplication *)application
    didFailToRegisterForRemoteNotificationsWithError:(NSError *)error API_AVAILABLE(ios(3.0));
- (void)applicationDidEnterBackground:(UIApplication *)application API_AVAILABLE(ios(4.0));
- (void)applicationWillEnterForeground:(UIApplication *)application API_AVAILABLE(ios(4.0));
- (void)applicationProtectedDataWillBecomeUnavailable:(UIApplication *)application API_AVAILABLE(ios(4.0));
- (void)applicationProtectedDataDidBecomeAvailable:(UIApplication *)application API_AVAILABLE(ios(4.0));
#if defined(__BLOCKS__)
- (void)application:(UIApplication *)application
    didReceiveRemoteNotification:(NSDictionary *)userInfo
          fetchCompletionHandler:(void (^)(UIBackgroundFetchResult result))completionHandler API_AVAILABLE(ios(7.0));
- (void)application:(UIApplication *)application
    performFetchWithCompletionHandler:(void (^)(UIBackgroundFetchResult result))completionHandler
    API_DEPRECATED("Use a BGAppRefreshTask in the BackgroundTasks framework instead", ios(7.0, 13.0),
                   tvos(11.0, 13.0));
- (void)application:(UIApplication *)application
    handleEventsForBackgroundURLSession:(NSString *)identifier
                      completionHandler:(void (^)(void))completionHandler API_AVAILABLE(ios(7.0));
#endif

/* The window of applications without scenes. */
@property (nullable, nonatomic, strong) UIWindow *window API_AVAILABLE(ios(5.0));

- (UIInterfaceOrientationMask)application:(UIApplication *)application
    supportedInterfaceOrientationsForWindow:(nullable UIWindow *)window API_AVAILABLE(ios(6.0));

- (UISceneConfiguration *)application:(UIApplication *)application
    configurationForConnectingSceneSession:(UISceneSession *)connectingSceneSession
                                   options:(UISceneConnectionOptions *)options API_AVAILABLE(ios(13.0));
- (void)application:(UIApplication *)application
    performActionForShortcutItem:(UIApplicationShortcutItem *)shortcutItem
               completionHandler:(void (^)(BOOL succeeded))completionHandler API_AVAILABLE(ios(9.0))
    API_UNAVAILABLE(tvos);
- (void)application:(UIApplication *)application
    didDiscardSceneSessions:(NSSet<UISceneSession *> *)sceneSessions API_AVAILABLE(ios(13.0));

@end

/*
 * Creates the application object (of the named class, UIApplication when nil) and its delegate (of the named
 * class), and runs the main event loop; it never returns.
 */
UIKIT_EXTERN int UIApplicationMain(int argc, char *_Nullable argv[_Nonnull], NSString *_Nullable principalClassName,
                                   NSString *_Nullable delegateClassName);

/* The run loop mode used while a control tracks a touch, such as while scrolling. A timer
   scheduled only in the default mode does not fire in this mode, so add it to the common modes to
   keep it running. */
UIKIT_EXTERN NSRunLoopMode const UITrackingRunLoopMode;

/* Each of these is posted when the delegate method of the same name is called. Code other than the
   delegate can therefore follow state changes through NSNotificationCenter. */
UIKIT_EXTERN NSNotificationName const UIApplicationDidEnterBackgroundNotification API_AVAILABLE(ios(4.0));
UIKIT_EXTERN NSNotificationName const UIApplicationWillEnterForegroundNotification API_AVAILABLE(ios(4.0));
/* Its userInfo carries the launch options, under the launch option keys listed below. */
UIKIT_EXTERN NSNotificationName const UIApplicationDidFinishLaunchingNotification;
UIKIT_EXTERN NSNotificationName const UIApplicationDidBecomeActiveNotification;
/* Posted before the app leaves the active state, for example for an interruption. Pause work that
   needs the user's attention here. */
UIKIT_EXTERN NSNotificationName const UIApplicationWillResignActiveNotification;
UIKIT_EXTERN NSNotificationName const UIApplicationDidReceiveMemoryWarningNotification;
/* Observers must finish quickly, because the process ends after this is posted. */
UIKIT_EXTERN NSNotificationName const UIApplicationWillTerminateNotification;
UIKIT_EXTERN NSNotificationName const UIApplicationSignificantTimeChangeNotification;
UIKIT_EXTERN NSNotificationName const UIApplicationWillChangeStatusBarOrientationNotification
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN NSNotificationName const UIApplicationDidChangeStatusBarOrientationNotification
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
/* The userInfo key under which the status bar orientation notifications carry the orientation. */
UIKIT_EXTERN NSString *const UIApplicationStatusBarOrientationUserInfoKey
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN NSNotificationName const UIApplicationWillChangeStatusBarFrameNotification
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN NSNotificationName const UIApplicationDidChangeStatusBarFrameNotification
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
/* The userInfo key under which the status bar frame notifications carry the frame. */
UIKIT_EXTERN NSString *const UIApplicationStatusBarFrameUserInfoKey
    API_DEPRECATED("Use viewWillTransitionToSize:withTransitionCoordinator: instead.", ios(2.0, 13.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN NSNotificationName const UIApplicationBackgroundRefreshStatusDidChangeNotification
    API_AVAILABLE(ios(7.0));
/* This notification and the next one pair with protectedDataAvailable: after the first, protected
   files cannot be read until the second arrives. */
UIKIT_EXTERN NSNotificationName const UIApplicationProtectedDataWillBecomeUnavailable API_AVAILABLE(ios(4.0));
UIKIT_EXTERN NSNotificationName const UIApplicationProtectedDataDidBecomeAvailable API_AVAILABLE(ios(4.0));
/* Posted after the user has taken a screenshot. */
UIKIT_EXTERN NSNotificationName const UIApplicationUserDidTakeScreenshotNotification API_AVAILABLE(ios(7.0));

/* Keys of the dictionary passed to the launching delegate methods. That dictionary is nil when the
   app was launched without any of these reasons. */
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsURLKey API_AVAILABLE(ios(3.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsSourceApplicationKey API_AVAILABLE(ios(3.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsRemoteNotificationKey API_AVAILABLE(ios(3.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsLocalNotificationKey
    API_DEPRECATED("Use UserNotifications Framework's -[UNUserNotificationCenterDelegate "
                   "didReceiveNotificationResponse:withCompletionHandler:]",
                   ios(4.0, 10.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsAnnotationKey API_AVAILABLE(ios(3.2));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsLocationKey API_AVAILABLE(ios(4.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsNewsstandDownloadsKey
    API_DEPRECATED("", ios(5.0, 13.0)) API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsBluetoothCentralsKey API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsBluetoothPeripheralsKey
    API_AVAILABLE(ios(7.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsShortcutItemKey API_AVAILABLE(ios(9.0))
    API_UNAVAILABLE(tvos);
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsUserActivityDictionaryKey
    API_AVAILABLE(ios(8.0));
UIKIT_EXTERN UIApplicationLaunchOptionsKey const UIApplicationLaunchOptionsUserActivityTypeKey API_AVAILABLE(ios(8.0));
/* Deprecated, and tied to the keep-alive mechanism of older iOS releases. */
UIKIT_EXTERN const NSTimeInterval UIMinimumKeepAliveTimeout API_DEPRECATED("", ios(4.0, 13.0));
/* Used with the dictionary given to application:openURL:options: for a URL this app receives. */
UIKIT_EXTERN UIApplicationOpenURLOptionsKey const UIApplicationOpenURLOptionsSourceApplicationKey API_AVAILABLE(ios(9.0));
UIKIT_EXTERN UIApplicationOpenURLOptionsKey const UIApplicationOpenURLOptionsAnnotationKey API_AVAILABLE(ios(9.0));
/* Passed to openURL:options:completionHandler:. When its value is YES, the URL opens only if an
   installed app handles it as a universal link; otherwise the completion handler receives NO. */
UIKIT_EXTERN UIApplicationOpenExternalURLOptionsKey const UIApplicationOpenURLOptionUniversalLinksOnly
    API_AVAILABLE(ios(10.0));
/* Make an NSURL from this string and open it to take the user to this app's page in Settings. */
UIKIT_EXTERN NSString *const UIApplicationOpenSettingsURLString API_AVAILABLE(ios(8.0));

NS_ASSUME_NONNULL_END
