/* CATransaction.h: grouping layer changes into atomic, optionally animated transactions. */
#import <QuartzCore/CABase.h>
#import <QuartzCore/CAMediaTimingFunction.h>
#import <Foundation/NSObject.h>

/* begin and commit nest, and layer changes between them take effect together at the outermost
   commit; changes made with no explicit transaction go into an implicit one committed at the end
   of the current run loop pass. The duration, timing, disableActions and completion settings apply
   to the innermost open transaction, and the completion block runs once every animation added
   after it was set has finished. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CATransaction : NSObject
+ (void)begin;
+ (void)commit;
+ (void)flush;
+ (void)lock;
+ (void)unlock;
+ (CFTimeInterval)animationDuration;
+ (void)setAnimationDuration:(CFTimeInterval)dur;
+ (nullable CAMediaTimingFunction *)animationTimingFunction;
+ (void)setAnimationTimingFunction:(nullable CAMediaTimingFunction *)function;
+ (BOOL)disableActions;
+ (void)setDisableActions:(BOOL)flag;
#if defined(__BLOCKS__)
+ (nullable void (^)(void))completionBlock;
+ (void)setCompletionBlock:(nullable void (^)(void))block;
#endif
+ (nullable id)valueForKey:(NSString *)key;
+ (void)setValue:(nullable id)anObject forKey:(NSString *)key;
@end

/* The keys of the transaction properties that valueForKey: and setValue:forKey: read and write. */
CA_EXTERN NSString *const kCATransactionAnimationDuration API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN NSString *const kCATransactionDisableActions API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN NSString *const kCATransactionAnimationTimingFunction API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN NSString *const kCATransactionCompletionBlock API_AVAILABLE(macos(10.6), ios(4.0));

NS_ASSUME_NONNULL_END
