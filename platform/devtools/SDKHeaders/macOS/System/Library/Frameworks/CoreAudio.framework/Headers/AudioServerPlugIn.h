/* AudioServerPlugIn.h: the interface between the audio server (the Host) and a driver plug-in it loads: the
   driver's CFPlugIn interface of function pointers, the Host's callbacks, client and IO cycle information, the IO
   operations, and the properties only plug-ins publish. */
#ifndef CoreAudio_AudioServerPlugIn_h
#define CoreAudio_AudioServerPlugIn_h

#include <CoreAudio/AudioHardwareBase.h>
#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <sys/types.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Between this and the END, the unannotated pointers in the structures (the inAddresses arrays,
   outDeviceObjectID and outDataSize, for example) are taken as nonnull. */
CF_ASSUME_NONNULL_BEGIN

/* The CFPlugIn type of audio server plug-ins, and the UUID of their driver interface. */
#define kAudioServerPlugInTypeUUID                                                                                   \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x44, 0x3A, 0xBA, 0xB8, 0xE7, 0xB3, 0x49, 0x1A, 0xB9, 0x85, 0xBE, 0xB9,  \
                                   0x18, 0x70, 0x30, 0xDB)
#define kAudioServerPlugInDriverInterfaceUUID                                                                        \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0xEE, 0xA5, 0x77, 0x3D, 0xCC, 0x43, 0x49, 0xF1, 0x8E, 0x00, 0x8F, 0x96,  \
                                   0xE7, 0xD2, 0x3B, 0x17)

typedef struct AudioServerPlugInHostInterface AudioServerPlugInHostInterface;
/* The Host's table is reached through a pointer to const, so a driver can call the callbacks but
   not change them. */
typedef const AudioServerPlugInHostInterface *AudioServerPlugInHostRef;
typedef struct AudioServerPlugInDriverInterface AudioServerPlugInDriverInterface;
/* This is a pointer to a pointer to the interface, in the CFPlugIn COM layout: the driver object
   begins with a pointer to its function table. A call takes the form (*inDriver)->Method(inDriver,
   ...). The outer pointer is nonnull and the inner one nullable. */
typedef AudioServerPlugInDriverInterface *__nullable *__nonnull AudioServerPlugInDriverRef;

/* The type of the data and qualifier of a custom property: the Host passes them across process boundaries. */
typedef UInt32 AudioServerPlugInCustomPropertyDataType;
/* None means the property has no data or qualifier of that kind. The other two values say whether
   the data crosses as a CFString or as a CFPropertyList. */
CF_ENUM(AudioServerPlugInCustomPropertyDataType) {
    kAudioServerPlugInCustomPropertyDataTypeNone = 0,
    kAudioServerPlugInCustomPropertyDataTypeCFString = 'cfst',
    kAudioServerPlugInCustomPropertyDataTypeCFPropertyList = 'plst'
};

/* One entry of the list returned for kAudioObjectPropertyCustomPropertyInfoList, describing a
   single custom property. */
struct AudioServerPlugInCustomPropertyInfo {
    AudioObjectPropertySelector mSelector;
    /* This is the type of the property's value. */
    AudioServerPlugInCustomPropertyDataType mPropertyDataType;
    /* This is the type of the qualifier passed to GetPropertyData or GetPropertyDataSize for this
       selector. It is None when the property takes no qualifier. */
    AudioServerPlugInCustomPropertyDataType mQualifierDataType;
};
typedef struct AudioServerPlugInCustomPropertyInfo AudioServerPlugInCustomPropertyInfo;

/* A client of a device: the Host's identifier of it, its process and bundle. */
struct AudioServerPlugInClientInfo {
    /* This is the same ID the Host later passes as inClientID to StartIO, StopIO, GetZeroTimeStamp
       and the IO operation calls. */
    UInt32 mClientID;
    pid_t mProcessID;
    /* This flag tells whether the client process shares the Host's byte order. */
    Boolean mIsNativeEndian;
    /* This may be NULL, for example when the client has no bundle. */
    CFStringRef __nullable mBundleID;
};
typedef struct AudioServerPlugInClientInfo AudioServerPlugInClientInfo;

/* The times of one IO cycle of a device. */
struct AudioServerPlugInIOCycleInfo {
    /* This counts IO cycles, so the driver can tell one cycle's calls from the next. */
    UInt64 mIOCycleCounter;
    /* This is the nominal number of frames per IO buffer for the cycle. The inIOBufferFrameSize
       passed to the operation calls is given separately. */
    UInt32 mNominalIOBufferFrameSize;
    AudioTimeStamp mInputTime;
    AudioTimeStamp mOutputTime;
    /* This is the time the cycle is running at, alongside the input and output times it reads and
       writes. */
    AudioTimeStamp mCurrentTime;
    /* This is the host clock ticks elapsing per sample frame. For a host clock at 24,000,000 ticks
       a second and a device at 48,000 frames a second, it is 24,000,000 / 48,000 = 500. */
    Float64 mDeviceHostTicksPerFrame;
};
typedef struct AudioServerPlugInIOCycleInfo AudioServerPlugInIOCycleInfo;

