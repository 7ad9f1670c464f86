/* GLKTextureLoader.h: OpenGL textures made from image files, data, URLs and Core Graphics images, at once or in the
 * background on a context that shares the caller's objects, with the options that premultiply, flip and mipmap
 * them, and what the made texture is. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#include <GLKit/GLKitBase.h>
#if TARGET_OS_IPHONE
#import <OpenGLES/EAGL.h>
#else
#import <AppKit/NSOpenGL.h>
#endif

/* Every pointer up to the matching END is nonnull unless marked, so path, url, data, paths and
   completion blocks must not be nil, while options, queue and the error pointer may be. */
NS_ASSUME_NONNULL_BEGIN

GLK_EXTERN NSString *const GLKTextureLoaderApplyPremultiplication GLK_DEPRECATED;
/* Keys for the options dictionary, whose values every loader method types as NSNumber. */
GLK_EXTERN NSString *const GLKTextureLoaderGenerateMipmaps GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderOriginBottomLeft GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderGrayscaleAsAlpha GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderSRGB GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderErrorDomain GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderErrorKey GLK_DEPRECATED;
GLK_EXTERN NSString *const GLKTextureLoaderGLErrorKey GLK_DEPRECATED;

/* The underlying type is GLuint and every code is given explicitly, running from 0 to 19 without
   gaps. */
typedef NS_ENUM(GLuint, GLKTextureLoaderError) {
    /* Zero is a real error code here, so a zero value does not mean success. */
    GLKTextureLoaderErrorFileOrURLNotFound = 0,
    GLKTextureLoaderErrorInvalidNSData = 1,
    GLKTextureLoaderErrorInvalidCGImage = 2,
    GLKTextureLoaderErrorUnknownPathType = 3,
    GLKTextureLoaderErrorUnknownFileType = 4,
    GLKTextureLoaderErrorPVRAtlasUnsupported = 5,
    GLKTextureLoaderErrorCubeMapInvalidNumFiles = 6,
    GLKTextureLoaderErrorCompressedTextureUpload = 7,
    GLKTextureLoaderErrorUncompressedTextureUpload = 8,
    GLKTextureLoaderErrorUnsupportedCubeMapDimensions = 9,
    GLKTextureLoaderErrorUnsupportedBitDepth = 10,
    GLKTextureLoaderErrorUnsupportedPVRFormat = 11,
    GLKTextureLoaderErrorDataPreprocessingFailure = 12,
    GLKTextureLoaderErrorMipmapUnsupported = 13,
    GLKTextureLoaderErrorUnsupportedOrientation = 14,
    GLKTextureLoaderErrorReorientationFailure = 15,
    GLKTextureLoaderErrorAlphaPremultiplicationFailure = 16,
    GLKTextureLoaderErrorInvalidEAGLContext = 17,
    GLKTextureLoaderErrorIncompatibleFormatSRGB = 18,
    GLKTextureLoaderErrorUnsupportedTextureTarget = 19,
} GLK_DEPRECATED;

/* None is pinned to 0, so a zero-filled value reads as no alpha; the other two follow as 1 and 2. */
typedef NS_ENUM(GLint, GLKTextureInfoAlphaState) {
    GLKTextureInfoAlphaStateNone = 0,
    GLKTextureInfoAlphaStateNonPremultiplied,
    GLKTextureInfoAlphaStatePremultiplied,
} GLK_DEPRECATED;

/* Unknown is pinned to 0, with TopLeft 1 and BottomLeft 2. */
typedef NS_ENUM(GLint, GLKTextureInfoOrigin) {
    GLKTextureInfoOriginUnknown = 0,
    GLKTextureInfoOriginTopLeft,
    GLKTextureInfoOriginBottomLeft,
} GLK_DEPRECATED;

/* Every property is read-only, so a GLKTextureInfo only reports on a texture and cannot change it;
   NSCopying lets it be copied, for instance as a dictionary key. */
GLK_DEPRECATED
@interface GLKTextureInfo : NSObject <NSCopying>
@property (readonly) GLuint name;
/* name is the OpenGL texture object and target the GLenum it goes with when bound. */
@property (readonly) GLenum target;
@property (readonly) GLuint width;
@property (readonly) GLuint height;
@property (readonly) GLuint depth;
@property (readonly) GLKTextureInfoAlphaState alphaState;
@property (readonly) GLKTextureInfoOrigin textureOrigin;
@property (readonly) BOOL containsMipmaps;
@property (readonly) GLuint mimapLevelCount;
@property (readonly) GLuint arrayLength;
@end

typedef void (^GLKTextureLoaderCallback)(GLKTextureInfo *_Nullable textureInfo, NSError *_Nullable outError);

/* The class methods return the GLKTextureInfo directly, or nil with outError available for the
   cause. The instance methods return void and hand either the texture or an NSError to the block
   on the given queue; both callback arguments are nullable. An instance is made with a share group
   on iOS and tvOS, or with a share context on macOS. */
GLK_DEPRECATED
@interface GLKTextureLoader : NSObject
+ (nullable GLKTextureInfo *)textureWithContentsOfFile:(NSString *)path
                                               options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                                 error:(NSError *__nullable *__nullable)outError;
+ (nullable GLKTextureInfo *)cubeMapWithContentsOfFile:(NSString *)path
                                               options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                                 error:(NSError *__nullable *__nullable)outError;
+ (nullable GLKTextureInfo *)cubeMapWithContentsOfFiles:(NSArray<id> *)paths
                                                options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                                  error:(NSError *__nullable *__nullable)outError;
+ (nullable GLKTextureInfo *)textureWithContentsOfURL:(NSURL *)url
                                              options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                                error:(NSError *__nullable *__nullable)outError;
+ (nullable GLKTextureInfo *)textureWithContentsOfData:(NSData *)data
                                               options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                                 error:(NSError *__nullable *__nullable)outError;
+ (nullable GLKTextureInfo *)textureWithCGImage:(CGImageRef)cgImage
                                        options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                                          error:(NSError *__nullable *__nullable)outError;
#if TARGET_OS_IPHONE
- (instancetype)initWithSharegroup:(EAGLSharegroup *)sharegroup;
#else
- (instancetype)initWithShareContext:(NSOpenGLContext *)context;
#endif
- (void)textureWithContentsOfFile:(NSString *)path
                          options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                            queue:(nullable dispatch_queue_t)queue
                completionHandler:(GLKTextureLoaderCallback)block;
- (void)textureWithContentsOfURL:(NSURL *)url
                         options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                           queue:(nullable dispatch_queue_t)queue
               completionHandler:(GLKTextureLoaderCallback)block;
- (void)textureWithContentsOfData:(NSData *)data
                          options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                            queue:(nullable dispatch_queue_t)queue
                completionHandler:(GLKTextureLoaderCallback)block;
- (void)textureWithCGImage:(CGImageRef)cgImage
                   options:(nullable NSDictionary<NSString *, NSNumber *> *)options
                     queue:(nullable dispatch_queue_t)queue
         completionHandler:(GLKTextureLoaderCallback)block;
@end

NS_ASSUME_NONNULL_END
