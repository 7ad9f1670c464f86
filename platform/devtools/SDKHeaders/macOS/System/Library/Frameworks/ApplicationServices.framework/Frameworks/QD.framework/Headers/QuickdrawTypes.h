/* QuickdrawTypes.h: the opaque types of QuickDraw that later interfaces still take (regions, ports), though QuickDraw's
 * drawing calls are gone. */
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

#endif /* __QUICKDRAWTYPES__ */
