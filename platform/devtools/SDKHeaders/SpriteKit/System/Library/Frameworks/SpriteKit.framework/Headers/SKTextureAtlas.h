/* SKTextureAtlas.h: a collection of textures packed together, from a folder of the bundle or from images given by
 * name, and its preloading. */
#import <SpriteKit/SpriteKitBase.h>

@class SKTexture;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKTextureAtlas : NSObject <NSSecureCoding>
+ (instancetype)atlasNamed:(NSString *)name;
+ (instancetype)atlasWithDictionary:(NSDictionary<NSString *, id> *)properties
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (SKTexture *)textureNamed:(NSString *)name;
+ (void)preloadTextureAtlases:(NSArray<SKTextureAtlas *> *)textureAtlases
        withCompletionHandler:(void (^)(void))completionHandler;
+ (void)preloadTextureAtlasesNamed:(NSArray<NSString *> *)atlasNames
             withCompletionHandler:
                 (void (^)(NSError *_Nullable error, NSArray<SKTextureAtlas *> *foundAtlases))completionHandler
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
- (void)preloadWithCompletionHandler:(void (^)(void))completionHandler;
@property (nonatomic, readonly) NSArray<NSString *> *textureNames;
@end

NS_ASSUME_NONNULL_END
