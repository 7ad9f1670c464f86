/* AudioHardwareDeprecated.h: the first Audio Hardware API, before the AudioObject calls of AudioHardware.h: the
   property calls of the system object, of devices and of streams, each with its own property IDs and listener
   procedures, and the properties only it knew. */
#ifndef CoreAudio_AudioHardwareDeprecated_h
#define CoreAudio_AudioHardwareDeprecated_h

#include <CoreAudio/AudioHardware.h>
#include <CoreFoundation/CFRunLoop.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Here the region matters. Pointer parameters such as ioPropertyDataSize and outPropertyData carry
   no annotation and are taken as nonnull, while outSize, outWritable, inWhen and inClientData are
   explicitly __nullable. */
CF_ASSUME_NONNULL_BEGIN

#define kAudioDeviceUnknown kAudioObjectUnknown
#define kAudioStreamUnknown kAudioObjectUnknown

typedef AudioObjectPropertySelector AudioHardwarePropertyID;
/* All three property ID types alias AudioObjectPropertySelector. The stream listener and stream
   calls use AudioDevicePropertyID, which is the same type. */
typedef AudioObjectPropertySelector AudioDevicePropertyID;
typedef AudioObjectPropertySelector AudioStreamPropertyID;

/* A system-level listener receives only the property ID and its client data, because there is just
   one system object and no channel. */
typedef OSStatus (*AudioHardwarePropertyListenerProc)(AudioHardwarePropertyID inPropertyID,
                                                      void *__nullable inClientData);
/* inChannel and isInput stand in for an address's element and input or output scope. A device
   listener is therefore told which side and channel of the device changed. */
typedef OSStatus (*AudioDevicePropertyListenerProc)(AudioObjectID inDevice, UInt32 inChannel, Boolean isInput,
                                                    AudioDevicePropertyID inPropertyID, void *__nullable inClientData);
/* A stream listener has no isInput because a stream has only one direction. It still receives a
   channel. */
typedef OSStatus (*AudioStreamPropertyListenerProc)(AudioObjectID inStream, UInt32 inChannel,
                                                    AudioDevicePropertyID inPropertyID, void *__nullable inClientData);

/* The system object: the devices and plug-ins found by a UID or a bundle ID through an AudioValueTranslation,
   and the volume of the boot chime. */
CF_ENUM(AudioObjectPropertySelector) {
    /* Both selectors are read through an AudioValueTranslation, with a UID or bundle ID string as
       input and the matching object ID as output. */
    kAudioHardwarePropertyDeviceForUID = 'duid',
    kAudioHardwarePropertyPlugInForBundleID = 'pibi'
};

CF_ENUM(AudioObjectPropertySelector) {
    /* These selectors read and set the boot chime volume as a scalar or in decibels. They give the
       decibel range and convert between scalar and decibels; the transfer-function selector gives
       the curve used for the conversion. */
    kAudioHardwarePropertyBootChimeVolumeScalar = 'bbvs',
    kAudioHardwarePropertyBootChimeVolumeDecibels = 'bbvd',
    kAudioHardwarePropertyBootChimeVolumeRangeDecibels = 'bbd#',
    kAudioHardwarePropertyBootChimeVolumeScalarToDecibels = 'bv2d',
    kAudioHardwarePropertyBootChimeVolumeDecibelsToScalar = 'bd2v',
    kAudioHardwarePropertyBootChimeVolumeDecibelsToScalarTransferFunction = 'bvtf'
};

CF_ENUM(AudioObjectPropertySelector) {
    /* Each transfer-function selector pairs with a volume of the device (main, play-through or
       sub) and describes how that volume's decibels map to its scalar. */
    kAudioDevicePropertyVolumeDecibelsToScalarTransferFunction = 'vctf',
    kAudioDevicePropertyPlayThruVolumeDecibelsToScalarTransferFunction = 'mvtf',
    kAudioDevicePropertyDriverShouldOwniSub = 'isub',
    kAudioDevicePropertySubVolumeDecibelsToScalarTransferFunction = 'svtf'
};

/* Device properties under their first names: C strings where AudioHardwareBase.h has CFStrings, buffer sizes in
   bytes, and the formats of a device's streams. */
