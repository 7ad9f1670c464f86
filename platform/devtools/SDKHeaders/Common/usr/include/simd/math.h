/* math.h: element-wise arithmetic on simd vectors (and their scalars): absolute values, minima and maxima, and the
 elementary functions of floating-point vectors. */
#ifndef SIMD_MATH_HEADER
#define SIMD_MATH_HEADER
#pragma once

#include <simd/vector_types.h>
#include <math.h>

/* Defines element-wise min, max and absolute value as one-line ternary expressions for scalar and
   vector types, and declares vector overloads under the __tg_ names plus simd_rsqrt and
   simd_fract. Scalars and vectors share the same text: for vectors the comparison and the ?: act
   lane by lane, and a scalar 0 is spread to every lane. Because each result is picked by a
   comparison, NaN and signed-zero inputs yield whichever operand the false branch names, and the
   clamp of common.h takes on those rules. No unsigned type gets an abs overload. The declarations
   cover float vectors of 2 to 16 lanes and double vectors of 2 to 8. */
SIMD_CFUNC char simd_min(char x, char y) { return x < y ? x : y; }
/* Ties go to the false branch: simd_max, like simd_min, returns y when x equals y. In the float
   overloads this decides which zero comes back for -0.0 and +0.0. */
SIMD_CFUNC char simd_max(char x, char y) { return x > y ? x : y; }
/* x is promoted to int before negation, so -x is computed in int and narrowed on return. When char
   is signed, -128 negates to 128, which does not fit in char. */
SIMD_CFUNC char simd_abs(char x) { return x < 0 ? -x : x; }
/* Unsigned char operands promote to int for the comparison, so ordering is by numeric value from 0
   to 255. */
SIMD_CFUNC unsigned char simd_min(unsigned char x, unsigned char y) { return x < y ? x : y; }
SIMD_CFUNC unsigned char simd_max(unsigned char x, unsigned char y) { return x > y ? x : y; }
SIMD_CFUNC short simd_min(short x, short y) { return x < y ? x : y; }
SIMD_CFUNC short simd_max(short x, short y) { return x > y ? x : y; }
/* The same promotion applies to short: -32768 becomes 32768 in int, which does not fit in short on
   return. */
SIMD_CFUNC short simd_abs(short x) { return x < 0 ? -x : x; }
SIMD_CFUNC unsigned short simd_min(unsigned short x, unsigned short y) { return x < y ? x : y; }
SIMD_CFUNC unsigned short simd_max(unsigned short x, unsigned short y) { return x > y ? x : y; }
SIMD_CFUNC int simd_min(int x, int y) { return x < y ? x : y; }
SIMD_CFUNC int simd_max(int x, int y) { return x > y ? x : y; }
/* No promotion happens for int, so negating INT_MIN leaves the range of int, and the most negative
   input has no representable absolute value. */
SIMD_CFUNC int simd_abs(int x) { return x < 0 ? -x : x; }
/* The comparison is unsigned, so a value converted from a negative int counts as large:
   simd_min(0u, (unsigned)-1) gives 0. */
SIMD_CFUNC unsigned int simd_min(unsigned int x, unsigned int y) { return x < y ? x : y; }
SIMD_CFUNC unsigned int simd_max(unsigned int x, unsigned int y) { return x > y ? x : y; }
SIMD_CFUNC long simd_min(long x, long y) { return x < y ? x : y; }
SIMD_CFUNC long simd_max(long x, long y) { return x > y ? x : y; }
/* As with int, LONG_MIN has no representable absolute value in long. */
SIMD_CFUNC long simd_abs(long x) { return x < 0 ? -x : x; }
SIMD_CFUNC unsigned long simd_min(unsigned long x, unsigned long y) { return x < y ? x : y; }
SIMD_CFUNC unsigned long simd_max(unsigned long x, unsigned long y) { return x > y ? x : y; }
/* A NaN in either operand makes x < y false, so the result is y: simd_min(NaN, 1) is 1 but
   simd_min(1, NaN) is NaN. Argument order therefore decides whether a NaN passes through. */
SIMD_CFUNC float simd_min(float x, float y) { return x < y ? x : y; }
/* The same rule holds here: simd_max(NaN, 1) gives 1 and simd_max(1, NaN) gives NaN. With zeros,
   simd_max(-0.0f, 0.0f) gives 0.0f and simd_max(0.0f, -0.0f) gives -0.0f. */
