/* CMError.h: the codes of the errors in CMErrorDomain. */
#import <CoreMotion/CMAvailability.h>

/* Codes count up from 100: CMErrorDeviceRequiresMovement is 101, and so on up to CMErrorNilData at
   112 and CMErrorSize at 113. */
typedef enum {
    CMErrorNULL = 100,
    CMErrorDeviceRequiresMovement,
    CMErrorTrueNorthNotAvailable,
    CMErrorUnknown,
    CMErrorMotionActivityNotAvailable,
    CMErrorMotionActivityNotAuthorized,
    CMErrorMotionActivityNotEntitled,
    CMErrorInvalidParameter,
    CMErrorInvalidAction,
    CMErrorNotAvailable,
    CMErrorNotEntitled,
    CMErrorNotAuthorized,
    CMErrorNilData,
    CMErrorSize
} CMError;
