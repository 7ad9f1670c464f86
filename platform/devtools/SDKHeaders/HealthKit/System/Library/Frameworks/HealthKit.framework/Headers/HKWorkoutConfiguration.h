/* HKWorkoutConfiguration.h: the kind of activity and the place of a workout session. */
#import <HealthKit/HKDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, HKWorkoutSessionLocationType) {
    /* Location values start at 1 (Unknown is 1, Indoor 2, Outdoor 3), so 0 is not a named case. */
    HKWorkoutSessionLocationTypeUnknown = 1,
    HKWorkoutSessionLocationTypeIndoor,
    HKWorkoutSessionLocationTypeOutdoor
} API_AVAILABLE(ios(10.0), watchos(2.0), macos(13.0));

typedef NS_ENUM(NSUInteger, HKWorkoutActivityType) {
    /* Activity values are explicit and sparse (13, 37, 52 and 3000), so only these four are named
       here, and a switch over a stored value needs a default. */
    HKWorkoutActivityTypeCycling = 13,
    HKWorkoutActivityTypeRunning = 37,
    HKWorkoutActivityTypeWalking = 52,
    HKWorkoutActivityTypeOther = 3000
} API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0));

API_AVAILABLE(ios(10.0), watchos(3.0), macos(13.0))
@interface HKWorkoutConfiguration : NSObject <NSCopying, NSSecureCoding>
@property (assign) HKWorkoutActivityType activityType;
/* Both properties are read-write and assign, unlike the readonly model objects elsewhere in the
   framework. */
@property (assign) HKWorkoutSessionLocationType locationType;
@end

NS_ASSUME_NONNULL_END
