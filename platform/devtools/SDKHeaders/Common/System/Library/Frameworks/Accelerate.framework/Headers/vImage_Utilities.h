/* vImage_Utilities.h: buffers made and read from Core Graphics images, and converters between image formats. */
#ifndef VIMAGE_UTILITIES_H
#define VIMAGE_UTILITIES_H

#include <Accelerate/vImage_Types.h>
#include <CoreGraphics/CoreGraphics.h>

/* For four 8-bit channels, bitsPerComponent is 8 and bitsPerPixel 32; version is 0 and a null
   decode means the default mapping. */
typedef struct vImage_CGImageFormat {
    uint32_t bitsPerComponent;
    uint32_t bitsPerPixel;
    CGColorSpaceRef _Nullable colorSpace;
    CGBitmapInfo bitmapInfo;
    uint32_t version;
    const CGFloat *_Nullable decode;
    CGColorRenderingIntent renderingIntent;
} vImage_CGImageFormat;

/* Called with the userData given at creation when the CGImage no longer needs buf_data, so that
   memory can be freed then. */
typedef void (*VIMAGE_CGImageReleaseCallback)(void *_Nullable userData, void *_Nullable buf_data);

/* Fills height, width and rowBytes and allocates data, which the caller frees with free(); with
   kvImageNoAllocate it only fills the fields. rowBytes may be padded above width·pixelBits/8. */
VIMAGE_PF vImage_Error vImageBuffer_Init(vImage_Buffer *_Nonnull buf, vImagePixelCount height, vImagePixelCount width,
                                         uint32_t pixelBits, vImage_Flags flags)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0)) VIMAGE_NONNULL(1);
/* Allocates buf->data, which the caller frees, and fills it with the image in format. */
VIMAGE_PF vImage_Error vImageBuffer_InitWithCGImage(vImage_Buffer *_Nonnull buf,
                                                    vImage_CGImageFormat *_Nonnull format,
                                                    const CGFloat *_Nullable backgroundColor,
                                                    CGImageRef _Nonnull image, vImage_Flags flags)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0)) VIMAGE_NONNULL(1, 2, 4);
/* Returns null on failure with the reason in *error; callback and userData let the image release
   buffer memory it keeps. */
VIMAGE_PF CGImageRef _Nullable vImageCreateCGImageFromBuffer(const vImage_Buffer *_Nonnull buf,
                                                             const vImage_CGImageFormat *_Nonnull format,
                                                             VIMAGE_CGImageReleaseCallback _Nullable callback,
                                                             void *_Nullable userData, vImage_Flags flags,
                                                             vImage_Error *_Nullable error)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0)) VIMAGE_NONNULL(1, 2);
/* Copies height rows of width·pixelSize bytes, honoring each buffer's rowBytes, so differently
   padded buffers can be copied. */
VIMAGE_PF vImage_Error vImageCopyBuffer(const vImage_Buffer *_Nonnull src, const vImage_Buffer *_Nonnull dest,
                                        size_t pixelSize, vImage_Flags flags)
    API_AVAILABLE(macos(10.10), ios(8.0), watchos(1.0), tvos(8.0)) VIMAGE_NONNULL(1, 2);
/* Returns null with *error set when the formats can't be converted; the converter is reused across
   calls until vImageConverter_Release. */
VIMAGE_PF vImageConverterRef _Nullable vImageConverter_CreateWithCGImageFormat(
    const vImage_CGImageFormat *_Nonnull srcFormat, const vImage_CGImageFormat *_Nonnull destFormat,
    const CGFloat *_Nullable backgroundColor, vImage_Flags flags, vImage_Error *_Nullable error)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0)) VIMAGE_NONNULL(1, 2);
VIMAGE_PF void vImageConverter_Release(vImageConverterRef _Nullable converter)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0));
/* srcs and dests are arrays of buffers, one per plane of the formats; a null tempBuffer makes the
   call allocate its own scratch. */
VIMAGE_PF vImage_Error vImageConvert_AnyToAny(const vImageConverterRef _Nonnull converter,
                                              const vImage_Buffer *_Nonnull srcs, const vImage_Buffer *_Nonnull dests,
                                              void *_Nullable tempBuffer, vImage_Flags flags)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(1.0), tvos(7.0)) VIMAGE_NONNULL(1, 2, 3);

#endif /* VIMAGE_UTILITIES_H */
