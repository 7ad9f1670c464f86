/* AudioServices.h: system sounds, and on macOS the audio hardware service (AudioHardwareService.h). */
#ifndef AudioToolbox_AudioServices_h
#define AudioToolbox_AudioServices_h

#include <CoreAudioTypes/CoreAudioTypes.h>
#include <CoreFoundation/CoreFoundation.h>
#if TARGET_OS_OSX
#include <CoreAudio/AudioHardware.h>
#include <AudioToolbox/AudioHardwareService.h>
#endif

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers not marked __nullable must be non-null until the matching end macro. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 SystemSoundID;
typedef UInt32 AudioServicesPropertyID;
/* The callback receives the ID of the sound that finished, together with the client data given at
   registration. */
typedef void (*AudioServicesSystemSoundCompletionProc)(SystemSoundID ssID, void *__nullable clientData);

/* Some codes are character literals and some are negative numbers. '!siz' and '!spc' have the same
   values as the format service's errors, so a status alone does not show which API failed. */
CF_ENUM(OSStatus) {
    kAudioServicesNoError = 0,
    kAudioServicesUnsupportedPropertyError = 'pty?',
    kAudioServicesBadPropertySizeError = '!siz',
    kAudioServicesBadSpecifierSizeError = '!spc',
    kAudioServicesSystemSoundUnspecifiedError = -1500,
    kAudioServicesSystemSoundClientTimedOutError = -1501,
    kAudioServicesSystemSoundExceededMaximumDurationError = -1502
};

/* These IDs need no create call. FlashScreen 0xFFE and Vibrate 0xFFF sit just below
   UserPreferredAlert 0x1000, and kUserPreferredAlert is an alias of it. */
CF_ENUM(SystemSoundID) {
    kSystemSoundID_UserPreferredAlert = 0x00001000,
    kSystemSoundID_FlashScreen = 0x00000FFE,
    kSystemSoundID_Vibrate = 0x00000FFF,
    kUserPreferredAlert = kSystemSoundID_UserPreferredAlert
};

/* Each property takes the SystemSoundID it applies to as its specifier. */
CF_ENUM(AudioServicesPropertyID) {
    kAudioServicesPropertyIsUISound = 'isui',
    kAudioServicesPropertyCompletePlaybackIfAppDies = 'ifdi'
};

/* The returned ID must be released with AudioServicesDisposeSystemSoundID once it is no longer
   played. */
extern OSStatus AudioServicesCreateSystemSoundID(CFURLRef inFileURL, SystemSoundID *outSystemSoundID)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioServicesDisposeSystemSoundID(SystemSoundID inSystemSoundID) API_AVAILABLE(macos(10.5), ios(2.0));
/* A null block plays the sound with no notice of completion. Otherwise the block runs once
   playback ends. */
extern void AudioServicesPlayAlertSoundWithCompletion(SystemSoundID inSystemSoundID,
                                                      void (^__nullable inCompletionBlock)(void))
    API_AVAILABLE(macos(10.11), ios(9.0));
extern void AudioServicesPlaySystemSoundWithCompletion(SystemSoundID inSystemSoundID,
                                                       void (^__nullable inCompletionBlock)(void))
    API_AVAILABLE(macos(10.11), ios(9.0));
/* Both outputs may be null when only one of them is wanted. */
extern OSStatus AudioServicesGetPropertyInfo(AudioServicesPropertyID inPropertyID, UInt32 inSpecifierSize,
                                             const void *__nullable inSpecifier, UInt32 *__nullable outPropertyDataSize,
                                             Boolean *__nullable outWritable) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioServicesGetProperty(AudioServicesPropertyID inPropertyID, UInt32 inSpecifierSize,
                                         const void *__nullable inSpecifier, UInt32 *ioPropertyDataSize,
                                         void *__nullable outPropertyData) API_AVAILABLE(macos(10.5), ios(2.0));
extern OSStatus AudioServicesSetProperty(AudioServicesPropertyID inPropertyID, UInt32 inSpecifierSize,
                                         const void *__nullable inSpecifier, UInt32 inPropertyDataSize,
                                         const void *inPropertyData) API_AVAILABLE(macos(10.5), ios(2.0));
/* These forms give no completion. Use the WithCompletion variants when the end of playback
   matters. */
extern void AudioServicesPlayAlertSound(SystemSoundID inSystemSoundID) API_AVAILABLE(macos(10.5), ios(2.0));
extern void AudioServicesPlaySystemSound(SystemSoundID inSystemSoundID) API_AVAILABLE(macos(10.5), ios(2.0));
/* Removal takes only the sound ID, so each ID carries at most one completion routine. */
extern OSStatus AudioServicesAddSystemSoundCompletion(SystemSoundID inSystemSoundID,
                                                      CFRunLoopRef __nullable inRunLoop,
                                                      CFStringRef __nullable inRunLoopMode,
                                                      AudioServicesSystemSoundCompletionProc inCompletionRoutine,
                                                      void *__nullable inClientData)
    API_AVAILABLE(macos(10.5), ios(2.0));
extern void AudioServicesRemoveSystemSoundCompletion(SystemSoundID inSystemSoundID)
    API_AVAILABLE(macos(10.5), ios(2.0));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioServices_h */
