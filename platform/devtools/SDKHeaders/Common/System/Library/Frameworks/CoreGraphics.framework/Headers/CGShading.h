/* CGShading.h: axial and radial colour fills whose colours a CGFunction computes. */
#ifndef CGSHADING_H_
#define CGSHADING_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGColorSpace.h>
#include <CoreGraphics/CGFunction.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreFoundation/CFBase.h>

/* Declares reference-counted shadings that colour an area by evaluating a CGFunction, either along
   an axis between two points or between two circles. The function receives one input that tracks
   position from start to end. It must output one value per component of space plus alpha.
   extendStart and extendEnd decide whether the end colours continue beyond the ends. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGShading *CGShadingRef;

CG_EXTERN CFTypeID CGShadingGetTypeID(void) API_AVAILABLE(macos(10.2), ios(2.0));
CG_EXTERN CGShadingRef __nullable CGShadingCreateAxial(CGColorSpaceRef cg_nullable space, CGPoint start, CGPoint end,
                                                        CGFunctionRef cg_nullable function, bool extendStart,
                                                        bool extendEnd) API_AVAILABLE(macos(10.2), ios(2.0));
/* Colours sweep from the circle at start with startRadius to the circle at end with endRadius. */
CG_EXTERN CGShadingRef __nullable CGShadingCreateRadial(CGColorSpaceRef cg_nullable space, CGPoint start,
                                                         CGFloat startRadius, CGPoint end, CGFloat endRadius,
                                                         CGFunctionRef cg_nullable function, bool extendStart,
                                                         bool extendEnd) API_AVAILABLE(macos(10.2), ios(2.0));
CG_EXTERN CGShadingRef cg_nullable CGShadingRetain(CGShadingRef cg_nullable shading)
    API_AVAILABLE(macos(10.2), ios(2.0));
CG_EXTERN void CGShadingRelease(CGShadingRef cg_nullable shading) API_AVAILABLE(macos(10.2), ios(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGSHADING_H_ */
