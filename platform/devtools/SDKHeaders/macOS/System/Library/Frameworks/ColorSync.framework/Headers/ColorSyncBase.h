/* ColorSyncBase.h: the linkage and availability macros of ColorSync's C interface. */
#ifndef __COLORSYNCBASE__
#define __COLORSYNCBASE__

#include <CoreFoundation/CoreFoundation.h>
#include <Availability.h>

#ifdef __cplusplus
#define CSEXTERN extern "C"
#else
#define CSEXTERN extern
#endif

#endif /* __COLORSYNCBASE__ */
