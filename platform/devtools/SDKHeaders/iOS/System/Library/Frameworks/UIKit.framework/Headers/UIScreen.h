/* UIScreen.h: screens: bounds, scale, brightness and the main screen. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UITraitCollection.h>

/* These forward declarations cover types this header names only as pointers. */
@class UIView, UIScreenMode, CADisplayLink;
@protocol UICoordinateSpace;

NS_ASSUME_NONNULL_BEGIN

UIKIT_EXTERN NSNotificationName const UIScreenDidConnectNotification API_AVAILABLE(ios(3.2));
UIKIT_EXTERN NSNotificationName const UIScreenDidDisconnectNotification API_AVAILABLE(ios(3.2));
/* This notification pairs with the brightness property below. The mode and captured notifications
   pair with currentMode and captured. */
UIKIT_EXTERN NSNotificationName const UIScreenBrightnessDidChangeNotification API_AVAILABLE(ios(5.0));
UIKIT_EXTERN NSNotificationName const UIScreenModeDidChangeNotification API_AVAILABLE(ios(3.2));
UIKIT_EXTERN NSNotificationName const UIScreenCapturedDidChangeNotification API_AVAILABLE(ios(11.0));

typedef NS_ENUM(NSInteger, UIScreenOverscanCompensation) {
    /* The values are Scale 0, InsetBounds 1 and None 2. The deprecated InsetApplicationFrame is
       also set to 2, so it equals None, and a switch cannot list both as cases. */
    UIScreenOverscanCompensationScale,
    UIScreenOverscanCompensationInsetBounds,
    UIScreenOverscanCompensationNone API_AVAILABLE(ios(9.0)),
    UIScreenOverscanCompensationInsetApplicationFrame API_DEPRECATED("Use UIScreenOverscanCompensationNone", ios(5.0, 9.0)) = 2,
};

@interface UIScreen : NSObject <UITraitEnvironment>
@property (class, nonatomic, readonly) NSArray<UIScreen *> *screens
    API_DEPRECATED("Use UIApplication.shared.openSessions to find open sessions with scenes from other screens",
                   ios(3.2, API_TO_BE_DEPRECATED));
/* Both class properties are deprecated. The message points to a screen reached through a view's
   window and that window's scene, whose screen property UIWindowScene declares. */
@property (class, nonatomic, readonly) UIScreen *mainScreen
    API_DEPRECATED("Use a UIScreen instance found through context instead: i.e, view.window.windowScene.screen",
                   ios(2.0, API_TO_BE_DEPRECATED));
@property (nonatomic, readonly) CGRect bounds;
/* coordinateSpace and fixedCoordinateSpace are readonly and atomic; they are the only UIScreen
   properties here declared without nonatomic. */
@property (readonly) id<UICoordinateSpace> coordinateSpace API_AVAILABLE(ios(8.0));
@property (readonly) id<UICoordinateSpace> fixedCoordinateSpace API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly, copy) NSArray<UIScreenMode *> *availableModes API_AVAILABLE(ios(3.2)) API_UNAVAILABLE(tvos);
@property (nullable, nonatomic, readonly, strong) UIScreenMode *preferredMode API_AVAILABLE(ios(4.3)) API_UNAVAILABLE(tvos);
/* currentMode is the only writable mode property. availableModes is copied, and preferredMode may
   be nil. */
@property (nullable, nonatomic, strong) UIScreenMode *currentMode API_AVAILABLE(ios(3.2));
@property (nonatomic) UIScreenOverscanCompensation overscanCompensation API_AVAILABLE(ios(5.0));
/* These are readonly insets that go with the overscan compensation mode set above. */
@property (nonatomic, readonly) UIEdgeInsets overscanCompensationInsets API_AVAILABLE(ios(9.0));
@property (nullable, nonatomic, readonly, strong) UIScreen *mirroredScreen API_AVAILABLE(ios(4.3));
@property (nonatomic, readonly, getter=isCaptured) BOOL captured API_AVAILABLE(ios(11.0));
@property (nonatomic) BOOL wantsSoftwareDimming API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(tvos);
@property (nonatomic, readonly) CFTimeInterval calibratedLatency API_AVAILABLE(ios(13.0));
- (nullable CADisplayLink *)displayLinkWithTarget:(id)target selector:(SEL)sel API_AVAILABLE(ios(4.0));
/* scale is pixels per point, so at scale 3.0 a 100-point width covers 300 pixels. nativeScale and
   nativeBounds give the same measures in pixel terms. */
@property (nonatomic, readonly) CGFloat scale API_AVAILABLE(ios(4.0));
@property (nonatomic, readonly) CGRect nativeBounds API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly) CGFloat nativeScale API_AVAILABLE(ios(8.0));
@property (nonatomic) CGFloat brightness API_AVAILABLE(ios(5.0));
@property (nonatomic, readonly) NSInteger maximumFramesPerSecond API_AVAILABLE(ios(10.3));
/* Both EDR headroom values are readonly and need iOS 16 or tvOS 16. */
@property (nonatomic, readonly) CGFloat currentEDRHeadroom API_AVAILABLE(ios(16.0), tvos(16.0));
@property (nonatomic, readonly) CGFloat potentialEDRHeadroom API_AVAILABLE(ios(16.0), tvos(16.0));
@property (nonatomic, readonly) CGRect applicationFrame API_DEPRECATED("Use -[UIScreen bounds]", ios(2.0, 9.0));
- (UIView *)snapshotViewAfterScreenUpdates:(BOOL)afterUpdates API_AVAILABLE(ios(7.0));
@end

/* A resolution a screen can take, with the aspect ratio of its pixels. */
API_AVAILABLE(ios(3.2))
@interface UIScreenMode : NSObject
@property (readonly, nonatomic) CGSize size;
/* A screen mode pairs a size with a pixel aspect ratio, where 1.0 means square pixels. */
@property (readonly, nonatomic) CGFloat pixelAspectRatio;
@end

NS_ASSUME_NONNULL_END
