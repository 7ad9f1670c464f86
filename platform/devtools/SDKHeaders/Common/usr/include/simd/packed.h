/* packed.h: vector types with the alignment of their scalar, for data laid out without padding. */
#ifndef SIMD_PACKED
#define SIMD_PACKED
#pragma once

#include <simd/vector_types.h>

/* Each packed type is an extended vector of N lanes whose alignment is lowered to that of one
   scalar, while its size stays N times the scalar size; simd_packed_char16 is therefore 16 bytes
   that may start at any address. The lanes are plain char, so whether they are signed follows the
   target's char. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(char)))) char simd_packed_char2;
/* The packed_ names are typedefs of the same types, so the two spellings are interchangeable. */
typedef simd_packed_char2 packed_char2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(char)))) char simd_packed_char4;
typedef simd_packed_char4 packed_char4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(char)))) char simd_packed_char8;
typedef simd_packed_char8 packed_char8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(char)))) char simd_packed_char16;
typedef simd_packed_char16 packed_char16;
/* The byte, short, int and float families are declared only with 2, 4, 8 and 16 lanes; no 3-lane
   packed type exists here. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(unsigned char)))) unsigned char simd_packed_uchar2;
typedef simd_packed_uchar2 packed_uchar2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(unsigned char)))) unsigned char simd_packed_uchar4;
typedef simd_packed_uchar4 packed_uchar4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(unsigned char)))) unsigned char simd_packed_uchar8;
typedef simd_packed_uchar8 packed_uchar8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(unsigned char)))) unsigned char simd_packed_uchar16;
typedef simd_packed_uchar16 packed_uchar16;
/* simd_packed_short8 occupies 16 bytes but needs only 2-byte alignment, so it can be read from any
   even offset in a buffer of shorts. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(short)))) short simd_packed_short2;
typedef simd_packed_short2 packed_short2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(short)))) short simd_packed_short4;
typedef simd_packed_short4 packed_short4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(short)))) short simd_packed_short8;
typedef simd_packed_short8 packed_short8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(short)))) short simd_packed_short16;
typedef simd_packed_short16 packed_short16;
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(unsigned short)))) unsigned short simd_packed_ushort2;
typedef simd_packed_ushort2 packed_ushort2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(unsigned short)))) unsigned short simd_packed_ushort4;
typedef simd_packed_ushort4 packed_ushort4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(unsigned short)))) unsigned short simd_packed_ushort8;
typedef simd_packed_ushort8 packed_ushort8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(unsigned short)))) unsigned short simd_packed_ushort16;
typedef simd_packed_ushort16 packed_ushort16;
/* With a 4-byte int, simd_packed_int4 is 16 bytes aligned to 4. In a struct made of one int
   followed by a simd_packed_int4, the vector starts at offset 4 with no padding. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(int)))) int simd_packed_int2;
typedef simd_packed_int2 packed_int2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(int)))) int simd_packed_int4;
typedef simd_packed_int4 packed_int4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(int)))) int simd_packed_int8;
typedef simd_packed_int8 packed_int8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(int)))) int simd_packed_int16;
typedef simd_packed_int16 packed_int16;
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(unsigned int)))) unsigned int simd_packed_uint2;
typedef simd_packed_uint2 packed_uint2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(unsigned int)))) unsigned int simd_packed_uint4;
typedef simd_packed_uint4 packed_uint4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(unsigned int)))) unsigned int simd_packed_uint8;
typedef simd_packed_uint8 packed_uint8;
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(unsigned int)))) unsigned int simd_packed_uint16;
typedef simd_packed_uint16 packed_uint16;
/* A buffer of tightly packed float pairs laid out as x0 y0 x1 y1 can be read as simd_packed_float2
   at each 8-byte step, starting from a base that is only 4-byte aligned. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(float)))) float simd_packed_float2;
typedef simd_packed_float2 packed_float2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(float)))) float simd_packed_float4;
typedef simd_packed_float4 packed_float4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(float)))) float simd_packed_float8;
typedef simd_packed_float8 packed_float8;
/* simd_packed_float16 spans 64 bytes yet keeps the 4-byte alignment of a single float. */
typedef __attribute__((__ext_vector_type__(16), __aligned__(sizeof(float)))) float simd_packed_float16;
typedef simd_packed_float16 packed_float16;
/* The long and unsigned long families stop at 8 lanes. Their lane width is sizeof(long), which is
   8 bytes on LP64 targets and 4 on 32-bit ones, so simd_packed_long8 is either 64 or 32 bytes. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(long)))) long simd_packed_long2;
typedef simd_packed_long2 packed_long2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(long)))) long simd_packed_long4;
typedef simd_packed_long4 packed_long4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(long)))) long simd_packed_long8;
typedef simd_packed_long8 packed_long8;
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(unsigned long)))) unsigned long simd_packed_ulong2;
typedef simd_packed_ulong2 packed_ulong2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(unsigned long)))) unsigned long simd_packed_ulong4;
typedef simd_packed_ulong4 packed_ulong4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(unsigned long)))) unsigned long simd_packed_ulong8;
typedef simd_packed_ulong8 packed_ulong8;
/* The double family also stops at 8 lanes. simd_packed_double4 is 32 bytes aligned to 8, so it can
   follow a single double in a struct at offset 8. */
typedef __attribute__((__ext_vector_type__(2), __aligned__(sizeof(double)))) double simd_packed_double2;
typedef simd_packed_double2 packed_double2;
typedef __attribute__((__ext_vector_type__(4), __aligned__(sizeof(double)))) double simd_packed_double4;
typedef simd_packed_double4 packed_double4;
typedef __attribute__((__ext_vector_type__(8), __aligned__(sizeof(double)))) double simd_packed_double8;
typedef simd_packed_double8 packed_double8;

#endif /* SIMD_PACKED */
