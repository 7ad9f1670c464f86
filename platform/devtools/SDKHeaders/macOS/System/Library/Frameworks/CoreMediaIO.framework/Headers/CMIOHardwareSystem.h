/* CMIOHardwareSystem.h: the system object of Core Media IO, its properties and the errors of the hardware calls. */
#ifndef CoreMediaIO_CMIOHardwareSystem_h
#define CoreMediaIO_CMIOHardwareSystem_h

#include <CoreMediaIO/CMIOHardwareObject.h>

CF_ENUM(OSStatus) {
    /* Only kCMIOHardwareNoError is 0. Every other code here is a nonzero packed four-character
       value, so a plain nonzero test treats all of them as failures. */
    kCMIOHardwareNoError = 0,
    kCMIOHardwareNotStoppedError = 'run ',
    kCMIOHardwareNotRunningError = 'stop',
    kCMIOHardwareUnspecifiedError = 'what',
    kCMIOHardwareUnknownPropertyError = 'who?',
    kCMIOHardwareBadPropertySizeError = '!siz',
    kCMIOHardwareIllegalOperationError = 'nope',
    kCMIOHardwareBadObjectError = '!obj',
    kCMIOHardwareBadDeviceError = '!dev',
    kCMIOHardwareBadStreamError = '!str',
    kCMIOHardwareUnsupportedOperationError = 'unop',
    kCMIOHardwareSuspendedBySystemError = 'deny',
    kCMIODeviceUnsupportedFormatError = '!dat',
    kCMIODevicePermissionsError = '!hog'
};

CF_ENUM(CMIOClassID) {
    kCMIOSystemObjectClassID = 'asys'
};

CF_ENUM(CMIOObjectID) {
    /* The system object has the fixed ID 1, distinct from kCMIOObjectUnknown (0), so its
       properties can be read without first looking the object up. */
    kCMIOObjectSystemObject = 1
};

CF_ENUM(CMIOObjectPropertySelector) {
    /* These selectors are read from the system object with ID 1. The device selectors apply to the
       individual device IDs that these properties return. */
    kCMIOHardwarePropertyProcessIsMaster = 'mast',
    kCMIOHardwarePropertyIsInitingOrExiting = 'inot',
    kCMIOHardwarePropertyDevices = 'dev#',
    kCMIOHardwarePropertyDefaultInputDevice = 'dIn ',
    kCMIOHardwarePropertyDefaultOutputDevice = 'dOut',
    kCMIOHardwarePropertyDeviceForUID = 'duid',
    kCMIOHardwarePropertySleepingIsAllowed = 'slep',
    kCMIOHardwarePropertyUnloadingIsAllowed = 'unld',
    kCMIOHardwarePropertyPlugInForBundleID = 'pibi',
    kCMIOHardwarePropertyUserSessionIsActiveOrHeadless = 'user',
    kCMIOHardwarePropertySuspendedBySystem = 'sbys',
    kCMIOHardwarePropertyAllowScreenCaptureDevices = 'yes ',
    kCMIOHardwarePropertyAllowWirelessScreenCaptureDevices = 'wscd'
};

#endif /* CoreMediaIO_CMIOHardwareSystem_h */
