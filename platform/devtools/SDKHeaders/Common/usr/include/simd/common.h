/* common.h: the functions shaders share with the host: clamping, mixing, steps, signs and reductions of vectors. */
#ifndef SIMD_COMMON_HEADER
#define SIMD_COMMON_HEADER
#pragma once

#include <simd/math.h>

/* Clamps and linearly mixes scalars and simd vectors with inline overloads built on the simd_min
   and simd_max of simd/math.h. It also declares, for the same vectors, reductions to one element
   and the step, smoothstep, sign and recip functions. Each inline body is a single expression:
   clamp is simd_min(simd_max(x, min), max) and mix is x + t * (y - x), so clamp takes on the NaN
   and signed-zero rules of those comparisons. The overloadable attribute in SIMD_CFUNC and
   SIMD_NOINLINE lets one name serve every element type and width, chosen by argument type in C as
   in C++. The vector_mix and vector_clamp names forward to the simd_ forms. */
SIMD_CFUNC char simd_clamp(char x, char min, char max) { return simd_min(simd_max(x, min), max); }
/* The lower bound is applied first and the upper bound last, so when min is above max the result
   is max whatever x is: x = 1, min = 4, max = 2 gives simd_max 4, then simd_min 2. */
SIMD_CFUNC unsigned char simd_clamp(unsigned char x, unsigned char min, unsigned char max) { return simd_min(simd_max(x, min), max); }
/* For short, x = 300, min = -10, max = 100 goes through simd_max to 300 and through simd_min to
   100. A value already inside the range comes back unchanged because both comparisons pick x. */
SIMD_CFUNC short simd_clamp(short x, short min, short max) { return simd_min(simd_max(x, min), max); }
SIMD_CFUNC unsigned short simd_clamp(unsigned short x, unsigned short min, unsigned short max) { return simd_min(simd_max(x, min), max); }
/* No step does arithmetic, so nothing can overflow here, and the result is always one of x, min or
   max as passed in. */
SIMD_CFUNC int simd_clamp(int x, int min, int max) { return simd_min(simd_max(x, min), max); }
SIMD_CFUNC unsigned int simd_clamp(unsigned int x, unsigned int min, unsigned int max) { return simd_min(simd_max(x, min), max); }
SIMD_CFUNC long simd_clamp(long x, long min, long max) { return simd_min(simd_max(x, min), max); }
/* The comparisons in simd/math.h are unsigned for this type, so an argument that was negative
   before its conversion to unsigned long counts as a very large value and clamps to max. */
SIMD_CFUNC unsigned long simd_clamp(unsigned long x, unsigned long min, unsigned long max) { return simd_min(simd_max(x, min), max); }
/* A NaN x fails x > min inside simd_max, which then returns min, so simd_clamp(NaN, 0, 1) gives 0
   rather than NaN. A NaN min makes the result max, and a NaN max makes the result NaN. */
SIMD_CFUNC float simd_clamp(float x, float min, float max) { return simd_min(simd_max(x, min), max); }
/* Signed zeros follow the same comparisons: simd_clamp(-0.0, 0.0, 1.0) returns +0.0, because -0.0
   > 0.0 is false and simd_max hands back min. */
SIMD_CFUNC double simd_clamp(double x, double min, double max) { return simd_min(simd_max(x, min), max); }
/* t is not limited to [0, 1]: x = 2, y = 10, t = 0.25 gives 2 + 0.25 * 8 = 4, while t = 2
   extrapolates to 18. At t = 1 the result is x + (y - x), which rounding can leave slightly off y. */
SIMD_CFUNC float simd_mix(float x, float y, float t) { return x + t * (y - x); }
/* The difference y - x is formed first, so ends of large magnitude and opposite sign, such as
   -DBL_MAX and DBL_MAX, overflow it to infinity although both are finite. At t = 0 the product 0 *
   infinity then makes the result NaN instead of x. */
SIMD_CFUNC double simd_mix(double x, double y, double t) { return x + t * (y - x); }
/* Vector clamp works lane by lane through the vector simd_max and simd_min, with a separate bound
   for each lane: x = (5, -1), min = (0, 0), max = (3, 3) gives (3, 0). Both bounds must have the
   vector type, as no overload here takes scalar bounds. */
