/* CMMotionActivity.h: what the user was doing from a moment on (still, walking, running, in a vehicle, cycling), with
 * the confidence of that estimate. */
#import <CoreMotion/CMLogItem.h>

typedef NS_ENUM(NSInteger, CMMotionActivityConfidence) {
    CMMotionActivityConfidenceLow = 0,
    CMMotionActivityConfidenceMedium,
    CMMotionActivityConfidenceHigh
} API_AVAILABLE(ios(7.0), watchos(2.0)) API_UNAVAILABLE(macos);

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMMotionActivity : CMLogItem
@property (readonly, nonatomic) CMMotionActivityConfidence confidence;
@property (readonly, nonatomic) NSDate *startDate;
@property (readonly, nonatomic) BOOL unknown;
@property (readonly, nonatomic) BOOL stationary;
@property (readonly, nonatomic) BOOL walking;
@property (readonly, nonatomic) BOOL running;
@property (readonly, nonatomic) BOOL automotive;
@property (readonly, nonatomic) BOOL cycling API_AVAILABLE(ios(8.0));
@end

NS_ASSUME_NONNULL_END
