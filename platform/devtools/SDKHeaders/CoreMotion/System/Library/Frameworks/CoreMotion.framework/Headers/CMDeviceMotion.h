/* CMDeviceMotion.h: the fused samples of the motion sensors: attitude, rotation rate, gravity apart from the user's
 * own acceleration, the calibrated magnetic field and the heading. */
#import <CoreMotion/CMAccelerometer.h>
#import <CoreMotion/CMAttitude.h>
#import <CoreMotion/CMGyro.h>
#import <CoreMotion/CMMagnetometer.h>

typedef NS_ENUM(int, CMMagneticFieldCalibrationAccuracy) {
    CMMagneticFieldCalibrationAccuracyUncalibrated = -1,
    CMMagneticFieldCalibrationAccuracyLow,
    CMMagneticFieldCalibrationAccuracyMedium,
    CMMagneticFieldCalibrationAccuracyHigh
};

typedef struct {
    CMMagneticField field;
    CMMagneticFieldCalibrationAccuracy accuracy;
} CMCalibratedMagneticField;

typedef NS_ENUM(NSInteger, CMDeviceMotionSensorLocation) {
    CMDeviceMotionSensorLocationDefault,
    CMDeviceMotionSensorLocationHeadphoneLeft,
    CMDeviceMotionSensorLocationHeadphoneRight
} API_AVAILABLE(ios(14.0), watchos(7.0), macos(14.0));

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.0), watchos(2.0), macos(11.0))
@interface CMDeviceMotion : CMLogItem
@property (readonly, nonatomic) CMAttitude *attitude;
@property (readonly, nonatomic) CMRotationRate rotationRate;
@property (readonly, nonatomic) CMAcceleration gravity;
@property (readonly, nonatomic) CMAcceleration userAcceleration;
@property (readonly, nonatomic) CMCalibratedMagneticField magneticField;
/* Degrees from the reference frame's north, 0 to 360; negative when the frame has no north. */
@property (readonly, nonatomic) double heading API_AVAILABLE(ios(11.0), watchos(4.0), macos(11.0));
@property (readonly, nonatomic) CMDeviceMotionSensorLocation sensorLocation API_AVAILABLE(ios(14.0), watchos(7.0), macos(14.0));
@end

NS_ASSUME_NONNULL_END