SIMD_CFUNC float simd_max(float x, float y) { return x > y ? x : y; }
/* -0.0 < 0 is false, so simd_abs(-0.0f) returns -0.0f with its sign bit kept. A NaN input is
   returned as it is, whatever its sign bit. */
SIMD_CFUNC float simd_abs(float x) { return x < 0 ? -x : x; }
/* Double min and max follow the float NaN, tie and signed-zero rules exactly. */
SIMD_CFUNC double simd_min(double x, double y) { return x < y ? x : y; }
SIMD_CFUNC double simd_max(double x, double y) { return x > y ? x : y; }
/* Double abs keeps the sign of -0.0 and passes NaN through, as the float form does. */
SIMD_CFUNC double simd_abs(double x) { return x < 0 ? -x : x; }
/* Vector forms compare lane by lane and pick each lane from x or y on its own: x = (1, 5), y = (3,
   2) gives simd_min (1, 2). The NaN order rule holds in each lane. */
SIMD_CFUNC simd_float2 simd_min(simd_float2 x, simd_float2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_float2 simd_max(simd_float2 x, simd_float2 y) { return x > y ? x : y; }
/* The scalar 0 is spread to every lane, so only lanes below zero are negated: (-2, 3) gives (2,
   3). */
SIMD_CFUNC simd_float2 simd_abs(simd_float2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_float3 simd_min(simd_float3 x, simd_float3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_float3 simd_max(simd_float3 x, simd_float3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_float3 simd_abs(simd_float3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_float4 simd_min(simd_float4 x, simd_float4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_float4 simd_max(simd_float4 x, simd_float4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_float4 simd_abs(simd_float4 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_float8 simd_min(simd_float8 x, simd_float8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_float8 simd_max(simd_float8 x, simd_float8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_float8 simd_abs(simd_float8 x) { return x < 0 ? -x : x; }
/* The 16-lane float overloads are the widest float forms. The double vectors that follow stop at 8
   lanes. */
SIMD_CFUNC simd_float16 simd_min(simd_float16 x, simd_float16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_float16 simd_max(simd_float16 x, simd_float16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_float16 simd_abs(simd_float16 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_double2 simd_min(simd_double2 x, simd_double2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_double2 simd_max(simd_double2 x, simd_double2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_double2 simd_abs(simd_double2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_double3 simd_min(simd_double3 x, simd_double3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_double3 simd_max(simd_double3 x, simd_double3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_double3 simd_abs(simd_double3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_double4 simd_min(simd_double4 x, simd_double4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_double4 simd_max(simd_double4 x, simd_double4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_double4 simd_abs(simd_double4 x) { return x < 0 ? -x : x; }
/* The widest double overloads. */
SIMD_CFUNC simd_double8 simd_min(simd_double8 x, simd_double8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_double8 simd_max(simd_double8 x, simd_double8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_double8 simd_abs(simd_double8 x) { return x < 0 ? -x : x; }
/* Integer lanes compare in the element type, with the same tie rule as the scalar forms. */
SIMD_CFUNC simd_char2 simd_min(simd_char2 x, simd_char2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_char2 simd_max(simd_char2 x, simd_char2 y) { return x > y ? x : y; }
/* A lane holding the most negative char value has no positive counterpart in char. */
SIMD_CFUNC simd_char2 simd_abs(simd_char2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_char3 simd_min(simd_char3 x, simd_char3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_char3 simd_max(simd_char3 x, simd_char3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_char3 simd_abs(simd_char3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_char4 simd_min(simd_char4 x, simd_char4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_char4 simd_max(simd_char4 x, simd_char4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_char4 simd_abs(simd_char4 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_char8 simd_min(simd_char8 x, simd_char8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_char8 simd_max(simd_char8 x, simd_char8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_char8 simd_abs(simd_char8 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_char16 simd_min(simd_char16 x, simd_char16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_char16 simd_max(simd_char16 x, simd_char16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_char16 simd_abs(simd_char16 x) { return x < 0 ? -x : x; }
/* Unsigned char vectors get min and max but no abs, as is true of every unsigned vector type in
   this file. */
SIMD_CFUNC simd_uchar2 simd_min(simd_uchar2 x, simd_uchar2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uchar2 simd_max(simd_uchar2 x, simd_uchar2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uchar3 simd_min(simd_uchar3 x, simd_uchar3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uchar3 simd_max(simd_uchar3 x, simd_uchar3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uchar4 simd_min(simd_uchar4 x, simd_uchar4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uchar4 simd_max(simd_uchar4 x, simd_uchar4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uchar8 simd_min(simd_uchar8 x, simd_uchar8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uchar8 simd_max(simd_uchar8 x, simd_uchar8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uchar16 simd_min(simd_uchar16 x, simd_uchar16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uchar16 simd_max(simd_uchar16 x, simd_uchar16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short2 simd_min(simd_short2 x, simd_short2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_short2 simd_max(simd_short2 x, simd_short2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short2 simd_abs(simd_short2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_short3 simd_min(simd_short3 x, simd_short3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_short3 simd_max(simd_short3 x, simd_short3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short3 simd_abs(simd_short3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_short4 simd_min(simd_short4 x, simd_short4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_short4 simd_max(simd_short4 x, simd_short4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short4 simd_abs(simd_short4 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_short8 simd_min(simd_short8 x, simd_short8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_short8 simd_max(simd_short8 x, simd_short8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short8 simd_abs(simd_short8 x) { return x < 0 ? -x : x; }
/* The 16-lane short overloads are the widest short forms. */
SIMD_CFUNC simd_short16 simd_min(simd_short16 x, simd_short16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_short16 simd_max(simd_short16 x, simd_short16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_short16 simd_abs(simd_short16 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_ushort2 simd_min(simd_ushort2 x, simd_ushort2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ushort2 simd_max(simd_ushort2 x, simd_ushort2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ushort3 simd_min(simd_ushort3 x, simd_ushort3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ushort3 simd_max(simd_ushort3 x, simd_ushort3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ushort4 simd_min(simd_ushort4 x, simd_ushort4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ushort4 simd_max(simd_ushort4 x, simd_ushort4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ushort8 simd_min(simd_ushort8 x, simd_ushort8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ushort8 simd_max(simd_ushort8 x, simd_ushort8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ushort16 simd_min(simd_ushort16 x, simd_ushort16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ushort16 simd_max(simd_ushort16 x, simd_ushort16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_int2 simd_min(simd_int2 x, simd_int2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_int2 simd_max(simd_int2 x, simd_int2 y) { return x > y ? x : y; }
/* A lane holding INT_MIN has no positive counterpart in int. */
SIMD_CFUNC simd_int2 simd_abs(simd_int2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_int3 simd_min(simd_int3 x, simd_int3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_int3 simd_max(simd_int3 x, simd_int3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_int3 simd_abs(simd_int3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_int4 simd_min(simd_int4 x, simd_int4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_int4 simd_max(simd_int4 x, simd_int4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_int4 simd_abs(simd_int4 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_int8 simd_min(simd_int8 x, simd_int8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_int8 simd_max(simd_int8 x, simd_int8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_int8 simd_abs(simd_int8 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_int16 simd_min(simd_int16 x, simd_int16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_int16 simd_max(simd_int16 x, simd_int16 y) { return x > y ? x : y; }
SIMD_CFUNC simd_int16 simd_abs(simd_int16 x) { return x < 0 ? -x : x; }
/* Unsigned int lanes compare as unsigned, so a lane converted from a negative value orders above
   every small lane. */
SIMD_CFUNC simd_uint2 simd_min(simd_uint2 x, simd_uint2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uint2 simd_max(simd_uint2 x, simd_uint2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uint3 simd_min(simd_uint3 x, simd_uint3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uint3 simd_max(simd_uint3 x, simd_uint3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uint4 simd_min(simd_uint4 x, simd_uint4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uint4 simd_max(simd_uint4 x, simd_uint4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uint8 simd_min(simd_uint8 x, simd_uint8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uint8 simd_max(simd_uint8 x, simd_uint8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_uint16 simd_min(simd_uint16 x, simd_uint16 y) { return x < y ? x : y; }
SIMD_CFUNC simd_uint16 simd_max(simd_uint16 x, simd_uint16 y) { return x > y ? x : y; }
/* Long vectors have overloads only up to 8 lanes. */
SIMD_CFUNC simd_long2 simd_min(simd_long2 x, simd_long2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_long2 simd_max(simd_long2 x, simd_long2 y) { return x > y ? x : y; }
/* A lane holding LONG_MIN has no positive counterpart in long. */
SIMD_CFUNC simd_long2 simd_abs(simd_long2 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_long3 simd_min(simd_long3 x, simd_long3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_long3 simd_max(simd_long3 x, simd_long3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_long3 simd_abs(simd_long3 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_long4 simd_min(simd_long4 x, simd_long4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_long4 simd_max(simd_long4 x, simd_long4 y) { return x > y ? x : y; }
SIMD_CFUNC simd_long4 simd_abs(simd_long4 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_long8 simd_min(simd_long8 x, simd_long8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_long8 simd_max(simd_long8 x, simd_long8 y) { return x > y ? x : y; }
SIMD_CFUNC simd_long8 simd_abs(simd_long8 x) { return x < 0 ? -x : x; }
SIMD_CFUNC simd_ulong2 simd_min(simd_ulong2 x, simd_ulong2 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ulong2 simd_max(simd_ulong2 x, simd_ulong2 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ulong3 simd_min(simd_ulong3 x, simd_ulong3 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ulong3 simd_max(simd_ulong3 x, simd_ulong3 y) { return x > y ? x : y; }
SIMD_CFUNC simd_ulong4 simd_min(simd_ulong4 x, simd_ulong4 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ulong4 simd_max(simd_ulong4 x, simd_ulong4 y) { return x > y ? x : y; }
/* This is the last inline overload. Everything after it is a declaration. */
SIMD_CFUNC simd_ulong8 simd_min(simd_ulong8 x, simd_ulong8 y) { return x < y ? x : y; }
SIMD_CFUNC simd_ulong8 simd_max(simd_ulong8 x, simd_ulong8 y) { return x > y ? x : y; }
/* SIMD_NOINLINE gives ordinary external calls rather than inline bodies, with each overload picked
   by vector type, and __const__ lets repeated calls on equal arguments be merged. */
SIMD_NOINLINE simd_float2 __tg_sqrt(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_floor(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_ceil(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_round(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_trunc(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_sin(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_cos(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_tan(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_exp(simd_float2 x);
SIMD_NOINLINE simd_float2 __tg_log(simd_float2 x);
/* __tg_fabs is a separate declaration from the inline simd_abs for the same type. simd_abs is the
   ternary above and never calls it. */
SIMD_NOINLINE simd_float2 __tg_fabs(simd_float2 x);
/* rsqrt and fract carry the simd_ prefix, unlike the __tg_ names around them, and are reached only
   by those names. */
SIMD_NOINLINE simd_float2 simd_rsqrt(simd_float2 x);
SIMD_NOINLINE simd_float2 simd_fract(simd_float2 x);
/* The two-argument forms take both operands in the same vector type. No overload here mixes a
   scalar with a vector. */
SIMD_NOINLINE simd_float2 __tg_pow(simd_float2 x, simd_float2 y);
/* __tg_fmin and __tg_fmax are declared apart from the inline simd_min and simd_max, so the NaN
   order rule of those ternaries does not describe them. */
SIMD_NOINLINE simd_float2 __tg_fmin(simd_float2 x, simd_float2 y);
SIMD_NOINLINE simd_float2 __tg_fmax(simd_float2 x, simd_float2 y);
/* Each vector type from here to the end gets the same sixteen declarations as the 2-lane float
   group. */
SIMD_NOINLINE simd_float3 __tg_sqrt(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_floor(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_ceil(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_round(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_trunc(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_sin(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_cos(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_tan(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_exp(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_log(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_fabs(simd_float3 x);
SIMD_NOINLINE simd_float3 simd_rsqrt(simd_float3 x);
SIMD_NOINLINE simd_float3 simd_fract(simd_float3 x);
SIMD_NOINLINE simd_float3 __tg_pow(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float3 __tg_fmin(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float3 __tg_fmax(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float4 __tg_sqrt(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_floor(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_ceil(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_round(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_trunc(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_sin(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_cos(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_tan(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_exp(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_log(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_fabs(simd_float4 x);
SIMD_NOINLINE simd_float4 simd_rsqrt(simd_float4 x);
SIMD_NOINLINE simd_float4 simd_fract(simd_float4 x);
SIMD_NOINLINE simd_float4 __tg_pow(simd_float4 x, simd_float4 y);
SIMD_NOINLINE simd_float4 __tg_fmin(simd_float4 x, simd_float4 y);
SIMD_NOINLINE simd_float4 __tg_fmax(simd_float4 x, simd_float4 y);
/* The 8-lane float group keeps the same sixteen entries. */
SIMD_NOINLINE simd_float8 __tg_sqrt(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_floor(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_ceil(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_round(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_trunc(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_sin(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_cos(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_tan(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_exp(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_log(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_fabs(simd_float8 x);
SIMD_NOINLINE simd_float8 simd_rsqrt(simd_float8 x);
SIMD_NOINLINE simd_float8 simd_fract(simd_float8 x);
SIMD_NOINLINE simd_float8 __tg_pow(simd_float8 x, simd_float8 y);
SIMD_NOINLINE simd_float8 __tg_fmin(simd_float8 x, simd_float8 y);
SIMD_NOINLINE simd_float8 __tg_fmax(simd_float8 x, simd_float8 y);
/* The 16-lane float group is the widest float set. */
SIMD_NOINLINE simd_float16 __tg_sqrt(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_floor(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_ceil(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_round(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_trunc(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_sin(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_cos(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_tan(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_exp(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_log(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_fabs(simd_float16 x);
SIMD_NOINLINE simd_float16 simd_rsqrt(simd_float16 x);
SIMD_NOINLINE simd_float16 simd_fract(simd_float16 x);
SIMD_NOINLINE simd_float16 __tg_pow(simd_float16 x, simd_float16 y);
SIMD_NOINLINE simd_float16 __tg_fmin(simd_float16 x, simd_float16 y);
SIMD_NOINLINE simd_float16 __tg_fmax(simd_float16 x, simd_float16 y);
/* The double groups mirror the float ones, with double lanes in and out. */
SIMD_NOINLINE simd_double2 __tg_sqrt(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_floor(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_ceil(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_round(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_trunc(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_sin(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_cos(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_tan(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_exp(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_log(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_fabs(simd_double2 x);
SIMD_NOINLINE simd_double2 simd_rsqrt(simd_double2 x);
SIMD_NOINLINE simd_double2 simd_fract(simd_double2 x);
SIMD_NOINLINE simd_double2 __tg_pow(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double2 __tg_fmin(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double2 __tg_fmax(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double3 __tg_sqrt(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_floor(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_ceil(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_round(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_trunc(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_sin(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_cos(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_tan(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_exp(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_log(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_fabs(simd_double3 x);
SIMD_NOINLINE simd_double3 simd_rsqrt(simd_double3 x);
SIMD_NOINLINE simd_double3 simd_fract(simd_double3 x);
SIMD_NOINLINE simd_double3 __tg_pow(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double3 __tg_fmin(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double3 __tg_fmax(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double4 __tg_sqrt(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_floor(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_ceil(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_round(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_trunc(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_sin(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_cos(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_tan(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_exp(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_log(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_fabs(simd_double4 x);
SIMD_NOINLINE simd_double4 simd_rsqrt(simd_double4 x);
SIMD_NOINLINE simd_double4 simd_fract(simd_double4 x);
SIMD_NOINLINE simd_double4 __tg_pow(simd_double4 x, simd_double4 y);
SIMD_NOINLINE simd_double4 __tg_fmin(simd_double4 x, simd_double4 y);
SIMD_NOINLINE simd_double4 __tg_fmax(simd_double4 x, simd_double4 y);
/* The 8-lane double group is the widest double set. No 16-lane double overload exists here. */
SIMD_NOINLINE simd_double8 __tg_sqrt(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_floor(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_ceil(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_round(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_trunc(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_sin(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_cos(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_tan(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_exp(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_log(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_fabs(simd_double8 x);
SIMD_NOINLINE simd_double8 simd_rsqrt(simd_double8 x);
SIMD_NOINLINE simd_double8 simd_fract(simd_double8 x);
SIMD_NOINLINE simd_double8 __tg_pow(simd_double8 x, simd_double8 y);
SIMD_NOINLINE simd_double8 __tg_fmin(simd_double8 x, simd_double8 y);
/* The last declaration, the two-operand form for 8-lane double vectors. */
SIMD_NOINLINE simd_double8 __tg_fmax(simd_double8 x, simd_double8 y);

#endif /* SIMD_MATH_HEADER */
