/* SKKeyframeSequence.h: values at times (the colours, scales and alphas of particles over their lifetime), how values
 * between the keyframes are interpolated and what comes after the last. */
#import <SpriteKit/SpriteKitBase.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKInterpolationMode) {
    /* Numbering starts at 1, so 0 is not a member of this enum: Linear is 1, Spline is 2 and Step
       is 3. */
    SKInterpolationModeLinear = 1,
    SKInterpolationModeSpline = 2,
    SKInterpolationModeStep = 3
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

typedef NS_ENUM(NSInteger, SKRepeatMode) {
    /* Clamp holds the last keyframe's value after the last time, and Loop wraps the time. For
       example, with keyframes at 0 and 1, sampling at 1.25 under Loop gives the value at 0.25. */
    SKRepeatModeClamp = 1,
    SKRepeatModeLoop = 2
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

/* Values are untyped objects, such as colours or NSNumber scales, and are paired with the times by
   index. sampleAtTime: is nullable and blends neighbouring values according to interpolationMode. */
API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKKeyframeSequence : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithKeyframeValues:(NSArray *)values times:(NSArray<NSNumber *> *)times NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCapacity:(NSUInteger)numItems;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
- (NSUInteger)count;
- (void)addKeyframeValue:(id)value time:(CGFloat)time;
- (void)removeLastKeyframe;
- (void)removeKeyframeAtIndex:(NSUInteger)index;
- (void)setKeyframeValue:(id)value forIndex:(NSUInteger)index;
- (void)setKeyframeTime:(CGFloat)time forIndex:(NSUInteger)index;
- (void)setKeyframeValue:(id)value time:(CGFloat)time forIndex:(NSUInteger)index;
- (id)getKeyframeValueForIndex:(NSUInteger)index;
- (CGFloat)getKeyframeTimeForIndex:(NSUInteger)index;
- (nullable id)sampleAtTime:(CGFloat)time;
/* Chooses how sampleAtTime: fills the time between two keyframes: Step keeps the earlier
   keyframe's value, while Linear and Spline blend the two. */
@property (nonatomic) SKInterpolationMode interpolationMode;
@property (nonatomic) SKRepeatMode repeatMode;
@end

NS_ASSUME_NONNULL_END
