/*
 * NSBackgroundActivityScheduler.h: work the system runs in the background when it sees fit (for example every few
 * hours, deferred while the user is busy or on battery), each run told when it is done or asked to defer.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>

@class NSString;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSBackgroundActivityResult) {
    NSBackgroundActivityResultFinished = 1,
    NSBackgroundActivityResultDeferred = 2,
} API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios, watchos, tvos);

typedef void (^NSBackgroundActivityCompletionHandler)(NSBackgroundActivityResult result)
    API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios, watchos, tvos);

API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios, watchos, tvos)
@interface NSBackgroundActivityScheduler : NSObject
- (instancetype)initWithIdentifier:(NSString *)identifier NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSString *identifier;
@property NSQualityOfService qualityOfService;
@property BOOL repeats;
@property NSTimeInterval interval;
@property NSTimeInterval tolerance;
- (void)scheduleWithBlock:(void (^)(NSBackgroundActivityCompletionHandler completionHandler))block;
- (void)invalidate;
@property (readonly) BOOL shouldDefer;
@end

NS_ASSUME_NONNULL_END
