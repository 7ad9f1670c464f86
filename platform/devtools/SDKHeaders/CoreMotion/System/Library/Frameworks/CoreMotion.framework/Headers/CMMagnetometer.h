/* CMMagnetometer.h: a magnetic field in microteslas along the device's three axes and the magnetometer's samples. */
#import <CoreMotion/CMLogItem.h>

typedef struct {
    double x;
    double y;
    double z;
} CMMagneticField;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(5.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMMagnetometerData : CMLogItem
@property (readonly, nonatomic) CMMagneticField magneticField;
@end

NS_ASSUME_NONNULL_END
