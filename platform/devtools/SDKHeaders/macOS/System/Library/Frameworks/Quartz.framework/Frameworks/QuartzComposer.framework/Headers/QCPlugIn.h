/* QCPlugIn.h: custom patches of Quartz Composer: the plug-in class with its attributes, execution and time modes, its
   input and output ports (declared as properties named input... and output..., made @dynamic, or added and removed
   at run time), its internal settings, and the execution context and the image protocols it works with. Like all of
   Quartz Composer, without nullability annotations. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <OpenGL/CGLTypes.h>
#import <OpenGL/gltypes.h>
#import <QuartzComposer/QCComposition.h>

@class QCPlugInViewController;

typedef enum {
    kQCPlugInExecutionModeProvider = 1,
    kQCPlugInExecutionModeProcessor,
    kQCPlugInExecutionModeConsumer,
} QCPlugInExecutionMode;

typedef enum {
    kQCPlugInTimeModeNone = 0,
    kQCPlugInTimeModeIdle,
    kQCPlugInTimeModeTimeBase,
} QCPlugInTimeMode;

/* The attributes of a plug-in (+attributes). */
extern NSString *const QCPlugInAttributeNameKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInAttributeDescriptionKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInAttributeCopyrightKey API_AVAILABLE(macos(10.6));
extern NSString *const QCPlugInAttributeCategoriesKey API_AVAILABLE(macos(10.6));
extern NSString *const QCPlugInAttributeExamplesKey API_AVAILABLE(macos(10.6));

/* The arguments of -execute:atTime:withArguments:. */
extern NSString *const QCPlugInExecutionArgumentEventKey API_AVAILABLE(macos(10.6));
extern NSString *const QCPlugInExecutionArgumentMouseLocationKey API_AVAILABLE(macos(10.6));

/* The pixel formats of image buffers. */
extern NSString *const QCPlugInPixelFormatARGB8 API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInPixelFormatBGRA8 API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInPixelFormatRGBAf API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInPixelFormatI8 API_AVAILABLE(macos(10.5));
extern NSString *const QCPlugInPixelFormatIf API_AVAILABLE(macos(10.5));

typedef void (*QCPlugInBufferReleaseCallback)(const void *address, void *context);
typedef void (*QCPlugInTextureReleaseCallback)(CGLContextObj cgl_ctx, GLuint name, void *context);

/* What a plug-in executes in: its OpenGL context, color space and bounds, and the makers of output images. */
@protocol QCPlugInContext
- (NSURL *)compositionURL;
- (NSMutableDictionary *)userInfo;
- (CGColorSpaceRef)colorSpace;
- (NSRect)bounds;
- (void)logMessage:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);
- (CGLContextObj)CGLContextObj;
- (id)outputImageProviderFromBufferWithPixelFormat:(NSString *)format
                                                pixelsWide:(NSUInteger)width
                                                pixelsHigh:(NSUInteger)height
                                               baseAddress:(const void *)baseAddress
                                               bytesPerRow:(NSUInteger)rowBytes
                                           releaseCallback:(QCPlugInBufferReleaseCallback)callback
                                            releaseContext:(void *)context
                                                colorSpace:(CGColorSpaceRef)colorSpace
                                          shouldColorMatch:(BOOL)colorMatch;
- (id)outputImageProviderFromTextureWithPixelFormat:(NSString *)format
                                                 pixelsWide:(NSUInteger)width
                                                 pixelsHigh:(NSUInteger)height
                                                       name:(GLuint)name
                                                    flipped:(BOOL)flipped
                                            releaseCallback:(QCPlugInTextureReleaseCallback)callback
                                             releaseContext:(void *)context
                                                 colorSpace:(CGColorSpaceRef)colorSpace
                                           shouldColorMatch:(BOOL)colorMatch;
@end

/* The value of an image input port: read as a buffer of pixels or as an OpenGL texture. */
@protocol QCPlugInInputImageSource
- (NSRect)imageBounds;
- (CGColorSpaceRef)imageColorSpace;
- (BOOL)shouldColorMatch;
- (BOOL)lockBufferRepresentationWithPixelFormat:(NSString *)format
                                     colorSpace:(CGColorSpaceRef)colorSpace
                                      forBounds:(NSRect)bounds;
