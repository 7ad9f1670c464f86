/* base.h: the declaration macros of the simd library. Its functions are overloaded by vector type in C as in C++. */
#ifndef SIMD_BASE
#define SIMD_BASE
#pragma once

#include <TargetConditionals.h>
#include <Availability.h>
#include <os/availability.h>

#define SIMD_COMPILER_HAS_REQUIRED_FEATURES 1
#define SIMD_CFUNC static inline __attribute__((__always_inline__, __overloadable__, __const__))
#define SIMD_NOINLINE __attribute__((__overloadable__, __const__))
#define SIMD_OVERLOAD __attribute__((__overloadable__))
#define SIMD_INLINE static inline __attribute__((__always_inline__))

#endif /* SIMD_BASE */
