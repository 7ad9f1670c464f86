/* SKTileDefinition.h: one kind of tile of a tile map: its textures (one, or the frames of an animation) and normal
 * maps, size, rotation and flips, and how often it is placed among the tiles of its group. */
#import <SpriteKit/SpriteKitBase.h>

/* Only the class name is declared, because definitions hold their textures in arrays of pointers. */
@class SKTexture;

/* The textures and normal maps passed to each constructor are nonnull, while only the user data
   and the name may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, SKTileDefinitionRotation) {
    /* The values run 0 to 3, so a value times 90 gives the degrees in its name: for example,
       Rotation270 is 3. */
    SKTileDefinitionRotation0 = 0,
    SKTileDefinitionRotation90,
    SKTileDefinitionRotation180,
    SKTileDefinitionRotation270
} API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

/* Describes one tile: a single texture, or several textures played as frames, plus the size,
   rotation, flips and a weight that competes with other definitions of the same rule. */
API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKTileDefinition : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)tileDefinitionWithTexture:(SKTexture *)texture;
+ (instancetype)tileDefinitionWithTexture:(SKTexture *)texture size:(CGSize)size;
+ (instancetype)tileDefinitionWithTexture:(SKTexture *)texture
                            normalTexture:(SKTexture *)normalTexture
                                     size:(CGSize)size;
+ (instancetype)tileDefinitionWithTextures:(NSArray<SKTexture *> *)textures
                                      size:(CGSize)size
                              timePerFrame:(CGFloat)timePerFrame;
+ (instancetype)tileDefinitionWithTextures:(NSArray<SKTexture *> *)textures
                            normalTextures:(NSArray<SKTexture *> *)normalTextures
                                      size:(CGSize)size
                              timePerFrame:(CGFloat)timePerFrame;
- (instancetype)initWithTexture:(SKTexture *)texture;
- (instancetype)initWithTexture:(SKTexture *)texture size:(CGSize)size;
- (instancetype)initWithTexture:(SKTexture *)texture normalTexture:(SKTexture *)normalTexture size:(CGSize)size;
- (instancetype)initWithTextures:(NSArray<SKTexture *> *)textures size:(CGSize)size timePerFrame:(CGFloat)timePerFrame;
- (instancetype)initWithTextures:(NSArray<SKTexture *> *)textures
                  normalTextures:(NSArray<SKTexture *> *)normalTextures
                            size:(CGSize)size
                    timePerFrame:(CGFloat)timePerFrame;
/* With more than one texture, the tile animates through them in array order. */
@property (nonatomic, copy) NSArray<SKTexture *> *textures;
/* Matches textures entry by entry, each normal map lighting the frame at the same index. */
@property (nonatomic, copy) NSArray<SKTexture *> *normalTextures;
/* Free storage for the caller, which the tile's drawing does not read. */
@property (nonatomic, retain, nullable) NSMutableDictionary *userData;
@property (nonatomic, copy, nullable) NSString *name;
@property (nonatomic) CGSize size;
/* Seconds per frame: for example, 4 textures at 0.25 loop once every second. */
@property (nonatomic) CGFloat timePerFrame;
/* Relative, not absolute: for example, two definitions weighted 3 and 1 are placed about 75% and
   25% of the time. */
@property (nonatomic) NSUInteger placementWeight;
@property (nonatomic) SKTileDefinitionRotation rotation;
/* The flips and the rotation apply on top of the texture, so one image can serve several
   orientations. */
@property (nonatomic) BOOL flipVertically;
@property (nonatomic) BOOL flipHorizontally;
@end

NS_ASSUME_NONNULL_END
