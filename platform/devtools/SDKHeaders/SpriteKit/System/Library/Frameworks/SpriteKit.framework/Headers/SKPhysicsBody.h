/* SKPhysicsBody.h: the physical shape of a node (circles, rectangles, polygons, edges and loops, a texture's outline,
 * bodies made of bodies), its mass, density, friction, restitution, damping and charge, whether forces, gravity and
 * rotation move it, the bit masks of what it is, collides with and reports contacts with, its velocity, and the forces,
 * torques and impulses applied to it. */
#import <SpriteKit/SpriteKitBase.h>

/* Only pointers to these classes appear below, so forward declarations are enough. */
@class SKNode, SKTexture, SKPhysicsJoint;

/* Inside this region the CGPathRef, texture and array parameters of the factory methods are
   nonnull. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsBody : NSObject <NSCopying, NSSecureCoding>
+ (SKPhysicsBody *)bodyWithCircleOfRadius:(CGFloat)r;
+ (SKPhysicsBody *)bodyWithCircleOfRadius:(CGFloat)r center:(CGPoint)center
    API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));
+ (SKPhysicsBody *)bodyWithRectangleOfSize:(CGSize)s;
+ (SKPhysicsBody *)bodyWithRectangleOfSize:(CGSize)s center:(CGPoint)center
    API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));
+ (SKPhysicsBody *)bodyWithPolygonFromPath:(CGPathRef)path;
+ (SKPhysicsBody *)bodyWithEdgeFromPoint:(CGPoint)p1 toPoint:(CGPoint)p2;
+ (SKPhysicsBody *)bodyWithEdgeChainFromPath:(CGPathRef)path;
+ (SKPhysicsBody *)bodyWithEdgeLoopFromPath:(CGPathRef)path;
+ (SKPhysicsBody *)bodyWithEdgeLoopFromRect:(CGRect)rect;
+ (SKPhysicsBody *)bodyWithTexture:(SKTexture *)texture size:(CGSize)size
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKPhysicsBody *)bodyWithTexture:(SKTexture *)texture alphaThreshold:(float)alphaThreshold size:(CGSize)size
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKPhysicsBody *)bodyWithBodies:(NSArray<SKPhysicsBody *> *)bodies;

/* A body that is not dynamic is never moved by the simulation, but other bodies still collide with
   it. */
@property (nonatomic, getter=isDynamic) BOOL dynamic;
@property (nonatomic) BOOL usesPreciseCollisionDetection;
@property (nonatomic) BOOL allowsRotation;
@property (nonatomic) BOOL pinned API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Set when the body has come to rest in the simulation. */
@property (nonatomic, getter=isResting) BOOL resting;
@property (nonatomic) CGFloat friction;
@property (nonatomic) CGFloat charge API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Sets how much energy a body keeps after a bounce, from 0 for no bounce to 1 for no loss. */
@property (nonatomic) CGFloat restitution;
/* Both damping values slow the body's motion every step, with 0 meaning no slowing. */
@property (nonatomic, assign) CGFloat linearDamping;
@property (nonatomic, assign) CGFloat angularDamping;
/* Mass and density are linked through area: mass equals density times area, so setting one
   recomputes the other. For example, an area of 2 with a density of 1.5 gives a mass of 3. */
@property (nonatomic) CGFloat density;
@property (nonatomic) CGFloat mass;
@property (nonatomic, readonly) CGFloat area;
@property (nonatomic, assign) BOOL affectedByGravity;
/* The body is affected only by fields whose categoryBitMask shares a set bit with this mask. */
@property (nonatomic, assign) uint32_t fieldBitMask API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic, assign) uint32_t categoryBitMask;
/* Two bodies collide only if one body's category has a bit in common with the other's
   collisionBitMask. Contacts are tested the same way against contactTestBitMask. */
@property (nonatomic, assign) uint32_t collisionBitMask;
/* Worked example: with a player in category 0x1 and an enemy in category 0x2, giving the player a
   contactTestBitMask of 0x2 reports their contacts. */
@property (nonatomic, assign) uint32_t contactTestBitMask;
@property (nonatomic, readonly) NSArray<SKPhysicsJoint *> *joints;
/* Weak and readonly, so the body does not keep its node alive, and the property becomes nil once
   the node is freed. */
@property (nonatomic, readonly, weak, nullable) SKNode *node;
@property (nonatomic) CGVector velocity;
@property (nonatomic) CGFloat angularVelocity;

- (void)applyForce:(CGVector)force;
- (void)applyForce:(CGVector)force atPoint:(CGPoint)point;
- (void)applyTorque:(CGFloat)torque;
- (void)applyImpulse:(CGVector)impulse;
- (void)applyImpulse:(CGVector)impulse atPoint:(CGPoint)point;
- (void)applyAngularImpulse:(CGFloat)impulse;
- (NSArray<SKPhysicsBody *> *)allContactedBodies;
/* The force and torque methods act over the simulation step, while the impulse methods change
   velocity at once. The atPoint: variants can also make the body spin when the point is away from
   its centre of mass. */
@end

NS_ASSUME_NONNULL_END
