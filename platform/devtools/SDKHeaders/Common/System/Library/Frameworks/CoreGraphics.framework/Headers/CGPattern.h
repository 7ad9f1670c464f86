/* CGPattern.h: patterns: a cell drawn by a callback and repeated to paint an area. */
#ifndef CGPATTERN_H_
#define CGPATTERN_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGAffineTransform.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreFoundation/CFBase.h>

/* Declares reference-counted patterns. CGPatternCreate stores info, the cell bounds, a matrix into
   pattern space, the step sizes between cells and a tiling mode. When a context paints with the
   pattern, it calls drawPattern to draw one cell and repeats it every xStep and yStep; releaseInfo
   receives info when the pattern is freed. CGContextRef is declared here again, identically, so
   the callback can name a context without including CGContext.h, which itself includes this
   header. */
typedef struct CGContext *CGContextRef;

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGPattern *CGPatternRef;

/* NoDistortion keeps cells exact but may vary spacing slightly. ConstantSpacing keeps spacing
   exact but may distort cells. The middle value trades a little of both. */
typedef CF_ENUM(int32_t, CGPatternTiling) {
    kCGPatternTilingNoDistortion,
    kCGPatternTilingConstantSpacingMinimalDistortion,
    kCGPatternTilingConstantSpacing
};

typedef void (*CGPatternDrawPatternCallback)(void *__nullable info, CGContextRef __nullable context);
typedef void (*CGPatternReleaseInfoCallback)(void *__nullable info);

struct CGPatternCallbacks {
    unsigned int version;
    CGPatternDrawPatternCallback __nullable drawPattern;
    CGPatternReleaseInfoCallback __nullable releaseInfo;
};
typedef struct CGPatternCallbacks CGPatternCallbacks;

CG_EXTERN CFTypeID CGPatternGetTypeID(void) API_AVAILABLE(macos(10.2), ios(2.0));
/* When isColored is true, drawPattern sets its own colours. When it is false, drawPattern paints
   only shape, and the colour comes from the components passed to SetFillPattern or
   SetStrokePattern. */
CG_EXTERN CGPatternRef __nullable CGPatternCreate(void *__nullable info, CGRect bounds, CGAffineTransform matrix,
                                                   CGFloat xStep, CGFloat yStep, CGPatternTiling tiling,
                                                   bool isColored, const CGPatternCallbacks *__nullable callbacks)
    API_AVAILABLE(macos(10.0), ios(2.0));
CG_EXTERN CGPatternRef __nullable CGPatternRetain(CGPatternRef __nullable pattern)
    API_AVAILABLE(macos(10.0), ios(2.0));
CG_EXTERN void CGPatternRelease(CGPatternRef __nullable pattern) API_AVAILABLE(macos(10.0), ios(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGPATTERN_H_ */
