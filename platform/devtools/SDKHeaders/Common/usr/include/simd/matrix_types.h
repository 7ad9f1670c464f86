/* matrix_types.h: matrices of float and double of 2 to 4 columns and rows, stored as arrays of column vectors. */
#ifndef SIMD_MATRIX_TYPES_HEADER
#define SIMD_MATRIX_TYPES_HEADER
#pragma once

#include <simd/vector_types.h>

/* Each NxM type stores N columns, and each column is a vector of M rows, so simd_float2x2 holds
   two simd_float2 columns and the element at row r, column c is columns[c][r]. */
typedef struct { simd_float2 columns[2]; } simd_float2x2;
/* The matrix_ names are typedefs of the same struct, so the two spellings can be mixed freely. */
typedef simd_float2x2 matrix_float2x2;
/* The column count comes first in the name and the vector length gives the rows, so simd_float2x3
   has 2 columns of simd_float3, which makes 3 rows. */
typedef struct { simd_float3 columns[2]; } simd_float2x3;
typedef simd_float2x3 matrix_float2x3;
typedef struct { simd_float4 columns[2]; } simd_float2x4;
typedef simd_float2x4 matrix_float2x4;
typedef struct { simd_float2 columns[3]; } simd_float3x2;
typedef simd_float3x2 matrix_float3x2;
typedef struct { simd_float3 columns[3]; } simd_float3x3;
typedef simd_float3x3 matrix_float3x3;
typedef struct { simd_float4 columns[3]; } simd_float3x4;
typedef simd_float3x4 matrix_float3x4;
typedef struct { simd_float2 columns[4]; } simd_float4x2;
typedef simd_float4x2 matrix_float4x2;
typedef struct { simd_float3 columns[4]; } simd_float4x3;
typedef simd_float4x3 matrix_float4x3;
typedef struct { simd_float4 columns[4]; } simd_float4x4;
typedef simd_float4x4 matrix_float4x4;
/* The double types repeat the float layout column for column, with simd_double vectors in place of
   simd_float ones. */
typedef struct { simd_double2 columns[2]; } simd_double2x2;
typedef simd_double2x2 matrix_double2x2;
typedef struct { simd_double3 columns[2]; } simd_double2x3;
typedef simd_double2x3 matrix_double2x3;
typedef struct { simd_double4 columns[2]; } simd_double2x4;
typedef simd_double2x4 matrix_double2x4;
typedef struct { simd_double2 columns[3]; } simd_double3x2;
typedef simd_double3x2 matrix_double3x2;
typedef struct { simd_double3 columns[3]; } simd_double3x3;
typedef simd_double3x3 matrix_double3x3;
typedef struct { simd_double4 columns[3]; } simd_double3x4;
typedef simd_double3x4 matrix_double3x4;
typedef struct { simd_double2 columns[4]; } simd_double4x2;
typedef simd_double4x2 matrix_double4x2;
typedef struct { simd_double3 columns[4]; } simd_double4x3;
typedef simd_double4x3 matrix_double4x3;
typedef struct { simd_double4 columns[4]; } simd_double4x4;
typedef simd_double4x4 matrix_double4x4;

#endif /* SIMD_MATRIX_TYPES_HEADER */
