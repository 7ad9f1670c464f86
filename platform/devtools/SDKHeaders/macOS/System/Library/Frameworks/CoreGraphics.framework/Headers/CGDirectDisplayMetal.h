/* CGDirectDisplayMetal.h: the Metal device that drives a display (macOS only). The device's protocol is only declared
   here, not imported, so that Core Graphics does not depend on Metal; every Objective-C file that imports Core Graphics
   on macOS sees the protocol's name all the same. */
#ifndef CGDIRECTDISPLAYMETAL_H_
#define CGDIRECTDISPLAYMETAL_H_

#include <CoreGraphics/CGDirectDisplay.h>

#ifdef __OBJC__

CF_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;

CG_EXTERN id<MTLDevice> _Nullable CGDirectDisplayCopyCurrentMetalDevice(CGDirectDisplayID display)
    API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios, tvos, watchos);

CF_ASSUME_NONNULL_END

#endif /* __OBJC__ */

#endif /* CGDIRECTDISPLAYMETAL_H_ */
