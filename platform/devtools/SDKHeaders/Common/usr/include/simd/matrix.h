/* matrix.h: constructing, multiplying, transposing and inverting simd matrices, and the identity matrices. */
#ifndef SIMD_MATRIX_HEADER
#define SIMD_MATRIX_HEADER
#pragma once

#include <stdbool.h>
#include <simd/matrix_types.h>
#include <simd/geometry.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each identity is an extern const object, so every translation unit that includes this header
   names the same single object rather than its own copy. The const qualifier turns any write
   through these names into a compile error. Because they sit inside the extern "C" block, they
   keep C linkage when this header is compiled as C++. */
extern const simd_float2x2 matrix_identity_float2x2;
/* The 3x3 float constant matches the square shape whose constructor takes three float3 values;
   inverse, determinant and diagonal forms are also declared for that shape further down. */
extern const simd_float3x3 matrix_identity_float3x3;
extern const simd_float4x4 matrix_identity_float4x4;
/* The double constants mirror the float ones one for one: 2x2, 3x3 and 4x4. Neither scalar type
   has a non-square identity declared here. */
extern const simd_double2x2 matrix_identity_double2x2;
extern const simd_double3x3 matrix_identity_double3x3;
extern const simd_double4x4 matrix_identity_double4x4;

/* Builds a 2x2 float matrix by brace-initializing the first member of r with col0 and then col1,
   so argument order fixes storage order. For example, passing (1,2) then (3,4) stores (1,2) first
   and (3,4) second. r is returned by value, so the caller gets its own object. The constructors
   below show how shape names read: an NxM type is built from N vectors of M components each. */
SIMD_CFUNC simd_float2x2 simd_matrix(simd_float2 col0, simd_float2 col1) { simd_float2x2 r = {{col0, col1}}; return r; }
/* Addition is declared only between two matrices of identical type, and the same holds for
   subtraction everywhere in this header. Adding a 2x2 to a 3x2, for example, matches no
   declaration. */
SIMD_NOINLINE simd_float2x2 simd_add(simd_float2x2 a, simd_float2x2 b);
SIMD_NOINLINE simd_float2x2 simd_sub(simd_float2x2 a, simd_float2x2 b);
/* The bool return type comes from the stdbool.h include at the top when this is built as C;
   removing that include would break every equality declaration in C builds. */
SIMD_NOINLINE bool simd_equal(simd_float2x2 a, simd_float2x2 b);
/* The tolerance is one scalar for the whole comparison, with the same element type as the
   matrices: float here, double in the double section. */
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float2x2 a, simd_float2x2 b, float tol);
/* For a square shape the transpose keeps the type. In the non-square blocks below, the argument
   has the block's two counts swapped. */
SIMD_NOINLINE simd_float2x2 simd_transpose(simd_float2x2 m);
/* With the matrix on the left, v has one component per column (two) and the result one per row
   (two). */
SIMD_NOINLINE simd_float2 simd_mul(simd_float2x2 m, simd_float2 v);
/* With the vector on the left, v needs one component per row of m and the result has one per
   column. Both counts are two for a 2x2, but the non-square blocks below show them differ. */
SIMD_NOINLINE simd_float2 simd_mul(simd_float2 v, simd_float2x2 m);
/* Takes the same argument types as the simd_mul above and returns the same type. In this header
   matrix_multiply is declared only for matrix-vector and matrix-matrix products, never for
   vector-matrix or scalar-matrix forms. */
SIMD_NOINLINE simd_float2 matrix_multiply(simd_float2x2 m, simd_float2 v);
/* The scalar comes first and the result keeps the shape of m. No declaration in this header takes
   the scalar as the second argument. */
SIMD_NOINLINE simd_float2x2 simd_mul(float s, simd_float2x2 m);
/* For matrix products, a's first count (columns) equals b's second count (rows). The result takes
   its first count from b and its second from a, so 2x2 times 2x2 gives 2x2. */
SIMD_NOINLINE simd_float2x2 simd_mul(simd_float2x2 a, simd_float2x2 b);
SIMD_NOINLINE simd_float2x2 matrix_multiply(simd_float2x2 a, simd_float2x2 b);
/* a has 2 columns and b has 2 rows, so the inner counts agree. The result takes b's 3 columns and
   a's 2 rows: a 3x2. */
SIMD_NOINLINE simd_float3x2 simd_mul(simd_float2x2 a, simd_float3x2 b);
SIMD_NOINLINE simd_float3x2 matrix_multiply(simd_float2x2 a, simd_float3x2 b);
/* Same rule with a 4-column b: 2x2 times 4x2 gives 4x2. */
SIMD_NOINLINE simd_float4x2 simd_mul(simd_float2x2 a, simd_float4x2 b);
SIMD_NOINLINE simd_float4x2 matrix_multiply(simd_float2x2 a, simd_float4x2 b);
/* Two float3 values become a 2x3 matrix, so the first count is how many vectors are held and the
   second is their length. */
SIMD_CFUNC simd_float2x3 simd_matrix(simd_float3 col0, simd_float3 col1) { simd_float2x3 r = {{col0, col1}}; return r; }
SIMD_NOINLINE simd_float2x3 simd_add(simd_float2x3 a, simd_float2x3 b);
SIMD_NOINLINE simd_float2x3 simd_sub(simd_float2x3 a, simd_float2x3 b);
SIMD_NOINLINE bool simd_equal(simd_float2x3 a, simd_float2x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float2x3 a, simd_float2x3 b, float tol);
/* The 2x3 transpose takes a 3x2, the reversed shape. */
SIMD_NOINLINE simd_float2x3 simd_transpose(simd_float3x2 m);
/* A 2x3 matrix maps a 2-component vector (one entry per column) to a 3-component vector (one per
   row). */
