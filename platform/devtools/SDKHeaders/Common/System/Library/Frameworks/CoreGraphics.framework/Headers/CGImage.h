/* CGImage.h: bitmap images and image masks: how their pixels are laid out, how they are made and what they hold. */
#ifndef CGIMAGE_H_
#define CGIMAGE_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGColorSpace.h>
#include <CoreGraphics/CGDataProvider.h>
#include <CoreGraphics/CGGeometry.h>

/* Declares the reference-counted CGImageRef and the bit fields that describe an image's pixel
   layout. A CGBitmapInfo packs four fields: alpha kind in bits 0–4, the float flag in bits 8–11,
   byte order in bits 12–14 and pixel format in bits 16–19. Fields combine by bitwise OR and are
   read back by masking, and CGBitmapInfoMake does the OR. Images are built from a data provider
   plus that layout, from encoded JPEG or PNG data, or from other images by cropping, masking or
   changing colour space; the Get calls read the stored properties. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGImage *CGImageRef;

/* Premultiplied means colour components are already multiplied by alpha. First and Last say
   whether alpha comes before or after the colour components. NoneSkip reserves an unused slot in
   that place, and Only means pixels carry alpha alone. Every value fits inside
   kCGBitmapAlphaInfoMask. */
typedef CF_ENUM(uint32_t, CGImageAlphaInfo) {
    kCGImageAlphaNone,
    kCGImageAlphaPremultipliedLast,
    kCGImageAlphaPremultipliedFirst,
    kCGImageAlphaLast,
    kCGImageAlphaFirst,
    kCGImageAlphaNoneSkipLast,
    kCGImageAlphaNoneSkipFirst,
    kCGImageAlphaOnly
};

/* Values sit in bits 12–14; example: 32Little is 2<<12, which is 0x2000. Default is 0, so an image
   with none of these bits set uses the default order. */
typedef CF_ENUM(uint32_t, CGImageByteOrderInfo) {
    kCGImageByteOrderMask = 0x7000,
    kCGImageByteOrderDefault = (0 << 12),
    kCGImageByteOrder16Little = (1 << 12),
    kCGImageByteOrder32Little = (2 << 12),
    kCGImageByteOrder16Big = (3 << 12),
    kCGImageByteOrder32Big = (4 << 12)
} API_AVAILABLE(macos(10.0), ios(2.0));

/* Values sit in bits 16–19. Packed is 0, so an image with none of these bits set is read as
   packed. */
typedef CF_ENUM(uint32_t, CGImagePixelFormatInfo) {
    kCGImagePixelFormatMask = 0xF0000,
    kCGImagePixelFormatPacked = (0 << 16),
    kCGImagePixelFormatRGB555 = (1 << 16),
    kCGImagePixelFormatRGB565 = (2 << 16),
    kCGImagePixelFormatRGB101010 = (3 << 16),
    kCGImagePixelFormatRGBCIF10 = (4 << 16)
} API_AVAILABLE(macos(10.14), ios(12.0));

/* kCGBitmapFloatComponents uses the same bit 8 as kCGImageComponentFloat. To read a field, AND
   with its mask: bitmapInfo & kCGBitmapAlphaInfoMask gives the CGImageAlphaInfo. */
typedef CF_OPTIONS(uint32_t, CGBitmapInfo) {
    kCGBitmapAlphaInfoMask = 0x1F,
    kCGBitmapFloatInfoMask = 0xF00,
    kCGBitmapFloatComponents = (1 << 8),
    kCGBitmapByteOrderMask = kCGImageByteOrderMask,
    kCGBitmapByteOrderDefault = kCGImageByteOrderDefault,
    kCGBitmapByteOrder16Little = kCGImageByteOrder16Little,
    kCGBitmapByteOrder32Little = kCGImageByteOrder32Little,
    kCGBitmapByteOrder16Big = kCGImageByteOrder16Big,
    kCGBitmapByteOrder32Big = kCGImageByteOrder32Big
} API_AVAILABLE(macos(10.0), ios(2.0));

