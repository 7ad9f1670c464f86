/* NSOpenGL.h: OpenGL pixel formats, contexts and pixel buffers (deprecated for Metal since macOS 10.14). */
#import <Foundation/Foundation.h>
#import <OpenGL/gltypes.h>
#import <OpenGL/CGLTypes.h>
#import <AppKit/AppKitDefines.h>

/* Only pointers to these classes are used, so a forward declaration is enough and their headers
   need not be imported. */
@class NSData, NSView, NSScreen;

/* Inside this region every pointer not marked nullable is taken as non-null, so NSOpenGLGetOption
   needs a real pointer for param, while NSOpenGLGetVersion marks both of its pointers _Nullable
   and accepts NULL for either. */
NS_ASSUME_NONNULL_BEGIN

#define NS_OPENGL_DEPRECATED(minVers, maxVers) API_DEPRECATED("OpenGL API deprecated; use Metal", macos(minVers, maxVers))
#define NS_OPENGL_ENUM_DEPRECATED(minVers, maxVers) API_DEPRECATED("OpenGL API deprecated; use Metal", macos(minVers, maxVers))
#define NS_OPENGL_CLASS_DEPRECATED(message, minVers, maxVers) API_DEPRECATED(message, macos(minVers, maxVers))

typedef NS_ENUM(uint32_t, NSOpenGLGlobalOption) {
    /* Every value is given explicitly, so the order of the list is not the numeric order:
       ResetLibrary is 504 yet follows UseBuildCache at 506. Each NS_OPENGL_ENUM_DEPRECATED(first,
       last) becomes API_DEPRECATED with the Metal message over that macOS range, so ResetLibrary
       is marked deprecated from 10.4 and the others from 10.14. */
    NSOpenGLGOFormatCacheSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 501,
    NSOpenGLGOClearFormatCache NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 502,
    NSOpenGLGORetainRenderers NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 503,
    NSOpenGLGOUseBuildCache NS_OPENGL_ENUM_DEPRECATED(10.4, 10.14) = 506,
    NSOpenGLGOResetLibrary NS_OPENGL_ENUM_DEPRECATED(10.0, 10.4) = 504
};

/* Takes no context, so the option it sets is not tied to any one NSOpenGLContext. */
APPKIT_EXTERN void NSOpenGLSetOption(NSOpenGLGlobalOption pname, GLint param) NS_OPENGL_DEPRECATED(10.0, 10.14);
/* Reads the option back by writing one GLint through param. */
APPKIT_EXTERN void NSOpenGLGetOption(NSOpenGLGlobalOption pname, GLint *param) NS_OPENGL_DEPRECATED(10.0, 10.14);
APPKIT_EXTERN void NSOpenGLGetVersion(GLint *_Nullable major, GLint *_Nullable minor)
    NS_OPENGL_DEPRECATED(10.0, 10.14);

