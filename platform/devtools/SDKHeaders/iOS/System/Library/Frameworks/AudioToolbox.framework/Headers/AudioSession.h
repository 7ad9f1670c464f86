/* AudioSession.h: the audio session's C interface of iOS before AVAudioSession took its place: initialising the
   session with an interruption listener, its activation, its properties (category, overrides, hardware sample rate and
   buffer duration, input availability, routes) and listeners to their changes. Deprecated since iOS 7. */
#ifndef AudioToolbox_AudioSession_h
#define AudioToolbox_AudioSession_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Inside this region, pointer parameters without __nullable are nonnull, for example ioDataSize
   and outData of AudioSessionGetProperty. */
CF_ASSUME_NONNULL_BEGIN

#define AUDIOSESSION_DEPRECATED(ios_from)                                                                              \
    API_DEPRECATED("Use AVAudioSession", ios(ios_from, 7.0)) API_UNAVAILABLE(macos)

typedef UInt32 AudioSessionPropertyID;

/* Every function below returns one of these. Apart from 0, each is a multi-character constant,
   whose packing into an integer C leaves to the implementation, so compare against the names
   rather than building values by hand. */
CF_ENUM(OSStatus) {
    /* Zero means success, so callers test whether the result differs from kAudioSessionNoError. */
    kAudioSessionNoError = 0,
    kAudioSessionNotInitialized = '!ini',
    kAudioSessionAlreadyInitialized = 'init',
    kAudioSessionInitializationError = 'ini?',
    kAudioSessionUnsupportedPropertyError = 'pty?',
    kAudioSessionBadPropertySizeError = '!siz',
    kAudioSessionNotActiveError = '!act',
    kAudioServicesNoHardwareError = 'nohw',
    kAudioSessionNoCategorySet = '?cat',
    kAudioSessionIncompatibleCategory = '!cat',
    kAudioSessionUnspecifiedError = 'what'
};

/* The states an interruption listener is told. */
enum {
    /* These values are passed as inInterruptionState to the interruption listener. Begin is 1 and
       end is 0, so the listener distinguishes them by these exact values. */
    kAudioSessionBeginInterruption = 1,
    kAudioSessionEndInterruption = 0
};

/* The categories, values of kAudioSessionProperty_AudioCategory. */
enum {
    /* Each category is a distinct four-character constant, so the AudioCategory property holds
       exactly one of them at a time. */
    kAudioSessionCategory_AmbientSound = 'ambi',
    kAudioSessionCategory_SoloAmbientSound = 'solo',
    kAudioSessionCategory_MediaPlayback = 'medi',
    kAudioSessionCategory_RecordAudio = 'reca',
    kAudioSessionCategory_PlayAndRecord = 'plar',
    kAudioSessionCategory_AudioProcessing = 'proc'
};

/* Why the route changed, under kAudioSession_RouteChangeKey_Reason. */
enum {
    /* The reasons are numbered 0 to 8 with 5 left out, so a switch over them has no case for 5. */
    kAudioSessionRouteChangeReason_Unknown = 0,
    kAudioSessionRouteChangeReason_NewDeviceAvailable = 1,
    kAudioSessionRouteChangeReason_OldDeviceUnavailable = 2,
    kAudioSessionRouteChangeReason_CategoryChange = 3,
    kAudioSessionRouteChangeReason_Override = 4,
    /* This value is 6 and follows 4 directly; no reason here uses 5. */
    kAudioSessionRouteChangeReason_WakeFromSleep = 6,
    kAudioSessionRouteChangeReason_NoSuitableRouteForCategory = 7,
    kAudioSessionRouteChangeReason_RouteConfigurationChange = 8
};

/* The values of kAudioSessionProperty_OverrideAudioRoute. */
enum {
    /* None is 0 and Speaker is a four-character code, so of the two shown values only Speaker is
       nonzero. */
    kAudioSessionOverrideAudioRoute_None = 0,
    kAudioSessionOverrideAudioRoute_Speaker = 'spkr'
};

