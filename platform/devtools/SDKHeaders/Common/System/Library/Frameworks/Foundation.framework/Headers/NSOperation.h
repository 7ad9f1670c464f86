/* NSOperation.h: operations (units of work with dependencies, priorities and cancellation) and their queues. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>
#include <dispatch/dispatch.h>

/* Forward declarations are enough here because NSArray only appears behind pointers, in the
   dependencies and operations properties. */
@class NSArray<ObjectType>, NSSet;

/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable is nonnull. So dependencies is
   never nil, while name and completionBlock may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSOperationQueuePriority) {
    /* The levels sit 4 apart around zero, so High (4) ranks above Normal (0), and VeryLow (-8)
       ranks below Low (-4). The queue uses priority only to choose among operations that are
       already ready. It never lets an operation start before its dependencies. */
    NSOperationQueuePriorityVeryLow = -8L,
    NSOperationQueuePriorityLow = -4L,
    NSOperationQueuePriorityNormal = 0,
    NSOperationQueuePriorityHigh = 4,
    NSOperationQueuePriorityVeryHigh = 8
};

/* NSOperation runs its work when start is called. The default start skips main if the operation is
   already cancelled, and otherwise calls main on the calling thread. It also updates executing and
   finished. For synchronous work a subclass overrides only main. For asynchronous work it
   overrides start, returns YES from asynchronous, and changes executing and finished itself with
   key-value notifications. */
API_AVAILABLE(macos(10.5), ios(2.0))
@interface NSOperation : NSObject

- (void)start;
- (void)main;
/* Calling cancel only sets this flag. Work already running in main keeps going unless main checks
   isCancelled and returns early. */
@property (readonly, getter=isCancelled) BOOL cancelled;
- (void)cancel;
/* The queue observes this property and finished through key-value observing. An asynchronous
   operation that changes them without posting will-change and did-change notifications leaves the
   queue waiting forever. */
@property (readonly, getter=isExecuting) BOOL executing;
/* Once finished becomes YES, the queue drops the operation and re-checks ready on every operation
   that depends on it. */
@property (readonly, getter=isFinished) BOOL finished;
/* This is the older name for asynchronous. The queue ignores both properties and always starts
   operations on a thread of its own. */
@property (readonly, getter=isConcurrent) BOOL concurrent;
@property (readonly, getter=isAsynchronous) BOOL asynchronous API_AVAILABLE(macos(10.8), ios(7.0));
/* This becomes YES only after every operation in dependencies has finished. A dependency that was
   cancelled still counts once it reports finished. */
@property (readonly, getter=isReady) BOOL ready;
- (void)addDependency:(NSOperation *)op;
- (void)removeDependency:(NSOperation *)op;
/* The copy returns a snapshot, so dependencies added or removed later do not change an array
   already fetched. */
@property (readonly, copy) NSArray<NSOperation *> *dependencies;
/* Changing this after the operation has been added to a queue only matters while the operation is
   still waiting to start. */
@property NSOperationQueuePriority queuePriority;
#if defined(__BLOCKS__)
/* The block runs after finished turns YES, whether the operation completed or was cancelled, and
   not necessarily on the thread that ran main. */
@property (nullable, copy) void (^completionBlock)(void) API_AVAILABLE(macos(10.6), ios(4.0));
#endif
- (void)waitUntilFinished API_AVAILABLE(macos(10.6), ios(4.0));
@property double threadPriority
    API_DEPRECATED("Not supported", macos(10.6, 10.10), ios(4.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
/* This sets the class of service used for the thread that runs the operation. A dependency on an
   operation with a higher level can raise this operation's level. */
@property NSQualityOfService qualityOfService API_AVAILABLE(macos(10.10), ios(8.0));
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.10), ios(8.0));

@end

#if defined(__BLOCKS__)
API_AVAILABLE(macos(10.6), ios(4.0))
@interface NSBlockOperation : NSOperation
+ (instancetype)blockOperationWithBlock:(void (^)(void))block;
- (void)addExecutionBlock:(void (^)(void))block;
/* Blocks added with addExecutionBlock: may run concurrently with each other. The operation reports
   finished only after the last one returns. */
@property (readonly, copy) NSArray<void (^)(void)> *executionBlocks;
@end
#endif

API_AVAILABLE(macos(10.5), ios(2.0))
@interface NSInvocationOperation : NSOperation
- (nullable instancetype)initWithTarget:(id)target selector:(SEL)sel object:(nullable id)arg;
- (instancetype)initWithInvocation:(NSInvocation *)inv NS_DESIGNATED_INITIALIZER;
@property (readonly, retain) NSInvocation *invocation;
/* This holds the return value of the invocation once the operation has run, and is nil before
   that. */
@property (nullable, readonly, retain) id result;
@end

static const NSInteger NSOperationQueueDefaultMaxConcurrentOperationCount = -1;

/* A queue starts each added operation once it is ready, ordered by queuePriority and limited by
   maxConcurrentOperationCount. An operation can belong to only one queue and cannot be added again
   after it has finished. */
API_AVAILABLE(macos(10.5), ios(2.0))
@interface NSOperationQueue : NSObject

- (void)addOperation:(NSOperation *)op;
- (void)addOperations:(NSArray<NSOperation *> *)ops waitUntilFinished:(BOOL)wait API_AVAILABLE(macos(10.6), ios(4.0));
#if defined(__BLOCKS__)
- (void)addOperationWithBlock:(void (^)(void))block API_AVAILABLE(macos(10.6), ios(4.0));
- (void)addBarrierBlock:(void(NS_SWIFT_SENDABLE ^)(void))barrier API_AVAILABLE(macos(10.15), ios(13.0));
#endif
/* The default, NSOperationQueueDefaultMaxConcurrentOperationCount (-1), lets the system choose how
   many operations run at once. A value of 1 runs one operation at a time, but the order still
   follows readiness and priority. */
@property NSInteger maxConcurrentOperationCount;
/* Suspending stops the queue from starting new operations. Operations already running go on until
   they finish. */
@property (getter=isSuspended) BOOL suspended;
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.6), ios(4.0));
@property NSQualityOfService qualityOfService API_AVAILABLE(macos(10.10), ios(8.0));
/* The property does not keep the dispatch queue alive, so the caller must keep it retained for as
   long as this queue uses it. */
@property (nullable, unsafe_unretained) dispatch_queue_t underlyingQueue API_AVAILABLE(macos(10.10), ios(8.0));
- (void)cancelAllOperations;
- (void)waitUntilAllOperationsAreFinished;
/* This is nil when the calling code is not running inside an operation started by a queue. */
@property (class, readonly, strong, nullable) NSOperationQueue *currentQueue API_AVAILABLE(macos(10.6), ios(4.0));
/* The main queue runs its operations one at a time on the main thread. */
@property (class, readonly, strong) NSOperationQueue *mainQueue API_AVAILABLE(macos(10.6), ios(4.0));
/* The snapshot can be stale as soon as it is returned, because operations finish and leave the
   queue concurrently. */
@property (readonly, copy) NSArray<__kindof NSOperation *> *operations
    API_DEPRECATED("access to operations is inherently a race condition", macos(10.5, API_TO_BE_DEPRECATED),
                   ios(2.0, API_TO_BE_DEPRECATED));
@property (readonly) NSUInteger operationCount
    API_DEPRECATED_WITH_REPLACEMENT("progress.completedUnitCount", macos(10.6, API_TO_BE_DEPRECATED),
                                    ios(4.0, API_TO_BE_DEPRECATED));

@end

NS_ASSUME_NONNULL_END
