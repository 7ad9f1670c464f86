/* AUComponent.h: audio units: their types, subtypes and manufacturers, scopes, render flags, errors, callbacks, and
   reading and writing their properties and parameters. */
#ifndef AudioUnit_AUComponent_h
#define AudioUnit_AUComponent_h

#include <AudioToolbox/AudioComponent.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Every pointer declared between here and the matching CF_ASSUME_NONNULL_END counts as nonnull
   unless it is marked __nullable. So outData in AudioUnitGetProperty must not be NULL, while both
   out pointers of AudioUnitGetPropertyInfo may be. */
CF_ASSUME_NONNULL_BEGIN

typedef AudioComponentInstance AudioUnit;

/* These unit types go in the componentType field of an AudioComponentDescription when searching
   for a unit. Each value is a four-character constant packed into a UInt32. */
CF_ENUM(UInt32) {
    kAudioUnitType_Output = 'auou',
    kAudioUnitType_MusicDevice = 'aumu',
    kAudioUnitType_MusicEffect = 'aumf',
    kAudioUnitType_FormatConverter = 'aufc',
    kAudioUnitType_Effect = 'aufx',
    kAudioUnitType_Mixer = 'aumx',
    kAudioUnitType_Panner = 'aupn',
    kAudioUnitType_Generator = 'augn',
    kAudioUnitType_OfflineEffect = 'auol',
    kAudioUnitType_MIDIProcessor = 'aumi'
};

/* Manufacturer codes go in componentManufacturer, next to the type and subtype above. */
CF_ENUM(UInt32) {
    kAudioUnitManufacturer_Apple = 'appl'
};

/* The subtype list depends on the platform. TARGET_OS_OSX chooses the HAL, default and system
   output units; any other target gets RemoteIO instead. Code that names a subtype from only one
   branch will not compile on the other platform. */
CF_ENUM(UInt32) {
    kAudioUnitSubType_GenericOutput = 'genr',
    kAudioUnitSubType_VoiceProcessingIO = 'vpio',
#if TARGET_OS_OSX
    kAudioUnitSubType_HALOutput = 'ahal',
    kAudioUnitSubType_DefaultOutput = 'def ',
    kAudioUnitSubType_SystemOutput = 'sys ',
#else
    kAudioUnitSubType_RemoteIO = 'rioc',
#endif
    kAudioUnitSubType_Sampler = 'samp',
    kAudioUnitSubType_MIDISynth = 'msyn',
#if TARGET_OS_OSX
    kAudioUnitSubType_DLSSynth = 'dls ',
#endif
    kAudioUnitSubType_AUConverter = 'conv',
    kAudioUnitSubType_Varispeed = 'vari',
    kAudioUnitSubType_DeferredRenderer = 'defr',
    kAudioUnitSubType_Splitter = 'splt',
    kAudioUnitSubType_Merger = 'merg',
    kAudioUnitSubType_NewTimePitch = 'nutp',
    kAudioUnitSubType_AUiPodTimeOther = 'ipto',
    kAudioUnitSubType_RoundTripAAC = 'raac',
    kAudioUnitSubType_PeakLimiter = 'lmtr',
    kAudioUnitSubType_DynamicsProcessor = 'dcmp',
    kAudioUnitSubType_LowPassFilter = 'lpas',
    kAudioUnitSubType_HighPassFilter = 'hpas',
    kAudioUnitSubType_BandPassFilter = 'bpas',
    kAudioUnitSubType_HighShelfFilter = 'hshf',
    kAudioUnitSubType_LowShelfFilter = 'lshf',
    kAudioUnitSubType_ParametricEQ = 'pmeq',
    kAudioUnitSubType_Distortion = 'dist',
    kAudioUnitSubType_Delay = 'dely',
    kAudioUnitSubType_SampleDelay = 'sdly',
    kAudioUnitSubType_NBandEQ = 'nbeq',
    kAudioUnitSubType_Reverb2 = 'rvb2',
#if TARGET_OS_OSX
    kAudioUnitSubType_MatrixReverb = 'mrev',
    kAudioUnitSubType_TimePitch = 'tmpt',
    kAudioUnitSubType_StereoMixer = 'smxr',
#endif
    kAudioUnitSubType_MultiChannelMixer = 'mcmx',
    kAudioUnitSubType_MatrixMixer = 'mxmx',
    kAudioUnitSubType_SpatialMixer = '3dem',
    kAudioUnitSubType_ScheduledSoundPlayer = 'sspl',
    kAudioUnitSubType_AudioFilePlayer = 'afpl'
};

