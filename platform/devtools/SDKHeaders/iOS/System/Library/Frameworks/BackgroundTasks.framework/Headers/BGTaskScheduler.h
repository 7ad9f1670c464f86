/* BGTaskScheduler.h: the scheduler that the app registers its tasks' launch handlers with and submits requests to,
   and the errors of a submission. */
#import <BackgroundTasks/BGDefines.h>

/* Forward declarations suffice because tasks and requests appear here only as pointers.
   BackgroundTasks.h imports their full headers. */
@class BGTask, BGTaskRequest;

NS_ASSUME_NONNULL_BEGIN

BG_EXTERN NSErrorDomain const BGTaskSchedulerErrorDomain API_AVAILABLE(ios(13.0), tvos(13.0))
    API_UNAVAILABLE(macos, watchos);

/* NS_ERROR_ENUM ties these codes to BGTaskSchedulerErrorDomain, so Swift imports them as an error
   type. The codes start at 1, not 0. */
typedef NS_ERROR_ENUM(BGTaskSchedulerErrorDomain, BGTaskSchedulerErrorCode){
    BGTaskSchedulerErrorCodeUnavailable = 1,
    BGTaskSchedulerErrorCodeTooManyPendingTaskRequests = 2,
    BGTaskSchedulerErrorCodeNotPermitted = 3,
} API_AVAILABLE(ios(13.0), tvos(13.0)) API_UNAVAILABLE(macos, watchos);

/* Reach the scheduler through sharedScheduler; init and new are marked unavailable, so no other
   instance can be created in code. */
API_AVAILABLE(ios(13.0), tvos(13.0)) API_UNAVAILABLE(macos, watchos)
@interface BGTaskScheduler : NSObject
@property (class, readonly, strong) BGTaskScheduler *sharedScheduler;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (BOOL)registerForTaskWithIdentifier:(NSString *)identifier
                           usingQueue:(nullable dispatch_queue_t)queue
                        launchHandler:(void (^)(__kindof BGTask *task))launchHandler;
- (BOOL)submitTaskRequest:(BGTaskRequest *)taskRequest error:(NSError *_Nullable *)error;
- (void)cancelTaskRequestWithIdentifier:(NSString *)identifier;
- (void)cancelAllTaskRequests;
- (void)getPendingTaskRequestsWithCompletionHandler:(void (^)(NSArray<BGTaskRequest *> *taskRequests))completionHandler;
@end

NS_ASSUME_NONNULL_END
