/* SKReachConstraints.h: the angles a node's joint may turn through when an inverse kinematics action moves it. */
#import <SpriteKit/SpriteKitBase.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKReachConstraints : NSObject <NSSecureCoding>
- (instancetype)initWithLowerAngleLimit:(CGFloat)lowerAngleLimit
                        upperAngleLimit:(CGFloat)upperAngleLimit NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
@property (nonatomic, assign) CGFloat lowerAngleLimit;
@property (nonatomic, assign) CGFloat upperAngleLimit;
@end

NS_ASSUME_NONNULL_END
