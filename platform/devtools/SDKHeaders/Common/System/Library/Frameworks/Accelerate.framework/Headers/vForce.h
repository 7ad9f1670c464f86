/* vForce.h: elementary functions over whole arrays of floats and doubles (logarithms, exponentials, powers, roots,
   trigonometric and rounding functions), each taking its result array, its operands and a pointer to the count. */
#ifndef __VFORCE_H
#define __VFORCE_H

#include <os/availability.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The count is read through the pointer and one result per operand is written to the first array:
   vvsqrtf(out, in, &n) with in 4, 9, 16 and n = 3 gives 2, 3, 4. */
#define __VFORCE_UNARY(name, type) void name(type *, const type *, const int *) API_AVAILABLE(macos(10.5), ios(5.0));
/* The result comes first, then two operand arrays: vvpowf(z, y, x, &n) gives z = x^y, exponents
   before bases, and vvdivf(z, y, x, &n) gives y / x. */
#define __VFORCE_BINARY(name, type) \
    void name(type *, const type *, const type *, const int *) API_AVAILABLE(macos(10.5), ios(5.0));

/* vvrecf gives 1/x and vvrsqrtf 1/sqrt(x); vvintf truncates toward zero while vvnintf rounds to
   the nearest integer. */
__VFORCE_UNARY(vvrecf, float)
__VFORCE_UNARY(vvrec, double)
__VFORCE_UNARY(vvsqrtf, float)
__VFORCE_UNARY(vvsqrt, double)
__VFORCE_UNARY(vvrsqrtf, float)
__VFORCE_UNARY(vvrsqrt, double)
__VFORCE_UNARY(vvexpf, float)
__VFORCE_UNARY(vvexp, double)
__VFORCE_UNARY(vvexp2f, float)
__VFORCE_UNARY(vvexp2, double)
__VFORCE_UNARY(vvlogf, float)
__VFORCE_UNARY(vvlog, double)
__VFORCE_UNARY(vvlog10f, float)
__VFORCE_UNARY(vvlog10, double)
__VFORCE_UNARY(vvlog2f, float)
__VFORCE_UNARY(vvlog2, double)
__VFORCE_UNARY(vvfabsf, float)
__VFORCE_UNARY(vvfabs, double)
__VFORCE_UNARY(vvfloorf, float)
__VFORCE_UNARY(vvfloor, double)
__VFORCE_UNARY(vvceilf, float)
__VFORCE_UNARY(vvceil, double)
__VFORCE_UNARY(vvnintf, float)
__VFORCE_UNARY(vvnint, double)
__VFORCE_UNARY(vvintf, float)
__VFORCE_UNARY(vvint, double)
__VFORCE_UNARY(vvsinf, float)
__VFORCE_UNARY(vvsin, double)
__VFORCE_UNARY(vvcosf, float)
__VFORCE_UNARY(vvcos, double)
__VFORCE_UNARY(vvtanf, float)
__VFORCE_UNARY(vvtan, double)
__VFORCE_UNARY(vvtanhf, float)
__VFORCE_UNARY(vvtanh, double)
__VFORCE_UNARY(vvatanf, float)
__VFORCE_UNARY(vvatan, double)
__VFORCE_BINARY(vvpowf, float)
__VFORCE_BINARY(vvpow, double)
__VFORCE_BINARY(vvatan2f, float)
__VFORCE_BINARY(vvatan2, double)
__VFORCE_BINARY(vvdivf, float)
__VFORCE_BINARY(vvdiv, double)
__VFORCE_BINARY(vvfmodf, float)
__VFORCE_BINARY(vvfmod, double)
void vvsincosf(float *, float *, const float *, const int *) API_AVAILABLE(macos(10.5), ios(5.0));
/* Sine goes to the first array and cosine to the second, in one pass over the angles. */
void vvsincos(double *, double *, const double *, const int *) API_AVAILABLE(macos(10.5), ios(5.0));

#undef __VFORCE_UNARY
#undef __VFORCE_BINARY

#ifdef __cplusplus
}
#endif

#endif /* __VFORCE_H */