/* The attributes of a pixel format: a zero-terminated list of these, each followed by its value where it has one. */
enum {
    /* No attribute has the value 0, which leaves 0 free to end the list. Flags such as
       NSOpenGLPFADoubleBuffer stand alone, while sizes take the next element as their value, so
       {NSOpenGLPFADoubleBuffer, NSOpenGLPFAColorSize, 24, NSOpenGLPFADepthSize, 16, 0} is six
       elements holding three attributes. */
    NSOpenGLPFAAllRenderers NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 1,
    NSOpenGLPFATripleBuffer NS_OPENGL_ENUM_DEPRECATED(10.7, 10.14) = 3,
    NSOpenGLPFADoubleBuffer NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 5,
    /* Stereo is deprecated from 10.12, two releases before most attributes here. */
    NSOpenGLPFAStereo NS_OPENGL_ENUM_DEPRECATED(10.0, 10.12) = 6,
    NSOpenGLPFAAuxBuffers NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 7,
    NSOpenGLPFAColorSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 8,
    NSOpenGLPFAAlphaSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 11,
    NSOpenGLPFADepthSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 12,
    NSOpenGLPFAStencilSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 13,
    NSOpenGLPFAAccumSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 14,
    NSOpenGLPFAMinimumPolicy NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 51,
    NSOpenGLPFAMaximumPolicy NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 52,
    /* OffScreen and FullScreen end at 10.7 and 10.6, in step with
       setOffScreen:width:height:rowbytes: and setFullScreen on NSOpenGLContext, both deprecated at
       10.7. */
    NSOpenGLPFAOffScreen NS_OPENGL_ENUM_DEPRECATED(10.0, 10.7) = 53,
    NSOpenGLPFAFullScreen NS_OPENGL_ENUM_DEPRECATED(10.0, 10.6) = 54,
    NSOpenGLPFASampleBuffers NS_OPENGL_ENUM_DEPRECATED(10.2, 10.14) = 55,
    NSOpenGLPFASamples NS_OPENGL_ENUM_DEPRECATED(10.2, 10.14) = 56,
    NSOpenGLPFAAuxDepthStencil NS_OPENGL_ENUM_DEPRECATED(10.2, 10.14) = 57,
    NSOpenGLPFAColorFloat NS_OPENGL_ENUM_DEPRECATED(10.4, 10.14) = 58,
    NSOpenGLPFAMultisample NS_OPENGL_ENUM_DEPRECATED(10.4, 10.14) = 59,
    NSOpenGLPFASupersample NS_OPENGL_ENUM_DEPRECATED(10.4, 10.14) = 60,
    NSOpenGLPFASampleAlpha NS_OPENGL_ENUM_DEPRECATED(10.4, 10.14) = 61,
    NSOpenGLPFARendererID NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 70,
    NSOpenGLPFASingleRenderer NS_OPENGL_ENUM_DEPRECATED(10.0, 10.9) = 71,
    NSOpenGLPFANoRecovery NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 72,
    NSOpenGLPFAAccelerated NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 73,
    NSOpenGLPFAClosestPolicy NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 74,
    NSOpenGLPFARobust NS_OPENGL_ENUM_DEPRECATED(10.0, 10.5) = 75,
    NSOpenGLPFABackingStore NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 76,
    NSOpenGLPFAMPSafe NS_OPENGL_ENUM_DEPRECATED(10.0, 10.5) = 78,
    NSOpenGLPFAWindow NS_OPENGL_ENUM_DEPRECATED(10.0, 10.9) = 80,
    NSOpenGLPFAMultiScreen NS_OPENGL_ENUM_DEPRECATED(10.0, 10.5) = 81,
    NSOpenGLPFACompliant NS_OPENGL_ENUM_DEPRECATED(10.0, 10.9) = 83,
    NSOpenGLPFAScreenMask NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 84,
    /* The two pixel-buffer attributes share the 10.3 to 10.7 range of NSOpenGLPixelBuffer and of
       the pixel-buffer methods of NSOpenGLContext. */
    NSOpenGLPFAPixelBuffer NS_OPENGL_ENUM_DEPRECATED(10.3, 10.7) = 90,
    NSOpenGLPFARemotePixelBuffer NS_OPENGL_ENUM_DEPRECATED(10.3, 10.7) = 91,
    NSOpenGLPFAAllowOfflineRenderers NS_OPENGL_ENUM_DEPRECATED(10.5, 10.14) = 96,
    NSOpenGLPFAAcceleratedCompute NS_OPENGL_ENUM_DEPRECATED(10.6, 10.14) = 97,
    /* Its value is one of the NSOpenGLProfileVersion constants below, e.g.
       {NSOpenGLPFAOpenGLProfile, NSOpenGLProfileVersion3_2Core, 0}. */
    NSOpenGLPFAOpenGLProfile NS_OPENGL_ENUM_DEPRECATED(10.7, 10.14) = 99,
    NSOpenGLPFAVirtualScreenCount NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 128
};
/* The element type of the zero-terminated arrays that initWithAttributes: reads; every value of
   the anonymous enum above fits in its 32 bits. */
typedef uint32_t NSOpenGLPixelFormatAttribute NS_OPENGL_DEPRECATED(10.0, 10.14);

/* The values of NSOpenGLPFAOpenGLProfile. */
enum {
    /* Legacy and 3_2Core are available from 10.7, 4_1Core only from 10.10. */
    NSOpenGLProfileVersionLegacy NS_OPENGL_ENUM_DEPRECATED(10.7, 10.14) = 0x1000,
    NSOpenGLProfileVersion3_2Core NS_OPENGL_ENUM_DEPRECATED(10.7, 10.14) = 0x3200,
    NSOpenGLProfileVersion4_1Core NS_OPENGL_ENUM_DEPRECATED(10.10, 10.14) = 0x4100
};

/* Every initializer may return nil, so a caller must check the result before handing it to
   initWithFormat:shareContext: of NSOpenGLContext, which takes a nonnull format.
   initWithAttributes: takes the attribute list described above; initWithData:, attributes and
   setAttributes: belong to the range that ended at 10.6. */