/* The properties plug-ins publish beyond those of AudioHardware.h. */
CF_ENUM(AudioObjectPropertySelector) {
    /* This selector returns an array of AudioServerPlugInCustomPropertyInfo, one entry per custom
       property of the object. */
    kAudioObjectPropertyCustomPropertyInfoList = 'cust'
};

CF_ENUM(AudioObjectPropertySelector) {
    /* This is a selector on the plug-in object. */
    kAudioPlugInPropertyResourceBundle = 'rsrc'
};

/* The operations of an IO cycle a driver can take part in. */
CF_ENUM(UInt32) {
    /* The driver's WillDoIOOperation is asked about each of these IDs. For the ones it accepts,
       the Host calls BeginIOOperation, DoIOOperation and EndIOOperation with that ID. */
    kAudioServerPlugInIOOperationThread = 'thrd',
    kAudioServerPlugInIOOperationCycle = 'cycl',
    kAudioServerPlugInIOOperationReadInput = 'read',
    kAudioServerPlugInIOOperationConvertInput = 'cinp',
    kAudioServerPlugInIOOperationProcessInput = 'pinp',
    kAudioServerPlugInIOOperationProcessOutput = 'pout',
    kAudioServerPlugInIOOperationMixOutput = 'mixo',
    kAudioServerPlugInIOOperationProcessMix = 'pmix',
    kAudioServerPlugInIOOperationConvertMix = 'cmix',
    kAudioServerPlugInIOOperationWriteMix = 'rite'
};

/* The Host's callbacks: property change notifications, the plug-in's persistent storage, and configuration
   changes. */
struct AudioServerPlugInHostInterface {
    /* inAddresses points to inNumberAddresses property addresses, all on inObjectID, that have
       changed. */
    OSStatus (*PropertiesChanged)(AudioServerPlugInHostRef inHost, AudioObjectID inObjectID, UInt32 inNumberAddresses,
                                  const AudioObjectPropertyAddress *inAddresses);
    /* On return, outData may hold NULL. Under the CoreFoundation Copy rule, the caller releases
       any property list it receives. */
    OSStatus (*CopyFromStorage)(AudioServerPlugInHostRef inHost, CFStringRef inKey,
                                CFPropertyListRef __nullable *__nonnull outData);
    OSStatus (*WriteToStorage)(AudioServerPlugInHostRef inHost, CFStringRef inKey, CFPropertyListRef inData);
    OSStatus (*DeleteFromStorage)(AudioServerPlugInHostRef inHost, CFStringRef inKey);
    /* The driver asks for a change here. The Host answers by calling the driver's
       PerformDeviceConfigurationChange or AbortDeviceConfigurationChange with the same action and
       info. */
    OSStatus (*RequestDeviceConfigurationChange)(AudioServerPlugInHostRef inHost, AudioObjectID inDeviceObjectID,
                                                 UInt64 inChangeAction, void *__nullable inChangeInfo);
};

/* The driver's interface: IUnknown's methods, then the driver's life cycle, its devices and clients, its
   objects' properties, and IO. */