/* Each render flag is one bit, from bit 2 to bit 9, so the flags can be combined with OR. For
   example, PreRender | OutputIsSilence is 4 | 16 = 20. Bits 0 and 1 are not defined here. */
typedef CF_OPTIONS(UInt32, AudioUnitRenderActionFlags) {
    kAudioUnitRenderAction_PreRender = (1U << 2),
    kAudioUnitRenderAction_PostRender = (1U << 3),
    kAudioUnitRenderAction_OutputIsSilence = (1U << 4),
    kAudioOfflineUnitRenderAction_Preflight = (1U << 5),
    kAudioOfflineUnitRenderAction_Render = (1U << 6),
    kAudioOfflineUnitRenderAction_Complete = (1U << 7),
    kAudioUnitRenderAction_PostRenderError = (1U << 8),
    kAudioUnitRenderAction_DoNotCheckRenderArgs = (1U << 9)
};

/* Audio unit errors are negative OSStatus values. The AUGraph errors fill -10860 to -10864, and
   -10863 has the same value as kAUGraphErr_CannotDoInCurrentContext. A status alone therefore does
   not tell you which API returned it. */
CF_ENUM(OSStatus) {
    kAudioUnitErr_InvalidProperty = -10879,
    kAudioUnitErr_InvalidParameter = -10878,
    kAudioUnitErr_InvalidElement = -10877,
    kAudioUnitErr_NoConnection = -10876,
    kAudioUnitErr_FailedInitialization = -10875,
    kAudioUnitErr_TooManyFramesToProcess = -10874,
    kAudioUnitErr_InvalidFile = -10871,
    kAudioUnitErr_UnknownFileType = -10870,
    kAudioUnitErr_FileNotSpecified = -10869,
    kAudioUnitErr_FormatNotSupported = -10868,
    kAudioUnitErr_Uninitialized = -10867,
    kAudioUnitErr_InvalidScope = -10866,
    kAudioUnitErr_PropertyNotWritable = -10865,
    kAudioUnitErr_CannotDoInCurrentContext = -10863,
    kAudioUnitErr_InvalidPropertyValue = -10851,
    kAudioUnitErr_PropertyNotInUse = -10850,
    kAudioUnitErr_Initialized = -10849,
    kAudioUnitErr_InvalidOfflineRender = -10848,
    kAudioUnitErr_Unauthorized = -10847
};

/* Property IDs, scopes, elements and parameter IDs are all plain UInt32, so the compiler will not
   catch arguments passed in the wrong order. */
typedef UInt32 AudioUnitPropertyID;
typedef UInt32 AudioUnitScope;
typedef UInt32 AudioUnitElement;
typedef UInt32 AudioUnitParameterID;
typedef Float32 AudioUnitParameterValue;

/* A render callback receives the refCon it was registered with, which lets one function serve many
   units. When used as a render notify, the flags in ioActionFlags separate the pre-render call
   from the post-render call. ioData is the only nullable argument. */
typedef OSStatus (*AURenderCallback)(void *inRefCon, AudioUnitRenderActionFlags *ioActionFlags,
                                     const AudioTimeStamp *inTimeStamp, UInt32 inBusNumber, UInt32 inNumberFrames,
                                     AudioBufferList *__nullable ioData);
/* The listener receives the unit, property ID, scope and element that changed, so one proc can
   watch several units and properties. */
typedef void (*AudioUnitPropertyListenerProc)(void *inRefCon, AudioUnit inUnit, AudioUnitPropertyID inID,
                                              AudioUnitScope inScope, AudioUnitElement inElement);

/* A unit must be initialized before AudioUnitRender. AudioUnitUninitialize undoes this, and the
   Initialized and Uninitialized error codes above report a call made in the wrong state. */
