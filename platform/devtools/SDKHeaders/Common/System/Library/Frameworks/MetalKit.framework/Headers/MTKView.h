/* MTKView.h: a view that draws with Metal, through a delegate or a subclass. */
#import <MetalKit/MTKDefines.h>
#import <QuartzCore/CAMetalLayer.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
/* The superclass macro picks NSView on macOS and UIView everywhere else, so a single interface
   declaration serves both UI frameworks. */
#define MTK_VIEW_SUPERCLASS NSView
#else
#import <UIKit/UIKit.h>
#define MTK_VIEW_SUPERCLASS UIView
#endif

NS_ASSUME_NONNULL_BEGIN

@protocol MTKViewDelegate;

/* The view draws in one of two ways: a subclass overrides draw, or the delegate receives
   drawInMTKView: for each frame. When both paused and enableSetNeedsDisplay are NO, the view
   redraws on its own timer at preferredFramesPerSecond. Otherwise it draws only when asked. */
MTK_EXPORT API_AVAILABLE(macos(10.11), ios(9.0))
@interface MTKView : MTK_VIEW_SUPERCLASS <NSCoding, CALayerDelegate>
- (instancetype)initWithFrame:(CGRect)frameRect device:(nullable id<MTLDevice>)device NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* The reference is weak, so the view does not keep its delegate alive, and the owner must hold the
   delegate elsewhere or the frame callbacks stop. */
@property (nonatomic, weak, nullable) id<MTKViewDelegate> delegate;
@property (nonatomic, nullable) id<MTLDevice> device;
/* The value is nullable, so a frame must check for nil, which happens for example when no device
   is set. Read it inside the draw callback, once per frame. */
@property (nonatomic, readonly, nullable) id<CAMetalDrawable> currentDrawable;
/* When YES, the drawable textures can only be render targets, so set it to NO before sampling from
   them or blitting them. */
@property (nonatomic) BOOL framebufferOnly;
@property (nonatomic) BOOL presentsWithTransaction API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) MTLPixelFormat colorPixelFormat;
@property (nonatomic) MTLPixelFormat depthStencilPixelFormat;
@property (nonatomic) MTLStorageMode depthStencilStorageMode API_AVAILABLE(macos(12.0), ios(15.0));
@property (nonatomic) NSUInteger sampleCount;
@property (nonatomic) MTLClearColor clearColor;
@property (nonatomic) double clearDepth;
@property (nonatomic) uint32_t clearStencil;
/* This is nil while depthStencilPixelFormat is invalid, and multisampleColorTexture below is nil
   while sampleCount is 1. */
@property (nonatomic, readonly, nullable) id<MTLTexture> depthStencilTexture;
@property (nonatomic, readonly, nullable) id<MTLTexture> multisampleColorTexture;
- (void)releaseDrawables;
/* The descriptor combines the current drawable with the depth-stencil and multisample textures and
   uses clearColor, clearDepth and clearStencil as its clear values. It is nil when no drawable is
   available. */
@property (nonatomic, readonly, nullable) MTLRenderPassDescriptor *currentRenderPassDescriptor;
@property (nonatomic) NSInteger preferredFramesPerSecond;
@property (nonatomic) BOOL enableSetNeedsDisplay;
/* When YES, drawableSize follows the view's bounds and the delegate hears
   mtkView:drawableSizeWillChange:, and when NO the size stays where it was set. */
@property (nonatomic) BOOL autoResizeDrawable;
@property (nonatomic) CGSize drawableSize;
@property (nonatomic, readonly) CGSize preferredDrawableSize API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic, readonly, nullable) id<MTLDevice> preferredDevice API_AVAILABLE(macos(10.15))
    API_UNAVAILABLE(ios);
@property (nonatomic, getter=isPaused) BOOL paused;
#if TARGET_OS_OSX
@property (nonatomic, nullable) CGColorSpaceRef colorspace API_AVAILABLE(macos(10.12));
#endif
- (void)draw;
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@protocol MTKViewDelegate <NSObject>
- (void)mtkView:(MTKView *)view drawableSizeWillChange:(CGSize)size;
- (void)drawInMTKView:(MTKView *)view;
@end

NS_ASSUME_NONNULL_END
