/*
 * i386/_mcontext.h: the machine context of a signal handler on Intel processors: the exception, general-purpose
 * and floating-point registers of the interrupted code.
 */
#ifndef __I386_MCONTEXT_H_
#define __I386_MCONTEXT_H_
#pragma once

#if defined(__i386__) || defined(__x86_64__)

#include <mach/i386/_structs.h>

#define _STRUCT_MCONTEXT32 struct __darwin_mcontext32
_STRUCT_MCONTEXT32 {
    _STRUCT_X86_EXCEPTION_STATE32 __es;
    _STRUCT_X86_THREAD_STATE32 __ss;
    _STRUCT_X86_FLOAT_STATE32 __fs;
};

#define _STRUCT_MCONTEXT64 struct __darwin_mcontext64
_STRUCT_MCONTEXT64 {
    _STRUCT_X86_EXCEPTION_STATE64 __es;
    _STRUCT_X86_THREAD_STATE64 __ss;
    _STRUCT_X86_FLOAT_STATE64 __fs;
};

#if defined(__x86_64__)
#define _STRUCT_MCONTEXT _STRUCT_MCONTEXT64
#else
#define _STRUCT_MCONTEXT _STRUCT_MCONTEXT32
#endif

#ifndef _MCONTEXT_T
#define _MCONTEXT_T
typedef _STRUCT_MCONTEXT *mcontext_t;
#endif

#endif

#endif /* __I386_MCONTEXT_H_ */
