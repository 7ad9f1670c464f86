/* geometry.h: dot and cross products, lengths, distances, normalisation, projection and reflection of vectors. */
#ifndef SIMD_GEOMETRY_HEADER
#define SIMD_GEOMETRY_HEADER
#pragma once

#include <simd/common.h>

/* Declares geometry functions on float and double vectors of 2, 3 and 4 lanes, under the names
   simd_dot, simd_length, simd_length_squared, simd_distance, simd_distance_squared,
   simd_normalize, simd_project and simd_reflect, plus simd_cross for 2- and 3-lane inputs. Every
   entry is a SIMD_NOINLINE declaration, so each call is an ordinary call picked by argument type,
   and __const__ lets calls with equal arguments be merged. Scalar results take the element type,
   float or double. Unlike common.h, the vector_ names here are separate declarations, not inline
   forwards to the simd_ ones. */
SIMD_NOINLINE float simd_dot(simd_float2 x, simd_float2 y);
SIMD_NOINLINE float simd_length(simd_float2 x);
SIMD_NOINLINE float simd_length_squared(simd_float2 x);
SIMD_NOINLINE float simd_distance(simd_float2 x, simd_float2 y);
SIMD_NOINLINE float simd_distance_squared(simd_float2 x, simd_float2 y);
SIMD_NOINLINE simd_float2 simd_normalize(simd_float2 x);
SIMD_NOINLINE simd_float2 simd_project(simd_float2 x, simd_float2 y);
SIMD_NOINLINE simd_float2 simd_reflect(simd_float2 x, simd_float2 n);
/* vector_dot, vector_length, vector_distance and vector_normalize are the only vector_ forms for
   each type. There are no vector_ versions of the squared, project or reflect entries. */
