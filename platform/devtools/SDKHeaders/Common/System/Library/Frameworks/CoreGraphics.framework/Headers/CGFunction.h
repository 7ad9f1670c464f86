/* CGFunction.h: functions of any number of inputs and outputs that Core Graphics calls back, such as the colour
 * ramps of shadings. */
#ifndef CGFUNCTION_H_
#define CGFUNCTION_H_

#include <CoreGraphics/CGBase.h>
#include <CoreFoundation/CFBase.h>

/* Declares a reference-counted callback function that maps domainDimension inputs to
   rangeDimension outputs, which shadings use to compute colours. CGFunctionCreate stores info and
   the callbacks. Later, evaluate is called with info, an input array and an output array to fill,
   and releaseInfo receives info when the function is freed. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) CGFunction *CGFunctionRef;

/* in holds domainDimension values, and out must receive rangeDimension values. */
typedef void (*CGFunctionEvaluateCallback)(void *__nullable info, const CGFloat *in, CGFloat *out);
typedef void (*CGFunctionReleaseInfoCallback)(void *__nullable info);

struct CGFunctionCallbacks {
    unsigned int version;
    CGFunctionEvaluateCallback __nullable evaluate;
    CGFunctionReleaseInfoCallback __nullable releaseInfo;
};
typedef struct CGFunctionCallbacks CGFunctionCallbacks;

CG_EXTERN CFTypeID CGFunctionGetTypeID(void) API_AVAILABLE(macos(10.2), ios(2.0));
/* domain and range each hold a minimum and maximum per dimension, so 2×dimension values. Example:
   an RGB shading uses domainDimension 1 and rangeDimension 4, for red, green, blue and alpha. */
CG_EXTERN CGFunctionRef __nullable CGFunctionCreate(void *__nullable info, size_t domainDimension,
                                                     const CGFloat *__nullable domain, size_t rangeDimension,
                                                     const CGFloat *__nullable range,
                                                     const CGFunctionCallbacks *__nullable callbacks)
    API_AVAILABLE(macos(10.2), ios(2.0));
CG_EXTERN CGFunctionRef __nullable CGFunctionRetain(CGFunctionRef __nullable function)
    API_AVAILABLE(macos(10.2), ios(2.0));
CG_EXTERN void CGFunctionRelease(CGFunctionRef __nullable function) API_AVAILABLE(macos(10.2), ios(2.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGFUNCTION_H_ */
