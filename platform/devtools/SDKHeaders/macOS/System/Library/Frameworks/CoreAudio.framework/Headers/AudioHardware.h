/* AudioHardware.h: the audio hardware of macOS: the system object, devices and streams, reading, writing and
   observing their properties, the I/O procedures of devices, and aggregate devices. */
#ifndef CoreAudio_AudioHardware_h
#define CoreAudio_AudioHardware_h

#include <CoreAudio/AudioHardwareBase.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFRunLoop.h>
#include <dispatch/dispatch.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers up to CF_ASSUME_NONNULL_END are non-null unless marked __nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef AudioObjectID AudioDeviceID;
/* Device, stream and aggregate IDs are all plain AudioObjectID, so the compiler does not stop one
   kind being passed where another is expected. */
typedef AudioObjectID AudioStreamID;
typedef AudioObjectID AudioAggregateDeviceID;

CF_ENUM(AudioObjectID) {
    /* The ID of the one system object; the kAudioHardwareProperty selectors below are read and set
       on it. */
    kAudioObjectSystemObject = 1
};

/* Called with inNumberAddresses entries in inAddresses, one per changed property, plus the client
   data given when the listener was added. */
typedef OSStatus (*AudioObjectPropertyListenerProc)(AudioObjectID inObjectID, UInt32 inNumberAddresses,
                                                    const AudioObjectPropertyAddress *inAddresses,
                                                    void *__nullable inClientData);
/* The block form has no object ID or client data parameters, so whatever it needs must be captured
   in the block. */
typedef void (^AudioObjectPropertyListenerBlock)(UInt32 inNumberAddresses,
                                                 const AudioObjectPropertyAddress *inAddresses);

/* Selectors that apply to any audio object rather than only to the system object or to devices. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioObjectPropertyCreator = 'oplg',
    kAudioObjectPropertyListenerAdded = 'lisa',
    kAudioObjectPropertyListenerRemoved = 'lisr'
};

extern void AudioObjectShow(AudioObjectID inObjectID) API_AVAILABLE(macos(10.4));
/* Returns a Boolean rather than a status, so a bad object ID and an absent property give the same
   false. */
extern Boolean AudioObjectHasProperty(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress)
    API_AVAILABLE(macos(10.4));
extern OSStatus AudioObjectIsPropertySettable(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress,
                                              Boolean *outIsSettable) API_AVAILABLE(macos(10.4));
/* Reports how many bytes the property's value needs so the caller can allocate before getting it;
   for example, 12 bytes for kAudioHardwarePropertyDevices means three AudioObjectIDs of 4 bytes
   each. */
extern OSStatus AudioObjectGetPropertyDataSize(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress,
                                               UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                               UInt32 *outDataSize) API_AVAILABLE(macos(10.4));
/* ioDataSize is in/out: the buffer's capacity going in, the bytes written coming out. */
extern OSStatus AudioObjectGetPropertyData(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress,
                                           UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                           UInt32 *ioDataSize, void *outData) API_AVAILABLE(macos(10.4));
extern OSStatus AudioObjectSetPropertyData(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress,
                                           UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                           UInt32 inDataSize, const void *inData) API_AVAILABLE(macos(10.4));
extern OSStatus AudioObjectAddPropertyListener(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress,
                                               AudioObjectPropertyListenerProc inListener,
                                               void *__nullable inClientData) API_AVAILABLE(macos(10.4));
/* Removal matches on the same address, listener and client data that were added. */
extern OSStatus AudioObjectRemovePropertyListener(AudioObjectID inObjectID,
                                                  const AudioObjectPropertyAddress *inAddress,
                                                  AudioObjectPropertyListenerProc inListener,
                                                  void *__nullable inClientData) API_AVAILABLE(macos(10.4));
extern OSStatus AudioObjectAddPropertyListenerBlock(AudioObjectID inObjectID,
                                                    const AudioObjectPropertyAddress *inAddress,
                                                    dispatch_queue_t __nullable inDispatchQueue,
                                                    AudioObjectPropertyListenerBlock inListener)
    API_AVAILABLE(macos(10.7));
