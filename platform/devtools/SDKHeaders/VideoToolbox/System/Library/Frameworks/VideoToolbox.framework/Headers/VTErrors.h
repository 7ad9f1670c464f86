/* VTErrors.h: the errors of Video Toolbox, and the flags that decoding and encoding take and report. */
#ifndef VTERRORS_H
#define VTERRORS_H

#include <VideoToolbox/VTBase.h>

/* OSStatus codes returned by Video Toolbox calls or passed to output callbacks: -12900 to -12919,
   -12210 to -12219, and -17690; 0 means success. */
enum {
    kVTPropertyNotSupportedErr = -12900,
    kVTPropertyReadOnlyErr = -12901,
    kVTParameterErr = -12902,
    kVTInvalidSessionErr = -12903,
    kVTAllocationFailedErr = -12904,
    kVTPixelTransferNotSupportedErr = -12905,
    kVTCouldNotFindVideoDecoderErr = -12906,
    kVTCouldNotCreateInstanceErr = -12907,
    kVTCouldNotFindVideoEncoderErr = -12908,
    kVTVideoDecoderBadDataErr = -12909,
    kVTVideoDecoderUnsupportedDataFormatErr = -12910,
    kVTVideoDecoderMalfunctionErr = -12911,
    kVTVideoEncoderMalfunctionErr = -12912,
    kVTVideoDecoderNotAvailableNowErr = -12913,
    kVTImageRotationNotSupportedErr = -12914,
    kVTVideoEncoderNotAvailableNowErr = -12915,
    kVTFormatDescriptionChangeNotSupportedErr = -12916,
    kVTInsufficientSourceColorDataErr = -12917,
    kVTCouldNotCreateColorCorrectionDataErr = -12918,
    kVTColorSyncTransformConvertFailedErr = -12919,
    kVTVideoDecoderAuthorizationErr = -12210,
    kVTVideoEncoderAuthorizationErr = -12211,
    kVTColorCorrectionPixelTransferFailedErr = -12212,
    kVTMultiPassStorageIdentifierMismatchErr = -12213,
    kVTMultiPassStorageInvalidErr = -12214,
    kVTFrameSiloInvalidTimeStampErr = -12215,
    kVTFrameSiloInvalidTimeRangeErr = -12216,
    kVTCouldNotFindTemporalFilterErr = -12217,
    kVTPixelTransferNotPermittedErr = -12218,
    kVTColorCorrectionImageRotationFailedErr = -12219,
    kVTVideoDecoderRemovedErr = -17690
};

/* Bits passed to decoding, combined with |: asynchronous decompression plus 1x real-time playback
   is 1 | 4 = 5; DoNotOutputFrame still decodes the frame for later frames to reference but
   delivers no image. */
typedef CF_OPTIONS(uint32_t, VTDecodeFrameFlags) {
    kVTDecodeFrame_EnableAsynchronousDecompression = 1 << 0,
    kVTDecodeFrame_DoNotOutputFrame = 1 << 1,
    kVTDecodeFrame_1xRealTimePlayback = 1 << 2,
    kVTDecodeFrame_EnableTemporalProcessing = 1 << 3
};

/* Reported in infoFlagsOut and in callbacks; test with &, since several bits can be set at once. */
typedef CF_OPTIONS(UInt32, VTDecodeInfoFlags) {
    kVTDecodeInfo_Asynchronous = 1UL << 0,
    kVTDecodeInfo_FrameDropped = 1UL << 1,
    kVTDecodeInfo_ImageBufferModifiable = 1UL << 2
};

/* FrameDropped comes with a NULL sample buffer in the callback. */
typedef CF_OPTIONS(UInt32, VTEncodeInfoFlags) {
    kVTEncodeInfo_Asynchronous = 1UL << 0,
    kVTEncodeInfo_FrameDropped = 1UL << 1
};

#endif /* VTERRORS_H */