#if defined(__BIG_ENDIAN__)
/* The Host aliases pick the byte order matching the build's CPU, so pixel words match native 16-
   and 32-bit loads. */
#define kCGBitmapByteOrder16Host kCGBitmapByteOrder16Big
#define kCGBitmapByteOrder32Host kCGBitmapByteOrder32Big
#else
#define kCGBitmapByteOrder16Host kCGBitmapByteOrder16Little
#define kCGBitmapByteOrder32Host kCGBitmapByteOrder32Little
#endif

/* Float uses the same bit 8 as kCGBitmapFloatComponents; Integer is 0. */
typedef CF_ENUM(uint32_t, CGImageComponentInfo) {
    kCGImageComponentInteger = (0 << 8),
    kCGImageComponentFloat = (1 << 8)
} API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));

#if defined(__BIG_ENDIAN__)
#define kCGImageByteOrder16Host kCGImageByteOrder16Big
#define kCGImageByteOrder32Host kCGImageByteOrder32Big
#else
#define kCGImageByteOrder16Host kCGImageByteOrder16Little
#define kCGImageByteOrder32Host kCGImageByteOrder32Little
#endif

/* The bitmap information of an alpha kind, a component kind, a byte order and a pixel format together. */
CG_INLINE CGBitmapInfo CGBitmapInfoMake(CGImageAlphaInfo alpha, CGImageComponentInfo component,
                                        CGImageByteOrderInfo byteOrder, CGImagePixelFormatInfo pixelFormat)
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0));
/* Nothing is masked, so each argument must stay within its own field's bits, or it would change
   another field. Example: PremultipliedFirst (2), Integer (0), 32Little (0x2000) and Packed (0)
   give 0x2002. */
CG_INLINE CGBitmapInfo CGBitmapInfoMake(CGImageAlphaInfo alpha, CGImageComponentInfo component,
                                        CGImageByteOrderInfo byteOrder, CGImagePixelFormatInfo pixelFormat) {
    return (CGBitmapInfo)((uint32_t)alpha | (uint32_t)component | (uint32_t)byteOrder | (uint32_t)pixelFormat);
}

CG_EXTERN CFTypeID CGImageGetTypeID(void);

/* bytesPerRow must cover width×bitsPerPixel/8 bytes and may be larger to allow padding; example:
   width 100 at 32 bits per pixel needs at least 400. decode holds a minimum/maximum pair per
   colour component, which remaps sample values. */
CG_EXTERN CGImageRef _Nullable CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                                             size_t bytesPerRow, CGColorSpaceRef _Nullable space,
                                             CGBitmapInfo bitmapInfo, CGDataProviderRef _Nullable provider,
                                             const CGFloat *_Nullable decode, bool shouldInterpolate,
                                             CGColorRenderingIntent intent);
/* Mask images take no colour space. When drawn, their samples say how much paint passes at each
   point. */
CG_EXTERN CGImageRef _Nullable CGImageMaskCreate(size_t width, size_t height, size_t bitsPerComponent,
                                                 size_t bitsPerPixel, size_t bytesPerRow,
                                                 CGDataProviderRef _Nullable provider,
                                                 const CGFloat *_Nullable decode, bool shouldInterpolate);
/* Create and Copy calls follow the Create rule: the caller owns the result and must release it. */
CG_EXTERN CGImageRef _Nullable CGImageCreateCopy(CGImageRef _Nullable image);
CG_EXTERN CGImageRef _Nullable CGImageCreateWithJPEGDataProvider(CGDataProviderRef _Nullable source,
                                                                 const CGFloat *_Nullable decode,
                                                                 bool shouldInterpolate,
                                                                 CGColorRenderingIntent intent);
CG_EXTERN CGImageRef _Nullable CGImageCreateWithPNGDataProvider(CGDataProviderRef _Nullable source,
                                                                const CGFloat *_Nullable decode,
                                                                bool shouldInterpolate, CGColorRenderingIntent intent);
