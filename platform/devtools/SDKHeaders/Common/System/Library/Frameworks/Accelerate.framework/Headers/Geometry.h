/* Geometry.h: scaling, rotation, reflection and affine warps (by float, double and Core Graphics transforms) of
   vImage buffers. */
#ifndef VIMAGE_GEOMETRY_H
#define VIMAGE_GEOMETRY_H

#include <Accelerate/vImage_Types.h>

/* tempBuffer may be NULL, and then the call allocates its own scratch space. A first call with
   kvImageGetTempBufferSize in flags returns the size needed, so a reused buffer avoids that
   allocation. */
#define __VIMAGE_SCALE(name)                                                                                         \
    VIMAGE_PF vImage_Error name(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,               \
                                void *_Nullable tempBuffer, vImage_Flags flags)                                      \
        API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);

/* Scaling stretches src over dest's full width and height independently, so the aspect ratio
   follows dest. For example, 200×100 into 100×100 halves only the width. */
__VIMAGE_SCALE(vImageScale_Planar8)
__VIMAGE_SCALE(vImageScale_Planar16U)
__VIMAGE_SCALE(vImageScale_PlanarF)
__VIMAGE_SCALE(vImageScale_ARGB8888)
__VIMAGE_SCALE(vImageScale_ARGB16U)
__VIMAGE_SCALE(vImageScale_ARGB16S)
__VIMAGE_SCALE(vImageScale_ARGBFFFF)
__VIMAGE_SCALE(vImageScale_CbCr8)

#undef __VIMAGE_SCALE

enum {
    /* Each value counts quarter turns counterclockwise. So a clockwise turn of d degrees shares
       the value of a counterclockwise turn of 360 − d: 90 clockwise and 270 counterclockwise are
       both 3. */
    kRotate0DegreesClockwise = 0,
    kRotate90DegreesClockwise = 3,
    kRotate180DegreesClockwise = 2,
    kRotate270DegreesClockwise = 1,
    kRotate0DegreesCounterClockwise = 0,
    kRotate90DegreesCounterClockwise = 1,
    kRotate180DegreesCounterClockwise = 2,
    kRotate270DegreesCounterClockwise = 3
};

/* rotationConstant takes a value from the enum above. For 90 and 270 degrees, width and height
   trade places, and backColor fills any part of dest the rotated image leaves uncovered. */
VIMAGE_PF vImage_Error vImageRotate90_ARGB8888(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,
                                               uint8_t rotationConstant, const Pixel_8888 _Nonnull backColor,
                                               vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* Rotates by any angle in radians while dest keeps its own size. Corners the rotated image does
   not cover take backColor, and content that falls outside dest is cut off. */
VIMAGE_PF vImage_Error vImageRotate_ARGB8888(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,
                                             void *_Nullable tempBuffer, float angleInRadians,
                                             const Pixel_8888 _Nonnull backColor, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* Mirrors left to right. Reflection keeps the dimensions, so dest must match src's size. */
VIMAGE_PF vImage_Error vImageHorizontalReflect_ARGB8888(const vImage_Buffer *_Nonnull src,
                                                        const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* Mirrors top to bottom, also keeping src's dimensions. */
VIMAGE_PF vImage_Error vImageVerticalReflect_ARGB8888(const vImage_Buffer *_Nonnull src,
                                                      const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* Destination pixels whose mapped position falls outside src take backColor. tempBuffer, argument
   3, is the only pointer left out of VIMAGE_NONNULL. */
VIMAGE_PF vImage_Error vImageAffineWarp_ARGB8888(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,
                                                 void *_Nullable tempBuffer,
                                                 const vImage_AffineTransform *_Nonnull transform,
                                                 const Pixel_8888 _Nonnull backColor, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 4);

/* Varies the transform type (float, double or the Core Graphics form) and the background type.
   Planar formats take a scalar pixel, and interleaved formats take a four-channel array. */
#define __VIMAGE_AFFINE(name, transformType, backType)                                                                \
    VIMAGE_PF vImage_Error name(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,               \
                                void *_Nullable tempBuffer, const transformType *_Nonnull transform,                 \
                                backType backColor, vImage_Flags flags)                                              \
        API_AVAILABLE(macos(10.4), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2, 4);

/* The D variants take a double-precision transform, and the CG variants take a
   vImage_CGAffineTransform. */
__VIMAGE_AFFINE(vImageAffineWarp_Planar8, vImage_AffineTransform, Pixel_8)
__VIMAGE_AFFINE(vImageAffineWarp_PlanarF, vImage_AffineTransform, Pixel_F)
__VIMAGE_AFFINE(vImageAffineWarp_ARGBFFFF, vImage_AffineTransform, const Pixel_FFFF _Nonnull)
__VIMAGE_AFFINE(vImageAffineWarpD_Planar8, vImage_AffineTransform_Double, Pixel_8)
__VIMAGE_AFFINE(vImageAffineWarpD_PlanarF, vImage_AffineTransform_Double, Pixel_F)
__VIMAGE_AFFINE(vImageAffineWarpD_ARGB8888, vImage_AffineTransform_Double, const Pixel_8888 _Nonnull)
__VIMAGE_AFFINE(vImageAffineWarpD_ARGBFFFF, vImage_AffineTransform_Double, const Pixel_FFFF _Nonnull)
__VIMAGE_AFFINE(vImageAffineWarpCG_Planar8, vImage_CGAffineTransform, Pixel_8)
__VIMAGE_AFFINE(vImageAffineWarpCG_PlanarF, vImage_CGAffineTransform, Pixel_F)
__VIMAGE_AFFINE(vImageAffineWarpCG_ARGB8888, vImage_CGAffineTransform, const Pixel_8888 _Nonnull)
__VIMAGE_AFFINE(vImageAffineWarpCG_ARGBFFFF, vImage_CGAffineTransform, const Pixel_FFFF _Nonnull)

#undef __VIMAGE_AFFINE

VIMAGE_PF vImage_Error vImageRotate90_Planar8(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,
                                              uint8_t rotationConstant, Pixel_8 backColor, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
/* Planar8 counterparts of the ARGB8888 reflections above. */
VIMAGE_PF vImage_Error vImageHorizontalReflect_Planar8(const vImage_Buffer *_Nonnull src,
                                                       const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);
VIMAGE_PF vImage_Error vImageVerticalReflect_Planar8(const vImage_Buffer *_Nonnull src,
                                                     const vImage_Buffer *_Nonnull dest, vImage_Flags flags)
    API_AVAILABLE(macos(10.3), ios(5.0), watchos(1.0), tvos(5.0)) VIMAGE_NONNULL(1, 2);

#endif /* VIMAGE_GEOMETRY_H */