/* The flags of AudioSessionSetActiveWithFlags. */
enum {
    /* This is a single bit for the inFlags argument of AudioSessionSetActiveWithFlags; passing 0
       sets no flags. */
    kAudioSessionSetActiveFlag_NotifyOthersOnDeactivation = (1 << 0)
};

/* The get, set, size and listener functions take these IDs. They pass data as an untyped pointer
   with a byte count, so the caller has to match the buffer to the property;
   AudioSessionGetPropertySize reports the size to use. */
CF_ENUM(AudioSessionPropertyID) {
    kAudioSessionProperty_PreferredHardwareSampleRate = 'hwsr',
    kAudioSessionProperty_PreferredHardwareIOBufferDuration = 'iobd',
    kAudioSessionProperty_AudioCategory = 'acat',
    kAudioSessionProperty_AudioRouteChange = 'roch',
    kAudioSessionProperty_CurrentHardwareSampleRate = 'chsr',
    kAudioSessionProperty_CurrentHardwareInputNumberChannels = 'chic',
    kAudioSessionProperty_CurrentHardwareOutputNumberChannels = 'choc',
    kAudioSessionProperty_CurrentHardwareOutputVolume = 'chov',
    kAudioSessionProperty_CurrentHardwareInputLatency = 'cilt',
    kAudioSessionProperty_CurrentHardwareOutputLatency = 'colt',
    kAudioSessionProperty_CurrentHardwareIOBufferDuration = 'chbd',
    kAudioSessionProperty_OtherAudioIsPlaying = 'othr',
    kAudioSessionProperty_OverrideAudioRoute = 'ovrd',
    kAudioSessionProperty_AudioInputAvailable = 'aiav',
    kAudioSessionProperty_ServerDied = 'died',
    kAudioSessionProperty_OtherMixableAudioShouldDuck = 'duck',
    kAudioSessionProperty_OverrideCategoryMixWithOthers = 'cmix',
    kAudioSessionProperty_OverrideCategoryDefaultToSpeaker = 'cspk',
    kAudioSessionProperty_OverrideCategoryEnableBluetoothInput = 'cblu',
    kAudioSessionProperty_InterruptionType = 'type',
    kAudioSessionProperty_Mode = 'mode',
    kAudioSessionProperty_InputSources = 'srcs',
    kAudioSessionProperty_OutputDestinations = 'ods ',
    kAudioSessionProperty_InputSource = 'isrc',
    kAudioSessionProperty_OutputDestination = 'odst',
    kAudioSessionProperty_InputGainAvailable = 'igav',
    kAudioSessionProperty_InputGainScalar = 'igsc',
    kAudioSessionProperty_AudioRouteDescription = 'crar'
};

/* The keys of a route change's dictionary and of a route's description (kAudioSessionProperty_AudioRouteDescription),
   and the route types under kAudioSession_AudioRouteKey_Type. */
extern const CFStringRef kAudioSession_RouteChangeKey_Reason AUDIOSESSION_DEPRECATED(5.0);
/* These keys are CFStringRef objects, so dictionary lookups with them use the constants themselves
   and not copies of their text. */
extern const CFStringRef kAudioSession_AudioRouteChangeKey_PreviousRouteDescription
    AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSession_AudioRouteChangeKey_CurrentRouteDescription
    AUDIOSESSION_DEPRECATED(5.0);
/* Inputs, Outputs and Type are keys within a route description, while the constants below are the
   route types found under Type. */
extern const CFStringRef kAudioSession_AudioRouteKey_Inputs AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSession_AudioRouteKey_Outputs AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSession_AudioRouteKey_Type AUDIOSESSION_DEPRECATED(5.0);
/* Input route types and output route types are separate sets, so compare an input entry only
   against kAudioSessionInputRoute_ constants. */
extern const CFStringRef kAudioSessionInputRoute_LineIn AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionInputRoute_BuiltInMic AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionInputRoute_HeadsetMic AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionInputRoute_BluetoothHFP AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionInputRoute_USBAudio AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_LineOut AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_Headphones AUDIOSESSION_DEPRECATED(5.0);
/* Bluetooth HFP has both an input and an output constant; they are separate objects, one for each
   direction. */