/* Removal matches on the same block and queue that were added, so it needs the very block object
   that was registered. */
extern OSStatus AudioObjectRemovePropertyListenerBlock(AudioObjectID inObjectID,
                                                       const AudioObjectPropertyAddress *inAddress,
                                                       dispatch_queue_t __nullable inDispatchQueue,
                                                       AudioObjectPropertyListenerBlock inListener)
    API_AVAILABLE(macos(10.7));

CF_ENUM(AudioObjectPropertySelector) {
    /* Selectors read or set on kAudioObjectSystemObject. */
    kAudioHardwarePropertyDevices = 'dev#',
    kAudioHardwarePropertyDefaultInputDevice = 'dIn ',
    kAudioHardwarePropertyDefaultOutputDevice = 'dOut',
    kAudioHardwarePropertyDefaultSystemOutputDevice = 'sOut',
    kAudioHardwarePropertyTranslateUIDToDevice = 'uidd',
    kAudioHardwarePropertyMixStereoToMono = 'stmo',
    kAudioHardwarePropertyPlugInList = 'plg#',
    kAudioHardwarePropertyIsInitingOrExiting = 'inot',
    kAudioHardwarePropertyRunLoop = 'rnlp',
    kAudioHardwarePropertyServiceRestarted = 'srst',
    kAudioHardwarePropertyBoxList = 'box#',
    kAudioHardwarePropertyTranslateUIDToBox = 'uidb',
    kAudioHardwarePropertyClockDeviceList = 'clk#',
    kAudioHardwarePropertyTranslateUIDToClockDevice = 'uidc',
    kAudioHardwarePropertyTranslateBundleIDToPlugIn = 'bidp',
    kAudioHardwarePropertyTransportManagerList = 'tmg#',
    kAudioHardwarePropertyTranslateBundleIDToTransportManager = 'tmbi',
    kAudioHardwarePropertyProcessIsMaster = 'mast',
    kAudioHardwarePropertyProcessIsMain = 'main',
    kAudioHardwarePropertyUserIDChanged = 'euid',
    kAudioHardwarePropertyProcessIsAudible = 'pmut',
    kAudioHardwarePropertySleepingIsAllowed = 'slep',
    kAudioHardwarePropertyUnloadingIsAllowed = 'unld',
    kAudioHardwarePropertyHogModeIsAllowed = 'hogr',
    kAudioHardwarePropertyUserSessionIsActiveOrHeadless = 'user',
    kAudioHardwarePropertyPowerHint = 'powh'
};

/* Takes no object: it acts on the audio hardware for the whole process. */
extern OSStatus AudioHardwareUnload(void) API_AVAILABLE(macos(10.1));

/* Called once per I/O cycle with the input buffers to read and the output buffers to fill, each
   with its timestamp; it runs on the device's real-time I/O thread, so it should not block. */
typedef OSStatus (*AudioDeviceIOProc)(AudioObjectID inDevice, const AudioTimeStamp *inNow,
                                      const AudioBufferList *inInputData, const AudioTimeStamp *inInputTime,
                                      AudioBufferList *outOutputData, const AudioTimeStamp *inOutputTime,
                                      void *__nullable inClientData);
/* The block form lacks the device and client data parameters of AudioDeviceIOProc. */
typedef void (^AudioDeviceIOBlock)(const AudioTimeStamp *inNow, const AudioBufferList *inInputData,
                                   const AudioTimeStamp *inInputTime, AudioBufferList *outOutputData,
                                   const AudioTimeStamp *inOutputTime);
/* The ID is the same type as the procedure pointer, but the create calls below issue it, and
   Start, Stop and Destroy take it. */
typedef AudioDeviceIOProc AudioDeviceIOProcID;

/* The value of kAudioDevicePropertyIOProcStreamUsage: which of the device's streams an IOProc uses; the Host
   allocates the record with one mStreamIsOn entry per stream. */
