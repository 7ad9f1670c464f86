/* NSOpenGLView.h: a view that draws with an OpenGL context (deprecated for Metal since macOS 10.14). */
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSOpenGL.h>

NS_ASSUME_NONNULL_BEGIN

NS_OPENGL_CLASS_DEPRECATED("Please use MTKView instead.", 10.0, 10.14)
@interface NSOpenGLView : NSView
@property (class, readonly, strong) NSOpenGLPixelFormat *defaultPixelFormat;
- (nullable instancetype)initWithFrame:(NSRect)frameRect
                           pixelFormat:(nullable NSOpenGLPixelFormat *)format NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Both this context and the pixel format below are strong and may be nil, as may the format passed
   to initWithFrame:pixelFormat:. */
@property (nullable, strong) NSOpenGLContext *openGLContext;
- (void)clearGLContext;
- (void)update;
- (void)reshape;
@property (nullable, strong) NSOpenGLPixelFormat *pixelFormat;
- (void)prepareOpenGL;
@end

@interface NSView (NSOpenGLSurfaceResolution)
@property BOOL wantsBestResolutionOpenGLSurface NS_OPENGL_DEPRECATED(10.7, 10.14);
/* wantsBestResolutionOpenGLSurface is deprecated with the rest of the OpenGL API, while
   wantsExtendedDynamicRangeOpenGLSurface in the next category carries only an availability mark
   from 10.11 and no deprecation. */
@end

@interface NSView (NSExtendedDynamicRange)
@property BOOL wantsExtendedDynamicRangeOpenGLSurface API_AVAILABLE(macos(10.11));
@end

NS_ASSUME_NONNULL_END