extern const CFStringRef kAudioSessionOutputRoute_BluetoothHFP AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_BluetoothA2DP AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_BuiltInReceiver AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_BuiltInSpeaker AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_USBAudio AUDIOSESSION_DEPRECATED(5.0);
extern const CFStringRef kAudioSessionOutputRoute_HDMI AUDIOSESSION_DEPRECATED(5.0);
/* AirPlay appears only as an output type, with no input counterpart among these constants. */
extern const CFStringRef kAudioSessionOutputRoute_AirPlay AUDIOSESSION_DEPRECATED(5.0);

/* The older route change keys, C strings of the dictionary a route change listener receives. */
#define kAudioSession_AudioRouteChangeKey_Reason "OutputDeviceDidChange_Reason"
/* Both macros expand to C string literals, not CFStringRef. Wrap them in CFSTR(...) before using
   them as keys in a CFDictionary that has CFString keys. */
#define kAudioSession_AudioRouteChangeKey_OldRoute "OutputDeviceDidChange_OldRoute"

/* inClientData is nullable, so the listener must handle NULL when none was given at registration. */
typedef void (*AudioSessionInterruptionListener)(void *__nullable inClientData, UInt32 inInterruptionState);
/* The listener receives the property ID, a byte count and an untyped pointer. It has to interpret
   inData according to inID and check inDataSize before reading. */
typedef void (*AudioSessionPropertyListener)(void *__nullable inClientData, AudioSessionPropertyID inID,
                                             UInt32 inDataSize, const void *inData);

/* The run loop, its mode, the listener and the client data may all be NULL. The status codes
   include not-initialised and already-initialised, which link the other calls to this one having
   been made. */
extern OSStatus AudioSessionInitialize(CFRunLoopRef __nullable inRunLoop, CFStringRef __nullable inRunLoopMode,
                                       AudioSessionInterruptionListener __nullable inInterruptionListener,
                                       void *__nullable inClientData) AUDIOSESSION_DEPRECATED(2.0);
/* Boolean is the CoreFoundation single-byte type, so pass true or false. */
extern OSStatus AudioSessionSetActive(Boolean active) AUDIOSESSION_DEPRECATED(2.0);
/* inFlags takes kAudioSessionSetActiveFlag_NotifyOthersOnDeactivation, combined with other flags
   using the bitwise or operator; 0 passes none. */
extern OSStatus AudioSessionSetActiveWithFlags(Boolean active, UInt32 inFlags)
    AUDIOSESSION_DEPRECATED(4.0);
/* ioDataSize is a pointer, unlike inDataSize of the setter, so the call can report a size back.
   Pass the buffer's capacity in bytes through it; both pointers are nonnull. */
extern OSStatus AudioSessionGetProperty(AudioSessionPropertyID inID, UInt32 *ioDataSize, void *outData)
    AUDIOSESSION_DEPRECATED(2.0);
/* The setter reads inDataSize bytes from inData, which it takes as a const pointer and does not
   write. */
extern OSStatus AudioSessionSetProperty(AudioSessionPropertyID inID, UInt32 inDataSize, const void *inData)
    AUDIOSESSION_DEPRECATED(2.0);
/* The getter's size argument is a pointer, so this call fills outDataSize for a caller that needs
   to allocate a buffer before calling AudioSessionGetProperty. */
extern OSStatus AudioSessionGetPropertySize(AudioSessionPropertyID inID, UInt32 *outDataSize)
    AUDIOSESSION_DEPRECATED(2.0);
/* inProc must match the AudioSessionPropertyListener signature. Only inClientData may be NULL. */
extern OSStatus AudioSessionAddPropertyListener(AudioSessionPropertyID inID, AudioSessionPropertyListener inProc,
                                                void *__nullable inClientData) AUDIOSESSION_DEPRECATED(2.0);
/* This takes the same three values that were given to AudioSessionAddPropertyListener, so keep the
   client pointer in order to remove the listener later. */
extern OSStatus AudioSessionRemovePropertyListenerWithUserData(AudioSessionPropertyID inID,
                                                               AudioSessionPropertyListener inProc,
                                                               void *__nullable inClientData)
    AUDIOSESSION_DEPRECATED(2.1);

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioSession_h */