struct AudioHardwareIOProcStreamUsage {
    /* Identifies which of the device's IOProcs this record describes. */
    void *__nullable mIOProc;
    UInt32 mNumberStreams;
    /* Declared with one entry, but it really holds mNumberStreams entries; for example, with 4
       streams on a 64-bit target the entries start at offset 12 and the record takes 12 + 4*4 = 28
       bytes, not sizeof's 16. */
    UInt32 mStreamIsOn[1];
};
typedef struct AudioHardwareIOProcStreamUsage AudioHardwareIOProcStreamUsage;

/* The flags of AudioDeviceStartAtTime and AudioDeviceGetNearestStartTime. */
CF_ENUM(UInt32) {
    /* Separate bits to be ORed together for the inFlags of the two start-time calls. */
    kAudioDeviceStartTimeIsInputFlag = (1U << 0),
    kAudioDeviceStartTimeDontConsultDeviceFlag = (1U << 1),
    kAudioDeviceStartTimeDontConsultHALFlag = (1U << 2)
};

CF_ENUM(AudioObjectPropertySelector) {
    /* Selectors for properties of devices, read and set through the AudioObject property calls. */
    kAudioDevicePropertyPlugIn = 'plug',
    kAudioDevicePropertyDeviceHasChanged = 'diff',
    kAudioDevicePropertyDeviceIsRunningSomewhere = 'gone',
    kAudioDeviceProcessorOverload = 'over',
    kAudioDevicePropertyIOStoppedAbnormally = 'stpd',
    kAudioDevicePropertyHogMode = 'oink',
    kAudioDevicePropertyBufferFrameSize = 'fsiz',
    kAudioDevicePropertyBufferFrameSizeRange = 'fsz#',
    kAudioDevicePropertyUsesVariableBufferFrameSizes = 'vfsz',
    kAudioDevicePropertyIOCycleUsage = 'ncyc',
    kAudioDevicePropertyStreamConfiguration = 'slay',
    kAudioDevicePropertyIOProcStreamUsage = 'suse',
    kAudioDevicePropertyActualSampleRate = 'asrt',
    kAudioDevicePropertyJackIsConnected = 'jack',
    kAudioDevicePropertyVolumeScalar = 'volm',
    kAudioDevicePropertyVolumeDecibels = 'vold',
    kAudioDevicePropertyVolumeRangeDecibels = 'vdb#',
    kAudioDevicePropertyVolumeScalarToDecibels = 'v2db',
    kAudioDevicePropertyVolumeDecibelsToScalar = 'db2v',
    kAudioDevicePropertyStereoPan = 'span',
    kAudioDevicePropertyStereoPanChannels = 'spn#',
    kAudioDevicePropertyMute = 'mute',
    kAudioDevicePropertySolo = 'solo',
    kAudioDevicePropertyPhantomPower = 'phan',
    kAudioDevicePropertyPhaseInvert = 'phsi',
    kAudioDevicePropertyClipLight = 'clip',
    kAudioDevicePropertyTalkback = 'talb',
    kAudioDevicePropertyListenback = 'lsnb',
    kAudioDevicePropertyDataSource = 'ssrc',
    kAudioDevicePropertyDataSources = 'ssc#',
    kAudioDevicePropertyDataSourceNameForIDCFString = 'lscn',
    kAudioDevicePropertyDataSourceKindForID = 'ssck',
    kAudioDevicePropertyClockSource = 'csrc',
    kAudioDevicePropertyClockSources = 'csc#',
    kAudioDevicePropertyClockSourceNameForIDCFString = 'lcsn',
    kAudioDevicePropertyClockSourceKindForID = 'csck',
    kAudioDevicePropertyPlayThru = 'thru',
    kAudioDevicePropertyPlayThruSolo = 'thrs',
    kAudioDevicePropertyPlayThruVolumeScalar = 'mvsc',
    kAudioDevicePropertyPlayThruVolumeDecibels = 'mvdb',
    kAudioDevicePropertyPlayThruVolumeRangeDecibels = 'mvd#',
    kAudioDevicePropertyPlayThruVolumeScalarToDecibels = 'mv2d',
    kAudioDevicePropertyPlayThruVolumeDecibelsToScalar = 'mv2s',
    kAudioDevicePropertyPlayThruStereoPan = 'mspn',
    kAudioDevicePropertyPlayThruStereoPanChannels = 'msp#',
    kAudioDevicePropertyPlayThruDestination = 'mdds',
    kAudioDevicePropertyPlayThruDestinations = 'mdd#',
    kAudioDevicePropertyPlayThruDestinationNameForIDCFString = 'mddc',
    kAudioDevicePropertyChannelNominalLineLevel = 'nlvl',
    kAudioDevicePropertyChannelNominalLineLevels = 'nlv#',
    kAudioDevicePropertyChannelNominalLineLevelNameForIDCFString = 'lcnl',
    kAudioDevicePropertyHighPassFilterSetting = 'hipf',
    kAudioDevicePropertyHighPassFilterSettings = 'hip#',
    kAudioDevicePropertyHighPassFilterSettingNameForIDCFString = 'hipl',
    kAudioDevicePropertySubVolumeScalar = 'svlm',
    kAudioDevicePropertySubVolumeDecibels = 'svld',
    kAudioDevicePropertySubVolumeRangeDecibels = 'svd#',
    kAudioDevicePropertySubVolumeScalarToDecibels = 'sv2d',
    kAudioDevicePropertySubVolumeDecibelsToScalar = 'sd2v',
    kAudioDevicePropertySubMute = 'smut'
};

