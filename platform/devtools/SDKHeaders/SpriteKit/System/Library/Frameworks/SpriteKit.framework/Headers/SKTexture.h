/* SKTexture.h: the images that sprites and shapes draw: from an image of the bundle or an asset catalog, a Core
 * Graphics image, a platform image, raw pixel data, a part of another texture, noise, a Core Image filter or a
 * generated normal map; their filtering and mipmaps, and their preloading. */
#import <SpriteKit/SpriteKitBase.h>

@class CIFilter;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKTextureFilteringMode) {
    SKTextureFilteringNearest,
    SKTextureFilteringLinear
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKTexture : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)textureWithImageNamed:(NSString *)name;
+ (instancetype)textureWithRect:(CGRect)rect inTexture:(SKTexture *)texture;
+ (instancetype)textureVectorNoiseWithSmoothness:(CGFloat)smoothness size:(CGSize)size
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)textureNoiseWithSmoothness:(CGFloat)smoothness size:(CGSize)size grayscale:(BOOL)grayscale
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)textureWithCGImage:(CGImageRef)image;
#if TARGET_OS_OSX
+ (instancetype)textureWithImage:(NSImage *)image;
#else
+ (instancetype)textureWithImage:(UIImage *)image;
#endif
+ (instancetype)textureWithData:(NSData *)pixelData size:(CGSize)size;
+ (instancetype)textureWithData:(NSData *)pixelData size:(CGSize)size flipped:(BOOL)flipped
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)textureWithData:(NSData *)pixelData
                           size:(CGSize)size
                      rowLength:(unsigned int)rowLength
                      alignment:(unsigned int)alignment;

- (instancetype)textureByApplyingCIFilter:(CIFilter *)filter API_UNAVAILABLE(watchos);
- (instancetype)textureByGeneratingNormalMap API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (instancetype)textureByGeneratingNormalMapWithSmoothness:(CGFloat)smoothness contrast:(CGFloat)contrast
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

- (CGRect)textureRect;
- (CGSize)size;
@property (nonatomic) SKTextureFilteringMode filteringMode;
@property (nonatomic) BOOL usesMipmaps;
- (CGImageRef)CGImage API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));

+ (void)preloadTextures:(NSArray<SKTexture *> *)textures withCompletionHandler:(void (^)(void))completionHandler;
- (void)preloadWithCompletionHandler:(void (^)(void))completionHandler;
@end

NS_ASSUME_NONNULL_END
