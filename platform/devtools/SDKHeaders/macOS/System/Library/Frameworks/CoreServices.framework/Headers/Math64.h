/*
 * Math64.h: 64-bit integer arithmetic of the Carbon core, from when compilers had no 64-bit integers, and the
 * conversions between the two-halves structures (wide, UnsignedWide) and the 64-bit integer types.
 */
#ifndef __MATH64__
#define __MATH64__

#include <MacTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

static __inline__ SInt64 S64Max(void) { return 0x7FFFFFFFFFFFFFFFLL; }
/* Written as -max - 1 because 0x8000000000000000 does not fit a signed long long. That literal
   would take an unsigned type, and negating it would not yield the signed minimum. */
static __inline__ SInt64 S64Min(void) { return -0x7FFFFFFFFFFFFFFFLL - 1; }
/* Signed overflow is undefined in C, so S64Add, S64Subtract, S64Negate and S64Multiply need
   results between S64Min() and S64Max(); S64Negate(S64Min()) has none. */
static __inline__ SInt64 S64Add(SInt64 left, SInt64 right) { return left + right; }
static __inline__ SInt64 S64Subtract(SInt64 left, SInt64 right) { return left - right; }
static __inline__ SInt64 S64Negate(SInt64 value) { return -value; }
static __inline__ SInt64 S64Multiply(SInt64 left, SInt64 right) { return left * right; }
static __inline__ SInt64 S64Mod(SInt64 dividend, SInt64 divisor) { return dividend % divisor; }
/* Division truncates toward zero: S64Divide(-7, 2, &r) returns -3 with r = -1. The divisor must be
   nonzero, and S64Min() divided by -1 has no representable quotient. */
static __inline__ SInt64 S64Divide(SInt64 dividend, SInt64 divisor, SInt64 *remainder) {
    SInt64 quotient = dividend / divisor;
    /* A null remainder pointer skips the store; S64Div and U64Div pass 0 to get only the quotient. */
    if (remainder != 0) {
        *remainder = dividend % divisor;
    }
    return quotient;
}
static __inline__ SInt64 S64Div(SInt64 dividend, SInt64 divisor) { return S64Divide(dividend, divisor, 0); }
static __inline__ SInt64 S64Set(SInt32 value) { return (SInt64)value; }
static __inline__ SInt64 S64SetU(UInt32 value) { return (SInt64)value; }
/* Keeps the value only when it fits in 32 bits; otherwise the conversion is implementation-defined
   in C. */
static __inline__ SInt32 S32Set(SInt64 value) { return (SInt32)value; }
/* Compares instead of subtracting, since left - right can overflow; returns -1, 0 or 1. */
static __inline__ int S64Compare(SInt64 left, SInt64 right) { return left < right ? -1 : (left > right ? 1 : 0); }

static __inline__ UInt64 U64Max(void) { return 0xFFFFFFFFFFFFFFFFULL; }
/* Unsigned arithmetic wraps modulo 2^64, so U64Subtract(0, 1) equals U64Max(). */
static __inline__ UInt64 U64Add(UInt64 left, UInt64 right) { return left + right; }
static __inline__ UInt64 U64Subtract(UInt64 left, UInt64 right) { return left - right; }
static __inline__ UInt64 U64Multiply(UInt64 left, UInt64 right) { return left * right; }
static __inline__ UInt64 U64Mod(UInt64 dividend, UInt64 divisor) { return dividend % divisor; }
static __inline__ UInt64 U64Divide(UInt64 dividend, UInt64 divisor, UInt64 *remainder) {
    UInt64 quotient = dividend / divisor;
    if (remainder != 0) {
        *remainder = dividend % divisor;
    }
    return quotient;
}
static __inline__ UInt64 U64Div(UInt64 dividend, UInt64 divisor) { return U64Divide(dividend, divisor, 0); }
/* A negative argument wraps: U64Set(-1) gives 0xFFFFFFFFFFFFFFFF. */
static __inline__ UInt64 U64Set(SInt32 value) { return (UInt64)value; }
static __inline__ UInt64 U64SetU(UInt32 value) { return (UInt64)value; }
static __inline__ UInt32 U32SetU(UInt64 value) { return (UInt32)value; }
static __inline__ int U64Compare(UInt64 left, UInt64 right) { return left < right ? -1 : (left > right ? 1 : 0); }

static __inline__ SInt64 UInt64ToSInt64(UInt64 value) { return (SInt64)value; }
static __inline__ UInt64 SInt64ToUInt64(SInt64 value) { return (UInt64)value; }

/* The two-halves structures of MacTypes.h and the 64-bit integers. */
static __inline__ wide SInt64ToWide(SInt64 value) {
    wide result;
    /* hi takes the upper 32 bits with their sign and lo the lower 32 bits unsigned; for example,
       -1 gives hi = -1 and lo = 0xFFFFFFFF. */
    result.hi = (SInt32)(value >> 32);
    result.lo = (UInt32)value;
    return result;
}
/* lo is UInt32, so it widens without sign extension and the OR fills only the low half; hi = -1
   with lo = 0xFFFFFFFF rebuilds -1. */
static __inline__ SInt64 WideToSInt64(wide value) { return ((SInt64)value.hi << 32) | (SInt64)value.lo; }
static __inline__ UnsignedWide UInt64ToUnsignedWide(UInt64 value) {
    UnsignedWide result;
    result.hi = (UInt32)(value >> 32);
    result.lo = (UInt32)value;
    return result;
}
/* hi is widened to 64 bits before the shift because shifting a 32-bit value by 32 is undefined. */
static __inline__ UInt64 UnsignedWideToUInt64(UnsignedWide value) { return ((UInt64)value.hi << 32) | value.lo; }

#ifdef __cplusplus
}
#endif

#endif /* __MATH64__ */
