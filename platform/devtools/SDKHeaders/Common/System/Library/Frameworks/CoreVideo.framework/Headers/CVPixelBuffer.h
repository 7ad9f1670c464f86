/* CVPixelBuffer.h: pixel buffers: their pixel formats, creation, locking and the memory of their planes. */
#ifndef __COREVIDEO_CVPIXELBUFFER_H__
#define __COREVIDEO_CVPIXELBUFFER_H__

#include <CoreVideo/CVBase.h>
#include <CoreVideo/CVReturn.h>
#include <CoreVideo/CVBuffer.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFArray.h>

CF_ASSUME_NONNULL_BEGIN

enum {
    /* Format codes are OSType values. The oldest ones are small integers, and the rest are
       four-character literals with the first character in the most significant byte. C leaves
       multi-character literals implementation-defined, so compare codes only against these
       constants. */
    kCVPixelFormatType_1Monochrome = 0x00000001,
    kCVPixelFormatType_2Indexed = 0x00000002,
    kCVPixelFormatType_4Indexed = 0x00000004,
    kCVPixelFormatType_8Indexed = 0x00000008,
    kCVPixelFormatType_1IndexedGray_WhiteIsZero = 0x00000021,
    kCVPixelFormatType_2IndexedGray_WhiteIsZero = 0x00000022,
    kCVPixelFormatType_4IndexedGray_WhiteIsZero = 0x00000024,
    kCVPixelFormatType_8IndexedGray_WhiteIsZero = 0x00000028,
    kCVPixelFormatType_16BE555 = 0x00000010,
    kCVPixelFormatType_16LE555 = 'L555',
    kCVPixelFormatType_16LE5551 = '5551',
    kCVPixelFormatType_16BE565 = 'B565',
    kCVPixelFormatType_16LE565 = 'L565',
    kCVPixelFormatType_24RGB = 0x00000018,
    kCVPixelFormatType_24BGR = '24BG',
    kCVPixelFormatType_32ARGB = 0x00000020,
    kCVPixelFormatType_32BGRA = 'BGRA',
    kCVPixelFormatType_32ABGR = 'ABGR',
    kCVPixelFormatType_32RGBA = 'RGBA',
    kCVPixelFormatType_64ARGB = 'b64a',
    kCVPixelFormatType_64RGBALE = 'l64r',
    kCVPixelFormatType_48RGB = 'b48r',
    kCVPixelFormatType_32AlphaGray = 'b32a',
    kCVPixelFormatType_16Gray = 'b16g',
    kCVPixelFormatType_30RGB = 'R10k',
    kCVPixelFormatType_4444YpCbCrA8 = 'v408',
    kCVPixelFormatType_4444YpCbCrA8R = 'r408',
    kCVPixelFormatType_4444AYpCbCr8 = 'y408',
    kCVPixelFormatType_4444AYpCbCr16 = 'y416',
    kCVPixelFormatType_444YpCbCr8 = 'v308',
    kCVPixelFormatType_422YpCbCr16 = 'v216',
    kCVPixelFormatType_422YpCbCr10 = 'v210',
    kCVPixelFormatType_444YpCbCr10 = 'v410',
    kCVPixelFormatType_420YpCbCr8Planar = 'y420',
    kCVPixelFormatType_420YpCbCr8PlanarFullRange = 'f420',
    kCVPixelFormatType_422YpCbCr_4A_8BiPlanar = 'a2vy',
    kCVPixelFormatType_422YpCbCr8_yuvs = 'yuvs',
    kCVPixelFormatType_422YpCbCr8FullRange = 'yuvf',
    kCVPixelFormatType_OneComponent8 = 'L008',
    kCVPixelFormatType_TwoComponent8 = '2C08',
    kCVPixelFormatType_OneComponent16Half = 'L00h',
    kCVPixelFormatType_OneComponent32Float = 'L00f',
    kCVPixelFormatType_64RGBAHalf = 'RGhA',
    kCVPixelFormatType_128RGBAFloat = 'RGfA',
    /* The bi-planar formats keep their components in two planes, so their data is reached through
       the plane functions below. */
    kCVPixelFormatType_420YpCbCr8BiPlanarVideoRange = '420v',
    kCVPixelFormatType_420YpCbCr8BiPlanarFullRange = '420f',
    kCVPixelFormatType_422YpCbCr8 = '2vuy',
};

