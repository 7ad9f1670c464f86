/* NSOpenGLLayer.h: a Core Animation layer that a view draws into with an OpenGL context (deprecated for Metal since
 * macOS 10.14). */
#import <QuartzCore/CAOpenGLLayer.h>
#import <AppKit/NSOpenGL.h>
#import <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class NSView;

/* The view property is assign rather than weak, so it is not cleared when its view is freed.
   canDrawInOpenGLContext and drawInOpenGLContext receive the same context and pixel format, the
   layer time, and a display timestamp that may be NULL. */
NS_OPENGL_CLASS_DEPRECATED("Please use Metal or MetalKit.", 10.5, 10.14)
@interface NSOpenGLLayer : CAOpenGLLayer
@property (nullable, assign) NSView *view;
/* Held strongly, as is openGLContext below, so the layer keeps both alive. */
@property (nullable, strong) NSOpenGLPixelFormat *openGLPixelFormat;
@property (nullable, strong) NSOpenGLContext *openGLContext;
- (NSOpenGLPixelFormat *)openGLPixelFormatForDisplayMask:(uint32_t)mask;
- (NSOpenGLContext *)openGLContextForPixelFormat:(NSOpenGLPixelFormat *)pixelFormat;
- (BOOL)canDrawInOpenGLContext:(NSOpenGLContext *)context
                   pixelFormat:(NSOpenGLPixelFormat *)pixelFormat
                  forLayerTime:(CFTimeInterval)t
                   displayTime:(nullable const CVTimeStamp *)ts;
- (void)drawInOpenGLContext:(NSOpenGLContext *)context
                pixelFormat:(NSOpenGLPixelFormat *)pixelFormat
               forLayerTime:(CFTimeInterval)t
                displayTime:(nullable const CVTimeStamp *)ts;
@end

NS_ASSUME_NONNULL_END
