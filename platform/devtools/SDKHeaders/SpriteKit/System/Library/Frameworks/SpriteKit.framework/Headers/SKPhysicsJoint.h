/* SKPhysicsJoint.h: joints that connect two physics bodies: pins, springs, fixed joints, sliding joints and limits,
 * with the force and torque they exert. */
#import <SpriteKit/SpriteKitBase.h>

/* Only the class name is declared: the joints below hold bodies through pointers and never need
   SKPhysicsBody's interface. */
@class SKPhysicsBody;

/* Until the matching end macro, every pointer without a nullable mark is nonnull, so each factory
   method here expects two real bodies. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJoint : NSObject <NSSecureCoding>
@property (nonatomic, retain) SKPhysicsBody *bodyA;
/* Both bodies are retained, so a joint that is still held keeps its two bodies alive. */
@property (nonatomic, retain) SKPhysicsBody *bodyB;
/* Read-only: the simulation supplies the force the joint applies, as an x and y vector, and
   callers only read it. */
@property (nonatomic, readonly) CGVector reactionForce;
@property (nonatomic, readonly) CGFloat reactionTorque;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJointPin : SKPhysicsJoint
+ (SKPhysicsJointPin *)jointWithBodyA:(SKPhysicsBody *)bodyA bodyB:(SKPhysicsBody *)bodyB anchor:(CGPoint)anchor;
/* Gates the two angle limits below: while it is NO, they are stored but not applied. */
@property (nonatomic) BOOL shouldEnableLimits;
@property (nonatomic) CGFloat lowerAngleLimit;
@property (nonatomic) CGFloat upperAngleLimit;
@property (nonatomic) CGFloat frictionTorque;
@property (nonatomic) CGFloat rotationSpeed;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJointSpring : SKPhysicsJoint
+ (SKPhysicsJointSpring *)jointWithBodyA:(SKPhysicsBody *)bodyA
                                   bodyB:(SKPhysicsBody *)bodyB
                                 anchorA:(CGPoint)anchorA
                                 anchorB:(CGPoint)anchorB;
/* Damping and frequency together shape the spring: frequency sets how fast it oscillates, and
   damping sets how quickly the swing dies out. */
@property (nonatomic) CGFloat damping;
@property (nonatomic) CGFloat frequency;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJointFixed : SKPhysicsJoint
+ (SKPhysicsJointFixed *)jointWithBodyA:(SKPhysicsBody *)bodyA bodyB:(SKPhysicsBody *)bodyB anchor:(CGPoint)anchor;
/* Adds nothing to the base class, so a fixed joint is configured entirely by its factory
   arguments. */
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJointSliding : SKPhysicsJoint
+ (SKPhysicsJointSliding *)jointWithBodyA:(SKPhysicsBody *)bodyA
                                    bodyB:(SKPhysicsBody *)bodyB
                                   anchor:(CGPoint)anchor
                                     axis:(CGVector)axis;
/* Works like the pin's gate, but over distances along the axis given at creation instead of
   angles. */
@property (nonatomic) BOOL shouldEnableLimits;
@property (nonatomic) CGFloat lowerDistanceLimit;
@property (nonatomic) CGFloat upperDistanceLimit;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsJointLimit : SKPhysicsJoint
+ (SKPhysicsJointLimit *)jointWithBodyA:(SKPhysicsBody *)bodyA
                                  bodyB:(SKPhysicsBody *)bodyB
                                anchorA:(CGPoint)anchorA
                                anchorB:(CGPoint)anchorB;
/* The longest the distance between the two anchors may grow. */
@property (nonatomic) CGFloat maxLength;
@end

NS_ASSUME_NONNULL_END
