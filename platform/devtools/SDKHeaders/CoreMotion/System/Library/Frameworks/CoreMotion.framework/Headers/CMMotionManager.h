/* CMMotionManager.h: starts and stops the motion sensors, either polled (the latest sample as a property) or pushed
 * to a handler on an operation queue at a chosen interval. */
#import <CoreMotion/CMDeviceMotion.h>

/* Unannotated pointers below are non-null, so the queues and handlers passed must not be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef void (^CMAccelerometerHandler)(CMAccelerometerData *_Nullable accelerometerData, NSError *_Nullable error)
    API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos);
/* As with every handler here, the sample and the error are both nullable, so the handler checks
   error first. */
typedef void (^CMGyroHandler)(CMGyroData *_Nullable gyroData, NSError *_Nullable error)
    API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos);
typedef void (^CMDeviceMotionHandler)(CMDeviceMotion *_Nullable motion, NSError *_Nullable error)
    API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos);
/* Magnetometer handlers need iOS 5 while the other three need iOS 4. */
typedef void (^CMMagnetometerHandler)(CMMagnetometerData *_Nullable magnetometerData, NSError *_Nullable error)
    API_AVAILABLE(ios(5.0), watchos(2.0)) API_UNAVAILABLE(macos);

/* Each sensor follows the same pattern: set its update interval, check that it is available, start
   updates either for polling the matching data property or pushed to a handler on a queue, and
   stop them when done. */
API_AVAILABLE(ios(4.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMMotionManager : NSObject

@property (assign, nonatomic) NSTimeInterval accelerometerUpdateInterval;
/* Available reports whether the hardware exists; active reports whether updates are running. */
@property (readonly, nonatomic, getter=isAccelerometerAvailable) BOOL accelerometerAvailable;
@property (readonly, nonatomic, getter=isAccelerometerActive) BOOL accelerometerActive;
/* Without nonatomic this property is atomic, so it can be read from any thread; it is nil until
   the first sample after startAccelerometerUpdates. */
@property (readonly, nullable) CMAccelerometerData *accelerometerData;
- (void)startAccelerometerUpdates;
- (void)startAccelerometerUpdatesToQueue:(NSOperationQueue *)queue withHandler:(CMAccelerometerHandler)handler;
- (void)stopAccelerometerUpdates;

/* Seconds between samples: 0.01 asks for about 100 samples a second. */
@property (assign, nonatomic) NSTimeInterval gyroUpdateInterval;
@property (readonly, nonatomic, getter=isGyroAvailable) BOOL gyroAvailable;
@property (readonly, nonatomic, getter=isGyroActive) BOOL gyroActive;
/* The latest gyroscope sample for polling, nil until updates deliver one. */
@property (readonly, nullable) CMGyroData *gyroData;
- (void)startGyroUpdates;
- (void)startGyroUpdatesToQueue:(NSOperationQueue *)queue withHandler:(CMGyroHandler)handler;
- (void)stopGyroUpdates;

/* Same seconds-per-sample meaning as the other intervals. */
@property (assign, nonatomic) NSTimeInterval magnetometerUpdateInterval API_AVAILABLE(ios(5.0));
@property (readonly, nonatomic, getter=isMagnetometerAvailable) BOOL magnetometerAvailable API_AVAILABLE(ios(5.0));
@property (readonly, nonatomic, getter=isMagnetometerActive) BOOL magnetometerActive API_AVAILABLE(ios(5.0));
/* The latest raw magnetometer sample for polling, nil until one arrives. */
@property (readonly, nullable) CMMagnetometerData *magnetometerData API_AVAILABLE(ios(5.0));
- (void)startMagnetometerUpdates API_AVAILABLE(ios(5.0));
- (void)startMagnetometerUpdatesToQueue:(NSOperationQueue *)queue
                            withHandler:(CMMagnetometerHandler)handler API_AVAILABLE(ios(5.0));
- (void)stopMagnetometerUpdates API_AVAILABLE(ios(5.0));

/* Fused device-motion samples have their own interval, independent of the single sensors'
   intervals. */
@property (assign, nonatomic) NSTimeInterval deviceMotionUpdateInterval;
+ (CMAttitudeReferenceFrame)availableAttitudeReferenceFrames API_AVAILABLE(ios(5.0));
/* The frame chosen when the current updates were started; to pick one, test
   availableAttitudeReferenceFrames with a bitwise AND, since it is a bitmask. */
@property (readonly, nonatomic) CMAttitudeReferenceFrame attitudeReferenceFrame API_AVAILABLE(ios(5.0));
/* Device motion is available only when the sensors it fuses are present. */
@property (readonly, nonatomic, getter=isDeviceMotionAvailable) BOOL deviceMotionAvailable;
@property (readonly, nonatomic, getter=isDeviceMotionActive) BOOL deviceMotionActive;
/* The latest fused sample for polling, nil until updates deliver one. */
@property (readonly, nullable) CMDeviceMotion *deviceMotion;
- (void)startDeviceMotionUpdates;
- (void)startDeviceMotionUpdatesToQueue:(NSOperationQueue *)queue withHandler:(CMDeviceMotionHandler)handler;
- (void)startDeviceMotionUpdatesUsingReferenceFrame:(CMAttitudeReferenceFrame)referenceFrame API_AVAILABLE(ios(5.0));
- (void)startDeviceMotionUpdatesUsingReferenceFrame:(CMAttitudeReferenceFrame)referenceFrame
                                            toQueue:(NSOperationQueue *)queue
                                        withHandler:(CMDeviceMotionHandler)handler API_AVAILABLE(ios(5.0));
- (void)stopDeviceMotionUpdates;

/* When set, the system may show its own display asking the user to move the device so the
   magnetometer can calibrate. */
@property (assign, nonatomic) BOOL showsDeviceMovementDisplay API_AVAILABLE(ios(5.0));

@end

NS_ASSUME_NONNULL_END
