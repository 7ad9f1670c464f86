/* IOSurface.h: shared frame buffers of the graphics and media frameworks. */
#include <IOSurface/IOSurfaceBase.h>
#include <IOSurface/IOSurfaceTypes.h>
#include <IOSurface/IOSurfaceRef.h>
#if __OBJC__
#import <IOSurface/IOSurfaceObjC.h>
#endif