/* kCVPixelBufferLock_ReadOnly is the only flag. Pass Unlock the same flags that were given to
   Lock, and do not write through the base address under a read-only lock. */
typedef CF_OPTIONS(CVOptionFlags, CVPixelBufferLockFlags) {
    kCVPixelBufferLock_ReadOnly = 0x00000001,
};

/* A pixel buffer is an image buffer, so the CVBuffer attachment calls and CVImageBuffer calls take
   it unchanged. */
typedef CVImageBufferRef CVPixelBufferRef;

/* These keys go in the pixelBufferAttributes dictionary of the create calls. */
CV_EXPORT const CFStringRef kCVPixelBufferPixelFormatTypeKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferWidthKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferHeightKey API_AVAILABLE(macos(10.4), ios(4.0));
/* Rows may be padded. For example, a width of 100 at 4 bytes per pixel needs 400 bytes, which a
   64-byte alignment rounds up to 448 per row. Step between rows by CVPixelBufferGetBytesPerRow,
   not by width times pixel size. */
CV_EXPORT const CFStringRef kCVPixelBufferBytesPerRowAlignmentKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferCGImageCompatibilityKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferCGBitmapContextCompatibilityKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferIOSurfacePropertiesKey API_AVAILABLE(macos(10.6), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferMetalCompatibilityKey API_AVAILABLE(macos(10.11), ios(8.0));
CV_EXPORT const CFStringRef kCVPixelBufferMemoryAllocatorKey API_AVAILABLE(macos(10.4), ios(4.0));
/* The extended-pixel keys request padding columns and rows around the image.
   CVPixelBufferGetExtendedPixels reports the padding and CVPixelBufferFillExtendedPixels fills it. */
CV_EXPORT const CFStringRef kCVPixelBufferExtendedPixelsLeftKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferExtendedPixelsTopKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferExtendedPixelsRightKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferExtendedPixelsBottomKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferPlaneAlignmentKey API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT const CFStringRef kCVPixelBufferOpenGLCompatibilityKey API_AVAILABLE(macos(10.4), ios(6.0));
/* The OpenGL ES keys are available on iOS only, and the OpenGL texture-cache key on macOS only.
   Code that uses them needs platform conditionals. */
CV_EXPORT const CFStringRef kCVPixelBufferOpenGLESCompatibilityKey API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
CV_EXPORT const CFStringRef kCVPixelBufferOpenGLESTextureCacheCompatibilityKey API_AVAILABLE(ios(9.0))
    API_UNAVAILABLE(macos);
CV_EXPORT const CFStringRef kCVPixelBufferOpenGLTextureCacheCompatibilityKey API_AVAILABLE(macos(10.11))
    API_UNAVAILABLE(ios);

/* Receives the releaseRefCon and the baseAddress that were handed to CVPixelBufferCreateWithBytes.
   It is the point at which the caller can free that memory. */
typedef void (*CVPixelBufferReleaseBytesCallback)(void *_Nullable releaseRefCon, const void *_Nullable baseAddress);

CV_EXPORT CFTypeID CVPixelBufferGetTypeID(void) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT CVPixelBufferRef _Nullable CVPixelBufferRetain(CVPixelBufferRef CF_RELEASES_ARGUMENT _Nullable texture)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void CVPixelBufferRelease(CF_RELEASES_ARGUMENT CVPixelBufferRef _Nullable texture)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* The CVReturn must be checked first; only on success does pixelBufferOut hold a buffer, which the
   caller owns and must release. */
CV_EXPORT CVReturn CVPixelBufferCreate(CFAllocatorRef _Nullable allocator, size_t width, size_t height,
                                       OSType pixelFormatType, CFDictionaryRef _Nullable pixelBufferAttributes,
                                       CV_RETURNS_RETAINED_PARAMETER CVPixelBufferRef _Nullable *_Nonnull pixelBufferOut)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* The base-address calls below are meant for use between a lock and its matching unlock. Each lock
   needs exactly one unlock with the same flags. */
CV_EXPORT CVReturn CVPixelBufferLockBaseAddress(CVPixelBufferRef pixelBuffer, CVPixelBufferLockFlags lockFlags)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT CVReturn CVPixelBufferUnlockBaseAddress(CVPixelBufferRef pixelBuffer, CVPixelBufferLockFlags unlockFlags)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetWidth(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetHeight(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT OSType CVPixelBufferGetPixelFormatType(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
/* In a non-planar buffer, pixel (x, y) starts at base + y * bytesPerRow + x * bytesPerPixel. For
   example, (2, 3) with 448-byte rows and 4-byte pixels is at offset 3 * 448 + 8 = 1352. */
CV_EXPORT void *_Nullable CVPixelBufferGetBaseAddress(CVPixelBufferRef pixelBuffer)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetBytesPerRow(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetDataSize(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
/* A planar buffer holds its components in separate planes. Use the OfPlane functions with indices
   below CVPixelBufferGetPlaneCount. */
CV_EXPORT Boolean CVPixelBufferIsPlanar(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetPlaneCount(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void *_Nullable CVPixelBufferGetBaseAddressOfPlane(CVPixelBufferRef pixelBuffer, size_t planeIndex)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetBytesPerRowOfPlane(CVPixelBufferRef pixelBuffer, size_t planeIndex)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* A plane's size can differ from the buffer's. In a 4:2:0 format, the chroma plane of a 1920x1080
   buffer is 960x540. */
CV_EXPORT size_t CVPixelBufferGetWidthOfPlane(CVPixelBufferRef pixelBuffer, size_t planeIndex)
    API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT size_t CVPixelBufferGetHeightOfPlane(CVPixelBufferRef pixelBuffer, size_t planeIndex)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* Wraps memory the caller already holds instead of allocating new memory. bytesPerRow must match
   that memory's row stride, and releaseCallback, if given, is how the caller learns the memory may
   be freed. */
CV_EXPORT CVReturn CVPixelBufferCreateWithBytes(CFAllocatorRef _Nullable allocator, size_t width, size_t height,
                                                OSType pixelFormatType, void *baseAddress, size_t bytesPerRow,
                                                CVPixelBufferReleaseBytesCallback _Nullable releaseCallback,
                                                void *_Nullable releaseRefCon,
                                                CFDictionaryRef _Nullable pixelBufferAttributes,
                                                CV_RETURNS_RETAINED_PARAMETER CVPixelBufferRef _Nullable
                                                    *_Nonnull pixelBufferOut) API_AVAILABLE(macos(10.4), ios(4.0));
/* Each out-pointer is nullable, so pass NULL for any side that is not wanted. */
CV_EXPORT void CVPixelBufferGetExtendedPixels(CVPixelBufferRef pixelBuffer, size_t *_Nullable extraColumnsOnLeft,
                                              size_t *_Nullable extraColumnsOnRight, size_t *_Nullable extraRowsOnTop,
                                              size_t *_Nullable extraRowsOnBottom)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* Fills the padding that CVPixelBufferGetExtendedPixels reports, and returns a CVReturn code. */
CV_EXPORT CVReturn CVPixelBufferFillExtendedPixels(CVPixelBufferRef pixelBuffer) API_AVAILABLE(macos(10.4), ios(4.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVPIXELBUFFER_H__ */
