/* HKObjectType.h: the types of health data, looked up by identifier: characteristics, the sample types (quantities,
 * categories, correlations, workouts, clinical records). */
#import <HealthKit/HKTypeIdentifiers.h>

/* These forward declarations let the lookup methods name subclasses before their interfaces appear
   below. HKUnit is needed as a type only for isCompatibleWithUnit. */
@class HKCategoryType, HKCharacteristicType, HKClinicalType, HKCorrelationType, HKQuantityType, HKUnit, HKWorkoutType;

/* Every lookup except workoutType returns nullable, so an identifier without a matching type
   yields nil. workoutType takes no identifier and declares a non-null result. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKObjectType : NSObject <NSSecureCoding, NSCopying>
@property (readonly, strong) NSString *identifier;
- (instancetype)init NS_UNAVAILABLE;
+ (nullable HKQuantityType *)quantityTypeForIdentifier:(HKQuantityTypeIdentifier)identifier;
+ (nullable HKCategoryType *)categoryTypeForIdentifier:(HKCategoryTypeIdentifier)identifier;
+ (nullable HKCharacteristicType *)characteristicTypeForIdentifier:(HKCharacteristicTypeIdentifier)identifier;
+ (nullable HKCorrelationType *)correlationTypeForIdentifier:(HKCorrelationTypeIdentifier)identifier;
+ (HKWorkoutType *)workoutType;
+ (nullable HKClinicalType *)clinicalTypeForIdentifier:(HKClinicalTypeIdentifier)identifier
    API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0));
/* Types are obtained only through these class methods, since init is unavailable. Each returns the
   matching subclass declared below. */
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKCharacteristicType : HKObjectType
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKSampleType : HKObjectType
@property (nonatomic, readonly) BOOL isMaximumDurationRestricted API_AVAILABLE(ios(13.0), watchos(6.0), macos(13.0));
/* maximumAllowedDuration is paired with isMaximumDurationRestricted, and minimumAllowedDuration
   with isMinimumDurationRestricted. All four are nonatomic and readonly, from iOS 13 and watchOS
   6. */
@property (nonatomic, readonly) NSTimeInterval maximumAllowedDuration API_AVAILABLE(ios(13.0), watchos(6.0), macos(13.0));
@property (nonatomic, readonly) BOOL isMinimumDurationRestricted API_AVAILABLE(ios(13.0), watchos(6.0), macos(13.0));
@property (nonatomic, readonly) NSTimeInterval minimumAllowedDuration API_AVAILABLE(ios(13.0), watchos(6.0), macos(13.0));
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKCategoryType : HKSampleType
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKCorrelationType : HKSampleType
@end

typedef NS_ENUM(NSInteger, HKQuantityAggregationStyle) {
    /* Cumulative is 0 and the next three count on as 1, 2 and 3. Discrete is set explicitly to 1,
       equal to DiscreteArithmetic, so a switch cannot list both as separate cases. */
    HKQuantityAggregationStyleCumulative = 0,
    HKQuantityAggregationStyleDiscreteArithmetic API_AVAILABLE(ios(13.0), watchos(6.0)),
    HKQuantityAggregationStyleDiscreteTemporallyWeighted API_AVAILABLE(ios(13.0), watchos(6.0)),
    HKQuantityAggregationStyleDiscreteEquivalentContinuousLevel API_AVAILABLE(ios(13.0), watchos(6.0)),
    /* The value of HKQuantityAggregationStyleDiscreteArithmetic, which is newer. */
    HKQuantityAggregationStyleDiscrete API_DEPRECATED_WITH_REPLACEMENT("HKQuantityAggregationStyleDiscreteArithmetic",
                                                                       ios(8.0, 13.0), watchos(2.0, 6.0)) = 1
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* HKQuantityType adds an aggregation style and a unit check. isCompatibleWithUnit lets callers
   test a unit before converting, just as HKQuantity does with its own method. */
API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKQuantityType : HKSampleType
@property (readonly) HKQuantityAggregationStyle aggregationStyle;
- (BOOL)isCompatibleWithUnit:(HKUnit *)unit;
/* Of the sample-type subclasses, only HKQuantityType adds members of its own. The category,
   correlation, workout and clinical types differ only by class. */
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKWorkoutType : HKSampleType
@end

API_AVAILABLE(ios(12.0), watchos(9.0), macos(13.0))
@interface HKClinicalType : HKSampleType
@end

NS_ASSUME_NONNULL_END
