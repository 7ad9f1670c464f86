/*
 * sys/_types/_ucontext64.h: the user context whose machine context is always the 64-bit one; none where the processor
 * has no 64-bit machine context (32-bit ARM).
 */
#pragma once
#include <sys/types.h>
#include <machine/_mcontext.h>
#include <sys/_types/_sigaltstack.h>
#if !defined(_STRUCT_UCONTEXT64) && defined(_STRUCT_MCONTEXT64)

#define _STRUCT_UCONTEXT64 struct __darwin_ucontext64
_STRUCT_UCONTEXT64 {
    int uc_onstack;
    __darwin_sigset_t uc_sigmask;
    _STRUCT_SIGALTSTACK uc_stack;
    _STRUCT_UCONTEXT64 *uc_link;
    __darwin_size_t uc_mcsize;
    _STRUCT_MCONTEXT64 *uc_mcontext64;
};
typedef _STRUCT_UCONTEXT64 ucontext64_t;
#endif /* _STRUCT_UCONTEXT64 */
