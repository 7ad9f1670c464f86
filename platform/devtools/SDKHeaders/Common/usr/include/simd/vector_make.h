/* vector_make.h: the constructors simd_make_<scalar><n> from scalars, from shorter vectors and a scalar, and from
 any vector of the same scalar (truncated or extended). */
#ifndef SIMD_VECTOR_CONSTRUCTORS
#define SIMD_VECTOR_CONSTRUCTORS
#pragma once

#include <simd/vector_types.h>

/* Builds a 2-lane vector from two scalars in lane order, so simd_make_char2(1, 2) gives x = 1 and
   y = 2. Arguments of a wider integer type are converted to char before they reach the lanes. */
SIMD_CFUNC simd_char2 simd_make_char2(char x, char y) { simd_char2 r = {x, y}; return r; }
/* A single scalar fills only lane x and the other lane becomes 0. The scalar is not copied into
   every lane, so simd_make_char2(7) gives {7, 0}. */
SIMD_CFUNC simd_char2 simd_make_char2(char x) { simd_char2 r = {x, 0}; return r; }
/* The same-width overload returns its argument unchanged, so any char vector of 2 to 4 lanes can
   be passed to simd_make_char2. */
SIMD_CFUNC simd_char2 simd_make_char2(simd_char2 x) { return x; }
/* Narrowing keeps the leading lanes through the .xy swizzle and drops the rest, so simd_make_char2
   of {1, 2, 3} is {1, 2}. */
SIMD_CFUNC simd_char2 simd_make_char2(simd_char3 x) { return x.xy; }
/* From four lanes, both z and w are dropped. Widening the result again with simd_make_char4 gives
   {x, y, 0, 0}, not the original vector. */
SIMD_CFUNC simd_char2 simd_make_char2(simd_char4 x) { return x.xy; }
/* Three scalars map to x, y and z in argument order. */
SIMD_CFUNC simd_char3 simd_make_char3(char x, char y, char z) { simd_char3 r = {x, y, z}; return r; }
/* The scalar comes first and the pair fills y and z, so simd_make_char3(1, {2, 3}) gives {1, 2,
   3}. */
SIMD_CFUNC simd_char3 simd_make_char3(char x, simd_char2 yz) { simd_char3 r = {x, yz.x, yz.y}; return r; }
/* Here the pair fills x and y and the scalar goes last, so {1, 2} and 3 also give {1, 2, 3}; the
   argument order alone decides which lane each value lands in. */
