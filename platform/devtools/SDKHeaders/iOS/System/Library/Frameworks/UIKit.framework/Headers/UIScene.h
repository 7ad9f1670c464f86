/*
 * UIScene.h: scenes (one instance of the application's interface), their sessions and configurations, window
 * scenes, and the scene delegate protocols.
 */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UIApplication.h>

/* These forward declarations cover the classes and protocols this header names only through
   pointers. */
@class UIWindow, UIScreen, UIStoryboard, UIScene, UISceneSession, UITraitCollection;
@protocol UICoordinateSpace;
@protocol UISceneDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UISceneActivationState) {
    /* Unattached is set to -1 so the following cases start at zero: ForegroundActive 0,
       ForegroundInactive 1, Background 2. As a result, a zero value reads as foreground-active
       rather than unattached. */
    UISceneActivationStateUnattached = -1,
    UISceneActivationStateForegroundActive,
    UISceneActivationStateForegroundInactive,
    UISceneActivationStateBackground
} API_AVAILABLE(ios(13.0));

/* Roles are NSString constants rather than integers. NS_TYPED_EXTENSIBLE_ENUM lets Swift treat
   them as one type to which more roles can be added. */
typedef NSString *UISceneSessionRole NS_TYPED_EXTENSIBLE_ENUM;
UIKIT_EXTERN UISceneSessionRole const UIWindowSceneSessionRoleApplication API_AVAILABLE(ios(13.0));
UIKIT_EXTERN UISceneSessionRole const UIWindowSceneSessionRoleExternalDisplay API_AVAILABLE(ios(13.0));

/* init and new are unavailable, so an app receives these options rather than building them. They
   arrive as an argument of initWithSession:connectionOptions: and of the delegate's
   scene:willConnectToSession:options:. */
API_AVAILABLE(ios(13.0))
@interface UISceneConnectionOptions : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* URLContexts is copied and declared never nil, though it may hold no contexts. The two strings
   below may be nil. */
@property (nonatomic, readonly, copy) NSSet *URLContexts;
@property (nullable, nonatomic, readonly) NSString *sourceApplication;
@property (nullable, nonatomic, readonly) NSString *handoffUserActivityType;
@end

API_AVAILABLE(ios(13.0))
@interface UISceneConfiguration : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)configurationWithName:(nullable NSString *)name sessionRole:(UISceneSessionRole)sessionRole;
- (instancetype)initWithName:(nullable NSString *)name sessionRole:(UISceneSessionRole)sessionRole NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* name may be nil but role may not. The scene and delegate classes are nullable Class values, and
   the storyboard is held strongly. */
@property (nonatomic, readonly, nullable) NSString *name;
@property (nonatomic, readonly) UISceneSessionRole role;
@property (nonatomic, nullable) Class sceneClass;
@property (nonatomic, nullable) Class delegateClass;
@property (nonatomic, nullable, strong) UIStoryboard *storyboard;
@end

API_AVAILABLE(ios(13.0))
@interface UISceneSession : NSObject <NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* scene is nullable, so a session can exist with no scene attached. The configuration is declared
   copy, and userInfo is copied on assignment. */
@property (nonatomic, readonly, nullable) UIScene *scene;
@property (nonatomic, readonly) UISceneSessionRole role;
@property (nonatomic, readonly, copy) UISceneConfiguration *configuration;
@property (nonatomic, readonly) NSString *persistentIdentifier;
@property (nonatomic, nullable, copy) NSDictionary<NSString *, id> *userInfo;
@end

API_AVAILABLE(ios(13.0))
@interface UIScene : UIResponder
- (instancetype)initWithSession:(UISceneSession *)session
              connectionOptions:(UISceneConnectionOptions *)connectionOptions NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (nonatomic, readonly) UISceneSession *session;
/* The delegate is strong, unlike the weak delegates of UIScrollView and
   UIPrintInteractionController, so the scene keeps its delegate alive. */
@property (nullable, nonatomic, strong) id<UISceneDelegate> delegate;
@property (nonatomic, readonly) UISceneActivationState activationState;
/* title is null_resettable: assigning nil is allowed, yet reading never returns nil. */
@property (null_resettable, nonatomic, copy) NSString *title;
@end

API_AVAILABLE(ios(13.0))
@protocol UISceneDelegate <NSObject>
@optional
- (void)scene:(UIScene *)scene
    willConnectToSession:(UISceneSession *)session
                 options:(UISceneConnectionOptions *)connectionOptions;
