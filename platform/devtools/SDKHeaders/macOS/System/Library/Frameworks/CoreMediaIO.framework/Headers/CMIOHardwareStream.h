/* CMIOHardwareStream.h: the streams of Core Media IO devices and their properties. */
#ifndef CoreMediaIO_CMIOHardwareStream_h
#define CoreMediaIO_CMIOHardwareStream_h

#include <CoreMediaIO/CMIOHardwareDevice.h>

CF_ENUM(CMIOClassID) {
    /* A packed class value, distinct from kCMIODeviceClassID and kCMIOObjectClassID. */
    kCMIOStreamClassID = 'astr'
};

CF_ENUM(CMIOObjectID) {
    /* Equal to kCMIOObjectUnknown, which is 0. */
    kCMIOStreamUnknown = kCMIOObjectUnknown
};

/* Latency shares its value with the device latency selector. The singular and plural
   format-description selectors differ only in their last character, and so do the frame-rate
   selectors. */
CF_ENUM(CMIOObjectPropertySelector) {
    kCMIOStreamPropertyDirection = 'sdir',
    kCMIOStreamPropertyTerminalType = 'term',
    kCMIOStreamPropertyStartingChannel = 'schn',
    kCMIOStreamPropertyLatency = 'ltnc',
    kCMIOStreamPropertyFormatDescription = 'pft ',
    kCMIOStreamPropertyFormatDescriptions = 'pfta',
    kCMIOStreamPropertyStillImage = 'stmg',
    kCMIOStreamPropertyStillImageFormatDescriptions = 'stft',
    kCMIOStreamPropertyFrameRate = 'nfrt',
    kCMIOStreamPropertyMinimumFrameRate = 'mfrt',
    kCMIOStreamPropertyFrameRates = 'nfr#'
};

#endif /* CoreMediaIO_CMIOHardwareStream_h */
