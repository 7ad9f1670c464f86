/* HKSampleQuery.h: reads the samples of a type that match a predicate, sorted and up to a limit. */
#import <HealthKit/HKQuery.h>
#import <HealthKit/HKSample.h>

/* HKObjectQueryNoLimit is passed as limit to ask for no cap on the number of results. */
NS_ASSUME_NONNULL_BEGIN

HK_EXTERN const NSUInteger HKObjectQueryNoLimit API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* limit is an NSUInteger that is fixed when the query is built. */
API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKSampleQuery : HKQuery
@property (readonly) NSUInteger limit;
/* Sort keys such as HKSampleSortIdentifierStartDate from HKSample.h go in these descriptors.
   Passing nil is allowed. */
@property (readonly, copy, nullable) NSArray<NSSortDescriptor *> *sortDescriptors;
- (instancetype)initWithSampleType:(HKSampleType *)sampleType
                         predicate:(nullable NSPredicate *)predicate
                             limit:(NSUInteger)limit
                   sortDescriptors:(nullable NSArray<NSSortDescriptor *> *)sortDescriptors
                    resultsHandler:(void (^)(HKSampleQuery *query, NSArray<__kindof HKSample *> *_Nullable results,
                                             NSError *_Nullable error))resultsHandler;
/* Both results and error are nullable in the handler. __kindof lets the array be assigned to a
   typed array such as one of HKQuantitySample without a cast. */
@end

NS_ASSUME_NONNULL_END
