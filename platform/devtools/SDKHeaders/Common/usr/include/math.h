/*
 * math.h: the mathematical functions of C in their double, float and long double forms, the classification macros
 * and the usual constants (M_PI...).
 */
#ifndef __MATH_H__
#define __MATH_H__
#pragma once

#include <sys/cdefs.h>

__BEGIN_DECLS

typedef float float_t;
/* float_t and double_t are the same as float and double here, so intermediate results are not kept
   in a wider type. */
typedef double double_t;

/* All three are positive infinity made by compiler builtins. They are the values that overflowing
   functions return, with the result's sign. */
#define HUGE_VAL __builtin_huge_val()
#define HUGE_VALF __builtin_huge_valf()
#define HUGE_VALL __builtin_huge_vall()
/* The same definitions as the compiler's float.h, which may come first. */
#undef INFINITY
#undef NAN
/* INFINITY is a float constant expression; NAN is a quiet float NaN produced by the compiler. */
#define INFINITY (__builtin_inff())
#define NAN (__builtin_nanf(""))

#define FP_NAN 1
#define FP_INFINITE 2
#define FP_ZERO 3
#define FP_NORMAL 4
#define FP_SUBNORMAL 5
/* The value is written as -2147483647 - 1 because 2147483648 does not fit in an int, so a bare
   -2147483648 would not have type int. Both codes equal INT_MIN, so ilogb's result cannot tell a
   zero from a NaN. */
#define FP_ILOGB0 (-2147483647 - 1)
#define FP_ILOGBNAN (-2147483647 - 1)
#define MATH_ERRNO 1
#define MATH_ERREXCEPT 2
/* math_errhandling has only MATH_ERREXCEPT set. Errors are reported through floating-point
   exceptions, to be checked with fetestexcept, and errno is not promised to change. */
#define math_errhandling MATH_ERREXCEPT

/* The five codes are passed in the order the builtin expects: NaN, infinite, normal, subnormal,
   zero. The macro therefore returns these FP_ values for any floating type; fpclassify(0.0) is
   FP_ZERO, which is 3. */
#define fpclassify(x) __builtin_fpclassify(FP_NAN, FP_INFINITE, FP_NORMAL, FP_SUBNORMAL, FP_ZERO, x)
/* These are type-generic through the builtins, so they work on float, double and long double. Each
   argument appears once, so it is evaluated once. */
#define isnan(x) __builtin_isnan(x)
#define isinf(x) __builtin_isinf(x)
#define isfinite(x) __builtin_isfinite(x)
#define isnormal(x) __builtin_isnormal(x)
#define signbit(x) __builtin_signbit(x)
/* These comparisons return false when an operand is NaN, and unlike < and > they do not raise the
   invalid exception. isunordered is true exactly when either operand is NaN. */
#define isgreater(x, y) __builtin_isgreater((x), (y))
#define isgreaterequal(x, y) __builtin_isgreaterequal((x), (y))
#define isless(x, y) __builtin_isless((x), (y))
#define islessequal(x, y) __builtin_islessequal((x), (y))
#define islessgreater(x, y) __builtin_islessgreater((x), (y))
#define isunordered(x, y) __builtin_isunordered((x), (y))

/* The constants are unsuffixed, so each is a double. Their digits go beyond what long double
   holds. */
#define M_E 2.71828182845904523536028747135266250
#define M_LOG2E 1.44269504088896340735992468100189214
#define M_LOG10E 0.434294481903251827651128918916605082
#define M_LN2 0.693147180559945309417232121458176568
#define M_LN10 2.30258509299404568401799145468436421
#define M_PI 3.14159265358979323846264338327950288
#define M_PI_2 1.57079632679489661923132169163975144
#define M_PI_4 0.785398163397448309615660845819875721
#define M_1_PI 0.318309886183790671537767526745028724
#define M_2_PI 0.636619772367581343075535053490057448
#define M_2_SQRTPI 1.12837916709551257389615890312154517
#define M_SQRT2 1.41421356237309504880168872420969808
#define M_SQRT1_2 0.707106781186547524400844362104849039
/* MAXFLOAT is the largest finite float, (2 - 2^-23) × 2^127, written in hexadecimal so that it
   converts exactly. HUGE is that same finite value, not infinity. */
#define MAXFLOAT 0x1.fffffep+127f
#define HUGE MAXFLOAT

