/* IOSurfaceTypes.h: the scalar types and lock options of IOSurface. */
#ifndef IOSURFACE_TYPES_H
#define IOSURFACE_TYPES_H

#include <IOSurface/IOSurfaceBase.h>
#include <sys/_types/_stdint.h>
#include <CoreFoundation/CFBase.h>
#include <mach/mach.h>

/* The 32-bit identifier returned by IOSurfaceGetID and accepted by IOSurfaceLookup. */
typedef uint32_t IOSurfaceID;

/* Bit flags that can be combined with OR. For example, kIOSurfaceLockReadOnly |
   kIOSurfaceLockAvoidSync gives 0x3. */
typedef CF_OPTIONS(uint32_t, IOSurfaceLockOptions) {
    kIOSurfaceLockReadOnly = 0x00000001,
    kIOSurfaceLockAvoidSync = 0x00000002
};

typedef CF_OPTIONS(uint32_t, IOSurfacePurgeabilityState) {
    /* The states passed to and reported by IOSurfaceSetPurgeable. */
    kIOSurfacePurgeableNonVolatile = 0,
    kIOSurfacePurgeableVolatile = 1,
    kIOSurfacePurgeableEmpty = 2,
    kIOSurfacePurgeableKeepCurrent = 3
};

/* The values for the kIOSurfaceCacheMode property. */
enum {
    kIOSurfaceDefaultCache = 0,
    kIOSurfaceInhibitCache = 1,
    kIOSurfaceWriteThruCache = 2,
    kIOSurfaceCopybackCache = 3,
    kIOSurfaceWriteCombineCache = 4,
    kIOSurfaceCopybackInnerCache = 5
};

#endif /* IOSURFACE_TYPES_H */
