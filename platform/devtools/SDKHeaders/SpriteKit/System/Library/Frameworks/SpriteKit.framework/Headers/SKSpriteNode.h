/* SKSpriteNode.h: a node that draws a textured (or plain coloured) rectangle: its texture and normal map, size,
 * anchor point, stretchable centre, colouring, blend mode, lighting and shadows, and shader. */
#import <SpriteKit/SKNode.h>
#import <SpriteKit/SKWarpGeometry.h>

/* Only the class names are declared, because the sprite holds its texture and shader through
   pointers. */
@class SKTexture, SKShader;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKSpriteNode : SKNode <SKWarpable>
+ (instancetype)spriteNodeWithTexture:(nullable SKTexture *)texture size:(CGSize)size;
+ (instancetype)spriteNodeWithTexture:(nullable SKTexture *)texture;
+ (instancetype)spriteNodeWithTexture:(nullable SKTexture *)texture normalMap:(nullable SKTexture *)normalMap
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)spriteNodeWithImageNamed:(NSString *)name;
+ (instancetype)spriteNodeWithImageNamed:(NSString *)name normalMapped:(BOOL)generateNormalMap
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)spriteNodeWithColor:(SKColor *)color size:(CGSize)size;

- (instancetype)initWithTexture:(nullable SKTexture *)texture color:(SKColor *)color size:(CGSize)size
    NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithTexture:(nullable SKTexture *)texture;
- (instancetype)initWithImageNamed:(NSString *)name;
- (instancetype)initWithColor:(SKColor *)color size:(CGSize)size;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;

/* Nullable: a sprite without a texture draws as a plain rectangle of its colour. */
@property (nonatomic, retain, nullable) SKTexture *texture;
@property (nonatomic, retain, nullable) SKTexture *normalTexture
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Each of the three masks is 32 bits wide, so up to 32 light categories can be told apart, one bit
   each. */
@property (nonatomic) uint32_t lightingBitMask API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) uint32_t shadowCastBitMask API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) uint32_t shadowedBitMask API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Given in unit coordinates of the texture. For example, (0.25, 0.25, 0.5, 0.5) stretches only the
   middle half, so the corners keep their size when the sprite grows. */
@property (nonatomic) CGRect centerRect;
/* Ranges from 0, which leaves the texture's colours as they are, to 1, which tints fully with
   color. */
@property (nonatomic) CGFloat colorBlendFactor;
@property (nonatomic, retain) SKColor *color;
@property (nonatomic) SKBlendMode blendMode;
/* Given in unit coordinates. For example, a 100 by 50 sprite with anchor (0, 0) at position (10,
   10) spans x from 10 to 110 and y from 10 to 60. */
@property (nonatomic) CGPoint anchorPoint;
@property (nonatomic) CGSize size;
@property (nonatomic, retain, nullable) SKShader *shader API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (void)scaleToSize:(CGSize)size API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
