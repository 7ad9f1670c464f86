/* vImage_Types.h: the buffers, pixel types, error codes and flags of vImage. */
#ifndef VIMAGE_TYPES_H
#define VIMAGE_TYPES_H

#include <Availability.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <sys/types.h>

#ifdef __cplusplus
/* C++ includes get C linkage so the names match the library's unmangled symbols. */
#define VIMAGE_PF extern "C"
#else
#define VIMAGE_PF extern
#endif

/* Marks the listed 1-based parameter positions non-null, so the compiler can warn when a null
   literal is passed. */
#define VIMAGE_NONNULL(...) __attribute__((__nonnull__(__VA_ARGS__)))

typedef unsigned long vImagePixelCount;

/* Rows start rowBytes apart, which may exceed width times the pixel size for padding: 100 ARGB8888
   pixels need rowBytes of at least 400. */
typedef struct vImage_Buffer {
    void *data;
    vImagePixelCount height;
    vImagePixelCount width;
    size_t rowBytes;
} vImage_Buffer;

/* Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty), as Core Graphics does. */
typedef struct vImage_AffineTransform {
    float a, b, c, d;
    float tx, ty;
} vImage_AffineTransform;

typedef struct vImage_AffineTransform_Double {
    double a, b, c, d;
    double tx, ty;
} vImage_AffineTransform_Double;

/* The layout of Core Graphics' CGAffineTransform, whose fields are doubles on 64-bit platforms. */
#if defined(__LP64__) && __LP64__
typedef vImage_AffineTransform_Double vImage_CGAffineTransform;
#else
typedef vImage_AffineTransform vImage_CGAffineTransform;
#endif

/* Negative values are the errors below and 0 is success; with kvImageGetTempBufferSize a positive
   return is the scratch size needed, in bytes. */
typedef ssize_t vImage_Error;
typedef uint32_t vImage_Flags;

typedef uint8_t Pixel_8;
typedef float Pixel_F;
/* Four interleaved 8-bit channels, 4 bytes per pixel. */
typedef uint8_t Pixel_8888[4];
typedef float Pixel_FFFF[4];
typedef uint16_t Pixel_16U;
typedef int16_t Pixel_16S;
typedef uint16_t Pixel_ARGB_16U[4];
typedef int16_t Pixel_ARGB_16S[4];
typedef uint8_t Pixel_88[2];
typedef float Pixel_FF[2];
typedef uint16_t Pixel_16U16U[2];
typedef uint32_t Pixel_32U;

typedef struct vImage_ARGBToYpCbCr vImage_ARGBToYpCbCr;
typedef struct vImageConverter *vImageConverterRef;

enum {
    kvImageNoError = 0,
    kvImageRoiLargerThanInputBuffer = -21766,
    kvImageInvalidKernelSize = -21767,
    kvImageInvalidEdgeStyle = -21768,
    kvImageInvalidOffset_X = -21769,
    kvImageInvalidOffset_Y = -21770,
    kvImageMemoryAllocationError = -21771,
    kvImageNullPointerArgument = -21772,
    kvImageInvalidParameter = -21773,
    kvImageBufferSizeMismatch = -21774,
    kvImageUnknownFlagsBit = -21775,
    kvImageInternalError = -21776,
    kvImageInvalidRowBytes = -21777,
    kvImageInvalidImageFormat = -21778,
    kvImageColorSyncIsAbsent = -21779,
    kvImageOutOfPlaceOperationRequired = -21780,
    kvImageInvalidImageObject = -21781,
    kvImageInvalidCVImageFormat = -21782,
    kvImageUnsupportedConversion = -21783,
    kvImageCoreVideoIsAbsent = -21784
};

/* Separate bits that combine by OR: kvImageEdgeExtend | kvImageHighQualityResampling is 40. */
enum {
    kvImageNoFlags = 0,
    kvImageLeaveAlphaUnchanged = 1,
    kvImageCopyInPlace = 2,
    kvImageBackgroundColorFill = 4,
    kvImageEdgeExtend = 8,
    kvImageDoNotTile = 16,
    kvImageHighQualityResampling = 32,
    kvImageTruncateKernel = 64,
    kvImageGetTempBufferSize = 128,
    kvImagePrintDiagnosticsToConsole = 256,
    kvImageNoAllocate = 512,
    kvImageHDRContent = 1024,
    kvImageDoNotClamp = 2048,
    kvImageUseFP16Accumulator = 4096
};

#endif /* VIMAGE_TYPES_H */
