/* SKPhysicsWorld.h: the physics simulation of a scene: its gravity and speed, the delegate told of contacts, its
 * joints, the fields at a point, and the bodies at a point, in a rectangle or along a ray. */
#import <SpriteKit/SpriteKitBase.h>

@class SKPhysicsBody, SKPhysicsJoint, SKPhysicsContact;

NS_ASSUME_NONNULL_BEGIN

// Told when two bodies whose contact test bit masks ask for it begin and end touching.
@protocol SKPhysicsContactDelegate <NSObject>
@optional
- (void)didBeginContact:(SKPhysicsContact *)contact;
- (void)didEndContact:(SKPhysicsContact *)contact;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsWorld : NSObject <NSSecureCoding>
@property (nonatomic) CGVector gravity;
@property (nonatomic) CGFloat speed;
@property (nonatomic, weak, nullable) id<SKPhysicsContactDelegate> contactDelegate;
- (void)addJoint:(SKPhysicsJoint *)joint;
- (void)removeJoint:(SKPhysicsJoint *)joint;
- (void)removeAllJoints;
- (vector_float3)sampleFieldsAt:(vector_float3)position API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (nullable SKPhysicsBody *)bodyAtPoint:(CGPoint)point;
- (nullable SKPhysicsBody *)bodyInRect:(CGRect)rect;
- (nullable SKPhysicsBody *)bodyAlongRayStart:(CGPoint)start end:(CGPoint)end;
- (void)enumerateBodiesAtPoint:(CGPoint)point usingBlock:(void (^)(SKPhysicsBody *body, BOOL *stop))block;
- (void)enumerateBodiesInRect:(CGRect)rect usingBlock:(void (^)(SKPhysicsBody *body, BOOL *stop))block;
- (void)enumerateBodiesAlongRayStart:(CGPoint)start
                                 end:(CGPoint)end
                          usingBlock:(void (^)(SKPhysicsBody *body, CGPoint point, CGVector normal, BOOL *stop))block;
@end

NS_ASSUME_NONNULL_END