SIMD_NOINLINE simd_float3 simd_mul(simd_float2x3 m, simd_float2 v);
/* With v on the left, v needs 3 components to match the rows of a 2x3, and the result has 2,
   matching its columns. */
SIMD_NOINLINE simd_float2 simd_mul(simd_float3 v, simd_float2x3 m);
SIMD_NOINLINE simd_float3 matrix_multiply(simd_float2x3 m, simd_float2 v);
/* Scaling a 2x3 returns a 2x3; the scalar never changes the shape. */
SIMD_NOINLINE simd_float2x3 simd_mul(float s, simd_float2x3 m);
/* Inner counts are 2 and 2, so the result keeps b's 2 columns and a's 3 rows, giving 2x3. */
SIMD_NOINLINE simd_float2x3 simd_mul(simd_float2x3 a, simd_float2x2 b);
SIMD_NOINLINE simd_float2x3 matrix_multiply(simd_float2x3 a, simd_float2x2 b);
/* 2x3 times 3x2 gives a square 3x3. The 3x2 block below multiplies the same two shapes in the
   other order and gets 2x2, so operand order changes the result type, not just the values. */
SIMD_NOINLINE simd_float3x3 simd_mul(simd_float2x3 a, simd_float3x2 b);
SIMD_NOINLINE simd_float3x3 matrix_multiply(simd_float2x3 a, simd_float3x2 b);
/* Inner counts are 2 and 2; the result has 4 columns from b and 3 rows from a, a 4x3. */
SIMD_NOINLINE simd_float4x3 simd_mul(simd_float2x3 a, simd_float4x2 b);
SIMD_NOINLINE simd_float4x3 matrix_multiply(simd_float2x3 a, simd_float4x2 b);
/* Two float4 values make a 2x4 matrix with two vectors of four components. */
SIMD_CFUNC simd_float2x4 simd_matrix(simd_float4 col0, simd_float4 col1) { simd_float2x4 r = {{col0, col1}}; return r; }
SIMD_NOINLINE simd_float2x4 simd_add(simd_float2x4 a, simd_float2x4 b);
SIMD_NOINLINE simd_float2x4 simd_sub(simd_float2x4 a, simd_float2x4 b);
SIMD_NOINLINE bool simd_equal(simd_float2x4 a, simd_float2x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float2x4 a, simd_float2x4 b, float tol);
/* Takes a 4x2 and returns a 2x4. */
SIMD_NOINLINE simd_float2x4 simd_transpose(simd_float4x2 m);
/* A 2-component input gives a 4-component output, one per row. */
SIMD_NOINLINE simd_float4 simd_mul(simd_float2x4 m, simd_float2 v);
/* v has 4 components, one per row, and the result has 2, one per column. */
SIMD_NOINLINE simd_float2 simd_mul(simd_float4 v, simd_float2x4 m);
SIMD_NOINLINE simd_float4 matrix_multiply(simd_float2x4 m, simd_float2 v);
SIMD_NOINLINE simd_float2x4 simd_mul(float s, simd_float2x4 m);
/* 2x4 times 2x2: inner counts 2 and 2 give a 2x4. */
SIMD_NOINLINE simd_float2x4 simd_mul(simd_float2x4 a, simd_float2x2 b);
SIMD_NOINLINE simd_float2x4 matrix_multiply(simd_float2x4 a, simd_float2x2 b);
/* Inner count 2; b's 3 columns and a's 4 rows give a 3x4. */
SIMD_NOINLINE simd_float3x4 simd_mul(simd_float2x4 a, simd_float3x2 b);
SIMD_NOINLINE simd_float3x4 matrix_multiply(simd_float2x4 a, simd_float3x2 b);
/* A 2x4 times a 4x2 gives a 4x4, the largest result here from the smallest inner count of two. */
SIMD_NOINLINE simd_float4x4 simd_mul(simd_float2x4 a, simd_float4x2 b);
SIMD_NOINLINE simd_float4x4 matrix_multiply(simd_float2x4 a, simd_float4x2 b);
/* Three float2 values form a 3x2 matrix. */
SIMD_CFUNC simd_float3x2 simd_matrix(simd_float2 col0, simd_float2 col1, simd_float2 col2) { simd_float3x2 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_float3x2 simd_add(simd_float3x2 a, simd_float3x2 b);
SIMD_NOINLINE simd_float3x2 simd_sub(simd_float3x2 a, simd_float3x2 b);
SIMD_NOINLINE bool simd_equal(simd_float3x2 a, simd_float3x2 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float3x2 a, simd_float3x2 b, float tol);
/* Takes a 2x3 and returns a 3x2. */
SIMD_NOINLINE simd_float3x2 simd_transpose(simd_float2x3 m);
/* v has 3 components, one per column, and the result has 2, one per row. */
SIMD_NOINLINE simd_float2 simd_mul(simd_float3x2 m, simd_float3 v);
/* A 2-component v on the left yields 3 components, the reverse of the matrix-on-left form just
   above. */
SIMD_NOINLINE simd_float3 simd_mul(simd_float2 v, simd_float3x2 m);
SIMD_NOINLINE simd_float2 matrix_multiply(simd_float3x2 m, simd_float3 v);
SIMD_NOINLINE simd_float3x2 simd_mul(float s, simd_float3x2 m);
/* Inner count 3 (a's columns, b's rows); the result is 2 columns by 2 rows. */
SIMD_NOINLINE simd_float2x2 simd_mul(simd_float3x2 a, simd_float2x3 b);
SIMD_NOINLINE simd_float2x2 matrix_multiply(simd_float3x2 a, simd_float2x3 b);
/* A 3x2 times a 3x3 keeps the 3x2 shape, since b is square with side equal to the inner count. */
SIMD_NOINLINE simd_float3x2 simd_mul(simd_float3x2 a, simd_float3x3 b);
SIMD_NOINLINE simd_float3x2 matrix_multiply(simd_float3x2 a, simd_float3x3 b);
/* Inner count 3; b's 4 columns and a's 2 rows give a 4x2. */
SIMD_NOINLINE simd_float4x2 simd_mul(simd_float3x2 a, simd_float4x3 b);
SIMD_NOINLINE simd_float4x2 matrix_multiply(simd_float3x2 a, simd_float4x3 b);
/* Three float3 values form the square 3x3. */
SIMD_CFUNC simd_float3x3 simd_matrix(simd_float3 col0, simd_float3 col1, simd_float3 col2) { simd_float3x3 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_float3x3 simd_add(simd_float3x3 a, simd_float3x3 b);
SIMD_NOINLINE simd_float3x3 simd_sub(simd_float3x3 a, simd_float3x3 b);
SIMD_NOINLINE bool simd_equal(simd_float3x3 a, simd_float3x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float3x3 a, simd_float3x3 b, float tol);
/* Square, so argument and result share the 3x3 type. */
SIMD_NOINLINE simd_float3x3 simd_transpose(simd_float3x3 m);
/* A 3-component vector in, a 3-component vector out, on either side of the matrix. */
SIMD_NOINLINE simd_float3 simd_mul(simd_float3x3 m, simd_float3 v);
SIMD_NOINLINE simd_float3 simd_mul(simd_float3 v, simd_float3x3 m);
SIMD_NOINLINE simd_float3 matrix_multiply(simd_float3x3 m, simd_float3 v);
SIMD_NOINLINE simd_float3x3 simd_mul(float s, simd_float3x3 m);
/* A 3x3 on the left keeps b's shape: 3x3 times 2x3 gives 2x3. */
SIMD_NOINLINE simd_float2x3 simd_mul(simd_float3x3 a, simd_float2x3 b);
SIMD_NOINLINE simd_float2x3 matrix_multiply(simd_float3x3 a, simd_float2x3 b);
/* Square times square of the same size gives the same size. */
SIMD_NOINLINE simd_float3x3 simd_mul(simd_float3x3 a, simd_float3x3 b);
SIMD_NOINLINE simd_float3x3 matrix_multiply(simd_float3x3 a, simd_float3x3 b);
/* Inner count 3; the result is 4 columns by 3 rows, a 4x3. */
SIMD_NOINLINE simd_float4x3 simd_mul(simd_float3x3 a, simd_float4x3 b);
SIMD_NOINLINE simd_float4x3 matrix_multiply(simd_float3x3 a, simd_float4x3 b);
/* Three float4 values form a 3x4 matrix. */
SIMD_CFUNC simd_float3x4 simd_matrix(simd_float4 col0, simd_float4 col1, simd_float4 col2) { simd_float3x4 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_float3x4 simd_add(simd_float3x4 a, simd_float3x4 b);
SIMD_NOINLINE simd_float3x4 simd_sub(simd_float3x4 a, simd_float3x4 b);
SIMD_NOINLINE bool simd_equal(simd_float3x4 a, simd_float3x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float3x4 a, simd_float3x4 b, float tol);
/* Takes a 4x3 and returns a 3x4. */
SIMD_NOINLINE simd_float3x4 simd_transpose(simd_float4x3 m);
/* A 3-component input gives a 4-component output, one per row. */
SIMD_NOINLINE simd_float4 simd_mul(simd_float3x4 m, simd_float3 v);
/* v has 4 components, one per row; the result has 3, one per column. */
SIMD_NOINLINE simd_float3 simd_mul(simd_float4 v, simd_float3x4 m);
SIMD_NOINLINE simd_float4 matrix_multiply(simd_float3x4 m, simd_float3 v);
SIMD_NOINLINE simd_float3x4 simd_mul(float s, simd_float3x4 m);
/* Inner count 3; b's 2 columns and a's 4 rows give a 2x4. */
SIMD_NOINLINE simd_float2x4 simd_mul(simd_float3x4 a, simd_float2x3 b);
SIMD_NOINLINE simd_float2x4 matrix_multiply(simd_float3x4 a, simd_float2x3 b);
/* b is square with side 3, so the 3x4 shape is kept. */
SIMD_NOINLINE simd_float3x4 simd_mul(simd_float3x4 a, simd_float3x3 b);
SIMD_NOINLINE simd_float3x4 matrix_multiply(simd_float3x4 a, simd_float3x3 b);
/* A 3x4 times a 4x3 gives a 4x4. */
SIMD_NOINLINE simd_float4x4 simd_mul(simd_float3x4 a, simd_float4x3 b);
SIMD_NOINLINE simd_float4x4 matrix_multiply(simd_float3x4 a, simd_float4x3 b);
/* Four float2 values form a 4x2 matrix. */
SIMD_CFUNC simd_float4x2 simd_matrix(simd_float2 col0, simd_float2 col1, simd_float2 col2, simd_float2 col3) { simd_float4x2 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_float4x2 simd_add(simd_float4x2 a, simd_float4x2 b);
SIMD_NOINLINE simd_float4x2 simd_sub(simd_float4x2 a, simd_float4x2 b);
SIMD_NOINLINE bool simd_equal(simd_float4x2 a, simd_float4x2 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float4x2 a, simd_float4x2 b, float tol);
/* Takes a 2x4 and returns a 4x2. */
SIMD_NOINLINE simd_float4x2 simd_transpose(simd_float2x4 m);
/* v has 4 components, one per column; the result has 2, one per row. */
SIMD_NOINLINE simd_float2 simd_mul(simd_float4x2 m, simd_float4 v);
/* A 2-component v on the left yields 4 components. */
SIMD_NOINLINE simd_float4 simd_mul(simd_float2 v, simd_float4x2 m);
SIMD_NOINLINE simd_float2 matrix_multiply(simd_float4x2 m, simd_float4 v);
SIMD_NOINLINE simd_float4x2 simd_mul(float s, simd_float4x2 m);
/* Inner count 4 collapses to a 2x2, the smallest result in this block. */
SIMD_NOINLINE simd_float2x2 simd_mul(simd_float4x2 a, simd_float2x4 b);
SIMD_NOINLINE simd_float2x2 matrix_multiply(simd_float4x2 a, simd_float2x4 b);
/* Inner count 4; b's 3 columns and a's 2 rows give a 3x2. */
SIMD_NOINLINE simd_float3x2 simd_mul(simd_float4x2 a, simd_float3x4 b);
SIMD_NOINLINE simd_float3x2 matrix_multiply(simd_float4x2 a, simd_float3x4 b);
/* b is a square 4x4, so the 4x2 shape is kept. */
SIMD_NOINLINE simd_float4x2 simd_mul(simd_float4x2 a, simd_float4x4 b);
SIMD_NOINLINE simd_float4x2 matrix_multiply(simd_float4x2 a, simd_float4x4 b);
/* Four float3 values form a 4x3 matrix. */
SIMD_CFUNC simd_float4x3 simd_matrix(simd_float3 col0, simd_float3 col1, simd_float3 col2, simd_float3 col3) { simd_float4x3 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_float4x3 simd_add(simd_float4x3 a, simd_float4x3 b);
SIMD_NOINLINE simd_float4x3 simd_sub(simd_float4x3 a, simd_float4x3 b);
SIMD_NOINLINE bool simd_equal(simd_float4x3 a, simd_float4x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float4x3 a, simd_float4x3 b, float tol);
/* Takes a 3x4 and returns a 4x3. */
SIMD_NOINLINE simd_float4x3 simd_transpose(simd_float3x4 m);
/* A 4-component input gives a 3-component output. */
SIMD_NOINLINE simd_float3 simd_mul(simd_float4x3 m, simd_float4 v);
/* v has 3 components, one per row; the result has 4, one per column. */
SIMD_NOINLINE simd_float4 simd_mul(simd_float3 v, simd_float4x3 m);
SIMD_NOINLINE simd_float3 matrix_multiply(simd_float4x3 m, simd_float4 v);
SIMD_NOINLINE simd_float4x3 simd_mul(float s, simd_float4x3 m);
/* Inner count 4; the result is 2 columns by 3 rows, a 2x3. */
SIMD_NOINLINE simd_float2x3 simd_mul(simd_float4x3 a, simd_float2x4 b);
SIMD_NOINLINE simd_float2x3 matrix_multiply(simd_float4x3 a, simd_float2x4 b);
/* A 4x3 times a 3x4 gives a 3x3. */
SIMD_NOINLINE simd_float3x3 simd_mul(simd_float4x3 a, simd_float3x4 b);
SIMD_NOINLINE simd_float3x3 matrix_multiply(simd_float4x3 a, simd_float3x4 b);
/* Multiplying by a 4x4 keeps the 4x3 shape. */
SIMD_NOINLINE simd_float4x3 simd_mul(simd_float4x3 a, simd_float4x4 b);
SIMD_NOINLINE simd_float4x3 matrix_multiply(simd_float4x3 a, simd_float4x4 b);
/* Four float4 values form the square 4x4. */
SIMD_CFUNC simd_float4x4 simd_matrix(simd_float4 col0, simd_float4 col1, simd_float4 col2, simd_float4 col3) { simd_float4x4 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_float4x4 simd_add(simd_float4x4 a, simd_float4x4 b);
SIMD_NOINLINE simd_float4x4 simd_sub(simd_float4x4 a, simd_float4x4 b);
SIMD_NOINLINE bool simd_equal(simd_float4x4 a, simd_float4x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_float4x4 a, simd_float4x4 b, float tol);
/* Square, so the 4x4 transpose keeps its type. */
SIMD_NOINLINE simd_float4x4 simd_transpose(simd_float4x4 m);
/* Four components in and four out, whichever side the vector is on. */
SIMD_NOINLINE simd_float4 simd_mul(simd_float4x4 m, simd_float4 v);
SIMD_NOINLINE simd_float4 simd_mul(simd_float4 v, simd_float4x4 m);
SIMD_NOINLINE simd_float4 matrix_multiply(simd_float4x4 m, simd_float4 v);
SIMD_NOINLINE simd_float4x4 simd_mul(float s, simd_float4x4 m);
/* A 4x4 on the left keeps b's shape: 4x4 times 2x4 gives 2x4. */
SIMD_NOINLINE simd_float2x4 simd_mul(simd_float4x4 a, simd_float2x4 b);
SIMD_NOINLINE simd_float2x4 matrix_multiply(simd_float4x4 a, simd_float2x4 b);
/* Same rule for a 3x4 b. */
SIMD_NOINLINE simd_float3x4 simd_mul(simd_float4x4 a, simd_float3x4 b);
SIMD_NOINLINE simd_float3x4 matrix_multiply(simd_float4x4 a, simd_float3x4 b);
/* Square times square of side 4 gives a 4x4. */
SIMD_NOINLINE simd_float4x4 simd_mul(simd_float4x4 a, simd_float4x4 b);
SIMD_NOINLINE simd_float4x4 matrix_multiply(simd_float4x4 a, simd_float4x4 b);
/* Inverse, determinant, diagonal construction and matrix_transpose are declared only for the
   square 2x2, 3x3 and 4x4 shapes, for both element types. The inverse keeps the argument's type. */
SIMD_NOINLINE simd_float2x2 simd_inverse(simd_float2x2 m);
/* Takes and returns the same types as simd_inverse just above. */
SIMD_NOINLINE simd_float2x2 matrix_invert(simd_float2x2 m);
/* The determinant returns one scalar of the element type (float here, double in the double
   section), not a matrix. */
SIMD_NOINLINE float simd_determinant(simd_float2x2 m);
/* Takes a vector with n components and returns an n by n matrix: 2 components give a 2x2. */
SIMD_NOINLINE simd_float2x2 simd_diagonal_matrix(simd_float2 v);
/* Same argument and result types as simd_diagonal_matrix just above. */
SIMD_NOINLINE simd_float2x2 matrix_from_diagonal(simd_float2 v);
/* matrix_transpose exists only for square shapes, while simd_transpose above covers every shape. */
SIMD_NOINLINE simd_float2x2 matrix_transpose(simd_float2x2 m);
/* The 3x3 inverse keeps the 3x3 type. */
SIMD_NOINLINE simd_float3x3 simd_inverse(simd_float3x3 m);
SIMD_NOINLINE simd_float3x3 matrix_invert(simd_float3x3 m);
/* A 3x3 determinant also returns a single float. */
SIMD_NOINLINE float simd_determinant(simd_float3x3 m);
/* A float3 gives a 3x3. */
SIMD_NOINLINE simd_float3x3 simd_diagonal_matrix(simd_float3 v);
SIMD_NOINLINE simd_float3x3 matrix_from_diagonal(simd_float3 v);
SIMD_NOINLINE simd_float3x3 matrix_transpose(simd_float3x3 m);
/* The 4x4 inverse keeps the 4x4 type. */
SIMD_NOINLINE simd_float4x4 simd_inverse(simd_float4x4 m);
SIMD_NOINLINE simd_float4x4 matrix_invert(simd_float4x4 m);
/* A 4x4 determinant returns a single float. */
SIMD_NOINLINE float simd_determinant(simd_float4x4 m);
/* A float4 gives a 4x4. */
SIMD_NOINLINE simd_float4x4 simd_diagonal_matrix(simd_float4 v);
SIMD_NOINLINE simd_float4x4 matrix_from_diagonal(simd_float4 v);
SIMD_NOINLINE simd_float4x4 matrix_transpose(simd_float4x4 m);
/* The double section repeats each float shape with double elements, starting with two double2
   values forming a 2x2. */
SIMD_CFUNC simd_double2x2 simd_matrix(simd_double2 col0, simd_double2 col1) { simd_double2x2 r = {{col0, col1}}; return r; }
SIMD_NOINLINE simd_double2x2 simd_add(simd_double2x2 a, simd_double2x2 b);
SIMD_NOINLINE simd_double2x2 simd_sub(simd_double2x2 a, simd_double2x2 b);
SIMD_NOINLINE bool simd_equal(simd_double2x2 a, simd_double2x2 b);
/* The tolerance here is a double, matching the element type. */
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double2x2 a, simd_double2x2 b, double tol);
SIMD_NOINLINE simd_double2x2 simd_transpose(simd_double2x2 m);
/* Two components in, two out; the double element type is kept throughout. */
SIMD_NOINLINE simd_double2 simd_mul(simd_double2x2 m, simd_double2 v);
SIMD_NOINLINE simd_double2 simd_mul(simd_double2 v, simd_double2x2 m);
SIMD_NOINLINE simd_double2 matrix_multiply(simd_double2x2 m, simd_double2 v);
/* The scalar is a double and comes first, and the result keeps m's shape. */
SIMD_NOINLINE simd_double2x2 simd_mul(double s, simd_double2x2 m);
/* Inner count 2 gives a 2x2 result. */
SIMD_NOINLINE simd_double2x2 simd_mul(simd_double2x2 a, simd_double2x2 b);
SIMD_NOINLINE simd_double2x2 matrix_multiply(simd_double2x2 a, simd_double2x2 b);
/* 2x2 times 3x2 gives a 3x2, as in the float section. */
SIMD_NOINLINE simd_double3x2 simd_mul(simd_double2x2 a, simd_double3x2 b);
SIMD_NOINLINE simd_double3x2 matrix_multiply(simd_double2x2 a, simd_double3x2 b);
SIMD_NOINLINE simd_double4x2 simd_mul(simd_double2x2 a, simd_double4x2 b);
SIMD_NOINLINE simd_double4x2 matrix_multiply(simd_double2x2 a, simd_double4x2 b);
/* Two double3 values form a 2x3. */
SIMD_CFUNC simd_double2x3 simd_matrix(simd_double3 col0, simd_double3 col1) { simd_double2x3 r = {{col0, col1}}; return r; }
SIMD_NOINLINE simd_double2x3 simd_add(simd_double2x3 a, simd_double2x3 b);
SIMD_NOINLINE simd_double2x3 simd_sub(simd_double2x3 a, simd_double2x3 b);
SIMD_NOINLINE bool simd_equal(simd_double2x3 a, simd_double2x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double2x3 a, simd_double2x3 b, double tol);
/* Takes a 3x2 and returns a 2x3. */
SIMD_NOINLINE simd_double2x3 simd_transpose(simd_double3x2 m);
/* A 2-component vector in, a 3-component vector out. */
SIMD_NOINLINE simd_double3 simd_mul(simd_double2x3 m, simd_double2 v);
SIMD_NOINLINE simd_double2 simd_mul(simd_double3 v, simd_double2x3 m);
SIMD_NOINLINE simd_double3 matrix_multiply(simd_double2x3 m, simd_double2 v);
SIMD_NOINLINE simd_double2x3 simd_mul(double s, simd_double2x3 m);
SIMD_NOINLINE simd_double2x3 simd_mul(simd_double2x3 a, simd_double2x2 b);
SIMD_NOINLINE simd_double2x3 matrix_multiply(simd_double2x3 a, simd_double2x2 b);
/* Inner count 2; the result is a 3x3. */
SIMD_NOINLINE simd_double3x3 simd_mul(simd_double2x3 a, simd_double3x2 b);
SIMD_NOINLINE simd_double3x3 matrix_multiply(simd_double2x3 a, simd_double3x2 b);
/* The result is a 4x3. */
SIMD_NOINLINE simd_double4x3 simd_mul(simd_double2x3 a, simd_double4x2 b);
SIMD_NOINLINE simd_double4x3 matrix_multiply(simd_double2x3 a, simd_double4x2 b);
/* Two double4 values form a 2x4. */
SIMD_CFUNC simd_double2x4 simd_matrix(simd_double4 col0, simd_double4 col1) { simd_double2x4 r = {{col0, col1}}; return r; }
SIMD_NOINLINE simd_double2x4 simd_add(simd_double2x4 a, simd_double2x4 b);
SIMD_NOINLINE simd_double2x4 simd_sub(simd_double2x4 a, simd_double2x4 b);
SIMD_NOINLINE bool simd_equal(simd_double2x4 a, simd_double2x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double2x4 a, simd_double2x4 b, double tol);
/* Takes a 4x2 and returns a 2x4. */
SIMD_NOINLINE simd_double2x4 simd_transpose(simd_double4x2 m);
/* Two components in, four out. */
SIMD_NOINLINE simd_double4 simd_mul(simd_double2x4 m, simd_double2 v);
SIMD_NOINLINE simd_double2 simd_mul(simd_double4 v, simd_double2x4 m);
SIMD_NOINLINE simd_double4 matrix_multiply(simd_double2x4 m, simd_double2 v);
SIMD_NOINLINE simd_double2x4 simd_mul(double s, simd_double2x4 m);
SIMD_NOINLINE simd_double2x4 simd_mul(simd_double2x4 a, simd_double2x2 b);
SIMD_NOINLINE simd_double2x4 matrix_multiply(simd_double2x4 a, simd_double2x2 b);
SIMD_NOINLINE simd_double3x4 simd_mul(simd_double2x4 a, simd_double3x2 b);
SIMD_NOINLINE simd_double3x4 matrix_multiply(simd_double2x4 a, simd_double3x2 b);
/* A 2x4 times a 4x2 gives a 4x4. */
SIMD_NOINLINE simd_double4x4 simd_mul(simd_double2x4 a, simd_double4x2 b);
SIMD_NOINLINE simd_double4x4 matrix_multiply(simd_double2x4 a, simd_double4x2 b);
/* Three double2 values form a 3x2. */
SIMD_CFUNC simd_double3x2 simd_matrix(simd_double2 col0, simd_double2 col1, simd_double2 col2) { simd_double3x2 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_double3x2 simd_add(simd_double3x2 a, simd_double3x2 b);
SIMD_NOINLINE simd_double3x2 simd_sub(simd_double3x2 a, simd_double3x2 b);
SIMD_NOINLINE bool simd_equal(simd_double3x2 a, simd_double3x2 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double3x2 a, simd_double3x2 b, double tol);
SIMD_NOINLINE simd_double3x2 simd_transpose(simd_double2x3 m);
/* Three components in, two out. */
SIMD_NOINLINE simd_double2 simd_mul(simd_double3x2 m, simd_double3 v);
SIMD_NOINLINE simd_double3 simd_mul(simd_double2 v, simd_double3x2 m);
SIMD_NOINLINE simd_double2 matrix_multiply(simd_double3x2 m, simd_double3 v);
SIMD_NOINLINE simd_double3x2 simd_mul(double s, simd_double3x2 m);
/* Inner count 3; the result is a 2x2, the reverse-order counterpart of the 2x3 times 3x2 product
   above. */
SIMD_NOINLINE simd_double2x2 simd_mul(simd_double3x2 a, simd_double2x3 b);
SIMD_NOINLINE simd_double2x2 matrix_multiply(simd_double3x2 a, simd_double2x3 b);
SIMD_NOINLINE simd_double3x2 simd_mul(simd_double3x2 a, simd_double3x3 b);
SIMD_NOINLINE simd_double3x2 matrix_multiply(simd_double3x2 a, simd_double3x3 b);
/* Inner count 3; the result is a 4x2. */
SIMD_NOINLINE simd_double4x2 simd_mul(simd_double3x2 a, simd_double4x3 b);
SIMD_NOINLINE simd_double4x2 matrix_multiply(simd_double3x2 a, simd_double4x3 b);
/* Three double3 values form the square 3x3. */
SIMD_CFUNC simd_double3x3 simd_matrix(simd_double3 col0, simd_double3 col1, simd_double3 col2) { simd_double3x3 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_double3x3 simd_add(simd_double3x3 a, simd_double3x3 b);
SIMD_NOINLINE simd_double3x3 simd_sub(simd_double3x3 a, simd_double3x3 b);
SIMD_NOINLINE bool simd_equal(simd_double3x3 a, simd_double3x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double3x3 a, simd_double3x3 b, double tol);
/* Square, so the type is kept. */
SIMD_NOINLINE simd_double3x3 simd_transpose(simd_double3x3 m);
SIMD_NOINLINE simd_double3 simd_mul(simd_double3x3 m, simd_double3 v);
SIMD_NOINLINE simd_double3 simd_mul(simd_double3 v, simd_double3x3 m);
SIMD_NOINLINE simd_double3 matrix_multiply(simd_double3x3 m, simd_double3 v);
SIMD_NOINLINE simd_double3x3 simd_mul(double s, simd_double3x3 m);
SIMD_NOINLINE simd_double2x3 simd_mul(simd_double3x3 a, simd_double2x3 b);
SIMD_NOINLINE simd_double2x3 matrix_multiply(simd_double3x3 a, simd_double2x3 b);
/* The result is a 3x3. */
SIMD_NOINLINE simd_double3x3 simd_mul(simd_double3x3 a, simd_double3x3 b);
SIMD_NOINLINE simd_double3x3 matrix_multiply(simd_double3x3 a, simd_double3x3 b);
SIMD_NOINLINE simd_double4x3 simd_mul(simd_double3x3 a, simd_double4x3 b);
SIMD_NOINLINE simd_double4x3 matrix_multiply(simd_double3x3 a, simd_double4x3 b);
/* Three double4 values form a 3x4. */
SIMD_CFUNC simd_double3x4 simd_matrix(simd_double4 col0, simd_double4 col1, simd_double4 col2) { simd_double3x4 r = {{col0, col1, col2}}; return r; }
SIMD_NOINLINE simd_double3x4 simd_add(simd_double3x4 a, simd_double3x4 b);
SIMD_NOINLINE simd_double3x4 simd_sub(simd_double3x4 a, simd_double3x4 b);
SIMD_NOINLINE bool simd_equal(simd_double3x4 a, simd_double3x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double3x4 a, simd_double3x4 b, double tol);
/* Takes a 4x3 and returns a 3x4. */
SIMD_NOINLINE simd_double3x4 simd_transpose(simd_double4x3 m);
/* Three components in, four out. */
SIMD_NOINLINE simd_double4 simd_mul(simd_double3x4 m, simd_double3 v);
SIMD_NOINLINE simd_double3 simd_mul(simd_double4 v, simd_double3x4 m);
SIMD_NOINLINE simd_double4 matrix_multiply(simd_double3x4 m, simd_double3 v);
SIMD_NOINLINE simd_double3x4 simd_mul(double s, simd_double3x4 m);
SIMD_NOINLINE simd_double2x4 simd_mul(simd_double3x4 a, simd_double2x3 b);
SIMD_NOINLINE simd_double2x4 matrix_multiply(simd_double3x4 a, simd_double2x3 b);
SIMD_NOINLINE simd_double3x4 simd_mul(simd_double3x4 a, simd_double3x3 b);
SIMD_NOINLINE simd_double3x4 matrix_multiply(simd_double3x4 a, simd_double3x3 b);
/* A 3x4 times a 4x3 gives a 4x4. */
SIMD_NOINLINE simd_double4x4 simd_mul(simd_double3x4 a, simd_double4x3 b);
SIMD_NOINLINE simd_double4x4 matrix_multiply(simd_double3x4 a, simd_double4x3 b);
/* Four double2 values form a 4x2. */
SIMD_CFUNC simd_double4x2 simd_matrix(simd_double2 col0, simd_double2 col1, simd_double2 col2, simd_double2 col3) { simd_double4x2 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_double4x2 simd_add(simd_double4x2 a, simd_double4x2 b);
SIMD_NOINLINE simd_double4x2 simd_sub(simd_double4x2 a, simd_double4x2 b);
SIMD_NOINLINE bool simd_equal(simd_double4x2 a, simd_double4x2 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double4x2 a, simd_double4x2 b, double tol);
SIMD_NOINLINE simd_double4x2 simd_transpose(simd_double2x4 m);
/* Four components in, two out. */
SIMD_NOINLINE simd_double2 simd_mul(simd_double4x2 m, simd_double4 v);
SIMD_NOINLINE simd_double4 simd_mul(simd_double2 v, simd_double4x2 m);
SIMD_NOINLINE simd_double2 matrix_multiply(simd_double4x2 m, simd_double4 v);
SIMD_NOINLINE simd_double4x2 simd_mul(double s, simd_double4x2 m);
/* Inner count 4 gives a 2x2 result. */
SIMD_NOINLINE simd_double2x2 simd_mul(simd_double4x2 a, simd_double2x4 b);
SIMD_NOINLINE simd_double2x2 matrix_multiply(simd_double4x2 a, simd_double2x4 b);
SIMD_NOINLINE simd_double3x2 simd_mul(simd_double4x2 a, simd_double3x4 b);
SIMD_NOINLINE simd_double3x2 matrix_multiply(simd_double4x2 a, simd_double3x4 b);
SIMD_NOINLINE simd_double4x2 simd_mul(simd_double4x2 a, simd_double4x4 b);
SIMD_NOINLINE simd_double4x2 matrix_multiply(simd_double4x2 a, simd_double4x4 b);
/* Four double3 values form a 4x3. */
SIMD_CFUNC simd_double4x3 simd_matrix(simd_double3 col0, simd_double3 col1, simd_double3 col2, simd_double3 col3) { simd_double4x3 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_double4x3 simd_add(simd_double4x3 a, simd_double4x3 b);
SIMD_NOINLINE simd_double4x3 simd_sub(simd_double4x3 a, simd_double4x3 b);
SIMD_NOINLINE bool simd_equal(simd_double4x3 a, simd_double4x3 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double4x3 a, simd_double4x3 b, double tol);
SIMD_NOINLINE simd_double4x3 simd_transpose(simd_double3x4 m);
/* Four components in, three out. */
SIMD_NOINLINE simd_double3 simd_mul(simd_double4x3 m, simd_double4 v);
SIMD_NOINLINE simd_double4 simd_mul(simd_double3 v, simd_double4x3 m);
SIMD_NOINLINE simd_double3 matrix_multiply(simd_double4x3 m, simd_double4 v);
SIMD_NOINLINE simd_double4x3 simd_mul(double s, simd_double4x3 m);
SIMD_NOINLINE simd_double2x3 simd_mul(simd_double4x3 a, simd_double2x4 b);
SIMD_NOINLINE simd_double2x3 matrix_multiply(simd_double4x3 a, simd_double2x4 b);
/* A 4x3 times a 3x4 gives a 3x3. */
SIMD_NOINLINE simd_double3x3 simd_mul(simd_double4x3 a, simd_double3x4 b);
SIMD_NOINLINE simd_double3x3 matrix_multiply(simd_double4x3 a, simd_double3x4 b);
SIMD_NOINLINE simd_double4x3 simd_mul(simd_double4x3 a, simd_double4x4 b);
SIMD_NOINLINE simd_double4x3 matrix_multiply(simd_double4x3 a, simd_double4x4 b);
/* Four double4 values form the square 4x4. */
SIMD_CFUNC simd_double4x4 simd_matrix(simd_double4 col0, simd_double4 col1, simd_double4 col2, simd_double4 col3) { simd_double4x4 r = {{col0, col1, col2, col3}}; return r; }
SIMD_NOINLINE simd_double4x4 simd_add(simd_double4x4 a, simd_double4x4 b);
SIMD_NOINLINE simd_double4x4 simd_sub(simd_double4x4 a, simd_double4x4 b);
SIMD_NOINLINE bool simd_equal(simd_double4x4 a, simd_double4x4 b);
SIMD_NOINLINE bool simd_almost_equal_elements(simd_double4x4 a, simd_double4x4 b, double tol);
/* Square, so the type is kept. */
SIMD_NOINLINE simd_double4x4 simd_transpose(simd_double4x4 m);
SIMD_NOINLINE simd_double4 simd_mul(simd_double4x4 m, simd_double4 v);
SIMD_NOINLINE simd_double4 simd_mul(simd_double4 v, simd_double4x4 m);
SIMD_NOINLINE simd_double4 matrix_multiply(simd_double4x4 m, simd_double4 v);
SIMD_NOINLINE simd_double4x4 simd_mul(double s, simd_double4x4 m);
SIMD_NOINLINE simd_double2x4 simd_mul(simd_double4x4 a, simd_double2x4 b);
SIMD_NOINLINE simd_double2x4 matrix_multiply(simd_double4x4 a, simd_double2x4 b);
SIMD_NOINLINE simd_double3x4 simd_mul(simd_double4x4 a, simd_double3x4 b);
SIMD_NOINLINE simd_double3x4 matrix_multiply(simd_double4x4 a, simd_double3x4 b);
/* The result is a 4x4. */
SIMD_NOINLINE simd_double4x4 simd_mul(simd_double4x4 a, simd_double4x4 b);
SIMD_NOINLINE simd_double4x4 matrix_multiply(simd_double4x4 a, simd_double4x4 b);
/* The double inverse keeps the argument's shape, as the float version does. */
SIMD_NOINLINE simd_double2x2 simd_inverse(simd_double2x2 m);
SIMD_NOINLINE simd_double2x2 matrix_invert(simd_double2x2 m);
/* Returns one double. */
SIMD_NOINLINE double simd_determinant(simd_double2x2 m);
/* A double2 gives a 2x2. */
SIMD_NOINLINE simd_double2x2 simd_diagonal_matrix(simd_double2 v);
SIMD_NOINLINE simd_double2x2 matrix_from_diagonal(simd_double2 v);
SIMD_NOINLINE simd_double2x2 matrix_transpose(simd_double2x2 m);
/* The 3x3 double inverse keeps the 3x3 type. */
SIMD_NOINLINE simd_double3x3 simd_inverse(simd_double3x3 m);
SIMD_NOINLINE simd_double3x3 matrix_invert(simd_double3x3 m);
/* Returns one double. */
SIMD_NOINLINE double simd_determinant(simd_double3x3 m);
/* A double3 gives a 3x3. */
SIMD_NOINLINE simd_double3x3 simd_diagonal_matrix(simd_double3 v);
SIMD_NOINLINE simd_double3x3 matrix_from_diagonal(simd_double3 v);
/* Declared only for square shapes, like its float counterpart. */
SIMD_NOINLINE simd_double3x3 matrix_transpose(simd_double3x3 m);
/* The 4x4 double inverse keeps the 4x4 type. */
SIMD_NOINLINE simd_double4x4 simd_inverse(simd_double4x4 m);
SIMD_NOINLINE simd_double4x4 matrix_invert(simd_double4x4 m);
/* Returns one double. */
SIMD_NOINLINE double simd_determinant(simd_double4x4 m);
/* A double4 gives a 4x4. */
SIMD_NOINLINE simd_double4x4 simd_diagonal_matrix(simd_double4 v);
SIMD_NOINLINE simd_double4x4 matrix_from_diagonal(simd_double4 v);
/* This is the last square-only transpose; every other shape uses simd_transpose. */
SIMD_NOINLINE simd_double4x4 matrix_transpose(simd_double4x4 m);

#ifdef __cplusplus
}
#endif

#endif /* SIMD_MATRIX_HEADER */