- (NSUInteger)bufferPixelsWide;
- (NSUInteger)bufferPixelsHigh;
- (NSString *)bufferPixelFormat;
- (CGColorSpaceRef)bufferColorSpace;
- (const void *)bufferBaseAddress;
- (NSUInteger)bufferBytesPerRow;
- (void)unlockBufferRepresentation;
- (BOOL)lockTextureRepresentationWithColorSpace:(CGColorSpaceRef)colorSpace forBounds:(NSRect)bounds;
- (NSUInteger)texturePixelsWide;
- (NSUInteger)texturePixelsHigh;
- (GLenum)textureTarget;
- (GLuint)textureName;
- (CGColorSpaceRef)textureColorSpace;
- (BOOL)textureFlipped;
- (const GLfloat *)textureMatrix;
- (void)bindTextureRepresentationToCGLContext:(CGLContextObj)cgl_ctx
                                  textureUnit:(GLenum)unit
                         normalizeCoordinates:(BOOL)normalizeCoordinates;
- (void)unbindTextureRepresentationFromCGLContext:(CGLContextObj)cgl_ctx textureUnit:(GLenum)unit;
- (void)unlockTextureRepresentation;
@end

/* What a plug-in gives an image output port: an object that renders the image on demand. */
@protocol QCPlugInOutputImageProvider
- (NSRect)imageBounds;
- (CGColorSpaceRef)imageColorSpace;
@optional
- (BOOL)shouldColorMatch;
- (NSArray<NSString *> *)supportedBufferPixelFormats;
- (BOOL)renderToBuffer:(void *)baseAddress
       withBytesPerRow:(NSUInteger)rowBytes
           pixelFormat:(NSString *)format
             forBounds:(NSRect)bounds;
- (NSArray<NSString *> *)supportedRenderedTexturePixelFormats;
- (GLuint)copyRenderedTextureForCGLContext:(CGLContextObj)cgl_ctx
                               pixelFormat:(NSString *)format
                                    bounds:(NSRect)bounds
                                 isFlipped:(BOOL *)flipped;
- (void)releaseRenderedTexture:(GLuint)name forCGLContext:(CGLContextObj)cgl_ctx;
- (BOOL)canRenderWithCGLContext:(CGLContextObj)cgl_ctx;
- (BOOL)renderWithCGLContext:(CGLContextObj)cgl_ctx forBounds:(NSRect)bounds;
@end

API_AVAILABLE(macos(10.5))
@interface QCPlugIn : NSObject
+ (NSDictionary<NSString *, id> *)attributes;
+ (NSDictionary<NSString *, id> *)attributesForPropertyPortWithKey:(NSString *)key;
+ (NSArray<NSString *> *)sortedPropertyPortKeys;
+ (QCPlugInExecutionMode)executionMode;
+ (QCPlugInTimeMode)timeMode;
- (instancetype)init;
- (BOOL)startExecution:(id<QCPlugInContext>)context;
- (void)enableExecution:(id<QCPlugInContext>)context;
- (BOOL)execute:(id<QCPlugInContext>)context
           atTime:(NSTimeInterval)time
    withArguments:(NSDictionary<NSString *, id> *)arguments;
- (void)disableExecution:(id<QCPlugInContext>)context;
- (void)stopExecution:(id<QCPlugInContext>)context;
@end

/* The ports: those of the input... and output... properties, and those added at run time. */
@interface QCPlugIn (IOPorts)
- (BOOL)didValueForInputKeyChange:(NSString *)key;
- (id)valueForInputKey:(NSString *)key;
- (BOOL)setValue:(id)value forOutputKey:(NSString *)key;
- (void)addInputPortWithType:(NSString *)type
                      forKey:(NSString *)key
              withAttributes:(NSDictionary<NSString *, id> *)attributes;
- (void)removeInputPortForKey:(NSString *)key;
- (void)addOutputPortWithType:(NSString *)type
                       forKey:(NSString *)key
               withAttributes:(NSDictionary<NSString *, id> *)attributes;
- (void)removeOutputPortForKey:(NSString *)key;
@end

/* The settings of a plug-in instance that are not ports: saved with the composition and edited in its settings
   pane. */
@interface QCPlugIn (InternalSettings)
+ (NSArray<NSString *> *)plugInKeys;
- (id)serializedValueForKey:(NSString *)key;
- (void)setSerializedValue:(id)serializedValue forKey:(NSString *)key;
- (QCPlugInViewController *)createViewController;
@end

@interface QCPlugIn (Registry)
+ (void)registerPlugInClass:(Class)aClass;
+ (BOOL)loadPlugInAtPath:(NSString *)path;
@end

