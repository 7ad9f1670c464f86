/* CMAccelerometer.h: an acceleration in G along the device's three axes and the accelerometer's samples. */
#import <CoreMotion/CMLogItem.h>

typedef struct {
    double x;
    double y;
    double z;
} CMAcceleration;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMAccelerometerData : CMLogItem
@property (readonly, nonatomic) CMAcceleration acceleration;
@end

NS_ASSUME_NONNULL_END
