/* HKSample.h: an object of the health store that covers a span of time, with its type, and the keys that sort
 * samples. */
#import <HealthKit/HKObject.h>
#import <HealthKit/HKObjectType.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKSample : HKObject
@property (readonly, strong) HKSampleType *sampleType;
@property (readonly, strong) NSDate *startDate;
@property (readonly, strong) NSDate *endDate;
@property (readonly) BOOL hasUndeterminedDuration API_AVAILABLE(ios(14.0), watchos(7.0));
@end

HK_EXTERN NSString *const HKSampleSortIdentifierStartDate API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));
HK_EXTERN NSString *const HKSampleSortIdentifierEndDate API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

NS_ASSUME_NONNULL_END