/* The scopes of a device's properties under the names of the first Audio Hardware API (AudioHardwareDeprecated.h). */
CF_ENUM(AudioObjectPropertyScope) {
    /* Each scope equals its kAudioObjectPropertyScope counterpart, so the two names can be used
       interchangeably. */
    kAudioDevicePropertyScopeInput = kAudioObjectPropertyScopeInput,
    kAudioDevicePropertyScopeOutput = kAudioObjectPropertyScopeOutput,
    kAudioDevicePropertyScopePlayThrough = kAudioObjectPropertyScopePlayThrough
};

/* Registers inProc with its client data and returns the ID used by Start, Stop and Destroy;
   registering the same procedure again yields another ID. */
extern OSStatus AudioDeviceCreateIOProcID(AudioObjectID inDevice, AudioDeviceIOProc inProc,
                                          void *__nullable inClientData,
                                          AudioDeviceIOProcID __nullable *__nonnull outIOProcID)
    API_AVAILABLE(macos(10.5));
/* The block is called on inDispatchQueue when one is given, which may be null. */
extern OSStatus AudioDeviceCreateIOProcIDWithBlock(AudioDeviceIOProcID __nullable *__nonnull outIOProcID,
                                                   AudioObjectID inDevice, dispatch_queue_t __nullable inDispatchQueue,
                                                   AudioDeviceIOBlock inIOBlock) API_AVAILABLE(macos(10.7));
/* Removes the registration that created inIOProcID; the ID must not be used afterwards. */
extern OSStatus AudioDeviceDestroyIOProcID(AudioObjectID inDevice, AudioDeviceIOProcID inIOProcID)
    API_AVAILABLE(macos(10.5));
/* inProcID may be null. */
extern OSStatus AudioDeviceStart(AudioObjectID inDevice, AudioDeviceIOProcID __nullable inProcID)
    API_AVAILABLE(macos(10.0));
extern OSStatus AudioDeviceStop(AudioObjectID inDevice, AudioDeviceIOProcID __nullable inProcID)
    API_AVAILABLE(macos(10.0));
/* ioRequestedStartTime is in/out: it passes the wanted time in and holds the time actually used on
   return; inFlags takes the kAudioDeviceStartTime bits. */
extern OSStatus AudioDeviceStartAtTime(AudioObjectID inDevice, AudioDeviceIOProcID __nullable inProcID,
                                       AudioTimeStamp *ioRequestedStartTime, UInt32 inFlags)
    API_AVAILABLE(macos(10.3));