CF_ENUM(AudioObjectPropertySelector) {
    /* Each plain selector returns a C string. Each CFString selector is defined as the matching
       selector of AudioHardwareBase.h, so both API sets reach the same property by the same value. */
    kAudioDevicePropertyDeviceName = 'name',
    kAudioDevicePropertyDeviceNameCFString = kAudioObjectPropertyName,
    kAudioDevicePropertyDeviceManufacturer = 'makr',
    kAudioDevicePropertyDeviceManufacturerCFString = kAudioObjectPropertyManufacturer,
    kAudioDevicePropertyRegisterBufferList = 'rbuf',
    kAudioDevicePropertyBufferSize = 'bsiz',
    kAudioDevicePropertyBufferSizeRange = 'bsz#',
    kAudioDevicePropertyChannelName = 'chnm',
    kAudioDevicePropertyChannelNameCFString = kAudioObjectPropertyElementName,
    kAudioDevicePropertyChannelCategoryName = 'ccnm',
    kAudioDevicePropertyChannelCategoryNameCFString = kAudioObjectPropertyElementCategoryName,
    kAudioDevicePropertyChannelNumberName = 'cnnm',
    kAudioDevicePropertyChannelNumberNameCFString = kAudioObjectPropertyElementNumberName,
    kAudioDevicePropertySupportsMixing = 'mix?',
    kAudioDevicePropertyStreamFormat = 'sfmt',
    kAudioDevicePropertyStreamFormats = 'sfm#',
    kAudioDevicePropertyStreamFormatSupported = 'sfm?',
    kAudioDevicePropertyStreamFormatMatch = 'sfmm',
    kAudioDevicePropertyDataSourceNameForID = 'sscn',
    kAudioDevicePropertyClockSourceNameForID = 'cscn',
    kAudioDevicePropertyPlayThruDestinationNameForID = 'mddn',
    kAudioDevicePropertyChannelNominalLineLevelNameForID = 'cnlv',
    kAudioDevicePropertyHighPassFilterSettingNameForID = 'chip'
};

CF_ENUM(AudioObjectPropertySelector) {
    /* OwningDevice is the generic owner selector itself. The other three selectors cover the
       stream's physical formats: the list of them, whether one is supported, and the closest
       match. */
    kAudioStreamPropertyOwningDevice = kAudioObjectPropertyOwner,
    kAudioStreamPropertyPhysicalFormats = 'pft#',
    kAudioStreamPropertyPhysicalFormatSupported = 'pft?',
    kAudioStreamPropertyPhysicalFormatMatch = 'pftm'
};

/* These take a CFRunLoopSourceRef and are marked deprecated from macOS 10.3 to 10.7. */
extern OSStatus AudioHardwareAddRunLoopSource(CFRunLoopSourceRef inRunLoopSource)
    API_DEPRECATED("no longer supported", macos(10.3, 10.7));
extern OSStatus AudioHardwareRemoveRunLoopSource(CFRunLoopSourceRef inRunLoopSource)
    API_DEPRECATED("no longer supported", macos(10.3, 10.7));

/* outSize and outWritable are both nullable, so a caller can ask for just the size or just the
   writability. The size obtained here is what a buffer for AudioHardwareGetProperty must hold. */
extern OSStatus AudioHardwareGetPropertyInfo(AudioHardwarePropertyID inPropertyID, UInt32 *__nullable outSize,
                                             Boolean *__nullable outWritable)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
/* ioPropertyDataSize goes in as the byte capacity of outPropertyData and comes back as the number
   of bytes written. */
extern OSStatus AudioHardwareGetProperty(AudioHardwarePropertyID inPropertyID, UInt32 *ioPropertyDataSize,
                                         void *outPropertyData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
extern OSStatus AudioHardwareSetProperty(AudioHardwarePropertyID inPropertyID, UInt32 inPropertyDataSize,
                                         const void *inPropertyData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
/* inClientData is passed back to inProc on each notification for this property. */
extern OSStatus AudioHardwareAddPropertyListener(AudioHardwarePropertyID inPropertyID,
                                                 AudioHardwarePropertyListenerProc inProc,
                                                 void *__nullable inClientData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
/* The registration is identified by property ID and proc alone, with no client data. The same proc
   registered twice for one ID cannot be told apart here. */
extern OSStatus AudioHardwareRemovePropertyListener(AudioHardwarePropertyID inPropertyID,
                                                    AudioHardwarePropertyListenerProc inProc)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));

/* This pair adds and removes an AudioDeviceIOProc on a device, with client data for the proc. It
   is marked deprecated from macOS 10.0 to 10.5. */
extern OSStatus AudioDeviceAddIOProc(AudioObjectID inDevice, AudioDeviceIOProc inProc, void *__nullable inClientData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.5));
extern OSStatus AudioDeviceRemoveIOProc(AudioObjectID inDevice, AudioDeviceIOProc inProc)
    API_DEPRECATED("no longer supported", macos(10.0, 10.5));
