/* SKConstraint.h: constraints applied to a node after each frame's actions and physics: its rotation, its position
 * on either axis, its distance to a node or a point, and its orientation towards one; and the ranges they keep a
 * value in. */
#import <SpriteKit/SpriteKitBase.h>

@class SKNode;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKRange : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithLowerLimit:(CGFloat)lower upperLimit:(CGFloat)upper NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
+ (instancetype)rangeWithLowerLimit:(CGFloat)lower upperLimit:(CGFloat)upper;
+ (instancetype)rangeWithLowerLimit:(CGFloat)lower;
+ (instancetype)rangeWithUpperLimit:(CGFloat)upper;
+ (instancetype)rangeWithConstantValue:(CGFloat)value;
+ (instancetype)rangeWithValue:(CGFloat)value variance:(CGFloat)variance;
+ (instancetype)rangeWithNoLimits;
@property (nonatomic) CGFloat lowerLimit;
@property (nonatomic) CGFloat upperLimit;
@end

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKConstraint : NSObject <NSSecureCoding, NSCopying>
@property (nonatomic) BOOL enabled;
@property (nonatomic, retain, nullable) SKNode *referenceNode;
+ (instancetype)zRotation:(SKRange *)zRange;
+ (instancetype)positionX:(SKRange *)range;
+ (instancetype)positionY:(SKRange *)range;
+ (instancetype)positionX:(SKRange *)xRange Y:(SKRange *)yRange;
+ (instancetype)distance:(SKRange *)range toNode:(SKNode *)node;
+ (instancetype)distance:(SKRange *)range toPoint:(CGPoint)point;
+ (instancetype)distance:(SKRange *)range toPoint:(CGPoint)point inNode:(SKNode *)node;
+ (instancetype)orientToNode:(SKNode *)node offset:(SKRange *)radians;
+ (instancetype)orientToPoint:(CGPoint)point offset:(SKRange *)radians;
+ (instancetype)orientToPoint:(CGPoint)point inNode:(SKNode *)node offset:(SKRange *)radians;
@end

NS_ASSUME_NONNULL_END