NS_OPENGL_CLASS_DEPRECATED("Please use Metal or MetalKit.", 10.0, 10.14)
@interface NSOpenGLPixelFormat : NSObject <NSCoding>
- (nullable instancetype)initWithCGLPixelFormatObj:(CGLPixelFormatObj)format NS_OPENGL_DEPRECATED(10.6, 10.14);
- (nullable instancetype)initWithAttributes:(const NSOpenGLPixelFormatAttribute *)attribs;
- (nullable id)initWithData:(nullable NSData *)attribs NS_OPENGL_DEPRECATED(10.0, 10.6);
- (nullable NSData *)attributes NS_OPENGL_DEPRECATED(10.0, 10.6);
- (void)setAttributes:(nullable NSData *)attribs NS_OPENGL_DEPRECATED(10.0, 10.6);
- (void)getValues:(GLint *)vals forAttribute:(NSOpenGLPixelFormatAttribute)attrib forVirtualScreen:(GLint)screen;
/* getValues:forAttribute:forVirtualScreen: takes one of these virtual screens as its screen
   argument and writes the attribute's value into vals. */
@property (readonly) GLint numberOfVirtualScreens;
/* NS_RETURNS_INNER_POINTER marks the handle as owned by this object, so it must not be used after
   the NSOpenGLPixelFormat is released. */
@property (nullable, readonly) CGLPixelFormatObj CGLPixelFormatObj NS_RETURNS_INNER_POINTER;
@end

NS_OPENGL_CLASS_DEPRECATED("Please use Metal or MetalKit.", 10.3, 10.7)
@interface NSOpenGLPixelBuffer : NSObject
- (nullable instancetype)initWithTextureTarget:(GLenum)target
                         textureInternalFormat:(GLenum)format
                         textureMaxMipMapLevel:(GLint)maxLevel
                                    pixelsWide:(GLsizei)pixelsWide
                                    pixelsHigh:(GLsizei)pixelsHigh;
- (nullable instancetype)initWithCGLPBufferObj:(CGLPBufferObj)pbuffer;
- (nullable CGLPBufferObj)CGLPBufferObj NS_RETURNS_INNER_POINTER;
/* These read-only properties report the size and texture settings of the buffer, the same
   quantities that
   initWithTextureTarget:textureInternalFormat:textureMaxMipMapLevel:pixelsWide:pixelsHigh: takes. */
@property (readonly) GLsizei pixelsWide;
@property (readonly) GLsizei pixelsHigh;
@property (readonly) GLenum textureTarget;
@property (readonly) GLenum textureInternalFormat;
@property (readonly) GLint textureMaxMipMapLevel;
@end

typedef NS_ENUM(NSInteger, NSOpenGLContextParameter) {
    /* Values are explicit and not listed in numeric order: SwapRectangle, 200, comes after
       MPSwapsInFlight, 315. setValues:forParameter: and getValues:forParameter: pass these with a
       GLint array, which must be long enough for the parameter chosen. */
    NSOpenGLContextParameterSwapInterval NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 222,
    NSOpenGLContextParameterSurfaceOrder NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 235,
    NSOpenGLContextParameterSurfaceOpacity NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 236,
    NSOpenGLContextParameterSurfaceBackingSize NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 304,
    NSOpenGLContextParameterReclaimResources NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 308,
    NSOpenGLContextParameterCurrentRendererID NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 309,
    NSOpenGLContextParameterGPUVertexProcessing NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 310,
    NSOpenGLContextParameterGPUFragmentProcessing NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 311,
    NSOpenGLContextParameterHasDrawable NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 314,
    NSOpenGLContextParameterMPSwapsInFlight NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 315,
    NSOpenGLContextParameterSwapRectangle NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 200,
    NSOpenGLContextParameterSwapRectangleEnable NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 201,
    NSOpenGLContextParameterRasterizationEnable NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 221,
    NSOpenGLContextParameterStateValidation NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 301,
    NSOpenGLContextParameterSurfaceSurfaceVolatile NS_OPENGL_ENUM_DEPRECATED(10.0, 10.14) = 306
};

/* The names of the context parameters before macOS 10.12. */
static const NSOpenGLContextParameter NSOpenGLCPSwapInterval NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSwapInterval;
/* Each old name is a static const holding the same value as the enumerator it names, so the two
   are interchangeable; being static, every file that includes this header gets its own copy. */
