/* NSThread.h: threads: the current and main thread, creating and starting threads, and performing on them. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSNotification.h>

/* Forward declarations so the thread interface can use these classes in its types without
   importing them. */
@class NSArray<ObjectType>, NSMutableDictionary, NSDate, NSNumber, NSString;

NS_ASSUME_NONNULL_BEGIN

@interface NSThread : NSObject

@property (class, readonly, strong) NSThread *currentThread;
+ (void)detachNewThreadSelector:(SEL)selector toTarget:(id)target withObject:(nullable id)argument;
#if defined(__BLOCKS__)
+ (void)detachNewThreadWithBlock:(void (^)(void))block API_AVAILABLE(macos(10.12), ios(10.0));
#endif
+ (BOOL)isMultiThreaded;
/* A mutable dictionary owned by each thread object, for storing any values that code running on
   that thread needs to keep. */
@property (readonly, retain) NSMutableDictionary *threadDictionary;
+ (void)sleepUntilDate:(NSDate *)date;
+ (void)sleepForTimeInterval:(NSTimeInterval)ti;
+ (void)exit;
/* Class properties that describe the calling thread's stack at the moment they are read: return
   addresses wrapped as numbers, and symbolic strings for the same frames. */
@property (class, readonly, copy) NSArray<NSNumber *> *callStackReturnAddresses API_AVAILABLE(macos(10.5), ios(2.0));
@property (class, readonly, copy) NSArray<NSString *> *callStackSymbols API_AVAILABLE(macos(10.6), ios(4.0));
/* Copied on set, so later changes to a mutable string passed in do not rename the thread. */
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.5), ios(2.0));
/* Size in bytes of the stack; it has to be set before start for the new thread to use it. */
@property NSUInteger stackSize API_AVAILABLE(macos(10.5), ios(2.0));
+ (double)threadPriority;
+ (BOOL)setThreadPriority:(double)p;
/* A value from 0.0 to 1.0 for this thread, which the class methods above read and set for the
   current thread. */
@property double threadPriority API_AVAILABLE(macos(10.6), ios(4.0)); /* to be deprecated: qualityOfService */
@property NSQualityOfService qualityOfService API_AVAILABLE(macos(10.10), ios(8.0));
/* The instance property tests the receiver, while the class property of the same name tests the
   thread that calls it. */
@property (readonly) BOOL isMainThread API_AVAILABLE(macos(10.5), ios(2.0));
@property (class, readonly) BOOL isMainThread API_AVAILABLE(macos(10.5), ios(2.0));
@property (class, readonly, strong) NSThread *mainThread API_AVAILABLE(macos(10.5), ios(2.0));

- (instancetype)init API_AVAILABLE(macos(10.5), ios(2.0)) NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithTarget:(id)target
                      selector:(SEL)selector
                        object:(nullable id)argument API_AVAILABLE(macos(10.5), ios(2.0));
#if defined(__BLOCKS__)
- (instancetype)initWithBlock:(void (^)(void))block API_AVAILABLE(macos(10.12), ios(10.0));
#endif

/* Together these report the thread's lifecycle; cancel only sets the cancelled flag, so code run
   by main must check isCancelled itself to stop early. */
@property (readonly, getter=isExecuting) BOOL executing API_AVAILABLE(macos(10.5), ios(2.0));
@property (readonly, getter=isFinished) BOOL finished API_AVAILABLE(macos(10.5), ios(2.0));
@property (readonly, getter=isCancelled) BOOL cancelled API_AVAILABLE(macos(10.5), ios(2.0));
- (void)cancel API_AVAILABLE(macos(10.5), ios(2.0));
- (void)start API_AVAILABLE(macos(10.5), ios(2.0));
- (void)main API_AVAILABLE(macos(10.5), ios(2.0));

@end

FOUNDATION_EXPORT NSNotificationName const NSWillBecomeMultiThreadedNotification;
FOUNDATION_EXPORT NSNotificationName const NSDidBecomeSingleThreadedNotification;
/* Posted on the thread that is about to exit, before it finishes. */
FOUNDATION_EXPORT NSNotificationName const NSThreadWillExitNotification;

/* With waitUntilDone set, the caller blocks until the selector has run on the target thread;
   without the modes argument the perform is queued in the common run loop modes. */
@interface NSObject (NSThreadPerformAdditions)
- (void)performSelectorOnMainThread:(SEL)aSelector
                         withObject:(nullable id)arg
                      waitUntilDone:(BOOL)wait
                              modes:(nullable NSArray<NSString *> *)array;
- (void)performSelectorOnMainThread:(SEL)aSelector withObject:(nullable id)arg waitUntilDone:(BOOL)wait;
- (void)performSelector:(SEL)aSelector
               onThread:(NSThread *)thr
             withObject:(nullable id)arg
          waitUntilDone:(BOOL)wait
                  modes:(nullable NSArray<NSString *> *)array API_AVAILABLE(macos(10.5), ios(2.0));
- (void)performSelector:(SEL)aSelector
               onThread:(NSThread *)thr
             withObject:(nullable id)arg
          waitUntilDone:(BOOL)wait API_AVAILABLE(macos(10.5), ios(2.0));
- (void)performSelectorInBackground:(SEL)aSelector withObject:(nullable id)arg API_AVAILABLE(macos(10.5), ios(2.0));
@end

NS_ASSUME_NONNULL_END
