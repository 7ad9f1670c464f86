/* CAAnimation.h: animations of layer properties: basic, keyframe, spring, grouped and transitions. */
#import <QuartzCore/CALayer.h>
#import <QuartzCore/CAMediaTimingFunction.h>
#import <Foundation/NSObject.h>

@class NSArray<ObjectType>, NSString, NSNumber, CAMediaTimingFunction, CAValueFunction;
@protocol CAAnimationDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CAAnimationCalculationMode NS_TYPED_ENUM;
/* These string typedefs, with the one just above, are NS_TYPED_ENUM, so each constant set at the
   end of the file imports into Swift as its own type instead of plain strings. */
typedef NSString *CAAnimationRotationMode NS_TYPED_ENUM;
typedef NSString *CATransitionType NS_TYPED_ENUM;
typedef NSString *CATransitionSubtype NS_TYPED_ENUM;

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CAAnimation : NSObject <NSSecureCoding, NSCopying, CAMediaTiming, CAAction>
+ (instancetype)animation;
+ (nullable id)defaultValueForKey:(NSString *)key;
- (BOOL)shouldArchiveValueForKey:(NSString *)key;
@property (nullable, strong) CAMediaTimingFunction *timingFunction;
/* The delegate is retained by the animation. */
@property (nullable, strong) id<CAAnimationDelegate> delegate;
/* Defaults to YES: the layer drops the animation when its active time ends and the presentation
   snaps back to the model value, so keeping the last frame needs NO together with a forwards fill
   mode. */
@property (getter=isRemovedOnCompletion) BOOL removedOnCompletion;
@end

@protocol CAAnimationDelegate <NSObject>
@optional
- (void)animationDidStart:(CAAnimation *)anim;
- (void)animationDidStop:(CAAnimation *)anim finished:(BOOL)flag;
@end

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CAPropertyAnimation : CAAnimation
+ (instancetype)animationWithKeyPath:(nullable NSString *)path;
/* A key path on the target layer, such as "position.x" or "transform.rotation.z". */
@property (nullable, copy) NSString *keyPath;
@property (getter=isAdditive) BOOL additive;
/* With cumulative set, each repeat starts where the last one ended: 0 to 10 repeated three times
   runs 0–10, then 10–20, then 20–30. */
@property (getter=isCumulative) BOOL cumulative;
@property (nullable, strong) CAValueFunction *valueFunction;
@end

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CABasicAnimation : CAPropertyAnimation
@property (nullable, strong) id fromValue;
/* Which of the three are set picks the range: from and to give from→to, from and by give
   from→from+by, by and to give to−by→to, and one value alone pairs with the current presentation
   value, so by 5 from a current 10 runs 10→15. */
@property (nullable, strong) id toValue;
@property (nullable, strong) id byValue;
@end

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CAKeyframeAnimation : CAPropertyAnimation
@property (nullable, copy) NSArray *values;
@property (nullable) CGPathRef path;
/* Fractions of the duration from 0 to 1, in increasing order, one per value: values a, b, c with
   key times 0, 0.2, 1 reach b after a fifth of the duration. */
@property (nullable, copy) NSArray<NSNumber *> *keyTimes;
/* One function per segment between values, so n values take n − 1 functions. */
@property (nullable, copy) NSArray<CAMediaTimingFunction *> *timingFunctions;
/* The paced modes space the motion evenly and ignore keyTimes and timingFunctions. */
@property (copy) CAAnimationCalculationMode calculationMode;
@property (nullable, copy) CAAnimationRotationMode rotationMode;
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@interface CASpringAnimation : CABasicAnimation
@property CGFloat mass;
@property CGFloat stiffness;
@property CGFloat damping;
@property CGFloat initialVelocity;
/* An estimate of how long the spring takes to come to rest with the current mass, stiffness,
   damping and velocity; it does not set the animation's duration. */
@property (readonly) CFTimeInterval settlingDuration;
@end

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CATransition : CAAnimation
@property (copy) CATransitionType type;
@property (nullable, copy) CATransitionSubtype subtype;
@property float startProgress;
@property float endProgress;
@end

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CAAnimationGroup : CAAnimation
@property (nullable, copy) NSArray<CAAnimation *> *animations;
@end

CA_EXTERN CAAnimationCalculationMode const kCAAnimationLinear API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAAnimationCalculationMode const kCAAnimationDiscrete API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAAnimationCalculationMode const kCAAnimationPaced API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAAnimationCalculationMode const kCAAnimationCubic API_AVAILABLE(macos(10.7), ios(4.0));
CA_EXTERN CAAnimationCalculationMode const kCAAnimationCubicPaced API_AVAILABLE(macos(10.7), ios(4.0));
CA_EXTERN CAAnimationRotationMode const kCAAnimationRotateAuto API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAAnimationRotationMode const kCAAnimationRotateAutoReverse API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionType const kCATransitionFade API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionType const kCATransitionMoveIn API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionType const kCATransitionPush API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionType const kCATransitionReveal API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionSubtype const kCATransitionFromRight API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionSubtype const kCATransitionFromLeft API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionSubtype const kCATransitionFromTop API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CATransitionSubtype const kCATransitionFromBottom API_AVAILABLE(macos(10.5), ios(2.0));

NS_ASSUME_NONNULL_END