static const NSOpenGLContextParameter NSOpenGLCPSurfaceOrder NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSurfaceOrder;
static const NSOpenGLContextParameter NSOpenGLCPSurfaceOpacity NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSurfaceOpacity;
static const NSOpenGLContextParameter NSOpenGLCPSurfaceBackingSize NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSurfaceBackingSize;
static const NSOpenGLContextParameter NSOpenGLCPReclaimResources NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterReclaimResources;
static const NSOpenGLContextParameter NSOpenGLCPCurrentRendererID NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterCurrentRendererID;
static const NSOpenGLContextParameter NSOpenGLCPGPUVertexProcessing NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterGPUVertexProcessing;
static const NSOpenGLContextParameter NSOpenGLCPGPUFragmentProcessing NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterGPUFragmentProcessing;
static const NSOpenGLContextParameter NSOpenGLCPHasDrawable NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterHasDrawable;
static const NSOpenGLContextParameter NSOpenGLCPMPSwapsInFlight NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterMPSwapsInFlight;
static const NSOpenGLContextParameter NSOpenGLCPSwapRectangle NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSwapRectangle;
static const NSOpenGLContextParameter NSOpenGLCPSwapRectangleEnable NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSwapRectangleEnable;
static const NSOpenGLContextParameter NSOpenGLCPRasterizationEnable NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterRasterizationEnable;
static const NSOpenGLContextParameter NSOpenGLCPStateValidation NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterStateValidation;
static const NSOpenGLContextParameter NSOpenGLCPSurfaceSurfaceVolatile NS_OPENGL_DEPRECATED(10.0, 10.14) =
    NSOpenGLContextParameterSurfaceSurfaceVolatile;

/* Adopts NSLocking, so lock and unlock are there to guard a context used from more than one
   thread. The designated initializer needs a nonnull pixel format, and share may be nil for a
   context that shares with no other. */
NS_OPENGL_CLASS_DEPRECATED("Please use Metal or MetalKit.", 10.0, 10.14)
@interface NSOpenGLContext : NSObject <NSLocking>
- (nullable instancetype)initWithFormat:(NSOpenGLPixelFormat *)format
                           shareContext:(nullable NSOpenGLContext *)share NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCGLContextObj:(CGLContextObj)context NS_OPENGL_DEPRECATED(10.6, 10.14);
/* Readable only from 10.10 on, and may be nil. */
@property (nullable, readonly, strong) NSOpenGLPixelFormat *pixelFormat NS_OPENGL_DEPRECATED(10.10, 10.14);
/* Weak, so the context does not keep its view alive and reads nil once the view is freed. */
@property (nullable, weak) NSView *view;
- (void)setFullScreen NS_OPENGL_DEPRECATED(10.0, 10.7);
- (void)setOffScreen:(void *)baseaddr
               width:(GLsizei)width
              height:(GLsizei)height
            rowbytes:(GLint)rowbytes NS_OPENGL_DEPRECATED(10.0, 10.7);
- (void)clearDrawable;
- (void)update;
- (void)flushBuffer;
- (void)makeCurrentContext;
+ (void)clearCurrentContext;
/* makeCurrentContext sets this and the class method clearCurrentContext clears it; nil when no
   context is current. */
@property (class, readonly, nullable, strong) NSOpenGLContext *currentContext;
- (void)copyAttributesFromContext:(NSOpenGLContext *)context
                         withMask:(GLbitfield)mask NS_OPENGL_DEPRECATED(10.0, 10.8);
- (void)setValues:(const GLint *)vals forParameter:(NSOpenGLContextParameter)param;
- (void)getValues:(GLint *)vals forParameter:(NSOpenGLContextParameter)param;
@property GLint currentVirtualScreen;
- (void)createTexture:(GLenum)target
             fromView:(NSView *)view
       internalFormat:(GLenum)format NS_OPENGL_DEPRECATED(10.0, 10.7);
/* Like the pixel format's handle, this inner pointer belongs to the receiver and must not outlive
   it. */
@property (nullable, readonly) CGLContextObj CGLContextObj NS_RETURNS_INNER_POINTER;
@end

@interface NSOpenGLContext (NSOpenGLPixelBuffer)
- (void)setPixelBuffer:(NSOpenGLPixelBuffer *)pixelBuffer
           cubeMapFace:(GLenum)face
           mipMapLevel:(GLint)level
  currentVirtualScreen:(GLint)screen NS_OPENGL_DEPRECATED(10.3, 10.7);
/* These three report what setPixelBuffer:cubeMapFace:mipMapLevel:currentVirtualScreen: attached,
   and are deprecated over the same 10.3 to 10.7 range. */
@property (nullable, readonly, strong) NSOpenGLPixelBuffer *pixelBuffer NS_OPENGL_DEPRECATED(10.3, 10.7);
@property (readonly) GLenum pixelBufferCubeMapFace NS_OPENGL_DEPRECATED(10.3, 10.7);
@property (readonly) GLint pixelBufferMipMapLevel NS_OPENGL_DEPRECATED(10.3, 10.7);
- (void)setTextureImageToPixelBuffer:(NSOpenGLPixelBuffer *)pixelBuffer
                         colorBuffer:(GLenum)source NS_OPENGL_DEPRECATED(10.3, 10.7);
@end

NS_ASSUME_NONNULL_END
