/* VTDecompressionProperties.h: what a decoder is asked for when a decompression session is made (hardware or not),
 * and the properties of a decompression session. */
#ifndef VTDECOMPRESSIONPROPERTIES_H
#define VTDECOMPRESSIONPROPERTIES_H

#include <VideoToolbox/VTBase.h>

/* VT_DECOMPRESSION_KEY(name, macos, ios, tvos) declares one exported key with its own availability
   per platform, so the first line becomes VT_EXPORT const CFStringRef
   kVTVideoDecoderSpecification_EnableHardwareAcceleratedVideoDecoder API_AVAILABLE(macos(10.9),
   ios(17.0), tvos(17.0)). The two specification keys go in the videoDecoderSpecification given to
   VTDecompressionSessionCreate; the rest are session properties read or set through the VTSession
   calls, some read-only, such as the counts and timestamps of frames being decoded. */
CF_ASSUME_NONNULL_BEGIN

#define VT_DECOMPRESSION_KEY(name, macosVersion, iosVersion, tvosVersion)                                             \
    VT_EXPORT const CFStringRef name API_AVAILABLE(macos(macosVersion), ios(iosVersion), tvos(tvosVersion));

VT_DECOMPRESSION_KEY(kVTVideoDecoderSpecification_EnableHardwareAcceleratedVideoDecoder, 10.9, 17.0, 17.0)
VT_DECOMPRESSION_KEY(kVTVideoDecoderSpecification_RequireHardwareAcceleratedVideoDecoder, 10.9, 17.0, 17.0)

VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_PixelBufferPool, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_PixelBufferPoolIsShared, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_OutputPoolRequestedMinimumBufferCount, 10.9, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_NumberOfFramesBeingDecoded, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_MinOutputPresentationTimeStampOfFramesBeingDecoded, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_MaxOutputPresentationTimeStampOfFramesBeingDecoded, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_ContentHasInterframeDependencies, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_ThreadCount, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_FieldMode, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_DeinterlaceMode, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_ReducedResolutionDecode, 10.8, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_RealTime, 10.10, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_MaximizePowerEfficiency, 10.14, 12.0, 12.0)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_UsingHardwareAcceleratedVideoDecoder, 10.9, 8.0, 10.2)
VT_DECOMPRESSION_KEY(kVTDecompressionPropertyKey_PropagatePerFrameHDRDisplayMetadata, 11.0, 14.0, 14.0)

#undef VT_DECOMPRESSION_KEY

CF_ASSUME_NONNULL_END

#endif /* VTDECOMPRESSIONPROPERTIES_H */
