/* QuartzCore.h: the whole Quartz Core framework (Core Animation). */
#ifndef QUARTZCORE_H
#define QUARTZCORE_H

#include <QuartzCore/CoreAnimation.h>

#if defined(__OBJC__) && TARGET_OS_OSX
/* On macOS, Quartz Core still brings Core Image and Core Video along, as it did when it held them. */
#import <CoreImage/CoreImage.h>
#include <CoreVideo/CoreVideo.h>
#endif

#endif /* QUARTZCORE_H */
