/*
 * FixMath.h: the Carbon core's fixed-point numbers: Fixed (16.16) and Fract (2.30), their constants, arithmetic and
 * conversions to and from integers and floating point (the conversion macros are what HID parameters such as the
 * mouse acceleration and the pointer resolution are written with).
 */
#ifndef __FIXMATH__
#define __FIXMATH__

#include <MacTypes.h>

#define fixed1 ((Fixed)0x00010000L)
#define fract1 ((Fract)0x40000000L)

#ifdef __cplusplus
extern "C" {
#endif

Fixed FixRatio(short numer, short denom);
Fixed FixMul(Fixed a, Fixed b);
short FixRound(Fixed x);
Fract Fix2Frac(Fixed x);
SInt32 Fix2Long(Fixed x);
Fixed Long2Fix(SInt32 x);
Fixed Frac2Fix(Fract x);
Fract FracMul(Fract x, Fract y);
Fixed FixDiv(Fixed x, Fixed y);
Fract FracDiv(Fract x, Fract y);
Fract FracSqrt(Fract x);
Fract FracSin(Fixed x);
Fract FracCos(Fixed x);
Fixed FixATan2(SInt32 x, SInt32 y);
double Frac2X(Fract x);
double Fix2X(Fixed x);
Fixed X2Fix(double x);
Fract X2Frac(double x);

#ifdef __cplusplus
}
#endif

#define FixedToInt(a) ((short)(((Fixed)(a) + fixed1 / 2) >> 16))
#define IntToFixed(a) ((Fixed)(a) << 16)
#define FixedToFloat(a) ((float)(a) / fixed1)
#define FloatToFixed(a) ((Fixed)((float)(a) * fixed1))

#endif /* __FIXMATH__ */