/* inStartTime gives where in the device's input the read starts, and outData receives the samples. */
extern OSStatus AudioDeviceRead(AudioObjectID inDevice, const AudioTimeStamp *inStartTime, AudioBufferList *outData)
    API_DEPRECATED("no longer supported", macos(10.1, 10.5));
/* The device calls address a property by channel and isInput rather than by element and scope.
   Otherwise they follow the same size-then-get pattern as the hardware calls. */
extern OSStatus AudioDeviceGetPropertyInfo(AudioObjectID inDevice, UInt32 inChannel, Boolean isInput,
                                           AudioDevicePropertyID inPropertyID, UInt32 *__nullable outSize,
                                           Boolean *__nullable outWritable)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
extern OSStatus AudioDeviceGetProperty(AudioObjectID inDevice, UInt32 inChannel, Boolean isInput,
                                       AudioDevicePropertyID inPropertyID, UInt32 *ioPropertyDataSize,
                                       void *outPropertyData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
/* inWhen may be NULL. The setter also takes the channel and input side that AudioDeviceGetProperty
   uses, so both name the same property. */
extern OSStatus AudioDeviceSetProperty(AudioObjectID inDevice, const AudioTimeStamp *__nullable inWhen,
                                       UInt32 inChannel, Boolean isInput, AudioDevicePropertyID inPropertyID,
                                       UInt32 inPropertyDataSize, const void *inPropertyData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
extern OSStatus AudioDeviceAddPropertyListener(AudioObjectID inDevice, UInt32 inChannel, Boolean isInput,
                                               AudioDevicePropertyID inPropertyID,
                                               AudioDevicePropertyListenerProc inProc, void *__nullable inClientData)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));
/* As with the hardware listener, removal matches on the device, channel, side, property ID and
   proc, with no client data. */
extern OSStatus AudioDeviceRemovePropertyListener(AudioObjectID inDevice, UInt32 inChannel, Boolean isInput,
                                                  AudioDevicePropertyID inPropertyID,
                                                  AudioDevicePropertyListenerProc inProc)
    API_DEPRECATED("no longer supported", macos(10.0, 10.6));

/* The stream calls drop isInput because a stream's direction is fixed. Their channel and property
   ID parameters match the device calls. */
extern OSStatus AudioStreamGetPropertyInfo(AudioObjectID inStream, UInt32 inChannel,
                                           AudioDevicePropertyID inPropertyID, UInt32 *__nullable outSize,
                                           Boolean *__nullable outWritable)
    API_DEPRECATED("no longer supported", macos(10.1, 10.6));
extern OSStatus AudioStreamGetProperty(AudioObjectID inStream, UInt32 inChannel, AudioDevicePropertyID inPropertyID,
                                       UInt32 *ioPropertyDataSize, void *outPropertyData)
    API_DEPRECATED("no longer supported", macos(10.1, 10.6));
/* Like AudioDeviceSetProperty, this takes an optional inWhen and sets a byte block of
   inPropertyDataSize bytes. */
extern OSStatus AudioStreamSetProperty(AudioObjectID inStream, const AudioTimeStamp *__nullable inWhen,
                                       UInt32 inChannel, AudioDevicePropertyID inPropertyID,
                                       UInt32 inPropertyDataSize, const void *inPropertyData)
    API_DEPRECATED("no longer supported", macos(10.1, 10.6));
extern OSStatus AudioStreamAddPropertyListener(AudioObjectID inStream, UInt32 inChannel,
                                               AudioDevicePropertyID inPropertyID,
                                               AudioStreamPropertyListenerProc inProc, void *__nullable inClientData)
    API_DEPRECATED("no longer supported", macos(10.1, 10.6));
/* Removal is keyed on the stream, channel, property ID and proc. */
extern OSStatus AudioStreamRemovePropertyListener(AudioObjectID inStream, UInt32 inChannel,
                                                  AudioDevicePropertyID inPropertyID,
                                                  AudioStreamPropertyListenerProc inProc)
    API_DEPRECATED("no longer supported", macos(10.1, 10.6));

/* Ends the nonnull region of this header. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* CoreAudio_AudioHardwareDeprecated_h */
