/*
 * arm/_mcontext.h: the machine context of a signal handler on ARM processors: the exception, general-purpose and
 * vector registers of the interrupted code.
 */
#ifndef __ARM_MCONTEXT_H_
#define __ARM_MCONTEXT_H_
#pragma once

#if defined(__arm__) || defined(__arm64__) || defined(__aarch64__)

#include <mach/arm/_structs.h>

#define _STRUCT_MCONTEXT32 struct __darwin_mcontext32
_STRUCT_MCONTEXT32 {
    _STRUCT_ARM_EXCEPTION_STATE __es;
    _STRUCT_ARM_THREAD_STATE __ss;
    _STRUCT_ARM_VFP_STATE __fs;
};

#if defined(__arm64__) || defined(__aarch64__)
#define _STRUCT_MCONTEXT64 struct __darwin_mcontext64
_STRUCT_MCONTEXT64 {
    _STRUCT_ARM_EXCEPTION_STATE64 __es;
    _STRUCT_ARM_THREAD_STATE64 __ss;
    _STRUCT_ARM_NEON_STATE64 __ns;
};
#define _STRUCT_MCONTEXT _STRUCT_MCONTEXT64
#else
#define _STRUCT_MCONTEXT _STRUCT_MCONTEXT32
#endif

#ifndef _MCONTEXT_T
#define _MCONTEXT_T
typedef _STRUCT_MCONTEXT *mcontext_t;
#endif

#endif

#endif /* __ARM_MCONTEXT_H_ */
