/* AudioHardwareService.h: the audio hardware service of macOS: the properties of the audio hardware that no one
   device has, such as the virtual main volume and balance of a device whose channels have volumes of their own,
   read and written through calls like those of AudioObject. */
#ifndef AudioToolbox_AudioHardwareService_h
#define AudioToolbox_AudioHardwareService_h

#include <CoreAudio/AudioHardware.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Inside this region, pointer parameters not marked __nullable must not be NULL. Only
   inQualifierData and inClientData may be. */
CF_ASSUME_NONNULL_BEGIN

CF_ENUM(AudioObjectPropertySelector) {
    /* These selectors go in mSelector of an AudioObjectPropertyAddress. Each deprecated Master
       name has the same value as its Main name, so the two can be used interchangeably, but both
       cannot appear as cases in the same switch. */
    kAudioHardwareServiceProperty_ServiceRestarted = 'srst',
    kAudioHardwareServiceDeviceProperty_VirtualMainVolume API_AVAILABLE(macos(12.0)) = 'vmvc',
    kAudioHardwareServiceDeviceProperty_VirtualMasterVolume API_DEPRECATED_WITH_REPLACEMENT(
        "kAudioHardwareServiceDeviceProperty_VirtualMainVolume", macos(10.5, 12.0)) = 'vmvc',
    kAudioHardwareServiceDeviceProperty_VirtualMainBalance API_AVAILABLE(macos(12.0)) = 'vmbc',
    kAudioHardwareServiceDeviceProperty_VirtualMasterBalance API_DEPRECATED_WITH_REPLACEMENT(
        "kAudioHardwareServiceDeviceProperty_VirtualMainBalance", macos(10.5, 12.0)) = 'vmbc'
};

/* This answers with a plain Boolean, not an error, so it can be checked before any get or set of
   the same address. */
extern Boolean AudioHardwareServiceHasProperty(AudioObjectID inObjectID, const AudioObjectPropertyAddress *inAddress)
    API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
extern OSStatus AudioHardwareServiceIsPropertySettable(AudioObjectID inObjectID,
                                                       const AudioObjectPropertyAddress *inAddress,
                                                       Boolean *outIsSettable) API_AVAILABLE(macos(10.5))
    API_UNAVAILABLE(ios);
/* Call this first to learn how many bytes to allocate, and then pass that count to
   AudioHardwareServiceGetPropertyData. */
extern OSStatus AudioHardwareServiceGetPropertyDataSize(AudioObjectID inObjectID,
                                                        const AudioObjectPropertyAddress *inAddress,
                                                        UInt32 inQualifierDataSize,
                                                        const void *__nullable inQualifierData, UInt32 *outDataSize)
    API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
/* On entry ioDataSize is the size of outData, and on return it is the number of bytes written. For
   a Float32 volume, both are 4. */
extern OSStatus AudioHardwareServiceGetPropertyData(AudioObjectID inObjectID,
                                                    const AudioObjectPropertyAddress *inAddress,
                                                    UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                                    UInt32 *ioDataSize, void *outData) API_AVAILABLE(macos(10.5))
    API_UNAVAILABLE(ios);
/* Writes inDataSize bytes from inData. AudioHardwareServiceIsPropertySettable tells beforehand
   whether the address can be written at all. */
extern OSStatus AudioHardwareServiceSetPropertyData(AudioObjectID inObjectID,
                                                    const AudioObjectPropertyAddress *inAddress,
                                                    UInt32 inQualifierDataSize, const void *__nullable inQualifierData,
                                                    UInt32 inDataSize, const void *inData) API_AVAILABLE(macos(10.5))
    API_UNAVAILABLE(ios);
/* The listener is identified by the object, address, listener procedure and client data together. */
extern OSStatus AudioHardwareServiceAddPropertyListener(AudioObjectID inObjectID,
                                                        const AudioObjectPropertyAddress *inAddress,
                                                        AudioObjectPropertyListenerProc inListener,
                                                        void *__nullable inClientData) API_AVAILABLE(macos(10.5))
    API_UNAVAILABLE(ios);
/* Removal matches only when all four values equal those given when the listener was added. */
extern OSStatus AudioHardwareServiceRemovePropertyListener(AudioObjectID inObjectID,
                                                           const AudioObjectPropertyAddress *inAddress,
                                                           AudioObjectPropertyListenerProc inListener,
                                                           void *__nullable inClientData) API_AVAILABLE(macos(10.5))
    API_UNAVAILABLE(ios);

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AudioHardwareService_h */
