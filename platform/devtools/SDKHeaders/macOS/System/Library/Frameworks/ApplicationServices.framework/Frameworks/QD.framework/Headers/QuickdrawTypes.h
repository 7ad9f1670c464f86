/* QuickdrawTypes.h: the opaque types of QuickDraw that later interfaces still take (regions, ports), though QuickDraw's
 * drawing calls are gone, and the pixel formats of its pixel maps, whose values Core Video's pixel format types share. */
#ifndef __QUICKDRAWTYPES__
#define __QUICKDRAWTYPES__

#include <CoreServices/CoreServices.h>

typedef struct OpaqueRgnHandle *RgnHandle;
typedef struct OpaqueGrafPtr *GrafPtr;
typedef GrafPtr CGrafPtr;
typedef struct OpaqueWindowPtr *WindowPtr;
typedef WindowPtr WindowRef;

struct RGBColor {
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};
typedef struct RGBColor RGBColor;
typedef RGBColor *RGBColorPtr;

/* Pixel formats of QuickDraw's own depths: the depth in bits is the value. */
enum {
    k1MonochromePixelFormat = 0x00000001,
    k2IndexedPixelFormat = 0x00000002,
    k4IndexedPixelFormat = 0x00000004,
    k8IndexedPixelFormat = 0x00000008,
    k16BE555PixelFormat = 0x00000010,
    k24RGBPixelFormat = 0x00000018,
    k32ARGBPixelFormat = 0x00000020,
    k1IndexedGrayPixelFormat = 0x00000021,
    k2IndexedGrayPixelFormat = 0x00000022,
    k4IndexedGrayPixelFormat = 0x00000024,
    k8IndexedGrayPixelFormat = 0x00000028
};

/* Other byte orders and packings, and YUV formats, named by four-character codes. */
enum {
    k16LE555PixelFormat = 'L555',
    k16LE5551PixelFormat = '5551',
    k16BE565PixelFormat = 'B565',
    k16LE565PixelFormat = 'L565',
    k24BGRPixelFormat = '24BG',
    k32BGRAPixelFormat = 'BGRA',
    k32ABGRPixelFormat = 'ABGR',
    k32RGBAPixelFormat = 'RGBA',
    kYUVSPixelFormat = 'yuvs',
    kYUVUPixelFormat = 'yuvu',
    kYVU9PixelFormat = 'YVU9',
    kYUV411PixelFormat = 'Y411',
    kYVYU422PixelFormat = 'YVYU',
    kUYVY422PixelFormat = 'UYVY',
    kYUV211PixelFormat = 'Y211',
    k2vuyPixelFormat = '2vuy'
};

#endif /* __QUICKDRAWTYPES__ */