SIMD_NOINLINE float vector_dot(simd_float2 x, simd_float2 y);
SIMD_NOINLINE float vector_length(simd_float2 x);
SIMD_NOINLINE float vector_distance(simd_float2 x, simd_float2 y);
SIMD_NOINLINE simd_float2 vector_normalize(simd_float2 x);
SIMD_NOINLINE float simd_dot(simd_float3 x, simd_float3 y);
SIMD_NOINLINE float simd_length(simd_float3 x);
SIMD_NOINLINE float simd_length_squared(simd_float3 x);
SIMD_NOINLINE float simd_distance(simd_float3 x, simd_float3 y);
SIMD_NOINLINE float simd_distance_squared(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float3 simd_normalize(simd_float3 x);
SIMD_NOINLINE simd_float3 simd_project(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float3 simd_reflect(simd_float3 x, simd_float3 n);
SIMD_NOINLINE float vector_dot(simd_float3 x, simd_float3 y);
SIMD_NOINLINE float vector_length(simd_float3 x);
SIMD_NOINLINE float vector_distance(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_float3 vector_normalize(simd_float3 x);
/* The 4-lane float group is the widest float geometry. No 8- or 16-lane vector has these
   overloads. */
SIMD_NOINLINE float simd_dot(simd_float4 x, simd_float4 y);
SIMD_NOINLINE float simd_length(simd_float4 x);
SIMD_NOINLINE float simd_length_squared(simd_float4 x);
SIMD_NOINLINE float simd_distance(simd_float4 x, simd_float4 y);
SIMD_NOINLINE float simd_distance_squared(simd_float4 x, simd_float4 y);
SIMD_NOINLINE simd_float4 simd_normalize(simd_float4 x);
SIMD_NOINLINE simd_float4 simd_project(simd_float4 x, simd_float4 y);
SIMD_NOINLINE simd_float4 simd_reflect(simd_float4 x, simd_float4 n);
SIMD_NOINLINE float vector_dot(simd_float4 x, simd_float4 y);
SIMD_NOINLINE float vector_length(simd_float4 x);
SIMD_NOINLINE float vector_distance(simd_float4 x, simd_float4 y);
SIMD_NOINLINE simd_float4 vector_normalize(simd_float4 x);
/* The double groups mirror the float ones, with double scalars returned where the float forms
   return float. */
SIMD_NOINLINE double simd_dot(simd_double2 x, simd_double2 y);
SIMD_NOINLINE double simd_length(simd_double2 x);
SIMD_NOINLINE double simd_length_squared(simd_double2 x);
SIMD_NOINLINE double simd_distance(simd_double2 x, simd_double2 y);
SIMD_NOINLINE double simd_distance_squared(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double2 simd_normalize(simd_double2 x);
SIMD_NOINLINE simd_double2 simd_project(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double2 simd_reflect(simd_double2 x, simd_double2 n);
SIMD_NOINLINE double vector_dot(simd_double2 x, simd_double2 y);
SIMD_NOINLINE double vector_length(simd_double2 x);
SIMD_NOINLINE double vector_distance(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double2 vector_normalize(simd_double2 x);
SIMD_NOINLINE double simd_dot(simd_double3 x, simd_double3 y);
SIMD_NOINLINE double simd_length(simd_double3 x);
SIMD_NOINLINE double simd_length_squared(simd_double3 x);
SIMD_NOINLINE double simd_distance(simd_double3 x, simd_double3 y);
SIMD_NOINLINE double simd_distance_squared(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double3 simd_normalize(simd_double3 x);
SIMD_NOINLINE simd_double3 simd_project(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double3 simd_reflect(simd_double3 x, simd_double3 n);
SIMD_NOINLINE double vector_dot(simd_double3 x, simd_double3 y);
SIMD_NOINLINE double vector_length(simd_double3 x);
SIMD_NOINLINE double vector_distance(simd_double3 x, simd_double3 y);
SIMD_NOINLINE simd_double3 vector_normalize(simd_double3 x);
SIMD_NOINLINE double simd_dot(simd_double4 x, simd_double4 y);
SIMD_NOINLINE double simd_length(simd_double4 x);
SIMD_NOINLINE double simd_length_squared(simd_double4 x);
SIMD_NOINLINE double simd_distance(simd_double4 x, simd_double4 y);
SIMD_NOINLINE double simd_distance_squared(simd_double4 x, simd_double4 y);
SIMD_NOINLINE simd_double4 simd_normalize(simd_double4 x);
SIMD_NOINLINE simd_double4 simd_project(simd_double4 x, simd_double4 y);
SIMD_NOINLINE simd_double4 simd_reflect(simd_double4 x, simd_double4 n);
SIMD_NOINLINE double vector_dot(simd_double4 x, simd_double4 y);
SIMD_NOINLINE double vector_length(simd_double4 x);
SIMD_NOINLINE double vector_distance(simd_double4 x, simd_double4 y);
SIMD_NOINLINE simd_double4 vector_normalize(simd_double4 x);
/* simd_cross exists only for 3-lane and 2-lane operands, and both forms return a 3-lane vector of
   the element type. */
SIMD_NOINLINE simd_float3 simd_cross(simd_float3 x, simd_float3 y);
/* This overload takes simd_float2 operands but returns simd_float3, so the caller needs a 3-lane
   variable for the result. */
SIMD_NOINLINE simd_float3 simd_cross(simd_float2 x, simd_float2 y);
/* vector_cross is declared only for 3-lane operands. The 2-lane cross has no vector_ name. */
SIMD_NOINLINE simd_float3 vector_cross(simd_float3 x, simd_float3 y);
SIMD_NOINLINE simd_double3 simd_cross(simd_double3 x, simd_double3 y);
/* The double 2-lane cross likewise widens its result to simd_double3. */
SIMD_NOINLINE simd_double3 simd_cross(simd_double2 x, simd_double2 y);
SIMD_NOINLINE simd_double3 vector_cross(simd_double3 x, simd_double3 y);

#endif /* SIMD_GEOMETRY_HEADER */
