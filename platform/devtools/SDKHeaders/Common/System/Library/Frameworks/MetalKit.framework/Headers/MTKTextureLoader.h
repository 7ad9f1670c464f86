/* MTKTextureLoader.h: Metal textures made from image files, data, CGImages and asset catalogs. */
#import <MetalKit/MTKDefines.h>
#import <CoreGraphics/CoreGraphics.h>

/* Inside this region every pointer not marked nullable is nonnull, so passing nil for a URL, data,
   CGImage or name breaks the declared contract. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *MTKTextureLoaderError NS_STRING_ENUM;
/* Errors the loader reports carry this domain, and MTKTextureLoaderErrorKey is the userInfo key
   that holds the loader's own message. */
MTK_EXTERN NSString *const MTKTextureLoaderErrorDomain API_AVAILABLE(macos(10.11), ios(9.0));
MTK_EXTERN MTKTextureLoaderError const MTKTextureLoaderErrorKey API_AVAILABLE(macos(10.11), ios(9.0));

typedef NSString *MTKTextureLoaderOption NS_STRING_ENUM;
/* Keys for the options dictionary that every load method takes. SRGB and the mipmap keys take
   NSNumber booleans. Usage, CPU cache mode and storage mode take NSNumbers of the matching Metal
   enums. Origin takes a string. A nil dictionary keeps the defaults. */
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionAllocateMipmaps API_AVAILABLE(macos(10.11), ios(9.0));
/* This key and the storage-mode and origin keys have later availability than the rest, so code
   built for older systems must check availability before putting them in the dictionary. */
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionGenerateMipmaps API_AVAILABLE(macos(10.12), ios(10.0));
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionSRGB API_AVAILABLE(macos(10.11), ios(9.0));
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionTextureUsage API_AVAILABLE(macos(10.11), ios(9.0));
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionTextureCPUCacheMode
    API_AVAILABLE(macos(10.11), ios(9.0));
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionTextureStorageMode
    API_AVAILABLE(macos(10.12), ios(10.0));
/* The value is one of the three MTKTextureLoaderOrigin strings below, and it decides which way the
   image rows land in the texture. */
MTK_EXTERN MTKTextureLoaderOption const MTKTextureLoaderOptionOrigin API_AVAILABLE(macos(10.12), ios(10.0));

typedef NSString *MTKTextureLoaderOrigin NS_STRING_ENUM;
/* TopLeft and BottomLeft name the corner the first row ends up in, while FlippedVertically asks
   for the rows to be mirrored top to bottom. */
MTK_EXTERN MTKTextureLoaderOrigin const MTKTextureLoaderOriginTopLeft API_AVAILABLE(macos(10.12), ios(10.0));
MTK_EXTERN MTKTextureLoaderOrigin const MTKTextureLoaderOriginBottomLeft API_AVAILABLE(macos(10.12), ios(10.0));
MTK_EXTERN MTKTextureLoaderOrigin const MTKTextureLoaderOriginFlippedVertically
    API_AVAILABLE(macos(10.12), ios(10.0));

/* Both arguments are nullable, so a handler must test texture before using it and read error when
   texture is nil. */
typedef void (^MTKTextureLoaderCallback)(id<MTLTexture> __nullable texture, NSError *__nullable error);

/* A loader is bound to the device it was made with, and because init is unavailable a device is
   always supplied. The completionHandler variants return at once and deliver their result later
   through the callback. The error: variants block and return the texture directly, or nil on
   failure, filling *error only when the error pointer is non-NULL. Every method's name begins with
   new, so under Objective-C naming rules the caller owns the returned texture. */
MTK_EXPORT API_AVAILABLE(macos(10.11), ios(9.0))
@interface MTKTextureLoader : NSObject
@property (nonatomic, readonly) id<MTLDevice> device;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithDevice:(id<MTLDevice>)device;
- (void)newTextureWithContentsOfURL:(NSURL *)URL
                            options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
                  completionHandler:(MTKTextureLoaderCallback)completionHandler;
- (void)newTextureWithData:(NSData *)data
                   options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
         completionHandler:(MTKTextureLoaderCallback)completionHandler;
- (void)newTextureWithCGImage:(CGImageRef)cgImage
                      options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
            completionHandler:(MTKTextureLoaderCallback)completionHandler;
- (nullable id<MTLTexture>)newTextureWithContentsOfURL:(NSURL *)URL
                                               options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
                                                 error:(NSError *__nullable *__nullable)error;
- (nullable id<MTLTexture>)newTextureWithData:(NSData *)data
                                      options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
                                        error:(NSError *__nullable *__nullable)error;
- (nullable id<MTLTexture>)newTextureWithCGImage:(CGImageRef)cgImage
                                         options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
                                           error:(NSError *__nullable *__nullable)error;
- (nullable id<MTLTexture>)newTextureWithName:(NSString *)name
                                  scaleFactor:(CGFloat)scaleFactor
                                       bundle:(nullable NSBundle *)bundle
                                      options:(nullable NSDictionary<MTKTextureLoaderOption, id> *)options
                                        error:(NSError *__nullable *__nullable)error
    API_AVAILABLE(macos(10.12), ios(10.0));
/* newTextureWithName above takes scaleFactor to choose the asset-catalog entry for a display
   scale, and it accepts a nil bundle. Like the other error: methods, it returns nil on failure. */
@end

NS_ASSUME_NONNULL_END
