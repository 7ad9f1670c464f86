/* CoreMotion.h: the device's motion sensors (accelerometer, gyroscope, magnetometer and their fused device motion),
 * the activity the user is engaged in (walking, running, driving...), the pedometer, and the authorization and errors
 * they share. */
#import <CoreMotion/CMAvailability.h>
#import <CoreMotion/CMAuthorization.h>
#import <CoreMotion/CMError.h>
#import <CoreMotion/CMErrorDomain.h>
#import <CoreMotion/CMLogItem.h>
#import <CoreMotion/CMAccelerometer.h>
#import <CoreMotion/CMGyro.h>
#import <CoreMotion/CMMagnetometer.h>
#import <CoreMotion/CMAttitude.h>
#import <CoreMotion/CMDeviceMotion.h>
#import <CoreMotion/CMMotionManager.h>
#import <CoreMotion/CMHeadphoneMotionManager.h>
#import <CoreMotion/CMMotionActivity.h>
#import <CoreMotion/CMMotionActivityManager.h>
#import <CoreMotion/CMPedometer.h>
