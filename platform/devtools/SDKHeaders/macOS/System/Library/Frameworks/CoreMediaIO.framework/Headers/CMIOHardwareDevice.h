/* CMIOHardwareDevice.h: the devices of Core Media IO, their properties, and starting and stopping their streams. */
#ifndef CoreMediaIO_CMIOHardwareDevice_h
#define CoreMediaIO_CMIOHardwareDevice_h

#include <CoreMediaIO/CMIOHardwareObject.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Device and stream IDs are plain aliases of CMIOObjectID, so the compiler cannot tell one from
   the other or from any object ID, and swapping the two arguments of the stream calls below still
   compiles. */
typedef CMIOObjectID CMIODeviceID;
typedef CMIOObjectID CMIOStreamID;

CF_ENUM(CMIOClassID) {
    /* A multi-character literal packs its four characters into one 32-bit integer, and C leaves
       its exact value implementation-defined. */
    kCMIODeviceClassID = 'adev'
};

CF_ENUM(CMIOObjectID) {
    /* Equal to kCMIOObjectUnknown, which is 0, so a zero device ID means no device. */
    kCMIODeviceUnknown = kCMIOObjectUnknown
};

CF_ENUM(CMIOObjectPropertyScope) {
    kCMIODevicePropertyScopeInput = 'inpt',
    kCMIODevicePropertyScopeOutput = 'outp',
    kCMIODevicePropertyScopePlayThrough = 'ptru'
};

/* kCMIODevicePropertyLatency has the same value as kCMIOStreamPropertyLatency, so only the object
   ID that is queried tells the two apart. */
CF_ENUM(CMIOObjectPropertySelector) {
    kCMIODevicePropertyPlugIn = 'plug',
    kCMIODevicePropertyDeviceUID = 'uid ',
    kCMIODevicePropertyModelUID = 'muid',
    kCMIODevicePropertyTransportType = 'tran',
    kCMIODevicePropertyDeviceIsAlive = 'livn',
    kCMIODevicePropertyDeviceHasChanged = 'diff',
    kCMIODevicePropertyDeviceIsRunning = 'goin',
    kCMIODevicePropertyDeviceIsRunningSomewhere = 'gone',
    kCMIODevicePropertyDeviceCanBeDefaultDevice = 'dflt',
    kCMIODevicePropertyHogMode = 'oink',
    kCMIODevicePropertyLatency = 'ltnc',
    kCMIODevicePropertyStreams = 'stm#',
    kCMIODevicePropertyStreamConfiguration = 'slay',
    kCMIODevicePropertyDeviceMaster = 'pmnh',
    kCMIODevicePropertyExcludeNonDALAccess = 'ixna',
    kCMIODevicePropertyLinkedCoreAudioDeviceUID = 'plud',
    kCMIODevicePropertyLinkedAndSyncedCoreAudioDeviceUID = 'plsd',
    kCMIODevicePropertyLocation = 'dloc'
};

CF_ENUM(UInt32) {
    /* Unlike the selectors, these location values are small plain integers, with 0 meaning
       unknown. */
    kCMIODevicePropertyLocationUnknown = 0,
    kCMIODevicePropertyLocationBuiltInDisplay = 1,
    kCMIODevicePropertyLocationExternalDisplay = 2,
    kCMIODevicePropertyLocationExternalDevice = 3,
    kCMIODevicePropertyLocationExternalWirelessDevice = 4
};

/* Each call takes the owning device and one of its streams and returns an OSStatus, where only
   kCMIOHardwareNoError (0) means success. */
extern OSStatus CMIODeviceStartStream(CMIODeviceID deviceID, CMIOStreamID streamID) API_AVAILABLE(macos(10.7));
extern OSStatus CMIODeviceStopStream(CMIODeviceID deviceID, CMIOStreamID streamID) API_AVAILABLE(macos(10.7));

#if defined(__cplusplus)
}
#endif

#endif /* CoreMediaIO_CMIOHardwareDevice_h */
