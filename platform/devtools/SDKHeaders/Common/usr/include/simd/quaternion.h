/* quaternion.h: quaternions of float and double: construction, products, rotation of vectors, interpolation and
 conversion to and from rotation matrices. */
#ifndef SIMD_QUATERNIONS
#define SIMD_QUATERNIONS
#pragma once

#include <simd/matrix.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The four components share one simd_float4. The inline constructors below put the imaginary parts
   ix, iy and iz in lanes x, y and z, and the real part r in lane w. */
typedef struct { simd_float4 vector; } simd_quatf;
typedef struct { simd_double4 vector; } simd_quatd;
/* The doubled braces initialise the struct and then its vector, so simd_quaternion(0, 0, 0, 1)
   yields the vector {0, 0, 0, 1}, with real part 1 in lane w. */
SIMD_CFUNC simd_quatf simd_quaternion(float ix, float iy, float iz, float r) { simd_quatf q = {{ix, iy, iz, r}}; return q; }
/* The vector is stored as given, with no reordering or normalisation, so its lane w must already
   hold the real part. */
SIMD_CFUNC simd_quatf simd_quaternion(simd_float4 xyzr) { simd_quatf q = {xyzr}; return q; }
/* These functions are only declared here. The same names are declared again below for simd_quatd,
   and the argument types choose which one is called. */
SIMD_NOINLINE simd_quatf simd_quaternion(float angle, simd_float3 axis);
SIMD_NOINLINE simd_quatf simd_quaternion(simd_float3 from, simd_float3 to);
SIMD_NOINLINE simd_quatf simd_quaternion(simd_float3x3 matrix);
SIMD_NOINLINE simd_quatf simd_quaternion(simd_float4x4 matrix);
SIMD_NOINLINE simd_quatf simd_mul(simd_quatf p, simd_quatf q);
SIMD_NOINLINE simd_quatf simd_add(simd_quatf p, simd_quatf q);
SIMD_NOINLINE simd_quatf simd_normalize(simd_quatf q);
SIMD_NOINLINE simd_quatf simd_inverse(simd_quatf q);
SIMD_NOINLINE simd_quatf simd_conjugate(simd_quatf q);
SIMD_NOINLINE float simd_length(simd_quatf q);
SIMD_NOINLINE float simd_angle(simd_quatf q);
SIMD_NOINLINE simd_float3 simd_axis(simd_quatf q);
SIMD_NOINLINE simd_float3 simd_act(simd_quatf q, simd_float3 v);
SIMD_NOINLINE simd_quatf simd_slerp(simd_quatf q0, simd_quatf q1, float t);
SIMD_NOINLINE simd_float3x3 simd_matrix3x3(simd_quatf q);
SIMD_NOINLINE simd_float4x4 simd_matrix4x4(simd_quatf q);
/* The double constructors follow the same lane order as the float ones: ix, iy and iz go in x, y
   and z, and r goes in w. */
SIMD_CFUNC simd_quatd simd_quaternion(double ix, double iy, double iz, double r) { simd_quatd q = {{ix, iy, iz, r}}; return q; }
SIMD_CFUNC simd_quatd simd_quaternion(simd_double4 xyzr) { simd_quatd q = {xyzr}; return q; }
SIMD_NOINLINE simd_quatd simd_quaternion(double angle, simd_double3 axis);
SIMD_NOINLINE simd_quatd simd_quaternion(simd_double3 from, simd_double3 to);
SIMD_NOINLINE simd_quatd simd_quaternion(simd_double3x3 matrix);
SIMD_NOINLINE simd_quatd simd_quaternion(simd_double4x4 matrix);
SIMD_NOINLINE simd_quatd simd_mul(simd_quatd p, simd_quatd q);
SIMD_NOINLINE simd_quatd simd_add(simd_quatd p, simd_quatd q);
SIMD_NOINLINE simd_quatd simd_normalize(simd_quatd q);
SIMD_NOINLINE simd_quatd simd_inverse(simd_quatd q);
SIMD_NOINLINE simd_quatd simd_conjugate(simd_quatd q);
SIMD_NOINLINE double simd_length(simd_quatd q);
SIMD_NOINLINE double simd_angle(simd_quatd q);
SIMD_NOINLINE simd_double3 simd_axis(simd_quatd q);
SIMD_NOINLINE simd_double3 simd_act(simd_quatd q, simd_double3 v);
SIMD_NOINLINE simd_quatd simd_slerp(simd_quatd q0, simd_quatd q1, double t);
SIMD_NOINLINE simd_double3x3 simd_matrix3x3(simd_quatd q);
SIMD_NOINLINE simd_double4x4 simd_matrix4x4(simd_quatd q);

#ifdef __cplusplus
}
#endif

#endif /* SIMD_QUATERNIONS */
