/* HKCorrelation.h: samples saved together as one, such as a blood pressure's systolic and diastolic values. */
#import <HealthKit/HKSample.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKCorrelation : HKSample
@property (readonly, strong) HKCorrelationType *correlationType;
/* The set is copied and typed __kindof, so its members can be assigned to HKSample subclass
   pointers, such as the two samples of a blood pressure correlation. */
@property (readonly, copy) NSSet<__kindof HKSample *> *objects;
+ (instancetype)correlationWithType:(HKCorrelationType *)correlationType
                          startDate:(NSDate *)startDate
                            endDate:(NSDate *)endDate
                            objects:(NSSet<HKSample *> *)objects;
+ (instancetype)correlationWithType:(HKCorrelationType *)correlationType
                          startDate:(NSDate *)startDate
                            endDate:(NSDate *)endDate
                            objects:(NSSet<HKSample *> *)objects
                           metadata:(nullable NSDictionary<NSString *, id> *)metadata;
- (NSSet<__kindof HKSample *> *)objectsForType:(HKObjectType *)objectType;
/* objectsForType: returns the subset of objects with the given type. The factory methods require
   start and end dates, and one variant adds nullable metadata. */
@end

NS_ASSUME_NONNULL_END