extern OSStatus AudioUnitInitialize(AudioUnit inUnit) API_AVAILABLE(macos(10.0), ios(2.0));
extern OSStatus AudioUnitUninitialize(AudioUnit inUnit) API_AVAILABLE(macos(10.0), ios(2.0));
/* The usual pattern is to call this first for the byte size, allocate that much, then call
   AudioUnitGetProperty. Either out pointer may be NULL when only the size or only the writability
   is needed. */
extern OSStatus AudioUnitGetPropertyInfo(AudioUnit inUnit, AudioUnitPropertyID inID, AudioUnitScope inScope,
                                         AudioUnitElement inElement, UInt32 *__nullable outDataSize,
                                         Boolean *__nullable outWritable) API_AVAILABLE(macos(10.0), ios(2.0));
/* ioDataSize goes in as the capacity of outData and comes back as the number of bytes actually
   written. */
extern OSStatus AudioUnitGetProperty(AudioUnit inUnit, AudioUnitPropertyID inID, AudioUnitScope inScope,
                                     AudioUnitElement inElement, void *outData, UInt32 *ioDataSize)
    API_AVAILABLE(macos(10.0), ios(2.0));
extern OSStatus AudioUnitSetProperty(AudioUnit inUnit, AudioUnitPropertyID inID, AudioUnitScope inScope,
                                     AudioUnitElement inElement, const void *__nullable inData, UInt32 inDataSize)
    API_AVAILABLE(macos(10.0), ios(2.0));
/* A listener is matched on removal by both proc and user data. The same proc can be added several
   times with different user data, and each registration is removed on its own. */
extern OSStatus AudioUnitAddPropertyListener(AudioUnit inUnit, AudioUnitPropertyID inID,
                                             AudioUnitPropertyListenerProc inProc, void *__nullable inProcUserData)
    API_AVAILABLE(macos(10.0), ios(2.0));
extern OSStatus AudioUnitRemovePropertyListenerWithUserData(AudioUnit inUnit, AudioUnitPropertyID inID,
                                                            AudioUnitPropertyListenerProc inProc,
                                                            void *__nullable inProcUserData)
    API_AVAILABLE(macos(10.5), ios(2.0));
/* Render notifies use the AURenderCallback signature and are removed by passing the same proc and
   user data. */
extern OSStatus AudioUnitAddRenderNotify(AudioUnit inUnit, AURenderCallback inProc, void *__nullable inProcUserData)
    API_AVAILABLE(macos(10.2), ios(2.0));
extern OSStatus AudioUnitRemoveRenderNotify(AudioUnit inUnit, AURenderCallback inProc,
                                            void *__nullable inProcUserData) API_AVAILABLE(macos(10.2), ios(2.0));
extern OSStatus AudioUnitGetParameter(AudioUnit inUnit, AudioUnitParameterID inID, AudioUnitScope inScope,
                                      AudioUnitElement inElement, AudioUnitParameterValue *outValue)
    API_AVAILABLE(macos(10.0), ios(2.0));
/* inBufferOffsetInFrames places the change that many frames into the next render buffer. A value
   of 0 applies it at the start of that buffer. */
extern OSStatus AudioUnitSetParameter(AudioUnit inUnit, AudioUnitParameterID inID, AudioUnitScope inScope,
                                      AudioUnitElement inElement, AudioUnitParameterValue inValue,
                                      UInt32 inBufferOffsetInFrames) API_AVAILABLE(macos(10.0), ios(2.0));
/* This renders inNumberFrames frames of output bus inOutputBusNumber into ioData. Asking for more
   frames than the unit allows per call is reported as kAudioUnitErr_TooManyFramesToProcess. */
extern OSStatus AudioUnitRender(AudioUnit inUnit, AudioUnitRenderActionFlags *__nullable ioActionFlags,
                                const AudioTimeStamp *inTimeStamp, UInt32 inOutputBusNumber, UInt32 inNumberFrames,
                                AudioBufferList *ioData) API_AVAILABLE(macos(10.2), ios(2.0));
/* Reset clears the unit's render state for the given scope and element without uninitializing the
   unit. */
extern OSStatus AudioUnitReset(AudioUnit inUnit, AudioUnitScope inScope, AudioUnitElement inElement)
    API_AVAILABLE(macos(10.0), ios(2.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioUnit_AUComponent_h */