extern OSStatus AudioDeviceGetCurrentTime(AudioObjectID inDevice, AudioTimeStamp *outTime)
    API_AVAILABLE(macos(10.0));
/* Converts inTime into another time base; the flags set in outTime choose which fields are filled. */
extern OSStatus AudioDeviceTranslateTime(AudioObjectID inDevice, const AudioTimeStamp *inTime,
                                         AudioTimeStamp *outTime) API_AVAILABLE(macos(10.0));
/* Adjusts ioRequestedStartTime in place to the nearest time the device can start at, with the same
   inFlags as AudioDeviceStartAtTime. */
extern OSStatus AudioDeviceGetNearestStartTime(AudioObjectID inDevice, AudioTimeStamp *ioRequestedStartTime,
                                               UInt32 inFlags) API_AVAILABLE(macos(10.3));

/* Aggregate devices: the keys of the composition dictionary (CFString keys spelt as C strings) and their properties. */
CF_ENUM(AudioClassID) {
    /* Class IDs for aggregate devices and their sub-devices. */
    kAudioAggregateDeviceClassID = 'aagg',
    kAudioSubDeviceClassID = 'asub'
};

/* These keys are C strings, so they go into the description dictionary as CFStrings, for example
   with CFSTR. */
#define kAudioAggregateDeviceUIDKey "uid"
#define kAudioAggregateDeviceNameKey "name"
#define kAudioAggregateDeviceSubDeviceListKey "subdevices"
#define kAudioAggregateDeviceMasterSubDeviceKey "master"
/* Both names expand to the same string, so either one names the same dictionary entry. */
#define kAudioAggregateDeviceMainSubDeviceKey "master"
#define kAudioAggregateDeviceClockDeviceKey "clock"
/* The private and stacked keys take values that turn on a private or a stacked aggregate. */
#define kAudioAggregateDeviceIsPrivateKey "private"
#define kAudioAggregateDeviceIsStackedKey "stacked"

/* Keys for each sub-device's own dictionary inside the subdevices list. */
#define kAudioSubDeviceUIDKey "uid"
#define kAudioSubDeviceNameKey "name"
#define kAudioSubDeviceInputChannelsKey "channels-in"
#define kAudioSubDeviceOutputChannelsKey "channels-out"
#define kAudioSubDeviceExtraInputLatencyKey "latency-in"
#define kAudioSubDeviceExtraOutputLatencyKey "latency-out"
#define kAudioSubDeviceDriftCompensationKey "drift"
/* Unlike the other keys, this string contains a space. */
#define kAudioSubDeviceDriftCompensationQualityKey "drift quality"

CF_ENUM(AudioObjectPropertySelector) {
    /* Selectors on aggregate devices; composition returns the dictionary the device was built
       from. */
    kAudioAggregateDevicePropertyFullSubDeviceList = 'grup',
    kAudioAggregateDevicePropertyActiveSubDeviceList = 'agrp',
    kAudioAggregateDevicePropertyComposition = 'acom',
    kAudioAggregateDevicePropertyMasterSubDevice = 'amst',
    kAudioAggregateDevicePropertyMainSubDevice = 'amst',
    kAudioAggregateDevicePropertyClockDevice = 'apcd'
};

/* Builds an aggregate from a dictionary under the keys above and returns its ID in outDeviceID. */
extern OSStatus AudioHardwareCreateAggregateDevice(CFDictionaryRef inDescription, AudioObjectID *outDeviceID)
    API_AVAILABLE(macos(10.9));
/* Takes the ID that AudioHardwareCreateAggregateDevice returned. */
extern OSStatus AudioHardwareDestroyAggregateDevice(AudioObjectID inDeviceID) API_AVAILABLE(macos(10.9));

/* Ends the non-null region that began at CF_ASSUME_NONNULL_BEGIN. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#include <CoreAudio/AudioHardwareDeprecated.h>

#endif /* CoreAudio_AudioHardware_h */
