/* CMGyro.h: a rotation rate in radians per second around the device's three axes and the gyroscope's samples. */
#import <CoreMotion/CMLogItem.h>

typedef struct {
    double x;
    double y;
    double z;
} CMRotationRate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMGyroData : CMLogItem
@property (readonly, nonatomic) CMRotationRate rotationRate;
@end

NS_ASSUME_NONNULL_END
