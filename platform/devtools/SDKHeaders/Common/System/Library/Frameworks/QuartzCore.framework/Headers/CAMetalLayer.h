/* CAMetalLayer.h: layers whose content Metal renders, and the drawables they vend. */
#import <QuartzCore/CALayer.h>
#import <Metal/MTLPixelFormat.h>
#import <Metal/MTLDrawable.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;
@protocol MTLTexture;
@class CAMetalLayer;

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol CAMetalDrawable <MTLDrawable>
@property (readonly) id<MTLTexture> texture;
@property (readonly) CAMetalLayer *layer;
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@interface CAMetalLayer : CALayer
@property (nullable, retain) id<MTLDevice> device;
@property (nullable, readonly) id<MTLDevice> preferredDevice API_AVAILABLE(macos(10.15), ios(13.0));
@property MTLPixelFormat pixelFormat;
@property BOOL framebufferOnly;
/* In pixels, not points: a layer 100 points wide at contentsScale 2 needs a width of 200 for full
   resolution. */
@property CGSize drawableSize;
- (nullable id<CAMetalDrawable>)nextDrawable;
/* Two or three; when all drawables are in use nextDrawable waits, and with
   allowsNextDrawableTimeout it gives up after about a second and returns nil. */
@property NSUInteger maximumDrawableCount API_AVAILABLE(macos(10.13.2), ios(11.2));
@property BOOL presentsWithTransaction;
@property (nullable) CGColorSpaceRef colorspace;
@property BOOL wantsExtendedDynamicRangeContent API_AVAILABLE(macos(10.11), ios(16.0));
@property BOOL displaySyncEnabled API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios);
@property BOOL allowsNextDrawableTimeout API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
