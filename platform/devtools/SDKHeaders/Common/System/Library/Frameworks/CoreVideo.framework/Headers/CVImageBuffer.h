/* CVImageBuffer.h: image buffers: their sizes, colour space and the attachment keys that describe the image. */
#ifndef __COREVIDEO_CVIMAGEBUFFER_H__
#define __COREVIDEO_CVIMAGEBUFFER_H__

#include <CoreVideo/CVBuffer.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreGraphics/CGColorSpace.h>

CF_ASSUME_NONNULL_BEGIN

CV_EXPORT const CFStringRef kCVImageBufferCGColorSpaceKey API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CV_EXPORT const CFStringRef kCVImageBufferCleanApertureKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferPixelAspectRatioKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferDisplayDimensionsKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferDisplayWidthKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferDisplayHeightKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferGammaLevelKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferICCProfileKey API_AVAILABLE(macos(10.6), ios(4.0));
/* Key and value constants work in pairs: the ITU_R strings that follow are values stored under
   kCVImageBufferYCbCrMatrixKey, not keys themselves. */
CV_EXPORT const CFStringRef kCVImageBufferYCbCrMatrixKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferYCbCrMatrix_ITU_R_709_2 API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferYCbCrMatrix_ITU_R_601_4 API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferYCbCrMatrix_ITU_R_2020 API_AVAILABLE(macos(10.11), ios(9.0));
/* Same key-plus-values layout as the matrix constants, here for colour primaries. Each value
   carries its own availability, so an older system may lack a newer value even though it has the
   key. */
CV_EXPORT const CFStringRef kCVImageBufferColorPrimariesKey API_AVAILABLE(macos(10.5), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferColorPrimaries_ITU_R_709_2 API_AVAILABLE(macos(10.5), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferColorPrimaries_P3_D65 API_AVAILABLE(macos(10.12), ios(10.0));
CV_EXPORT const CFStringRef kCVImageBufferColorPrimaries_ITU_R_2020 API_AVAILABLE(macos(10.11), ios(9.0));
/* The transfer function follows the same layout, and the sRGB value has the latest availability in
   the group. */
CV_EXPORT const CFStringRef kCVImageBufferTransferFunctionKey API_AVAILABLE(macos(10.5), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferTransferFunction_ITU_R_709_2 API_AVAILABLE(macos(10.5), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferTransferFunction_sRGB API_AVAILABLE(macos(10.13), ios(11.0));
CV_EXPORT const CFStringRef kCVImageBufferChromaLocationTopFieldKey API_AVAILABLE(macos(10.5), ios(4.0));
CV_EXPORT const CFStringRef kCVImageBufferFieldCountKey API_AVAILABLE(macos(10.4), ios(4.0));

/* The encoded size is the buffer's full pixel size. The display size and clean rect are derived
   from the aperture and aspect attachments, so they can differ from it. */
CV_EXPORT CGSize CVImageBufferGetEncodedSize(CVImageBufferRef imageBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT CGSize CVImageBufferGetDisplaySize(CVImageBufferRef imageBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT CGRect CVImageBufferGetCleanRect(CVImageBufferRef imageBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT Boolean CVImageBufferIsFlipped(CVImageBufferRef imageBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
/* Returns the colour space without a retain; it is available on macOS only. */
CV_EXPORT CGColorSpaceRef _Nullable CVImageBufferGetColorSpace(CVImageBufferRef imageBuffer)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Builds a colour space from an attachments dictionary, such as one returned by
   CVBufferCopyAttachments. The result is retained for the caller and may be NULL, so callers must
   check it. */
CV_EXPORT CGColorSpaceRef _Nullable CVImageBufferCreateColorSpaceFromAttachments(CFDictionaryRef attachments)
    CF_RETURNS_RETAINED API_AVAILABLE(macos(10.8), ios(10.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVIMAGEBUFFER_H__ */
