/* Alpha.h: compositing of vImage buffers: one buffer blended over another by its alpha, with or without a constant
   alpha applied to the top one. */
#ifndef VIMAGE_ALPHA_H
#define VIMAGE_ALPHA_H

#include <Accelerate/vImage_Types.h>

/* Blends srcTop over srcBottom by srcTop's alpha, for data that is not premultiplied. All three
   buffers share one width and height. */
VIMAGE_PF vImage_Error vImageAlphaBlend_ARGB8888(const vImage_Buffer *_Nonnull srcTop,
                                                const vImage_Buffer *_Nonnull srcBottom,
                                                const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 3);
/* Expects the colour channels to be multiplied by alpha already, for example by
   vImagePremultiplyData_ARGB8888. The result is top + (1 − topAlpha) × bottom. */
VIMAGE_PF vImage_Error vImagePremultipliedAlphaBlend_ARGB8888(const vImage_Buffer *_Nonnull srcTop,
                                                             const vImage_Buffer *_Nonnull srcBottom,
                                                             const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 3);
/* constAlpha scales the top's contribution first: 255 gives the plain premultiplied blend, and 0
   leaves the bottom unchanged. Argument 2 is a scalar, so it is absent from VIMAGE_NONNULL. */
VIMAGE_PF vImage_Error vImagePremultipliedConstAlphaBlend_ARGB8888(const vImage_Buffer *_Nonnull srcTop,
                                                                  Pixel_8 constAlpha,
                                                                  const vImage_Buffer *_Nonnull srcBottom,
                                                                  const vImage_Buffer *_Nonnull dest,
                                                                  vImage_Flags flags)
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 3, 4);

#endif /* VIMAGE_ALPHA_H */
