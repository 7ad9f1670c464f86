/* HKDefines.h: what every header of HealthKit stands on, its error domain and codes, the authorization states, how
 * often background delivery wakes the app, and the values of the characteristics (sex, blood type, skin type,
 * wheelchair use). */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
/* In C++ the declaration uses extern "C", so the constants link by their unmangled names. Default
   visibility exports them from the framework. */
#define HK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define HK_EXTERN extern __attribute__((visibility("default")))
#endif

NS_ASSUME_NONNULL_BEGIN

HK_EXTERN NSString *const HKErrorDomain API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* HKNoError is set equal to HKUnknownError, so both are 0 and the count restarts from there.
   HealthDataUnavailable is 1, InvalidArgument 3, UserCanceled 7, RequiredAuthorizationDenied 10
   and NoData 11. Availability attributes do not change these numbers, so new codes keep existing
   values stable only when they are appended at the end. */
typedef NS_ENUM(NSInteger, HKErrorCode) {
    HKUnknownError = 0,
    HKNoError API_DEPRECATED_WITH_REPLACEMENT("HKUnknownError", ios(8.0, 14.0), watchos(2.0, 7.0)) = HKUnknownError,
    HKErrorHealthDataUnavailable,
    HKErrorHealthDataRestricted,
    HKErrorInvalidArgument,
    HKErrorAuthorizationDenied,
    HKErrorAuthorizationNotDetermined,
    HKErrorDatabaseInaccessible,
    HKErrorUserCanceled,
    HKErrorAnotherWorkoutSessionStarted API_AVAILABLE(ios(9.0), watchos(2.0)),
    HKErrorUserExitedWorkoutSession API_AVAILABLE(ios(9.0), watchos(2.0)),
    HKErrorRequiredAuthorizationDenied API_AVAILABLE(ios(12.0), watchos(5.0)),
    HKErrorNoData API_AVAILABLE(ios(14.0), watchos(7.0))
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Counting starts at 1: Immediate 1, Hourly 2, Daily 3 and Weekly 4. A value of 0 is not a member. */
typedef NS_ENUM(NSInteger, HKUpdateFrequency) {
    HKUpdateFrequencyImmediate = 1,
    HKUpdateFrequencyHourly,
    HKUpdateFrequencyDaily,
    HKUpdateFrequencyWeekly
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* The values are NotDetermined 0, SharingDenied 1 and SharingAuthorized 2, so zero-initialized
   storage reads as not determined. */
typedef NS_ENUM(NSInteger, HKAuthorizationStatus) {
    HKAuthorizationStatusNotDetermined = 0,
    HKAuthorizationStatusSharingDenied,
    HKAuthorizationStatusSharingAuthorized
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* The values are Unknown 0, ShouldRequest 1 and Unnecessary 2. */
typedef NS_ENUM(NSInteger, HKAuthorizationRequestStatus) {
    HKAuthorizationRequestStatusUnknown = 0,
    HKAuthorizationRequestStatusShouldRequest,
    HKAuthorizationRequestStatusUnnecessary
} API_AVAILABLE(ios(12.0), watchos(5.0), macos(13.0));

/* The values are NotSet 0, Female 1, Male 2 and Other 3. Other requires iOS 8.2. */
typedef NS_ENUM(NSInteger, HKBiologicalSex) {
    HKBiologicalSexNotSet = 0,
    HKBiologicalSexFemale,
    HKBiologicalSexMale,
    HKBiologicalSexOther API_AVAILABLE(ios(8.2), watchos(2.0))
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Eight blood types follow NotSet 0 in a fixed order, from APositive 1 to ONegative 8. */
typedef NS_ENUM(NSInteger, HKBloodType) {
    HKBloodTypeNotSet = 0,
    HKBloodTypeAPositive,
    HKBloodTypeANegative,
    HKBloodTypeBPositive,
    HKBloodTypeBNegative,
    HKBloodTypeABPositive,
    HKBloodTypeABNegative,
    HKBloodTypeOPositive,
    HKBloodTypeONegative
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

/* Because NotSet takes 0, each type's roman numeral equals its raw value, from I 1 to VI 6. */
typedef NS_ENUM(NSInteger, HKFitzpatrickSkinType) {
    HKFitzpatrickSkinTypeNotSet = 0,
    HKFitzpatrickSkinTypeI,
    HKFitzpatrickSkinTypeII,
    HKFitzpatrickSkinTypeIII,
    HKFitzpatrickSkinTypeIV,
    HKFitzpatrickSkinTypeV,
    HKFitzpatrickSkinTypeVI
} API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));

/* The values are NotSet 0, No 1 and Yes 2, so a zero value means not set rather than no. */
typedef NS_ENUM(NSInteger, HKWheelchairUse) {
    HKWheelchairUseNotSet = 0,
    HKWheelchairUseNo,
    HKWheelchairUseYes
} API_AVAILABLE(ios(10.0), watchos(3.0), macos(13.0));

/* The single value, 0, is for category types that carry no value of their own. */
typedef NS_ENUM(NSInteger, HKCategoryValue) {
    HKCategoryValueNotApplicable = 0
} API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));

/* Counting starts at 1: Unspecified 1, Light 2, Medium 3, Heavy 4 and None 5. A value of 0 is not
   a member, so None is 5 rather than 0. */
typedef NS_ENUM(NSInteger, HKCategoryValueMenstrualFlow) {
    HKCategoryValueMenstrualFlowUnspecified = 1,
    HKCategoryValueMenstrualFlowLight,
    HKCategoryValueMenstrualFlowMedium,
    HKCategoryValueMenstrualFlowHeavy,
    HKCategoryValueMenstrualFlowNone API_AVAILABLE(ios(12.0), watchos(5.0))
} API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0));

/* No explicit start is given, so InBed is 0, Asleep 1 and Awake 2. Awake requires iOS 10 and
   watchOS 3. */
typedef NS_ENUM(NSInteger, HKCategoryValueSleepAnalysis) {
    HKCategoryValueSleepAnalysisInBed,
    HKCategoryValueSleepAnalysisAsleep,
    HKCategoryValueSleepAnalysisAwake API_AVAILABLE(ios(10.0), watchos(3.0))
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

NS_ASSUME_NONNULL_END
