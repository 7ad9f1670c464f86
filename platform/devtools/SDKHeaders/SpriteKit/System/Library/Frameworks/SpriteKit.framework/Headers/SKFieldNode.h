/* SKFieldNode.h: a physics field that applies forces to the bodies in its region whose field bit mask matches its
 * category: gravity (radial, linear), drag, vortices, velocity, noise, turbulence, springs, electric and magnetic
 * fields, and fields computed by a block. */
#import <SpriteKit/SKNode.h>

@class SKRegion, SKTexture;

NS_ASSUME_NONNULL_BEGIN

// The force that a custom field applies to a body at a position, with a velocity, mass and charge.
typedef vector_float3 (^SKFieldForceEvaluator)(vector_float3 position, vector_float3 velocity, float mass, float charge,
                                               NSTimeInterval deltaTime);

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKFieldNode : SKNode
@property (nonatomic, retain, nullable) SKRegion *region;
@property (nonatomic) float strength;
@property (nonatomic) float falloff;
@property (nonatomic) float minimumRadius;
@property (nonatomic, getter=isEnabled) BOOL enabled;
@property (nonatomic, getter=isExclusive) BOOL exclusive;
@property (nonatomic) uint32_t categoryBitMask;
@property (nonatomic) vector_float3 direction;
@property (nonatomic) float smoothness;
@property (nonatomic) float animationSpeed;
@property (nonatomic, retain, nullable) SKTexture *texture;

+ (SKFieldNode *)dragField;
+ (SKFieldNode *)vortexField;
+ (SKFieldNode *)radialGravityField;
+ (SKFieldNode *)linearGravityFieldWithVector:(vector_float3)direction;
+ (SKFieldNode *)velocityFieldWithVector:(vector_float3)direction;
+ (SKFieldNode *)velocityFieldWithTexture:(SKTexture *)velocityTexture;
+ (SKFieldNode *)noiseFieldWithSmoothness:(CGFloat)smoothness animationSpeed:(CGFloat)speed;
+ (SKFieldNode *)turbulenceFieldWithSmoothness:(CGFloat)smoothness animationSpeed:(CGFloat)speed;
+ (SKFieldNode *)springField;
+ (SKFieldNode *)electricField;
+ (SKFieldNode *)magneticField;
+ (SKFieldNode *)customFieldWithEvaluationBlock:(SKFieldForceEvaluator)block;
@end

NS_ASSUME_NONNULL_END
