/* SKEmitterNode.h: a node that emits particles: their birth rate and lifetime, position, speed and direction of
 * emission, acceleration, texture, colour, scale, rotation and alpha with their ranges, speeds and keyframe sequences,
 * the order they are drawn in, an action each runs, and the node they are emitted into. */
#import <SpriteKit/SKNode.h>

/* Only pointers to these classes are used, so forward declarations suffice. */
@class SKTexture, SKKeyframeSequence, SKAction, SKShader;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, SKParticleRenderOrder) {
    /* Plain enum numbering makes OldestLast 0, OldestFirst 1 and DontCare 2. The first two fix
       whether the oldest particles are drawn last or first, and DontCare leaves the drawing order
       free. */
    SKParticleRenderOrderOldestLast,
    SKParticleRenderOrderOldestFirst,
    SKParticleRenderOrderDontCare
} API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));

/* advanceSimulationTime: runs the particle simulation ahead by sec seconds at once, for example so
   an emitter appears already filled. resetSimulation discards the current particles and starts
   emission again. */
API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKEmitterNode : SKNode
- (void)advanceSimulationTime:(NSTimeInterval)sec;
- (void)resetSimulation;

@property (nonatomic, retain, nullable) SKTexture *particleTexture;
@property (nonatomic) SKBlendMode particleBlendMode;
@property (nonatomic, retain) SKColor *particleColor;
/* Each Range property spreads a particle's starting value around the base value by up to half the
   range either way. The Speed properties change that value per second over the particle's life. */
@property (nonatomic) CGFloat particleColorRedRange;
@property (nonatomic) CGFloat particleColorGreenRange;
@property (nonatomic) CGFloat particleColorBlueRange;
@property (nonatomic) CGFloat particleColorAlphaRange;
@property (nonatomic) CGFloat particleColorRedSpeed;
@property (nonatomic) CGFloat particleColorGreenSpeed;
@property (nonatomic) CGFloat particleColorBlueSpeed;
@property (nonatomic) CGFloat particleColorAlphaSpeed;
/* When a sequence is set, the particle's colour over its lifetime is sampled from the keyframes
   instead of from the base colour and its speeds. */
@property (nonatomic, retain, nullable) SKKeyframeSequence *particleColorSequence;
@property (nonatomic) CGFloat particleColorBlendFactor;
@property (nonatomic) CGFloat particleColorBlendFactorRange;
@property (nonatomic) CGFloat particleColorBlendFactorSpeed;
@property (nonatomic, retain, nullable) SKKeyframeSequence *particleColorBlendFactorSequence;

@property (nonatomic) CGPoint particlePosition;
@property (nonatomic) CGVector particlePositionRange;
/* Worked example: a particleSpeed of 100 with a particleSpeedRange of 40 gives particles starting
   speeds between 80 and 120. */
@property (nonatomic) CGFloat particleSpeed;
@property (nonatomic) CGFloat particleSpeedRange;
/* The angle is in radians and is spread by emissionAngleRange in the same way as the other ranges. */
@property (nonatomic) CGFloat emissionAngle;
@property (nonatomic) CGFloat emissionAngleRange;
@property (nonatomic) CGFloat xAcceleration;
@property (nonatomic) CGFloat yAcceleration;
/* The birth rate is in particles per second. numParticlesToEmit of 0 means no limit; any other
   count stops emission once that many have been emitted. For example, a rate of 50 with a limit of
   100 stops after about 2 seconds. */
@property (nonatomic) CGFloat particleBirthRate;
@property (nonatomic) NSUInteger numParticlesToEmit;
@property (nonatomic) CGFloat particleLifetime;
@property (nonatomic) CGFloat particleLifetimeRange;
@property (nonatomic) CGFloat particleRotation;
@property (nonatomic) CGFloat particleRotationRange;
@property (nonatomic) CGFloat particleRotationSpeed;
@property (nonatomic) CGSize particleSize;
@property (nonatomic) CGFloat particleScale;
@property (nonatomic) CGFloat particleScaleRange;
@property (nonatomic) CGFloat particleScaleSpeed;
@property (nonatomic, retain, nullable) SKKeyframeSequence *particleScaleSequence;
@property (nonatomic) CGFloat particleAlpha;
@property (nonatomic) CGFloat particleAlphaRange;
/* Worked example: particleAlpha 1 with particleAlphaSpeed -0.5 fades a particle out over 2
   seconds. */
@property (nonatomic) CGFloat particleAlphaSpeed;
@property (nonatomic, retain, nullable) SKKeyframeSequence *particleAlphaSequence;
/* Declared copy, so changing the caller's action object after assignment does not change what the
   particles run. */
@property (nonatomic, copy, nullable) SKAction *particleAction;
/* Only the SKFieldNode objects whose categoryBitMask shares a set bit with this mask affect the
   particles. */
@property (nonatomic) uint32_t fieldBitMask API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Declared weak, so the emitter does not keep its target alive, and the property becomes nil once
   the target is freed. While it is set, particles live in the target's space and stay behind when
   the emitter moves. */
@property (nonatomic, weak, nullable) SKNode *targetNode;
@property (nonatomic, retain, nullable) SKShader *shader API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) CGFloat particleZPosition;
@property (nonatomic) SKParticleRenderOrder particleRenderOrder
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
/* Deprecated because particles are no longer sorted by depth. The drawing order comes from
   particleRenderOrder instead. */
@property (nonatomic) CGFloat particleZPositionRange
    API_DEPRECATED("Particles are no longer ordered by depth", ios(7.0, 9.0), macos(10.10, 10.11));
@property (nonatomic) CGFloat particleZPositionSpeed
    API_DEPRECATED("Particles are no longer ordered by depth", ios(7.0, 9.0), macos(10.10, 10.11));
@end

NS_ASSUME_NONNULL_END
