/* hidsystem/IOHIDParameter.h: the parameters of the HID system: acceleration, key repeat, lock states. */
#ifndef _IOKIT_IOHIDPARAMETER_H
#define _IOKIT_IOHIDPARAMETER_H

#include <IOKit/IOTypes.h>

enum {
    kIOHIDCapsLockState = 0x00000001,
    kIOHIDNumLockState = 0x00000002,
    kIOHIDActivityUserIdle = 0x00000003,
    kIOHIDActivityDisplayOn = 0x00000004
};

#define kIOHIDMouseAccelerationType "HIDMouseAcceleration"
#define kIOHIDTrackpadAccelerationType "HIDTrackpadAcceleration"
#define kIOHIDScrollAccelerationKey "HIDScrollAcceleration"
#define kIOHIDPointerAccelerationKey "HIDPointerAcceleration"
#define kIOHIDMouseScrollAccelerationKey "HIDMouseScrollAcceleration"
#define kIOHIDTrackpadScrollAccelerationKey "HIDTrackpadScrollAcceleration"
#define kIOHIDPointerResolutionKey "HIDPointerResolution"
#define kIOHIDScrollResolutionKey "HIDScrollResolution"
#define kIOHIDPointerAccelerationTypeKey "HIDPointerAccelerationType"
#define kIOHIDScrollAccelerationTypeKey "HIDScrollAccelerationType"
#define kIOHIDPointerAccelerationTableKey "HIDPointerAccelerationTable"
#define kIOHIDScrollAccelerationTableKey "HIDScrollAccelerationTable"

/* The parametric acceleration curves (an array of dictionaries of these keys, whose values are Fixed numbers). */
#define kHIDAccelParametricCurvesKey "HIDAccelCurves"
#define kHIDScrollAccelParametricCurvesKey "HIDScrollAccelCurves"
#define kHIDAccelIndexKey "HIDAccelIndex"
#define kHIDAccelGainLinearKey "HIDAccelGainLinear"
#define kHIDAccelGainParabolicKey "HIDAccelGainParabolic"
#define kHIDAccelGainCubicKey "HIDAccelGainCubic"
#define kHIDAccelGainQuarticKey "HIDAccelGainQuartic"
#define kHIDAccelTangentSpeedLinearKey "HIDAccelTangentSpeedLinear"
#define kHIDAccelTangentSpeedParabolicRootKey "HIDAccelTangentSpeedParabolicRoot"
#define kHIDAccelTangentSpeedCubicRootKey "HIDAccelTangentSpeedCubicRoot"
#define kHIDAccelTangentSpeedQuarticRootKey "HIDAccelTangentSpeedQuarticRoot"
#define kIOHIDKeyRepeatKey "HIDKeyRepeat"
#define kIOHIDInitialKeyRepeatKey "HIDInitialKeyRepeat"
#define kIOHIDIdleTimeKey "HIDIdleTime"
#define kIOHIDParametersKey "HIDParameters"
#define kIOHIDFKeyModeKey "HIDFKeyMode"

/* The kinds of connection IOServiceOpen makes to the HID system. */
enum {
    kIOHIDServerConnectType = 0,
    kIOHIDParamConnectType = 1,
    kIOHIDEventSystemConnectType = 3
};

#endif /* _IOKIT_IOHIDPARAMETER_H */
