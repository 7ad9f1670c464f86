/* SCNTransaction.h: grouping scene graph changes into transactions, animated or not. */
#import <SceneKit/SceneKitTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNTransaction : NSObject
+ (void)begin;
+ (void)commit;
+ (void)flush;
+ (void)lock;
+ (void)unlock;
/* Class properties: read and set on SCNTransaction itself, as SCNTransaction.animationDuration,
   never on an instance. */
@property (class, nonatomic) CFTimeInterval animationDuration;
@property (class, nonatomic, copy, nullable) CAMediaTimingFunction *animationTimingFunction;
@property (class, nonatomic) BOOL disableActions;
/* Declared copy, so the block assigned here is copied rather than just retained. */
@property (class, nonatomic, copy, nullable) void (^completionBlock)(void);
+ (nullable id)valueForKey:(NSString *)key;
+ (void)setValue:(nullable id)value forKey:(NSString *)key;
@end

NS_ASSUME_NONNULL_END
