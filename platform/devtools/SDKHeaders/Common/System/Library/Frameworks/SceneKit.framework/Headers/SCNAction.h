/* SCNAction.h: actions that nodes run: moves, rotations, scales, fades, waits, sequences, groups and blocks. */
#import <SceneKit/SceneKitTypes.h>

/* Forward declaration lets runBlock: name SCNNode without importing SCNNode.h, which itself
   imports SCNAction.h; importing it here instead would make the two headers include each other. */
@class SCNNode;

/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable is nonnull, so passing nil to
   sequence:, group: or runAction: draws a compiler warning, while completionHandler and forKey
   accept nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SCNActionTimingMode) {
    /* No value is written, so they count up from 0: Linear 0, EaseIn 1, EaseOut 2, EaseInEaseOut
       3; a zeroed timingMode therefore reads as Linear. */
    SCNActionTimingModeLinear,
    SCNActionTimingModeEaseIn,
    SCNActionTimingModeEaseOut,
    SCNActionTimingModeEaseInEaseOut
} API_AVAILABLE(macos(10.10), ios(8.0));

/* SCNAction exists from macOS 10.10 / iOS 8, but hide and unhide need macOS 10.11 / iOS 9, so code
   targeting the older systems must check availability before calling those two. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface SCNAction : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic) NSTimeInterval duration;
@property (nonatomic) SCNActionTimingMode timingMode;
@property (nonatomic) CGFloat speed;
- (SCNAction *)reversedAction;
+ (SCNAction *)moveByX:(CGFloat)deltaX y:(CGFloat)deltaY z:(CGFloat)deltaZ duration:(NSTimeInterval)duration;
+ (SCNAction *)moveBy:(SCNVector3)delta duration:(NSTimeInterval)duration;
+ (SCNAction *)moveTo:(SCNVector3)location duration:(NSTimeInterval)duration;
+ (SCNAction *)rotateByX:(CGFloat)xAngle y:(CGFloat)yAngle z:(CGFloat)zAngle duration:(NSTimeInterval)duration;
+ (SCNAction *)rotateToX:(CGFloat)xAngle y:(CGFloat)yAngle z:(CGFloat)zAngle duration:(NSTimeInterval)duration;
+ (SCNAction *)rotateByAngle:(CGFloat)angle aroundAxis:(SCNVector3)axis duration:(NSTimeInterval)duration;
+ (SCNAction *)scaleBy:(CGFloat)scale duration:(NSTimeInterval)sec;
+ (SCNAction *)scaleTo:(CGFloat)scale duration:(NSTimeInterval)sec;
+ (SCNAction *)sequence:(NSArray<SCNAction *> *)actions;
+ (SCNAction *)group:(NSArray<SCNAction *> *)actions;
+ (SCNAction *)repeatAction:(SCNAction *)action count:(NSUInteger)count;
+ (SCNAction *)repeatActionForever:(SCNAction *)action;
+ (SCNAction *)fadeInWithDuration:(NSTimeInterval)sec;
+ (SCNAction *)fadeOutWithDuration:(NSTimeInterval)sec;
+ (SCNAction *)fadeOpacityTo:(CGFloat)opacity duration:(NSTimeInterval)sec;
+ (SCNAction *)hide API_AVAILABLE(macos(10.11), ios(9.0));
+ (SCNAction *)unhide API_AVAILABLE(macos(10.11), ios(9.0));
+ (SCNAction *)waitForDuration:(NSTimeInterval)sec;
+ (SCNAction *)removeFromParentNode;
+ (SCNAction *)runBlock:(void (^)(SCNNode *node))block;
@end

@protocol SCNActionable <NSObject>
- (void)runAction:(SCNAction *)action;
- (void)runAction:(SCNAction *)action completionHandler:(nullable void (^)(void))block;
- (void)runAction:(SCNAction *)action forKey:(nullable NSString *)key;
- (nullable SCNAction *)actionForKey:(NSString *)key;
- (void)removeActionForKey:(NSString *)key;
- (void)removeAllActions;
/* Both are readonly; the keyed set they report changes only through runAction:forKey: and the two
   remove methods, so actionForKey: returns nil for any key not in actionKeys. */
@property (readonly) BOOL hasActions;
@property (readonly) NSArray<NSString *> *actionKeys;
@end

NS_ASSUME_NONNULL_END
