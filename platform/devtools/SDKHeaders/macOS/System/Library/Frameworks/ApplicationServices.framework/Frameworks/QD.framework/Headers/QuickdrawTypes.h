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

#endif /* __QUICKDRAWTYPES__ */