/* Each function comes in three forms: no suffix for double, f for float and l for long double. */
double acos(double x);
float acosf(float x);
long double acosl(long double x);
double asin(double x);
float asinf(float x);
long double asinl(long double x);
double atan(double x);
float atanf(float x);
long double atanl(long double x);
double cos(double x);
float cosf(float x);
long double cosl(long double x);
double sin(double x);
float sinf(float x);
long double sinl(long double x);
double tan(double x);
float tanf(float x);
long double tanl(long double x);
double acosh(double x);
float acoshf(float x);
long double acoshl(long double x);
double asinh(double x);
float asinhf(float x);
long double asinhl(long double x);
double atanh(double x);
float atanhf(float x);
long double atanhl(long double x);
double cosh(double x);
float coshf(float x);
long double coshl(long double x);
double sinh(double x);
float sinhf(float x);
long double sinhl(long double x);
double tanh(double x);
float tanhf(float x);
long double tanhl(long double x);
double exp(double x);
float expf(float x);
long double expl(long double x);
double exp2(double x);
float exp2f(float x);
long double exp2l(long double x);
double expm1(double x);
float expm1f(float x);
long double expm1l(long double x);
double log(double x);
float logf(float x);
long double logl(long double x);
double log10(double x);
float log10f(float x);
long double log10l(long double x);
double log2(double x);
float log2f(float x);
long double log2l(long double x);
double log1p(double x);
float log1pf(float x);
long double log1pl(long double x);
double logb(double x);
float logbf(float x);
long double logbl(long double x);
double sqrt(double x);
float sqrtf(float x);
long double sqrtl(long double x);
double cbrt(double x);
float cbrtf(float x);
long double cbrtl(long double x);
double fabs(double x);
float fabsf(float x);
long double fabsl(long double x);
double ceil(double x);
float ceilf(float x);
long double ceill(long double x);
double floor(double x);
float floorf(float x);
long double floorl(long double x);
double nearbyint(double x);
float nearbyintf(float x);
long double nearbyintl(long double x);
double rint(double x);
float rintf(float x);
long double rintl(long double x);
double round(double x);
float roundf(float x);
long double roundl(long double x);
double trunc(double x);
float truncf(float x);
long double truncl(long double x);
double erf(double x);
float erff(float x);
long double erfl(long double x);
double erfc(double x);
float erfcf(float x);
long double erfcl(long double x);
double lgamma(double x);
float lgammaf(float x);
long double lgammal(long double x);
double tgamma(double x);
float tgammaf(float x);
long double tgammal(long double x);
/* The first argument is the ordinate: atan2(1.0, 0.0) returns pi/2, the value of M_PI_2. */
double atan2(double x, double y);
float atan2f(float x, float y);
long double atan2l(long double x, long double y);
double pow(double x, double y);
float powf(float x, float y);
long double powl(long double x, long double y);
double fmod(double x, double y);
float fmodf(float x, float y);
long double fmodl(long double x, long double y);
double hypot(double x, double y);
float hypotf(float x, float y);
long double hypotl(long double x, long double y);
double remainder(double x, double y);
float remainderf(float x, float y);
long double remainderl(long double x, long double y);
double copysign(double x, double y);
float copysignf(float x, float y);
long double copysignl(long double x, long double y);
double fdim(double x, double y);
float fdimf(float x, float y);
long double fdiml(long double x, long double y);
double fmax(double x, double y);
float fmaxf(float x, float y);
long double fmaxl(long double x, long double y);
double fmin(double x, double y);
float fminf(float x, float y);
long double fminl(long double x, long double y);
double nextafter(double x, double y);
float nextafterf(float x, float y);
long double nextafterl(long double x, long double y);
/* fma computes x*y + z with a single rounding, where writing the expression out would round twice. */
double fma(double x, double y, double z);
float fmaf(float x, float y, float z);
long double fmal(long double x, long double y, long double z);
/* frexp splits x into a fraction in [0.5, 1) and a power of two stored in *exponent. For example,
   frexp(8.0, &e) returns 0.5 and sets e to 4. */
double frexp(double x, int *exponent);
float frexpf(float x, int *exponent);
long double frexpl(long double x, int *exponent);
/* ldexp and scalbn multiply x by 2^exponent, so ldexp(0.5, 4) is 8.0. scalbln takes a long
   exponent instead of an int. */
double ldexp(double x, int exponent);
float ldexpf(float x, int exponent);
long double ldexpl(long double x, int exponent);
double scalbn(double x, int exponent);
float scalbnf(float x, int exponent);
long double scalbnl(long double x, int exponent);
double scalbln(double x, long exponent);
float scalblnf(float x, long exponent);
long double scalblnl(long double x, long exponent);
/* modf returns the fractional part and stores the integral part, both with x's sign. For example,
   modf(-2.5, &i) returns -0.5 and sets i to -2.0. */
double modf(double x, double *integral);
float modff(float x, float *integral);
long double modfl(long double x, long double *integral);
/* remquo returns remainder(x, y). It stores in *quotient at least the low three bits of the
   quotient, with the quotient's sign. */
double remquo(double x, double y, int *quotient);
float remquof(float x, float y, int *quotient);
long double remquol(long double x, long double y, int *quotient);
double nexttoward(double x, long double y);
float nexttowardf(float x, long double y);
long double nexttowardl(long double x, long double y);
/* ilogb returns the unbiased exponent as an int, so ilogb(8.0) is 3. For zero or NaN it returns
   INT_MIN, the value of FP_ILOGB0 and FP_ILOGBNAN. */
int ilogb(double x);
int ilogbf(float x);
int ilogbl(long double x);
/* lround rounds halfway cases away from zero: lround(2.5) is 3 and lround(-2.5) is -3. lrint uses
   the current rounding mode, which is round-to-nearest-even by default, so lrint(2.5) is 2. */
long lround(double x);
long lroundf(float x);
long lroundl(long double x);
long long llround(double x);
long long llroundf(float x);
long long llroundl(long double x);
long lrint(double x);
long lrintf(float x);
long lrintl(long double x);
long long llrint(double x);
long long llrintf(float x);
long long llrintl(long double x);
double nan(const char *tag);
float nanf(const char *tag);
long double nanl(const char *tag);
/* __sincos writes two results, through the pointers sine and cosine, instead of returning one. */
void __sincos(double x, double *sine, double *cosine);
void __sincosf(float x, float *sine, float *cosine);
double __exp10(double x);
float __exp10f(float x);

__END_DECLS

#endif /* __MATH_H__ */
