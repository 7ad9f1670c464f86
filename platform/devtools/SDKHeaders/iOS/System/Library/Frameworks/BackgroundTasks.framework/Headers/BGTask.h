/* BGTask.h: a task the system launched the app in the background to run: its identifier, the handler called when its
   time runs out, and the report that it finished. */
#import <BackgroundTasks/BGDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.0), tvos(13.0)) API_UNAVAILABLE(macos, watchos)
@interface BGTask : NSObject
@property (readonly, copy) NSString *identifier;
@property (nullable, strong) void (^expirationHandler)(void);
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (void)setTaskCompletedWithSuccess:(BOOL)success;
@end

/* A task that may run for minutes, when the device is idle, to process or maintain data. */
API_AVAILABLE(ios(13.0), tvos(13.0)) API_UNAVAILABLE(macos, watchos)
@interface BGProcessingTask : BGTask
@end

/* A short task that brings the app's content up to date. */
API_AVAILABLE(ios(13.0), tvos(13.0)) API_UNAVAILABLE(macos, watchos)
@interface BGAppRefreshTask : BGTask
@end

NS_ASSUME_NONNULL_END
