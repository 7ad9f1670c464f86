/* VTCompressionProperties.h: what an encoder is asked for when a compression session is made, the properties of a
 * compression session (bit rate, key frames, frame reordering, profile and level, colour), their values, and the
 * options of one frame. */
#ifndef VTCOMPRESSIONPROPERTIES_H
#define VTCOMPRESSIONPROPERTIES_H

#include <VideoToolbox/VTBase.h>

CF_ASSUME_NONNULL_BEGIN

#define VT_COMPRESSION_KEY(name) VT_EXPORT const CFStringRef name API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));

VT_EXPORT const CFStringRef kVTVideoEncoderSpecification_EnableHardwareAcceleratedVideoEncoder
    API_AVAILABLE(macos(10.9), ios(17.4), tvos(17.4));
/* Keys of the encoderSpecification dictionary given to VTCompressionSessionCreate, each with a
   CFBoolean: Enable lets the session use a hardware encoder when one exists, Require makes
   creation fail when none is available. */
VT_EXPORT const CFStringRef kVTVideoEncoderSpecification_RequireHardwareAcceleratedVideoEncoder
    API_AVAILABLE(macos(10.9), ios(17.4), tvos(17.4));

/* VT_COMPRESSION_KEY(name) expands to VT_EXPORT const CFStringRef name with one shared
   availability, so each line declares one key. These are set and read through the VTSession
   property calls: AverageBitRate is in bits per second, DataRateLimits alternates byte counts and
   seconds, so [1000000, 1] caps one second at a megabyte, Quality runs 0.0 to 1.0, and a key frame
   comes when either MaxKeyFrameInterval frames or MaxKeyFrameIntervalDuration seconds is reached. */
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_NumberOfPendingFrames)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_PixelBufferPoolIsShared)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_VideoEncoderPixelBufferAttributes)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_MaxKeyFrameInterval)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_MaxKeyFrameIntervalDuration)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_AllowTemporalCompression)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_AllowFrameReordering)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_AverageBitRate)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_DataRateLimits)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_Quality)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_MoreFramesBeforeStart)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_MoreFramesAfterEnd)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_ProfileLevel)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_H264EntropyMode)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_Depth)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_ExpectedFrameRate)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_ExpectedDuration)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_CleanAperture)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_PixelAspectRatio)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_FieldCount)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_FieldDetail)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_ColorPrimaries)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_TransferFunction)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_YCbCrMatrix)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_ICCProfile)
VT_COMPRESSION_KEY(kVTCompressionPropertyKey_PixelTransferProperties)
VT_EXPORT const CFStringRef kVTCompressionPropertyKey_RealTime API_AVAILABLE(macos(10.9), ios(8.0), tvos(10.2));
/* Read-only: reports whether a hardware encoder is actually in use, which the Enable key only
   allows. */
VT_EXPORT const CFStringRef kVTCompressionPropertyKey_UsingHardwareAcceleratedVideoEncoder API_AVAILABLE(macos(10.9),
                                                                                                         ios(8.0),
                                                                                                         tvos(10.2));
/* Asks the encoder to favour power use over speed, for work that need not run in real time. */
VT_EXPORT const CFStringRef kVTCompressionPropertyKey_MaximizePowerEfficiency API_AVAILABLE(macos(10.14), ios(12.0),
                                                                                            tvos(12.0));

/* Profiles and levels of H.264 and HEVC, chosen automatically or fixed. */
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Baseline_AutoLevel)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Baseline_3_1)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Baseline_4_1)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Main_AutoLevel)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Main_3_1)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_Main_4_1)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_High_AutoLevel)
VT_COMPRESSION_KEY(kVTProfileLevel_H264_High_4_1)
VT_EXPORT const CFStringRef kVTProfileLevel_HEVC_Main_AutoLevel API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
/* Values for ProfileLevel; Main10 is the HEVC profile for 10-bit samples. */
VT_EXPORT const CFStringRef kVTProfileLevel_HEVC_Main10_AutoLevel API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));

/* Values for H264EntropyMode; CABAC is not part of the H.264 Baseline profile. ForceKeyFrame goes
   in one encode call's frameProperties, set to kCFBooleanTrue. */
VT_COMPRESSION_KEY(kVTH264EntropyMode_CAVLC)
VT_COMPRESSION_KEY(kVTH264EntropyMode_CABAC)

VT_COMPRESSION_KEY(kVTEncodeFrameOptionKey_ForceKeyFrame)

#undef VT_COMPRESSION_KEY

CF_ASSUME_NONNULL_END

#endif /* VTCOMPRESSIONPROPERTIES_H */