struct AudioServerPlugInDriverInterface {
    /* This slot comes before QueryInterface so the function pointers fall where the COM IUnknown
       layout expects them. Moving or removing it would shift every entry. */
    void *__nullable _reserved;
    /* These three IUnknown methods take an untyped driver pointer rather than an
       AudioServerPlugInDriverRef. */
    HRESULT (*QueryInterface)(void *__nullable inDriver, REFIID inUUID, LPVOID __nullable *__nullable outInterface);
    ULONG (*AddRef)(void *__nullable inDriver);
    ULONG (*Release)(void *__nullable inDriver);
    /* The inHost passed here is the table the driver uses for every later callback, so the driver
       keeps it. */
    OSStatus (*Initialize)(AudioServerPlugInDriverRef inDriver, AudioServerPlugInHostRef inHost);
    /* inDescription describes the device to create. On success, outDeviceObjectID receives the new
       device's ID. */
    OSStatus (*CreateDevice)(AudioServerPlugInDriverRef inDriver, CFDictionaryRef inDescription,
                             const AudioServerPlugInClientInfo *inClientInfo, AudioObjectID *outDeviceObjectID);
    OSStatus (*DestroyDevice)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID);
    /* inClientInfo carries the client ID that later StartIO and StopIO calls use for this client. */
    OSStatus (*AddDeviceClient)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                const AudioServerPlugInClientInfo *inClientInfo);
    OSStatus (*RemoveDeviceClient)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                   const AudioServerPlugInClientInfo *inClientInfo);
    /* Called with the action and info the driver passed to RequestDeviceConfigurationChange.
       AbortDeviceConfigurationChange gets the same pair when the change is not carried out. */
    OSStatus (*PerformDeviceConfigurationChange)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                                 UInt64 inChangeAction, void *__nullable inChangeInfo);
    OSStatus (*AbortDeviceConfigurationChange)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                               UInt64 inChangeAction, void *__nullable inChangeInfo);
    /* This returns a Boolean directly rather than an OSStatus, so it cannot report an error
       separately from a no. */
    Boolean (*HasProperty)(AudioServerPlugInDriverRef inDriver, AudioObjectID inObjectID, pid_t inClientProcessID,
                           const AudioObjectPropertyAddress *inAddress);
    OSStatus (*IsPropertySettable)(AudioServerPlugInDriverRef inDriver, AudioObjectID inObjectID,
                                   pid_t inClientProcessID, const AudioObjectPropertyAddress *inAddress,
                                   Boolean *outIsSettable);
    /* The qualifier, if any, follows the qualifier type in the property's custom info. The size
       returned here bounds the inDataSize passed to GetPropertyData. */
    OSStatus (*GetPropertyDataSize)(AudioServerPlugInDriverRef inDriver, AudioObjectID inObjectID,
                                    pid_t inClientProcessID, const AudioObjectPropertyAddress *inAddress,
                                    UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                    UInt32 *outDataSize);
    /* inDataSize is the capacity of outData, and outDataSize receives the bytes actually written. */
    OSStatus (*GetPropertyData)(AudioServerPlugInDriverRef inDriver, AudioObjectID inObjectID, pid_t inClientProcessID,
                                const AudioObjectPropertyAddress *inAddress, UInt32 inQualifierDataSize,
                                const void *__nullable inQualifierData, UInt32 inDataSize, UInt32 *outDataSize,
                                void *outData);
    OSStatus (*SetPropertyData)(AudioServerPlugInDriverRef inDriver, AudioObjectID inObjectID, pid_t inClientProcessID,
                                const AudioObjectPropertyAddress *inAddress, UInt32 inQualifierDataSize,
                                const void *__nullable inQualifierData, UInt32 inDataSize, const void *inData);
    /* IO is started and stopped per client ID, so a device can receive several StartIO calls, one
       from each client. */
    OSStatus (*StartIO)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID, UInt32 inClientID);
    OSStatus (*StopIO)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID, UInt32 inClientID);
    /* The driver returns the sample time and host time of its latest zero time stamp. These stamps
       are spaced by the device's ZeroTimeStampPeriod. The seed lets the Host tell whether the time
       line it tracks is still valid. */
    OSStatus (*GetZeroTimeStamp)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                 UInt32 inClientID, Float64 *outSampleTime, UInt64 *outHostTime, UInt64 *outSeed);
    /* outWillDo says whether the driver takes part in this operation. outWillDoInPlace says
       whether it works in the main buffer alone. */
    OSStatus (*WillDoIOOperation)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                  UInt32 inClientID, UInt32 inOperationID, Boolean *outWillDo,
                                  Boolean *outWillDoInPlace);
    /* Begin, Do and End bracket one operation of one cycle. DoIOOperation may run for several
       streams between Begin and End. */
    OSStatus (*BeginIOOperation)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                                 UInt32 inClientID, UInt32 inOperationID, UInt32 inIOBufferFrameSize,
                                 const AudioServerPlugInIOCycleInfo *inIOCycleInfo);
    /* Both buffers are nullable. A driver that reported in-place work uses only ioMainBuffer. */
    OSStatus (*DoIOOperation)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID,
                              AudioObjectID inStreamObjectID, UInt32 inClientID, UInt32 inOperationID,
                              UInt32 inIOBufferFrameSize, const AudioServerPlugInIOCycleInfo *inIOCycleInfo,
                              void *__nullable ioMainBuffer, void *__nullable ioSecondaryBuffer);
    /* Receives the same operation ID, frame size and cycle info as the matching BeginIOOperation. */
    OSStatus (*EndIOOperation)(AudioServerPlugInDriverRef inDriver, AudioObjectID inDeviceObjectID, UInt32 inClientID,
                               UInt32 inOperationID, UInt32 inIOBufferFrameSize,
                               const AudioServerPlugInIOCycleInfo *inIOCycleInfo);
};

/* Closes the nonnull region of this header. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* CoreAudio_AudioServerPlugIn_h */
