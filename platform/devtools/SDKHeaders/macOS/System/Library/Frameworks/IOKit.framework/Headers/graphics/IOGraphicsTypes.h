/* graphics/IOGraphicsTypes.h: the transforms (rotations and flips) of framebuffers and the option that sets them. */
#ifndef _IOKIT_IOGRAPHICSTYPES_H
#define _IOKIT_IOGRAPHICSTYPES_H

#include <IOKit/IOTypes.h>

enum {
    kIOScaleStretchToFit = 0x00000001,
    kIOScaleSwapAxes = 0x00000010,
    kIOScaleInvertX = 0x00000020,
    kIOScaleInvertY = 0x00000040,
    kIOScaleRotate0 = 0x00000000,
    kIOScaleRotate90 = kIOScaleSwapAxes | kIOScaleInvertX,
    kIOScaleRotate180 = kIOScaleInvertX | kIOScaleInvertY,
    kIOScaleRotate270 = kIOScaleSwapAxes | kIOScaleInvertY,
    kIOScaleRotateFlags = 0x000000f0
};

#endif /* _IOKIT_IOGRAPHICSTYPES_H */