SIMD_CFUNC simd_char3 simd_make_char3(simd_char2 xy, char z) { simd_char3 r = {xy.x, xy.y, z}; return r; }
/* Lanes not named by an argument are zero, so simd_make_char3(4) is {4, 0, 0}. */
SIMD_CFUNC simd_char3 simd_make_char3(char x) { simd_char3 r = {x, 0, 0}; return r; }
/* Widening a pair appends a zero z lane. */
SIMD_CFUNC simd_char3 simd_make_char3(simd_char2 x) { simd_char3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_char3 simd_make_char3(simd_char3 x) { return x; }
/* The .xyz swizzle drops lane w of the 4-lane input. */
SIMD_CFUNC simd_char3 simd_make_char3(simd_char4 x) { return x.xyz; }
/* Four scalars fill x, y, z and w in order. */
SIMD_CFUNC simd_char4 simd_make_char4(char x, char y, char z, char w) { simd_char4 r = {x, y, z, w}; return r; }
/* The split overloads keep lanes in argument order: the pair fills x and y, and the two scalars
   fill z and w. */
SIMD_CFUNC simd_char4 simd_make_char4(simd_char2 xy, char z, char w) { simd_char4 r = {xy.x, xy.y, z, w}; return r; }
/* Two scalars followed by a pair: simd_make_char4(1, 2, {3, 4}) is {1, 2, 3, 4}. */
SIMD_CFUNC simd_char4 simd_make_char4(char x, char y, simd_char2 zw) { simd_char4 r = {x, y, zw.x, zw.y}; return r; }
/* Two pairs concatenate, so simd_make_char4({1, 2}, {3, 4}) is {1, 2, 3, 4}. */
SIMD_CFUNC simd_char4 simd_make_char4(simd_char2 xy, simd_char2 zw) { simd_char4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
/* A 3-lane vector followed by a scalar puts the scalar in w. */
SIMD_CFUNC simd_char4 simd_make_char4(simd_char3 xyz, char w) { simd_char4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
/* Here the scalar lands in x and the 3-lane vector fills y, z and w. */
SIMD_CFUNC simd_char4 simd_make_char4(char x, simd_char3 yzw) { simd_char4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* As with the shorter types, a lone scalar gives {x, 0, 0, 0} rather than four copies of x. */
SIMD_CFUNC simd_char4 simd_make_char4(char x) { simd_char4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_char4 simd_make_char4(simd_char2 x) { simd_char4 r = {x.x, x.y, 0, 0}; return r; }
/* Widening a 3-lane vector sets w to 0, so the char3 {1, 2, 3} becomes {1, 2, 3, 0}. A caller that
   needs another w must use the overload that takes the w scalar. */
SIMD_CFUNC simd_char4 simd_make_char4(simd_char3 x) { simd_char4 r = {x.x, x.y, x.z, 0}; return r; }
/* The identity overload completes the set, so simd_make_char4 accepts char vectors of 2, 3 and 4
   lanes as well as scalars. */
SIMD_CFUNC simd_char4 simd_make_char4(simd_char4 x) { return x; }

/* The unsigned char constructors repeat the char set lane for lane. A scalar argument outside 0 to
   255 is reduced modulo 256 on conversion, so simd_make_uchar2(300, 1) gives {44, 1}. */
SIMD_CFUNC simd_uchar2 simd_make_uchar2(unsigned char x, unsigned char y) { simd_uchar2 r = {x, y}; return r; }
/* The zero in the second lane is converted to unsigned char, so simd_make_uchar2(9) is {9, 0}. */
SIMD_CFUNC simd_uchar2 simd_make_uchar2(unsigned char x) { simd_uchar2 r = {x, 0}; return r; }
SIMD_CFUNC simd_uchar2 simd_make_uchar2(simd_uchar2 x) { return x; }
/* Truncation keeps x and y of the 3-lane input and discards z. */
SIMD_CFUNC simd_uchar2 simd_make_uchar2(simd_uchar3 x) { return x.xy; }
SIMD_CFUNC simd_uchar2 simd_make_uchar2(simd_uchar4 x) { return x.xy; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(unsigned char x, unsigned char y, unsigned char z) { simd_uchar3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(unsigned char x, simd_uchar2 yz) { simd_uchar3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(simd_uchar2 xy, unsigned char z) { simd_uchar3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(unsigned char x) { simd_uchar3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(simd_uchar2 x) { simd_uchar3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(simd_uchar3 x) { return x; }
SIMD_CFUNC simd_uchar3 simd_make_uchar3(simd_uchar4 x) { return x.xyz; }
/* Each scalar is converted to unsigned char on its own, so an argument of -1 becomes 255 in its
   lane. */
SIMD_CFUNC simd_uchar4 simd_make_uchar4(unsigned char x, unsigned char y, unsigned char z, unsigned char w) { simd_uchar4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar2 xy, unsigned char z, unsigned char w) { simd_uchar4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(unsigned char x, unsigned char y, simd_uchar2 zw) { simd_uchar4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar2 xy, simd_uchar2 zw) { simd_uchar4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar3 xyz, unsigned char w) { simd_uchar4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(unsigned char x, simd_uchar3 yzw) { simd_uchar4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* A lone unsigned char fills x and zeroes y, z and w. */
SIMD_CFUNC simd_uchar4 simd_make_uchar4(unsigned char x) { simd_uchar4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar2 x) { simd_uchar4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar3 x) { simd_uchar4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_uchar4 simd_make_uchar4(simd_uchar4 x) { return x; }

/* The short constructors follow the same patterns. An int argument outside the range of short
   converts to a value the implementation defines, so 40000 does not keep its value in a 16-bit
   short lane. */
SIMD_CFUNC simd_short2 simd_make_short2(short x, short y) { simd_short2 r = {x, y}; return r; }
SIMD_CFUNC simd_short2 simd_make_short2(short x) { simd_short2 r = {x, 0}; return r; }
SIMD_CFUNC simd_short2 simd_make_short2(simd_short2 x) { return x; }
/* Narrowing from three lanes returns a new short2; the source vector is passed by value and is not
   modified. */
SIMD_CFUNC simd_short2 simd_make_short2(simd_short3 x) { return x.xy; }
SIMD_CFUNC simd_short2 simd_make_short2(simd_short4 x) { return x.xy; }
SIMD_CFUNC simd_short3 simd_make_short3(short x, short y, short z) { simd_short3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_short3 simd_make_short3(short x, simd_short2 yz) { simd_short3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_short3 simd_make_short3(simd_short2 xy, short z) { simd_short3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_short3 simd_make_short3(short x) { simd_short3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_short3 simd_make_short3(simd_short2 x) { simd_short3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_short3 simd_make_short3(simd_short3 x) { return x; }
SIMD_CFUNC simd_short3 simd_make_short3(simd_short4 x) { return x.xyz; }
SIMD_CFUNC simd_short4 simd_make_short4(short x, short y, short z, short w) { simd_short4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(simd_short2 xy, short z, short w) { simd_short4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(short x, short y, simd_short2 zw) { simd_short4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(simd_short2 xy, simd_short2 zw) { simd_short4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(simd_short3 xyz, short w) { simd_short4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(short x, simd_short3 yzw) { simd_short4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(short x) { simd_short4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(simd_short2 x) { simd_short4 r = {x.x, x.y, 0, 0}; return r; }
/* A short3 gains a zero w lane here, just as in the char and unsigned char sets. */
SIMD_CFUNC simd_short4 simd_make_short4(simd_short3 x) { simd_short4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_short4 simd_make_short4(simd_short4 x) { return x; }

/* The unsigned short set converts its arguments modulo 65536, so simd_make_ushort2(70000, 0) gives
   {4464, 0}. */
SIMD_CFUNC simd_ushort2 simd_make_ushort2(unsigned short x, unsigned short y) { simd_ushort2 r = {x, y}; return r; }
SIMD_CFUNC simd_ushort2 simd_make_ushort2(unsigned short x) { simd_ushort2 r = {x, 0}; return r; }
SIMD_CFUNC simd_ushort2 simd_make_ushort2(simd_ushort2 x) { return x; }
SIMD_CFUNC simd_ushort2 simd_make_ushort2(simd_ushort3 x) { return x.xy; }
SIMD_CFUNC simd_ushort2 simd_make_ushort2(simd_ushort4 x) { return x.xy; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(unsigned short x, unsigned short y, unsigned short z) { simd_ushort3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(unsigned short x, simd_ushort2 yz) { simd_ushort3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(simd_ushort2 xy, unsigned short z) { simd_ushort3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(unsigned short x) { simd_ushort3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(simd_ushort2 x) { simd_ushort3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_ushort3 simd_make_ushort3(simd_ushort3 x) { return x; }
/* Dropping lane w leaves x, y and z of the 4-lane input in the same order. */
SIMD_CFUNC simd_ushort3 simd_make_ushort3(simd_ushort4 x) { return x.xyz; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(unsigned short x, unsigned short y, unsigned short z, unsigned short w) { simd_ushort4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort2 xy, unsigned short z, unsigned short w) { simd_ushort4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(unsigned short x, unsigned short y, simd_ushort2 zw) { simd_ushort4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort2 xy, simd_ushort2 zw) { simd_ushort4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort3 xyz, unsigned short w) { simd_ushort4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(unsigned short x, simd_ushort3 yzw) { simd_ushort4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* Lanes y, z and w are zero when only one unsigned short is given. */
SIMD_CFUNC simd_ushort4 simd_make_ushort4(unsigned short x) { simd_ushort4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort2 x) { simd_ushort4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort3 x) { simd_ushort4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_ushort4 simd_make_ushort4(simd_ushort4 x) { return x; }

/* The int constructors keep the same overload patterns. They only place values in lanes and do no
   arithmetic, so the only change a value can undergo is the conversion of the argument itself. */
SIMD_CFUNC simd_int2 simd_make_int2(int x, int y) { simd_int2 r = {x, y}; return r; }
SIMD_CFUNC simd_int2 simd_make_int2(int x) { simd_int2 r = {x, 0}; return r; }
SIMD_CFUNC simd_int2 simd_make_int2(simd_int2 x) { return x; }
SIMD_CFUNC simd_int2 simd_make_int2(simd_int3 x) { return x.xy; }
SIMD_CFUNC simd_int2 simd_make_int2(simd_int4 x) { return x.xy; }
SIMD_CFUNC simd_int3 simd_make_int3(int x, int y, int z) { simd_int3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_int3 simd_make_int3(int x, simd_int2 yz) { simd_int3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_int3 simd_make_int3(simd_int2 xy, int z) { simd_int3 r = {xy.x, xy.y, z}; return r; }
/* simd_make_int3(5) is {5, 0, 0}; to put 5 in every lane, a caller must pass it three times. */
SIMD_CFUNC simd_int3 simd_make_int3(int x) { simd_int3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_int3 simd_make_int3(simd_int2 x) { simd_int3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_int3 simd_make_int3(simd_int3 x) { return x; }
/* Narrowing an int4 keeps x, y and z. A later simd_make_int4 of the result gives w = 0, not the
   dropped value. */
SIMD_CFUNC simd_int3 simd_make_int3(simd_int4 x) { return x.xyz; }
SIMD_CFUNC simd_int4 simd_make_int4(int x, int y, int z, int w) { simd_int4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(simd_int2 xy, int z, int w) { simd_int4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(int x, int y, simd_int2 zw) { simd_int4 r = {x, y, zw.x, zw.y}; return r; }
/* Concatenating the int2 {x, y} and the int2 {z, w} gives {x, y, z, w}; swapping the arguments
   swaps the halves. */
SIMD_CFUNC simd_int4 simd_make_int4(simd_int2 xy, simd_int2 zw) { simd_int4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(simd_int3 xyz, int w) { simd_int4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(int x, simd_int3 yzw) { simd_int4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(int x) { simd_int4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(simd_int2 x) { simd_int4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(simd_int3 x) { simd_int4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_int4 simd_make_int4(simd_int4 x) { return x; }

/* Unsigned int arguments are converted modulo 2 to the power of the width, so with a 32-bit
   unsigned int, simd_make_uint2(-1, 0) gives {4294967295, 0}. */
SIMD_CFUNC simd_uint2 simd_make_uint2(unsigned int x, unsigned int y) { simd_uint2 r = {x, y}; return r; }
SIMD_CFUNC simd_uint2 simd_make_uint2(unsigned int x) { simd_uint2 r = {x, 0}; return r; }
SIMD_CFUNC simd_uint2 simd_make_uint2(simd_uint2 x) { return x; }
SIMD_CFUNC simd_uint2 simd_make_uint2(simd_uint3 x) { return x.xy; }
SIMD_CFUNC simd_uint2 simd_make_uint2(simd_uint4 x) { return x.xy; }
SIMD_CFUNC simd_uint3 simd_make_uint3(unsigned int x, unsigned int y, unsigned int z) { simd_uint3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_uint3 simd_make_uint3(unsigned int x, simd_uint2 yz) { simd_uint3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_uint3 simd_make_uint3(simd_uint2 xy, unsigned int z) { simd_uint3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_uint3 simd_make_uint3(unsigned int x) { simd_uint3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_uint3 simd_make_uint3(simd_uint2 x) { simd_uint3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_uint3 simd_make_uint3(simd_uint3 x) { return x; }
/* Truncating a uint4 to a uint3 keeps x, y and z and loses w. */
SIMD_CFUNC simd_uint3 simd_make_uint3(simd_uint4 x) { return x.xyz; }
SIMD_CFUNC simd_uint4 simd_make_uint4(unsigned int x, unsigned int y, unsigned int z, unsigned int w) { simd_uint4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint2 xy, unsigned int z, unsigned int w) { simd_uint4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(unsigned int x, unsigned int y, simd_uint2 zw) { simd_uint4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint2 xy, simd_uint2 zw) { simd_uint4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint3 xyz, unsigned int w) { simd_uint4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(unsigned int x, simd_uint3 yzw) { simd_uint4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* A single unsigned int fills x; y, z and w are zero. */
SIMD_CFUNC simd_uint4 simd_make_uint4(unsigned int x) { simd_uint4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint2 x) { simd_uint4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint3 x) { simd_uint4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_uint4 simd_make_uint4(simd_uint4 x) { return x; }

/* The float constructors take float scalars, so a double argument is converted to float when
   passed and loses precision beyond float's. The zero fill in the shorter overloads is 0.0f. */
SIMD_CFUNC simd_float2 simd_make_float2(float x, float y) { simd_float2 r = {x, y}; return r; }
/* simd_make_float2(1.5f) is {1.5, 0}, not {1.5, 1.5}. */
SIMD_CFUNC simd_float2 simd_make_float2(float x) { simd_float2 r = {x, 0}; return r; }
SIMD_CFUNC simd_float2 simd_make_float2(simd_float2 x) { return x; }
SIMD_CFUNC simd_float2 simd_make_float2(simd_float3 x) { return x.xy; }
SIMD_CFUNC simd_float2 simd_make_float2(simd_float4 x) { return x.xy; }
SIMD_CFUNC simd_float3 simd_make_float3(float x, float y, float z) { simd_float3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_float3 simd_make_float3(float x, simd_float2 yz) { simd_float3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_float3 simd_make_float3(simd_float2 xy, float z) { simd_float3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_float3 simd_make_float3(float x) { simd_float3 r = {x, 0, 0}; return r; }
/* Widening the float2 point {x, y} to three lanes gives z = 0. */
SIMD_CFUNC simd_float3 simd_make_float3(simd_float2 x) { simd_float3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_float3 simd_make_float3(simd_float3 x) { return x; }
/* simd_make_float3 of {1, 2, 3, 4} is {1, 2, 3}. */
SIMD_CFUNC simd_float3 simd_make_float3(simd_float4 x) { return x.xyz; }
SIMD_CFUNC simd_float4 simd_make_float4(float x, float y, float z, float w) { simd_float4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(simd_float2 xy, float z, float w) { simd_float4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(float x, float y, simd_float2 zw) { simd_float4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(simd_float2 xy, simd_float2 zw) { simd_float4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
/* This overload is the way to choose w when widening: simd_make_float4(p, 1) gives {p.x, p.y, p.z,
   1}, while simd_make_float4(p) leaves w at 0. */
SIMD_CFUNC simd_float4 simd_make_float4(simd_float3 xyz, float w) { simd_float4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(float x, simd_float3 yzw) { simd_float4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(float x) { simd_float4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(simd_float2 x) { simd_float4 r = {x.x, x.y, 0, 0}; return r; }
/* The w lane here is always 0.0f. */
SIMD_CFUNC simd_float4 simd_make_float4(simd_float3 x) { simd_float4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_float4 simd_make_float4(simd_float4 x) { return x; }

/* The long constructors use the same patterns with lanes of sizeof(long), which is 8 bytes on LP64
   targets and 4 on 32-bit ones. Arguments of wider types are converted to long. */
SIMD_CFUNC simd_long2 simd_make_long2(long x, long y) { simd_long2 r = {x, y}; return r; }
SIMD_CFUNC simd_long2 simd_make_long2(long x) { simd_long2 r = {x, 0}; return r; }
SIMD_CFUNC simd_long2 simd_make_long2(simd_long2 x) { return x; }
SIMD_CFUNC simd_long2 simd_make_long2(simd_long3 x) { return x.xy; }
SIMD_CFUNC simd_long2 simd_make_long2(simd_long4 x) { return x.xy; }
SIMD_CFUNC simd_long3 simd_make_long3(long x, long y, long z) { simd_long3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_long3 simd_make_long3(long x, simd_long2 yz) { simd_long3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_long3 simd_make_long3(simd_long2 xy, long z) { simd_long3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_long3 simd_make_long3(long x) { simd_long3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_long3 simd_make_long3(simd_long2 x) { simd_long3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_long3 simd_make_long3(simd_long3 x) { return x; }
/* The .xyz swizzle of a long4 returns its first three lanes as a long3. */
SIMD_CFUNC simd_long3 simd_make_long3(simd_long4 x) { return x.xyz; }
SIMD_CFUNC simd_long4 simd_make_long4(long x, long y, long z, long w) { simd_long4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long2 xy, long z, long w) { simd_long4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(long x, long y, simd_long2 zw) { simd_long4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long2 xy, simd_long2 zw) { simd_long4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long3 xyz, long w) { simd_long4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(long x, simd_long3 yzw) { simd_long4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* One long fills x and the other three lanes are zero. */
SIMD_CFUNC simd_long4 simd_make_long4(long x) { simd_long4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long2 x) { simd_long4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long3 x) { simd_long4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_long4 simd_make_long4(simd_long4 x) { return x; }

/* Unsigned long arguments wrap modulo 2 to the power of the width, so -1 becomes ULONG_MAX in its
   lane. */
SIMD_CFUNC simd_ulong2 simd_make_ulong2(unsigned long x, unsigned long y) { simd_ulong2 r = {x, y}; return r; }
SIMD_CFUNC simd_ulong2 simd_make_ulong2(unsigned long x) { simd_ulong2 r = {x, 0}; return r; }
SIMD_CFUNC simd_ulong2 simd_make_ulong2(simd_ulong2 x) { return x; }
SIMD_CFUNC simd_ulong2 simd_make_ulong2(simd_ulong3 x) { return x.xy; }
SIMD_CFUNC simd_ulong2 simd_make_ulong2(simd_ulong4 x) { return x.xy; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(unsigned long x, unsigned long y, unsigned long z) { simd_ulong3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(unsigned long x, simd_ulong2 yz) { simd_ulong3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(simd_ulong2 xy, unsigned long z) { simd_ulong3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(unsigned long x) { simd_ulong3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(simd_ulong2 x) { simd_ulong3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_ulong3 simd_make_ulong3(simd_ulong3 x) { return x; }
/* Truncation drops lane w of the ulong4 input. */
SIMD_CFUNC simd_ulong3 simd_make_ulong3(simd_ulong4 x) { return x.xyz; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(unsigned long x, unsigned long y, unsigned long z, unsigned long w) { simd_ulong4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong2 xy, unsigned long z, unsigned long w) { simd_ulong4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(unsigned long x, unsigned long y, simd_ulong2 zw) { simd_ulong4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong2 xy, simd_ulong2 zw) { simd_ulong4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong3 xyz, unsigned long w) { simd_ulong4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(unsigned long x, simd_ulong3 yzw) { simd_ulong4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
/* A single unsigned long fills x and zeroes y, z and w. */
SIMD_CFUNC simd_ulong4 simd_make_ulong4(unsigned long x) { simd_ulong4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong2 x) { simd_ulong4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong3 x) { simd_ulong4 r = {x.x, x.y, x.z, 0}; return r; }
SIMD_CFUNC simd_ulong4 simd_make_ulong4(simd_ulong4 x) { return x; }

/* The double constructors take double scalars, so a float argument widens to double without loss.
   The zero fill is 0.0. */
SIMD_CFUNC simd_double2 simd_make_double2(double x, double y) { simd_double2 r = {x, y}; return r; }
SIMD_CFUNC simd_double2 simd_make_double2(double x) { simd_double2 r = {x, 0}; return r; }
SIMD_CFUNC simd_double2 simd_make_double2(simd_double2 x) { return x; }
SIMD_CFUNC simd_double2 simd_make_double2(simd_double3 x) { return x.xy; }
SIMD_CFUNC simd_double2 simd_make_double2(simd_double4 x) { return x.xy; }
SIMD_CFUNC simd_double3 simd_make_double3(double x, double y, double z) { simd_double3 r = {x, y, z}; return r; }
SIMD_CFUNC simd_double3 simd_make_double3(double x, simd_double2 yz) { simd_double3 r = {x, yz.x, yz.y}; return r; }
SIMD_CFUNC simd_double3 simd_make_double3(simd_double2 xy, double z) { simd_double3 r = {xy.x, xy.y, z}; return r; }
SIMD_CFUNC simd_double3 simd_make_double3(double x) { simd_double3 r = {x, 0, 0}; return r; }
SIMD_CFUNC simd_double3 simd_make_double3(simd_double2 x) { simd_double3 r = {x.x, x.y, 0}; return r; }
SIMD_CFUNC simd_double3 simd_make_double3(simd_double3 x) { return x; }
/* Narrowing a double4 keeps x, y and z and discards w. */
SIMD_CFUNC simd_double3 simd_make_double3(simd_double4 x) { return x.xyz; }
SIMD_CFUNC simd_double4 simd_make_double4(double x, double y, double z, double w) { simd_double4 r = {x, y, z, w}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(simd_double2 xy, double z, double w) { simd_double4 r = {xy.x, xy.y, z, w}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(double x, double y, simd_double2 zw) { simd_double4 r = {x, y, zw.x, zw.y}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(simd_double2 xy, simd_double2 zw) { simd_double4 r = {xy.x, xy.y, zw.x, zw.y}; return r; }
/* For a double3 p, simd_make_double4(p, 1.0) sets w to 1.0, whereas simd_make_double4(p) sets it
   to 0.0. */
SIMD_CFUNC simd_double4 simd_make_double4(simd_double3 xyz, double w) { simd_double4 r = {xyz.x, xyz.y, xyz.z, w}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(double x, simd_double3 yzw) { simd_double4 r = {x, yzw.x, yzw.y, yzw.z}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(double x) { simd_double4 r = {x, 0, 0, 0}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(simd_double2 x) { simd_double4 r = {x.x, x.y, 0, 0}; return r; }
SIMD_CFUNC simd_double4 simd_make_double4(simd_double3 x) { simd_double4 r = {x.x, x.y, x.z, 0}; return r; }
/* The identity overload returns the double4 as it is. */
SIMD_CFUNC simd_double4 simd_make_double4(simd_double4 x) { return x; }

/* The constructors of the first simd releases, kept for the code that still calls them: vector2, vector3 and
   vector4 of float or double elements, from scalars or from a shorter vector and the rest. */
SIMD_CFUNC vector_float2 vector2(float x, float y) { return simd_make_float2(x, y); }
/* Each of these forwards to the simd_make_float3 or simd_make_double3 overload with the same
   argument pattern, so the results match lane for lane. Only the patterns listed here exist; there
   are no single-scalar or narrowing forms. */
SIMD_CFUNC vector_float3 vector3(float x, float y, float z) { return simd_make_float3(x, y, z); }
SIMD_CFUNC vector_float3 vector3(vector_float2 xy, float z) { return simd_make_float3(xy, z); }
/* vector4 covers three patterns: four scalars, two pairs, and a 3-lane vector plus w. */
SIMD_CFUNC vector_float4 vector4(float x, float y, float z, float w) { return simd_make_float4(x, y, z, w); }
SIMD_CFUNC vector_float4 vector4(vector_float2 xy, vector_float2 zw) { return simd_make_float4(xy, zw); }
SIMD_CFUNC vector_float4 vector4(vector_float3 xyz, float w) { return simd_make_float4(xyz, w); }
/* The double forms mirror the float ones and take their overload from the argument types, so
   vector2(1.0, 2.0) builds a double2 while vector2(1.0f, 2.0f) builds a float2. */
SIMD_CFUNC vector_double2 vector2(double x, double y) { return simd_make_double2(x, y); }
SIMD_CFUNC vector_double3 vector3(double x, double y, double z) { return simd_make_double3(x, y, z); }
SIMD_CFUNC vector_double3 vector3(vector_double2 xy, double z) { return simd_make_double3(xy, z); }
SIMD_CFUNC vector_double4 vector4(double x, double y, double z, double w) { return simd_make_double4(x, y, z, w); }
/* Two double2 pairs concatenate into {xy.x, xy.y, zw.x, zw.y}. */
SIMD_CFUNC vector_double4 vector4(vector_double2 xy, vector_double2 zw) { return simd_make_double4(xy, zw); }
SIMD_CFUNC vector_double4 vector4(vector_double3 xyz, double w) { return simd_make_double4(xyz, w); }

#endif /* SIMD_VECTOR_CONSTRUCTORS */
