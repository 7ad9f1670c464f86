/* HKCategorySample.h: a sample that holds one value of a category, such as a night's sleep or a menstrual flow. */
#import <HealthKit/HKSample.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKCategorySample : HKSample
@property (readonly, strong) HKCategoryType *categoryType;
@property (readonly) NSInteger value;
+ (instancetype)categorySampleWithType:(HKCategoryType *)type
                                 value:(NSInteger)value
                             startDate:(NSDate *)startDate
                               endDate:(NSDate *)endDate;
+ (instancetype)categorySampleWithType:(HKCategoryType *)type
                                 value:(NSInteger)value
                             startDate:(NSDate *)startDate
                               endDate:(NSDate *)endDate
                              metadata:(nullable NSDictionary<NSString *, id> *)metadata;
@end

NS_ASSUME_NONNULL_END