/* Crops to rect in the source image's pixel space. */
CG_EXTERN CGImageRef _Nullable CGImageCreateWithImageInRect(CGImageRef _Nullable image, CGRect rect);
CG_EXTERN CGImageRef _Nullable CGImageCreateWithMask(CGImageRef _Nullable image, CGImageRef _Nullable mask);
/* components holds a minimum and maximum per colour component. Pixels whose every component falls
   inside those ranges become transparent. Example: 8-bit RGB with {250,255,250,255,250,255} hides
   near-white pixels. */
CG_EXTERN CGImageRef _Nullable CGImageCreateWithMaskingColors(CGImageRef _Nullable image,
                                                              const CGFloat *_Nullable components);
CG_EXTERN CGImageRef _Nullable CGImageCreateCopyWithColorSpace(CGImageRef _Nullable image,
                                                               CGColorSpaceRef _Nullable space);
/* Returns its argument; every Retain needs a matching Release. */
CG_EXTERN CGImageRef _Nullable CGImageRetain(CGImageRef _Nullable image);
CG_EXTERN void CGImageRelease(CGImageRef _Nullable image);

CG_EXTERN bool CGImageIsMask(CGImageRef _Nullable image);
CG_EXTERN size_t CGImageGetWidth(CGImageRef _Nullable image);
CG_EXTERN size_t CGImageGetHeight(CGImageRef _Nullable image);
CG_EXTERN size_t CGImageGetBitsPerComponent(CGImageRef _Nullable image);
CG_EXTERN size_t CGImageGetBitsPerPixel(CGImageRef _Nullable image);
CG_EXTERN size_t CGImageGetBytesPerRow(CGImageRef _Nullable image);
/* The Get calls follow the Get rule: the returned colour space, provider and decode array belong
   to the image, and the caller must not release them. */
CG_EXTERN CGColorSpaceRef _Nullable CGImageGetColorSpace(CGImageRef _Nullable image);
CG_EXTERN CGImageAlphaInfo CGImageGetAlphaInfo(CGImageRef _Nullable image);
CG_EXTERN CGDataProviderRef _Nullable CGImageGetDataProvider(CGImageRef _Nullable image);
CG_EXTERN const CGFloat *_Nullable CGImageGetDecode(CGImageRef _Nullable image);
CG_EXTERN bool CGImageGetShouldInterpolate(CGImageRef _Nullable image);
CG_EXTERN CGColorRenderingIntent CGImageGetRenderingIntent(CGImageRef _Nullable image);
CG_EXTERN CGBitmapInfo CGImageGetBitmapInfo(CGImageRef _Nullable image);
CG_EXTERN CGImageByteOrderInfo CGImageGetByteOrderInfo(CGImageRef _Nullable image)
    API_AVAILABLE(macos(10.14), ios(12.0));
CG_EXTERN CGImagePixelFormatInfo CGImageGetPixelFormatInfo(CGImageRef _Nullable image)
    API_AVAILABLE(macos(10.14), ios(12.0));
CG_EXTERN CFStringRef _Nullable CGImageGetUTType(CGImageRef _Nullable image) API_AVAILABLE(macos(10.11), ios(9.0));
CG_EXTERN bool CGImageShouldToneMap(CGImageRef _Nullable image)
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0), visionos(2.0));
CG_EXTERN bool CGImageContainsImageSpecificToneMappingMetadata(CGImageRef _Nullable image)
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0), visionos(2.0));
CG_EXTERN float CGImageGetContentHeadroom(CGImageRef _Nullable image)
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0), visionos(2.0));
/* Returns a new image carrying the given headroom; the caller owns it. */
CG_EXTERN CGImageRef _Nullable CGImageCreateCopyWithContentHeadroom(float headroom, CGImageRef _Nullable image)
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0), visionos(2.0));
CG_EXTERN const float kCGDefaultHDRImageContentHeadroom
    API_AVAILABLE(macos(15.0), ios(18.0), tvos(18.0), watchos(11.0), visionos(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGIMAGE_H_ */
