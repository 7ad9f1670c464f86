/* SKMutableTexture.h: a texture whose pixels the app changes in place. */
#import <SpriteKit/SKTexture.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKMutableTexture : SKTexture
- (instancetype)initWithSize:(CGSize)size;
- (instancetype)initWithSize:(CGSize)size pixelFormat:(int)format;
+ (instancetype)mutableTextureWithSize:(CGSize)size;
- (void)modifyPixelDataWithBlock:(void (^)(void *_Nullable pixelData, size_t lengthInBytes))block;
@end

NS_ASSUME_NONNULL_END
