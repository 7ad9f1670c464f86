/* HKQuantitySample.h: a sample that holds one quantity, such as a weight or a heart rate. */
#import <HealthKit/HKQuantity.h>
#import <HealthKit/HKSample.h>

/* Both factories take every argument as non-null except metadata, which may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKQuantitySample : HKSample
@property (readonly, strong) HKQuantityType *quantityType;
/* The quantity holds whatever unit it was created with. To read it, call doubleValueForUnit with a
   unit that quantityType accepts. */
@property (readonly, strong) HKQuantity *quantity;
/* count is a readonly assign NSInteger, available from iOS 12 and watchOS 5. */
@property (readonly, assign) NSInteger count API_AVAILABLE(ios(12.0), watchos(5.0));
+ (instancetype)quantitySampleWithType:(HKQuantityType *)quantityType
                              quantity:(HKQuantity *)quantity
                             startDate:(NSDate *)startDate
                               endDate:(NSDate *)endDate;
+ (instancetype)quantitySampleWithType:(HKQuantityType *)quantityType
                              quantity:(HKQuantity *)quantity
                             startDate:(NSDate *)startDate
                               endDate:(NSDate *)endDate
                              metadata:(nullable NSDictionary<NSString *, id> *)metadata;
/* The two factories differ only in the trailing metadata dictionary. Both return instancetype, so
   calling them on a subclass types the result as that subclass. */
@end

NS_ASSUME_NONNULL_END
