/* SKPhysicsContact.h: a contact between two physics bodies, where and how hard they touched. */
#import <SpriteKit/SpriteKitBase.h>

@class SKPhysicsBody;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKPhysicsContact : NSObject
@property (nonatomic, readonly) SKPhysicsBody *bodyA;
@property (nonatomic, readonly) SKPhysicsBody *bodyB;
@property (nonatomic, readonly) CGPoint contactPoint;
@property (nonatomic, readonly) CGVector contactNormal API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic, readonly) CGFloat collisionImpulse;
@end

NS_ASSUME_NONNULL_END
