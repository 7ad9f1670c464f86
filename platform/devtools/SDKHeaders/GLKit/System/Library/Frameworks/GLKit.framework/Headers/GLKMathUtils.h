/* GLKMathUtils.h: conversions between degrees and radians. */
#ifndef __GLK_MATH_UTILS_H
#define __GLK_MATH_UTILS_H

#include <GLKit/GLKMathTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The ratio is worked out in double and cast to float once, so each call is a single float
   multiply; 180 degrees gives about 3.14159. */
GLK_INLINE float GLKMathDegreesToRadians(float degrees) { return degrees * (float)(M_PI / 180); }
GLK_INLINE float GLKMathRadiansToDegrees(float radians) { return radians * (float)(180 / M_PI); }

#ifdef __cplusplus
}
#endif

#endif /* __GLK_MATH_UTILS_H */
