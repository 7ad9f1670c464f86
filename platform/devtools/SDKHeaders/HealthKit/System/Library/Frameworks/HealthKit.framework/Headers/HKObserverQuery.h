/* HKObserverQuery.h: calls its handler whenever samples of a type are saved or deleted; the handler calls the
 * completion handler it is given once it has processed them. */
#import <HealthKit/HKQuery.h>

NS_ASSUME_NONNULL_BEGIN

typedef void (^HKObserverQueryCompletionHandler)(void);

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKObserverQuery : HKQuery
- (instancetype)initWithSampleType:(HKSampleType *)sampleType
                         predicate:(nullable NSPredicate *)predicate
                     updateHandler:(void (^)(HKObserverQuery *query, HKObserverQueryCompletionHandler completionHandler,
                                             NSError *_Nullable error))updateHandler;
@end

NS_ASSUME_NONNULL_END