SIMD_CFUNC simd_float2 simd_clamp(simd_float2 x, simd_float2 min, simd_float2 max) { return simd_min(simd_max(x, min), max); }
/* Declaration only: SIMD_NOINLINE has no static, inline or always_inline, so each call is an
   ordinary call to an external function. __const__ lets the compiler treat equal arguments as
   giving equal results and drop or merge calls. */
SIMD_NOINLINE float simd_reduce_add(simd_float2 x);
/* The reductions return one scalar of the element type for the whole vector, and every vector type
   given a clamp here is also given all three reductions. */
SIMD_NOINLINE float simd_reduce_min(simd_float2 x);
SIMD_NOINLINE float simd_reduce_max(simd_float2 x);
SIMD_CFUNC simd_float3 simd_clamp(simd_float3 x, simd_float3 min, simd_float3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE float simd_reduce_add(simd_float3 x);
SIMD_NOINLINE float simd_reduce_min(simd_float3 x);
SIMD_NOINLINE float simd_reduce_max(simd_float3 x);
SIMD_CFUNC simd_float4 simd_clamp(simd_float4 x, simd_float4 min, simd_float4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE float simd_reduce_add(simd_float4 x);
SIMD_NOINLINE float simd_reduce_min(simd_float4 x);
SIMD_NOINLINE float simd_reduce_max(simd_float4 x);
SIMD_CFUNC simd_float8 simd_clamp(simd_float8 x, simd_float8 min, simd_float8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE float simd_reduce_add(simd_float8 x);
SIMD_NOINLINE float simd_reduce_min(simd_float8 x);
SIMD_NOINLINE float simd_reduce_max(simd_float8 x);
SIMD_CFUNC simd_float16 simd_clamp(simd_float16 x, simd_float16 min, simd_float16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE float simd_reduce_add(simd_float16 x);
SIMD_NOINLINE float simd_reduce_min(simd_float16 x);
SIMD_NOINLINE float simd_reduce_max(simd_float16 x);
/* Double vectors stop at 8 lanes in this file, while float vectors reach 16. */
SIMD_CFUNC simd_double2 simd_clamp(simd_double2 x, simd_double2 min, simd_double2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE double simd_reduce_add(simd_double2 x);
SIMD_NOINLINE double simd_reduce_min(simd_double2 x);
SIMD_NOINLINE double simd_reduce_max(simd_double2 x);
SIMD_CFUNC simd_double3 simd_clamp(simd_double3 x, simd_double3 min, simd_double3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE double simd_reduce_add(simd_double3 x);
SIMD_NOINLINE double simd_reduce_min(simd_double3 x);
SIMD_NOINLINE double simd_reduce_max(simd_double3 x);
SIMD_CFUNC simd_double4 simd_clamp(simd_double4 x, simd_double4 min, simd_double4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE double simd_reduce_add(simd_double4 x);
SIMD_NOINLINE double simd_reduce_min(simd_double4 x);
SIMD_NOINLINE double simd_reduce_max(simd_double4 x);
SIMD_CFUNC simd_double8 simd_clamp(simd_double8 x, simd_double8 min, simd_double8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE double simd_reduce_add(simd_double8 x);
SIMD_NOINLINE double simd_reduce_min(simd_double8 x);
SIMD_NOINLINE double simd_reduce_max(simd_double8 x);
/* Integer clamps compare lanes in the element type: for simd_char2, x = (100, -100), min = (-50,
   -50), max = (50, 50) gives (50, -50). */
SIMD_CFUNC simd_char2 simd_clamp(simd_char2 x, simd_char2 min, simd_char2 max) { return simd_min(simd_max(x, min), max); }
/* The sum is returned as a char, so it can hold no value outside the char range, whatever the
   lanes add up to. */
SIMD_NOINLINE char simd_reduce_add(simd_char2 x);
SIMD_NOINLINE char simd_reduce_min(simd_char2 x);
SIMD_NOINLINE char simd_reduce_max(simd_char2 x);
SIMD_CFUNC simd_char3 simd_clamp(simd_char3 x, simd_char3 min, simd_char3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE char simd_reduce_add(simd_char3 x);
SIMD_NOINLINE char simd_reduce_min(simd_char3 x);
SIMD_NOINLINE char simd_reduce_max(simd_char3 x);
SIMD_CFUNC simd_char4 simd_clamp(simd_char4 x, simd_char4 min, simd_char4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE char simd_reduce_add(simd_char4 x);
SIMD_NOINLINE char simd_reduce_min(simd_char4 x);
SIMD_NOINLINE char simd_reduce_max(simd_char4 x);
SIMD_CFUNC simd_char8 simd_clamp(simd_char8 x, simd_char8 min, simd_char8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE char simd_reduce_add(simd_char8 x);
SIMD_NOINLINE char simd_reduce_min(simd_char8 x);
SIMD_NOINLINE char simd_reduce_max(simd_char8 x);
SIMD_CFUNC simd_char16 simd_clamp(simd_char16 x, simd_char16 min, simd_char16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE char simd_reduce_add(simd_char16 x);
SIMD_NOINLINE char simd_reduce_min(simd_char16 x);
SIMD_NOINLINE char simd_reduce_max(simd_char16 x);
/* Unsigned lanes compare as unsigned. With min = (0, 0) the lower bound can never change a lane,
   so only max has any effect. */
SIMD_CFUNC simd_uchar2 simd_clamp(simd_uchar2 x, simd_uchar2 min, simd_uchar2 max) { return simd_min(simd_max(x, min), max); }
/* As with every reduction here, the result type matches the lane type, unsigned char in this case. */
SIMD_NOINLINE unsigned char simd_reduce_add(simd_uchar2 x);
SIMD_NOINLINE unsigned char simd_reduce_min(simd_uchar2 x);
SIMD_NOINLINE unsigned char simd_reduce_max(simd_uchar2 x);
SIMD_CFUNC simd_uchar3 simd_clamp(simd_uchar3 x, simd_uchar3 min, simd_uchar3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned char simd_reduce_add(simd_uchar3 x);
SIMD_NOINLINE unsigned char simd_reduce_min(simd_uchar3 x);
SIMD_NOINLINE unsigned char simd_reduce_max(simd_uchar3 x);
SIMD_CFUNC simd_uchar4 simd_clamp(simd_uchar4 x, simd_uchar4 min, simd_uchar4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned char simd_reduce_add(simd_uchar4 x);
SIMD_NOINLINE unsigned char simd_reduce_min(simd_uchar4 x);
SIMD_NOINLINE unsigned char simd_reduce_max(simd_uchar4 x);
SIMD_CFUNC simd_uchar8 simd_clamp(simd_uchar8 x, simd_uchar8 min, simd_uchar8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned char simd_reduce_add(simd_uchar8 x);
SIMD_NOINLINE unsigned char simd_reduce_min(simd_uchar8 x);
SIMD_NOINLINE unsigned char simd_reduce_max(simd_uchar8 x);
SIMD_CFUNC simd_uchar16 simd_clamp(simd_uchar16 x, simd_uchar16 min, simd_uchar16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned char simd_reduce_add(simd_uchar16 x);
SIMD_NOINLINE unsigned char simd_reduce_min(simd_uchar16 x);
SIMD_NOINLINE unsigned char simd_reduce_max(simd_uchar16 x);
SIMD_CFUNC simd_short2 simd_clamp(simd_short2 x, simd_short2 min, simd_short2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE short simd_reduce_add(simd_short2 x);
SIMD_NOINLINE short simd_reduce_min(simd_short2 x);
SIMD_NOINLINE short simd_reduce_max(simd_short2 x);
SIMD_CFUNC simd_short3 simd_clamp(simd_short3 x, simd_short3 min, simd_short3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE short simd_reduce_add(simd_short3 x);
SIMD_NOINLINE short simd_reduce_min(simd_short3 x);
SIMD_NOINLINE short simd_reduce_max(simd_short3 x);
SIMD_CFUNC simd_short4 simd_clamp(simd_short4 x, simd_short4 min, simd_short4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE short simd_reduce_add(simd_short4 x);
SIMD_NOINLINE short simd_reduce_min(simd_short4 x);
SIMD_NOINLINE short simd_reduce_max(simd_short4 x);
SIMD_CFUNC simd_short8 simd_clamp(simd_short8 x, simd_short8 min, simd_short8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE short simd_reduce_add(simd_short8 x);
SIMD_NOINLINE short simd_reduce_min(simd_short8 x);
SIMD_NOINLINE short simd_reduce_max(simd_short8 x);
/* The 16-lane short overload is the widest short form. The char, unsigned char, short, unsigned
   short, int and unsigned int vectors all reach 16 lanes. */
SIMD_CFUNC simd_short16 simd_clamp(simd_short16 x, simd_short16 min, simd_short16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE short simd_reduce_add(simd_short16 x);
SIMD_NOINLINE short simd_reduce_min(simd_short16 x);
SIMD_NOINLINE short simd_reduce_max(simd_short16 x);
SIMD_CFUNC simd_ushort2 simd_clamp(simd_ushort2 x, simd_ushort2 min, simd_ushort2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned short simd_reduce_add(simd_ushort2 x);
SIMD_NOINLINE unsigned short simd_reduce_min(simd_ushort2 x);
SIMD_NOINLINE unsigned short simd_reduce_max(simd_ushort2 x);
SIMD_CFUNC simd_ushort3 simd_clamp(simd_ushort3 x, simd_ushort3 min, simd_ushort3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned short simd_reduce_add(simd_ushort3 x);
SIMD_NOINLINE unsigned short simd_reduce_min(simd_ushort3 x);
SIMD_NOINLINE unsigned short simd_reduce_max(simd_ushort3 x);
SIMD_CFUNC simd_ushort4 simd_clamp(simd_ushort4 x, simd_ushort4 min, simd_ushort4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned short simd_reduce_add(simd_ushort4 x);
SIMD_NOINLINE unsigned short simd_reduce_min(simd_ushort4 x);
SIMD_NOINLINE unsigned short simd_reduce_max(simd_ushort4 x);
SIMD_CFUNC simd_ushort8 simd_clamp(simd_ushort8 x, simd_ushort8 min, simd_ushort8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned short simd_reduce_add(simd_ushort8 x);
SIMD_NOINLINE unsigned short simd_reduce_min(simd_ushort8 x);
SIMD_NOINLINE unsigned short simd_reduce_max(simd_ushort8 x);
SIMD_CFUNC simd_ushort16 simd_clamp(simd_ushort16 x, simd_ushort16 min, simd_ushort16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned short simd_reduce_add(simd_ushort16 x);
SIMD_NOINLINE unsigned short simd_reduce_min(simd_ushort16 x);
SIMD_NOINLINE unsigned short simd_reduce_max(simd_ushort16 x);
SIMD_CFUNC simd_int2 simd_clamp(simd_int2 x, simd_int2 min, simd_int2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE int simd_reduce_add(simd_int2 x);
SIMD_NOINLINE int simd_reduce_min(simd_int2 x);
SIMD_NOINLINE int simd_reduce_max(simd_int2 x);
SIMD_CFUNC simd_int3 simd_clamp(simd_int3 x, simd_int3 min, simd_int3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE int simd_reduce_add(simd_int3 x);
SIMD_NOINLINE int simd_reduce_min(simd_int3 x);
SIMD_NOINLINE int simd_reduce_max(simd_int3 x);
SIMD_CFUNC simd_int4 simd_clamp(simd_int4 x, simd_int4 min, simd_int4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE int simd_reduce_add(simd_int4 x);
SIMD_NOINLINE int simd_reduce_min(simd_int4 x);
SIMD_NOINLINE int simd_reduce_max(simd_int4 x);
SIMD_CFUNC simd_int8 simd_clamp(simd_int8 x, simd_int8 min, simd_int8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE int simd_reduce_add(simd_int8 x);
SIMD_NOINLINE int simd_reduce_min(simd_int8 x);
SIMD_NOINLINE int simd_reduce_max(simd_int8 x);
SIMD_CFUNC simd_int16 simd_clamp(simd_int16 x, simd_int16 min, simd_int16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE int simd_reduce_add(simd_int16 x);
SIMD_NOINLINE int simd_reduce_min(simd_int16 x);
SIMD_NOINLINE int simd_reduce_max(simd_int16 x);
SIMD_CFUNC simd_uint2 simd_clamp(simd_uint2 x, simd_uint2 min, simd_uint2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned int simd_reduce_add(simd_uint2 x);
SIMD_NOINLINE unsigned int simd_reduce_min(simd_uint2 x);
SIMD_NOINLINE unsigned int simd_reduce_max(simd_uint2 x);
SIMD_CFUNC simd_uint3 simd_clamp(simd_uint3 x, simd_uint3 min, simd_uint3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned int simd_reduce_add(simd_uint3 x);
SIMD_NOINLINE unsigned int simd_reduce_min(simd_uint3 x);
SIMD_NOINLINE unsigned int simd_reduce_max(simd_uint3 x);
SIMD_CFUNC simd_uint4 simd_clamp(simd_uint4 x, simd_uint4 min, simd_uint4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned int simd_reduce_add(simd_uint4 x);
SIMD_NOINLINE unsigned int simd_reduce_min(simd_uint4 x);
SIMD_NOINLINE unsigned int simd_reduce_max(simd_uint4 x);
SIMD_CFUNC simd_uint8 simd_clamp(simd_uint8 x, simd_uint8 min, simd_uint8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned int simd_reduce_add(simd_uint8 x);
SIMD_NOINLINE unsigned int simd_reduce_min(simd_uint8 x);
SIMD_NOINLINE unsigned int simd_reduce_max(simd_uint8 x);
SIMD_CFUNC simd_uint16 simd_clamp(simd_uint16 x, simd_uint16 min, simd_uint16 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned int simd_reduce_add(simd_uint16 x);
SIMD_NOINLINE unsigned int simd_reduce_min(simd_uint16 x);
SIMD_NOINLINE unsigned int simd_reduce_max(simd_uint16 x);
/* Long and unsigned long vectors have clamp and reduction overloads only up to 8 lanes. */
SIMD_CFUNC simd_long2 simd_clamp(simd_long2 x, simd_long2 min, simd_long2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE long simd_reduce_add(simd_long2 x);
SIMD_NOINLINE long simd_reduce_min(simd_long2 x);
SIMD_NOINLINE long simd_reduce_max(simd_long2 x);
SIMD_CFUNC simd_long3 simd_clamp(simd_long3 x, simd_long3 min, simd_long3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE long simd_reduce_add(simd_long3 x);
SIMD_NOINLINE long simd_reduce_min(simd_long3 x);
SIMD_NOINLINE long simd_reduce_max(simd_long3 x);
SIMD_CFUNC simd_long4 simd_clamp(simd_long4 x, simd_long4 min, simd_long4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE long simd_reduce_add(simd_long4 x);
SIMD_NOINLINE long simd_reduce_min(simd_long4 x);
SIMD_NOINLINE long simd_reduce_max(simd_long4 x);
SIMD_CFUNC simd_long8 simd_clamp(simd_long8 x, simd_long8 min, simd_long8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE long simd_reduce_add(simd_long8 x);
SIMD_NOINLINE long simd_reduce_min(simd_long8 x);
SIMD_NOINLINE long simd_reduce_max(simd_long8 x);
/* Comparisons in these lanes are unsigned, so the rule for converted negative values given for the
   scalar unsigned long clamp holds in each lane. */
SIMD_CFUNC simd_ulong2 simd_clamp(simd_ulong2 x, simd_ulong2 min, simd_ulong2 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned long simd_reduce_add(simd_ulong2 x);
SIMD_NOINLINE unsigned long simd_reduce_min(simd_ulong2 x);
SIMD_NOINLINE unsigned long simd_reduce_max(simd_ulong2 x);
SIMD_CFUNC simd_ulong3 simd_clamp(simd_ulong3 x, simd_ulong3 min, simd_ulong3 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned long simd_reduce_add(simd_ulong3 x);
SIMD_NOINLINE unsigned long simd_reduce_min(simd_ulong3 x);
SIMD_NOINLINE unsigned long simd_reduce_max(simd_ulong3 x);
SIMD_CFUNC simd_ulong4 simd_clamp(simd_ulong4 x, simd_ulong4 min, simd_ulong4 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned long simd_reduce_add(simd_ulong4 x);
SIMD_NOINLINE unsigned long simd_reduce_min(simd_ulong4 x);
SIMD_NOINLINE unsigned long simd_reduce_max(simd_ulong4 x);
/* This is the last integer clamp. The mix, step, smoothstep, sign and recip entries that follow
   exist for float and double vectors only. */
SIMD_CFUNC simd_ulong8 simd_clamp(simd_ulong8 x, simd_ulong8 min, simd_ulong8 max) { return simd_min(simd_max(x, min), max); }
SIMD_NOINLINE unsigned long simd_reduce_add(simd_ulong8 x);
SIMD_NOINLINE unsigned long simd_reduce_min(simd_ulong8 x);
SIMD_NOINLINE unsigned long simd_reduce_max(simd_ulong8 x);
/* Vector mix takes t as a full vector, one weight per lane: x = (0, 10), y = (10, 20), t = (0.5,
   0) gives (5, 10). No overload here takes a scalar t, and the extrapolation and overflow rules of
   the scalar mix hold per lane. */
SIMD_CFUNC simd_float2 simd_mix(simd_float2 x, simd_float2 y, simd_float2 t) { return x + t * (y - x); }
/* step takes the edge first and x second. Like the reductions these are SIMD_NOINLINE
   declarations, and the inline vector_ wrappers cover only mix and clamp, not step. */
SIMD_NOINLINE simd_float2 simd_step(simd_float2 edge, simd_float2 x);
/* smoothstep takes its two edges before x, the opposite order from mix, where x comes first. */
SIMD_NOINLINE simd_float2 simd_smoothstep(simd_float2 edge0, simd_float2 edge1, simd_float2 x);
/* sign and recip take one vector and return the same type. Being __const__, two calls on the same
   value may be merged into one. */
SIMD_NOINLINE simd_float2 simd_sign(simd_float2 x);
SIMD_NOINLINE simd_float2 simd_recip(simd_float2 x);

/* vector_mix adds nothing to simd_mix: being always_inline it costs no extra call, and the result
   is identical. */
SIMD_CFUNC simd_float2 vector_mix(simd_float2 x, simd_float2 y, simd_float2 t) { return simd_mix(x, y, t); }
/* vector_clamp passes min and max straight through, so the min-above-max and NaN rules of
   simd_clamp hold unchanged. */
SIMD_CFUNC simd_float2 vector_clamp(simd_float2 x, simd_float2 min, simd_float2 max) { return simd_clamp(x, min, max); }
/* Same formula for 3-lane vectors, each lane mixed with its own weight from t. */
SIMD_CFUNC simd_float3 simd_mix(simd_float3 x, simd_float3 y, simd_float3 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_float3 simd_step(simd_float3 edge, simd_float3 x);
SIMD_NOINLINE simd_float3 simd_smoothstep(simd_float3 edge0, simd_float3 edge1, simd_float3 x);
SIMD_NOINLINE simd_float3 simd_sign(simd_float3 x);
SIMD_NOINLINE simd_float3 simd_recip(simd_float3 x);

SIMD_CFUNC simd_float3 vector_mix(simd_float3 x, simd_float3 y, simd_float3 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_float3 vector_clamp(simd_float3 x, simd_float3 min, simd_float3 max) { return simd_clamp(x, min, max); }
SIMD_CFUNC simd_float4 simd_mix(simd_float4 x, simd_float4 y, simd_float4 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_float4 simd_step(simd_float4 edge, simd_float4 x);
SIMD_NOINLINE simd_float4 simd_smoothstep(simd_float4 edge0, simd_float4 edge1, simd_float4 x);
SIMD_NOINLINE simd_float4 simd_sign(simd_float4 x);
SIMD_NOINLINE simd_float4 simd_recip(simd_float4 x);

SIMD_CFUNC simd_float4 vector_mix(simd_float4 x, simd_float4 y, simd_float4 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_float4 vector_clamp(simd_float4 x, simd_float4 min, simd_float4 max) { return simd_clamp(x, min, max); }
/* The 8-lane float mix follows the same per-lane rule. */
SIMD_CFUNC simd_float8 simd_mix(simd_float8 x, simd_float8 y, simd_float8 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_float8 simd_step(simd_float8 edge, simd_float8 x);
SIMD_NOINLINE simd_float8 simd_smoothstep(simd_float8 edge0, simd_float8 edge1, simd_float8 x);
SIMD_NOINLINE simd_float8 simd_sign(simd_float8 x);
SIMD_NOINLINE simd_float8 simd_recip(simd_float8 x);

SIMD_CFUNC simd_float8 vector_mix(simd_float8 x, simd_float8 y, simd_float8 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_float8 vector_clamp(simd_float8 x, simd_float8 min, simd_float8 max) { return simd_clamp(x, min, max); }
/* The 16-lane float overloads are the widest in this file. */
SIMD_CFUNC simd_float16 simd_mix(simd_float16 x, simd_float16 y, simd_float16 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_float16 simd_step(simd_float16 edge, simd_float16 x);
SIMD_NOINLINE simd_float16 simd_smoothstep(simd_float16 edge0, simd_float16 edge1, simd_float16 x);
SIMD_NOINLINE simd_float16 simd_sign(simd_float16 x);
SIMD_NOINLINE simd_float16 simd_recip(simd_float16 x);

SIMD_CFUNC simd_float16 vector_mix(simd_float16 x, simd_float16 y, simd_float16 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_float16 vector_clamp(simd_float16 x, simd_float16 min, simd_float16 max) { return simd_clamp(x, min, max); }
/* For double lanes the overflow rule of the scalar double mix applies lane by lane. */
SIMD_CFUNC simd_double2 simd_mix(simd_double2 x, simd_double2 y, simd_double2 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_double2 simd_step(simd_double2 edge, simd_double2 x);
SIMD_NOINLINE simd_double2 simd_smoothstep(simd_double2 edge0, simd_double2 edge1, simd_double2 x);
SIMD_NOINLINE simd_double2 simd_sign(simd_double2 x);
SIMD_NOINLINE simd_double2 simd_recip(simd_double2 x);

SIMD_CFUNC simd_double2 vector_mix(simd_double2 x, simd_double2 y, simd_double2 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_double2 vector_clamp(simd_double2 x, simd_double2 min, simd_double2 max) { return simd_clamp(x, min, max); }
SIMD_CFUNC simd_double3 simd_mix(simd_double3 x, simd_double3 y, simd_double3 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_double3 simd_step(simd_double3 edge, simd_double3 x);
SIMD_NOINLINE simd_double3 simd_smoothstep(simd_double3 edge0, simd_double3 edge1, simd_double3 x);
SIMD_NOINLINE simd_double3 simd_sign(simd_double3 x);
SIMD_NOINLINE simd_double3 simd_recip(simd_double3 x);

SIMD_CFUNC simd_double3 vector_mix(simd_double3 x, simd_double3 y, simd_double3 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_double3 vector_clamp(simd_double3 x, simd_double3 min, simd_double3 max) { return simd_clamp(x, min, max); }
SIMD_CFUNC simd_double4 simd_mix(simd_double4 x, simd_double4 y, simd_double4 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_double4 simd_step(simd_double4 edge, simd_double4 x);
SIMD_NOINLINE simd_double4 simd_smoothstep(simd_double4 edge0, simd_double4 edge1, simd_double4 x);
SIMD_NOINLINE simd_double4 simd_sign(simd_double4 x);
SIMD_NOINLINE simd_double4 simd_recip(simd_double4 x);

SIMD_CFUNC simd_double4 vector_mix(simd_double4 x, simd_double4 y, simd_double4 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_double4 vector_clamp(simd_double4 x, simd_double4 min, simd_double4 max) { return simd_clamp(x, min, max); }
/* The 8-lane double overloads are the widest double forms. No 16-lane double mix, clamp or step is
   declared here. */
SIMD_CFUNC simd_double8 simd_mix(simd_double8 x, simd_double8 y, simd_double8 t) { return x + t * (y - x); }
SIMD_NOINLINE simd_double8 simd_step(simd_double8 edge, simd_double8 x);
SIMD_NOINLINE simd_double8 simd_smoothstep(simd_double8 edge0, simd_double8 edge1, simd_double8 x);
SIMD_NOINLINE simd_double8 simd_sign(simd_double8 x);
SIMD_NOINLINE simd_double8 simd_recip(simd_double8 x);

/* The last wrappers, again plain inline forwards with the same results as simd_mix and simd_clamp. */
SIMD_CFUNC simd_double8 vector_mix(simd_double8 x, simd_double8 y, simd_double8 t) { return simd_mix(x, y, t); }
SIMD_CFUNC simd_double8 vector_clamp(simd_double8 x, simd_double8 min, simd_double8 max) { return simd_clamp(x, min, max); }

#endif /* SIMD_COMMON_HEADER */
