/* NSNotificationQueue.h: notifications posted later (when the run loop is idle or as soon as possible), coalesced. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRunLoop.h>

/* NSArray is forward-declared with its type parameter so NSArray<NSRunLoopMode> can be written
   without importing its header. */
@class NSNotification, NSNotificationCenter, NSArray<ObjectType>, NSString;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSPostingStyle) {
    /* The styles start at 1, so a zeroed variable holds none of them. */
    NSPostWhenIdle = 1,
    NSPostASAP = 2,
    NSPostNow = 3
};

/* Bit flags: NoCoalescing is 0, and OnName | OnSender gives 3, both bits set. */
typedef NS_OPTIONS(NSUInteger, NSNotificationCoalescing) {
    NSNotificationNoCoalescing = 0,
    NSNotificationCoalescingOnName = 1,
    NSNotificationCoalescingOnSender = 2
};

/* modes is nullable in the full enqueue method, and dequeueNotificationsMatching:coalesceMask:
   takes its mask as a plain NSUInteger, into which the same NSNotificationCoalescing bits fit. */
@interface NSNotificationQueue : NSObject
@property (class, readonly, strong) NSNotificationQueue *defaultQueue;
- (instancetype)initWithNotificationCenter:(NSNotificationCenter *)notificationCenter NS_DESIGNATED_INITIALIZER;
- (void)enqueueNotification:(NSNotification *)notification postingStyle:(NSPostingStyle)postingStyle;
- (void)enqueueNotification:(NSNotification *)notification
               postingStyle:(NSPostingStyle)postingStyle
               coalesceMask:(NSNotificationCoalescing)coalesceMask
                   forModes:(nullable NSArray<NSRunLoopMode> *)modes;
- (void)dequeueNotificationsMatching:(NSNotification *)notification coalesceMask:(NSUInteger)coalesceMask;
@end

NS_ASSUME_NONNULL_END
