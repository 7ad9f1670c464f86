/* VTUtilities.h: a pixel buffer turned into a Core Graphics image. */
#ifndef VTUTILITIES_H
#define VTUTILITIES_H

#include <CoreGraphics/CoreGraphics.h>
#include <CoreVideo/CoreVideo.h>
#include <VideoToolbox/VTBase.h>

CF_ASSUME_NONNULL_BEGIN

VT_EXPORT OSStatus VTCreateCGImageFromCVPixelBuffer(CVPixelBufferRef pixelBuffer, CFDictionaryRef _Nullable options,
                                                    CF_RETURNS_RETAINED CGImageRef _Nullable *_Nonnull imageOut)
    API_AVAILABLE(macos(10.11), ios(9.0), tvos(10.2));

CF_ASSUME_NONNULL_END

#endif /* VTUTILITIES_H */
