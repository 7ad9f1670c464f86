/* Conversion.h: conversions of vImage buffers between pixel formats, premultiplication of alpha, channels copied
   from one buffer into another and buffers filled with one colour. */
#ifndef VIMAGE_CONVERSION_H
#define VIMAGE_CONVERSION_H

#include <Accelerate/vImage_Types.h>

/* Stamps out one declaration per name with the shared src, dest and flags signature. It is
   undefined right after the list so that the macro name does not leak out. */
#define __VIMAGE_CONVERT(name)                                                                                       \
    VIMAGE_PF vImage_Error name(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,               \
                                vImage_Flags flags) API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0))    \
        VIMAGE_NONNULL(1, 2);

/* These functions drop the alpha channel, so dest keeps the width but needs fewer bytes per row.
   For example, 100 pixels take 400 bytes as ARGB8888 but 300 as RGB888. */
__VIMAGE_CONVERT(vImageConvert_ARGB8888toRGB888)
__VIMAGE_CONVERT(vImageConvert_RGBA8888toRGB888)
__VIMAGE_CONVERT(vImageConvert_BGRA8888toRGB888)
__VIMAGE_CONVERT(vImageConvert_ARGB16UtoRGB16U)
__VIMAGE_CONVERT(vImageConvert_RGBA16UtoRGB16U)
__VIMAGE_CONVERT(vImageConvert_ARGBFFFFtoRGBFFF)
__VIMAGE_CONVERT(vImageConvert_RGBAFFFFtoRGBFFF)
__VIMAGE_CONVERT(vImageConvert_Planar8toPlanarF)
__VIMAGE_CONVERT(vImagePremultiplyData_ARGB8888)
__VIMAGE_CONVERT(vImagePremultiplyData_RGBA8888)
__VIMAGE_CONVERT(vImageUnpremultiplyData_ARGB8888)
__VIMAGE_CONVERT(vImageUnpremultiplyData_RGBA8888)
__VIMAGE_CONVERT(vImageUnpremultiplyData_BGRA8888)

#undef __VIMAGE_CONVERT

VIMAGE_PF vImage_Error vImagePermuteChannels_ARGB8888(const vImage_Buffer *_Nonnull src,
                                                      const vImage_Buffer *_Nonnull dest, const uint8_t permuteMap[_Nonnull 4],
                                                      vImage_Flags flags)
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* copyMask picks which channels receive scalar, and the other channels are copied from src. scalar
   is argument 1, hence VIMAGE_NONNULL(2, 3). */
VIMAGE_PF vImage_Error vImageOverwriteChannelsWithScalar_ARGB8888(Pixel_8 scalar, const vImage_Buffer *_Nonnull src,
                                                                  const vImage_Buffer *_Nonnull dest,
                                                                  uint8_t copyMask, vImage_Flags flags)
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(2, 3);

/* newSrc is a single plane, written into every channel set in copyMask. Channels not in the mask
   come from origSrc. */
VIMAGE_PF vImage_Error vImageOverwriteChannels_ARGB8888(const vImage_Buffer *_Nonnull newSrc,
                                                       const vImage_Buffer *_Nonnull origSrc,
                                                       const vImage_Buffer *_Nonnull dest, uint8_t copyMask,
                                                       vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 3);
/* Works like OverwriteChannels, except that newSrc is a full four-channel buffer. Each masked
   channel comes from the matching channel of newSrc. */
VIMAGE_PF vImage_Error vImageSelectChannels_ARGB8888(const vImage_Buffer *_Nonnull newSrc,
                                                    const vImage_Buffer *_Nonnull origSrc,
                                                    const vImage_Buffer *_Nonnull dest, uint8_t copyMask,
                                                    vImage_Flags flags)
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 3);
/* color holds four channel values in the buffer's own channel order, and every pixel of dest
   receives it. */
VIMAGE_PF vImage_Error vImageBufferFill_ARGB8888(const vImage_Buffer *_Nonnull dest, const Pixel_8888 _Nonnull color,
                                                vImage_Flags flags)
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);

#endif /* VIMAGE_CONVERSION_H */
