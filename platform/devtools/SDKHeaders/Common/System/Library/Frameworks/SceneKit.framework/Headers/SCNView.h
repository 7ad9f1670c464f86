/* SCNView.h: a view that renders a SceneKit scene, with an optional camera control for the user. */
#import <SceneKit/SCNSceneRenderer.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SCNAntialiasingMode) {
    /* None is 0, then 1 to 4 upward; 8X and 16X are unavailable on iOS, tvOS and watchOS, so
       naming them there fails to compile. */
    SCNAntialiasingModeNone,
    SCNAntialiasingModeMultisampling2X,
    SCNAntialiasingModeMultisampling4X,
    SCNAntialiasingModeMultisampling8X API_UNAVAILABLE(ios, tvos, watchos),
    SCNAntialiasingModeMultisampling16X API_UNAVAILABLE(ios, tvos, watchos)
} API_AVAILABLE(macos(10.10), ios(8.0));

typedef NSString *SCNViewOption NS_STRING_ENUM;
/* Keys for the options dictionary of initWithFrame:options:; SCNPreferLowPowerDeviceKey exists
   only on macOS 10.11 and later. */
SCN_EXTERN SCNViewOption const SCNPreferredRenderingAPIKey API_AVAILABLE(macos(10.11), ios(9.0));
SCN_EXTERN SCNViewOption const SCNPreferLowPowerDeviceKey API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios, tvos, watchos);

/* The superclass depends on the platform: NSView on macOS, UIView elsewhere, each adopting
   SCNSceneRenderer. */
API_AVAILABLE(macos(10.8), ios(8.0))
#if TARGET_OS_OSX
@interface SCNView : NSView <SCNSceneRenderer>
#else
@interface SCNView : UIView <SCNSceneRenderer>
#endif
- (instancetype)initWithFrame:(CGRect)frame options:(nullable NSDictionary<NSString *, id> *)options;
/* Redeclares the protocol's scene property with the same attributes. */
@property (nonatomic, retain, nullable) SCNScene *scene;
@property (nonatomic) BOOL allowsCameraControl;
@property (nonatomic) NSInteger preferredFramesPerSecond API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic) SCNAntialiasingMode antialiasingMode;
@property (nonatomic) BOOL rendersContinuously API_AVAILABLE(macos(10.13), ios(11.0));
#if TARGET_OS_OSX
/* Declared only on macOS; on other platforms the view's background color comes from UIView. */
@property (nonatomic, copy, nullable) NSColor *backgroundColor;
#endif
- (void)play:(nullable id)sender;
- (void)pause:(nullable id)sender;
- (void)stop:(nullable id)sender;
#if TARGET_OS_OSX
- (NSImage *)snapshot API_AVAILABLE(macos(10.10));
#else
- (UIImage *)snapshot;
#endif
@end

NS_ASSUME_NONNULL_END
