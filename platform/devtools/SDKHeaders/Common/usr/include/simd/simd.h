/* simd.h: small vectors, matrices and quaternions of the compiler's extended vector types, and the functions that
   work on them, for C, Objective-C and shader-shared headers. */
#ifndef SIMD_HEADER
#define SIMD_HEADER
#pragma once

#include <simd/base.h>
#include <simd/vector_types.h>
#include <simd/packed.h>
#include <simd/vector_make.h>
#include <simd/math.h>
#include <simd/common.h>
#include <simd/geometry.h>
#include <simd/logic.h>
#include <simd/matrix_types.h>
#include <simd/matrix.h>
#include <simd/quaternion.h>

#endif /* SIMD_HEADER */
