/* GCMotion.h: a controller's motion sensors: gravity and the user's acceleration in g, attitude as a quaternion and the
 * rotation rate in radians per second; the sensors of some controllers must be switched on. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

@class GCController, GCMotion;

/* The x, y and z components are measured in g, as the header comment states. Gravity,
   userAcceleration and acceleration all use this type. */
typedef struct GCAcceleration {
    double x;
    double y;
    double z;
} GCAcceleration;

/* Each component is a rate of rotation about that axis, in radians per second. */
typedef struct GCRotationRate {
    double x;
    double y;
    double z;
} GCRotationRate;

/* Holds orientation as three separate angles, an alternative to the quaternion below. */
typedef struct GCEulerAngles {
    double pitch;
    double yaw;
    double roll;
} GCEulerAngles;

/* The x, y and z fields are the vector part and w is the scalar part, so no rotation is (0, 0, 0,
   1) rather than all zeros. */
typedef struct GCQuaternion {
    double x;
    double y;
    double z;
    double w;
} GCQuaternion;

/* The handler receives only the motion object, so read the properties you need from it inside the
   block. */
typedef void (^GCMotionValueChangedHandler)(GCMotion *motion);

API_AVAILABLE(macos(10.10), ios(8.0), tvos(8.0))
@interface GCMotion : NSObject
@property (nonatomic, readonly, weak) GCController *controller;
@property (nonatomic, copy, nullable) GCMotionValueChangedHandler valueChangedHandler;
/* When this is YES, set sensorsActive to YES before expecting any values, as the header comment
   says some controllers must be switched on. */
@property (nonatomic, readonly) BOOL sensorsRequireManualActivation API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, getter=areSensorsActive) BOOL sensorsActive API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* When this is NO, read acceleration below instead of gravity and userAcceleration, because the
   controller cannot tell the two apart. */
@property (nonatomic, readonly) BOOL hasGravityAndUserAcceleration API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly) GCAcceleration gravity;
@property (nonatomic, readonly) GCAcceleration userAcceleration;
/* Gravity and the user's acceleration together, for controllers that cannot tell them apart. */
@property (nonatomic, readonly) GCAcceleration acceleration API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Deprecated in favour of the two separate flags below, since a controller may report one of these
   values without the other. */
@property (nonatomic, readonly) BOOL hasAttitudeAndRotationRate
    API_DEPRECATED("Use hasAttitude and hasRotationRate", macos(10.15, 11.0), ios(11.0, 14.0), tvos(11.0, 14.0));
@property (nonatomic, readonly) BOOL hasAttitude API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
@property (nonatomic, readonly) BOOL hasRotationRate API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* Read attitude only when hasAttitude is YES, and rotationRate only when hasRotationRate is YES. */
@property (nonatomic, readonly) GCQuaternion attitude;
@property (nonatomic, readonly) GCRotationRate rotationRate;
- (void)setGravity:(GCAcceleration)gravity API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
- (void)setUserAcceleration:(GCAcceleration)userAcceleration API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
- (void)setAcceleration:(GCAcceleration)acceleration API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
- (void)setAttitude:(GCQuaternion)attitude API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
- (void)setRotationRate:(GCRotationRate)rotationRate API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
- (void)setStateFromMotion:(GCMotion *)motion API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
/* The set... methods write values that the properties above expose as readonly. */
@end

NS_ASSUME_NONNULL_END