- (void)sceneDidDisconnect:(UIScene *)scene;
- (void)sceneDidBecomeActive:(UIScene *)scene;
- (void)sceneWillResignActive:(UIScene *)scene;
- (void)sceneWillEnterForeground:(UIScene *)scene;
- (void)sceneDidEnterBackground:(UIScene *)scene;
- (void)scene:(UIScene *)scene openURLContexts:(NSSet *)URLContexts;
@end

/* The status bar of a window scene, as the app can read it. */
API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(tvos)
@interface UIStatusBarManager : NSObject
@property (nonatomic, readonly) UIStatusBarStyle statusBarStyle;
/* All three properties are readonly, so the app reads the status bar's style, visibility and frame
   here but cannot set them. */
@property (nonatomic, readonly, getter=isStatusBarHidden) BOOL statusBarHidden;
@property (nonatomic, readonly) CGRect statusBarFrame;
@end

/* A geometry the app asks its window scene to take. */
API_AVAILABLE(ios(16.0))
@interface UIWindowSceneGeometryPreferences : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* The base class cannot be created with init or new; the iOS subclass below declares init again as
   a designated initializer. */
@end

API_AVAILABLE(ios(16.0)) API_UNAVAILABLE(tvos)
@interface UIWindowSceneGeometryPreferencesIOS : UIWindowSceneGeometryPreferences
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithInterfaceOrientations:(UIInterfaceOrientationMask)interfaceOrientations NS_DESIGNATED_INITIALIZER;
/* This is a mask, so several orientations combine with bitwise OR. */
@property (nonatomic, assign) UIInterfaceOrientationMask interfaceOrientations;
@end

/* The geometry a window scene has. */
API_AVAILABLE(ios(16.0))
@interface UIWindowSceneGeometry : NSObject <NSCopying>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (nonatomic, readonly) UIInterfaceOrientation interfaceOrientation API_UNAVAILABLE(tvos);
@end

API_AVAILABLE(ios(13.0))
@interface UIWindowScene : UIScene
@property (nonatomic, readonly, nullable) UIStatusBarManager *statusBarManager API_UNAVAILABLE(tvos);
@property (nonatomic, readonly) id<UICoordinateSpace> coordinateSpace;
/* The current geometry is read here. A change is requested through the next method, whose nullable
   error handler receives an NSError if the request fails. */
@property (nonatomic, readonly) UIWindowSceneGeometry *effectiveGeometry API_AVAILABLE(ios(16.0));
- (void)requestGeometryUpdateWithPreferences:(UIWindowSceneGeometryPreferences *)geometryPreferences
                                errorHandler:(void (^_Nullable)(NSError *error))errorHandler API_AVAILABLE(ios(16.0));
@property (nonatomic, readonly) UIScreen *screen;
@property (nonatomic, readonly) UIInterfaceOrientation interfaceOrientation;
@property (nonatomic, readonly) UITraitCollection *traitCollection;
@property (nonatomic, readonly) NSArray<UIWindow *> *windows;
/* keyWindow is nullable, so a scene may have windows but no key window. */
@property (nonatomic, readonly, nullable) UIWindow *keyWindow API_AVAILABLE(ios(15.0));
@end

API_AVAILABLE(ios(13.0))
@protocol UIWindowSceneDelegate <UISceneDelegate>
@optional
@property (nullable, nonatomic, strong) UIWindow *window;
@end

UIKIT_EXTERN NSNotificationName const UISceneWillConnectNotification API_AVAILABLE(ios(13.0));
/* Together with the will-connect name above, these six names each match one lifecycle method of
   UISceneDelegate. scene:openURLContexts: has no matching notification. */
UIKIT_EXTERN NSNotificationName const UISceneDidDisconnectNotification API_AVAILABLE(ios(13.0));
UIKIT_EXTERN NSNotificationName const UISceneDidActivateNotification API_AVAILABLE(ios(13.0));
UIKIT_EXTERN NSNotificationName const UISceneWillDeactivateNotification API_AVAILABLE(ios(13.0));
UIKIT_EXTERN NSNotificationName const UISceneWillEnterForegroundNotification API_AVAILABLE(ios(13.0));
UIKIT_EXTERN NSNotificationName const UISceneDidEnterBackgroundNotification API_AVAILABLE(ios(13.0));

NS_ASSUME_NONNULL_END
