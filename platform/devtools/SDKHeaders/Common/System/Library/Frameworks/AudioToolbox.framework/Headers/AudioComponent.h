/* AudioComponent.h: finding audio components by description, and making and disposing of their instances. */
#ifndef AudioUnit_AudioComponent_h
#define AudioUnit_AudioComponent_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers are nonnull in this region unless marked __nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef CF_OPTIONS(UInt32, AudioComponentInstantiationOptions) {
    /* LoadedRemotely is bit 31 (1u << 31), kept far from the two load-location bits 1 and 2. */
    kAudioComponentInstantiation_LoadOutOfProcess API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios) = 1,
    kAudioComponentInstantiation_LoadInProcess API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios) = 2,
    kAudioComponentInstantiation_LoadedRemotely API_AVAILABLE(macos(10.14), ios(12.0)) = 1u << 31
};

typedef CF_OPTIONS(UInt32, AudioComponentFlags) {
    kAudioComponentFlag_Unsearchable = 1,
    kAudioComponentFlag_SandboxSafe = 2,
    kAudioComponentFlag_IsV3AudioUnit = 4,
    kAudioComponentFlag_RequiresAsyncInstantiation = 8,
    kAudioComponentFlag_CanLoadInProcess = 0x10
};

/* Type, subtype and manufacturer identify a component. componentFlagsMask selects which
   componentFlags bits must match during a search. */
typedef struct AudioComponentDescription {
    OSType componentType;
    OSType componentSubType;
    OSType componentManufacturer;
    UInt32 componentFlags;
    UInt32 componentFlagsMask;
} AudioComponentDescription;

typedef struct OpaqueAudioComponent *AudioComponent;
typedef struct ComponentInstanceRecord *AudioComponentInstance;

/* To iterate, pass NULL to get the first match, then pass each result back in to get the next.
   NULL is returned once no more components match. */
extern AudioComponent __nullable AudioComponentFindNext(AudioComponent __nullable inComponent,
                                                        const AudioComponentDescription *inDesc)
    API_AVAILABLE(macos(10.6), ios(2.0));
extern UInt32 AudioComponentCount(const AudioComponentDescription *inDesc) API_AVAILABLE(macos(10.6), ios(2.0));
/* The name is returned under the CoreFoundation Copy rule, so the caller must release the
   CFString. */
extern OSStatus AudioComponentCopyName(AudioComponent inComponent, CFStringRef __nullable *__nonnull outName)
    API_AVAILABLE(macos(10.6), ios(2.0));
extern OSStatus AudioComponentGetDescription(AudioComponent inComponent, AudioComponentDescription *outDesc)
    API_AVAILABLE(macos(10.6), ios(2.0));
extern OSStatus AudioComponentGetVersion(AudioComponent inComponent, UInt32 *outVersion)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* This creates the instance synchronously. Components flagged RequiresAsyncInstantiation need
   AudioComponentInstantiate instead. */
extern OSStatus AudioComponentInstanceNew(AudioComponent inComponent,
                                          AudioComponentInstance __nullable *__nonnull outInstance)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* The completion block receives either an instance or NULL together with a failure status. */
extern void AudioComponentInstantiate(AudioComponent inComponent, AudioComponentInstantiationOptions inOptions,
                                      void (^inCompletionHandler)(AudioComponentInstance __nullable, OSStatus))
    API_AVAILABLE(macos(10.11), ios(9.0));
/* A NULL instance is accepted here, matching its __nullable marking. */
extern OSStatus AudioComponentInstanceDispose(AudioComponentInstance __nullable inInstance)
    API_AVAILABLE(macos(10.6), ios(2.0));
extern AudioComponent AudioComponentInstanceGetComponent(AudioComponentInstance inInstance)
    API_AVAILABLE(macos(10.6), ios(2.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioUnit_AudioComponent_h */
