/*
 * sys/_types/_ucontext.h: the user context that a signal handler installed with SA_SIGINFO receives as its third
 * argument: the signal mask, the stack, and the machine context of the interrupted code.
 */
#pragma once
#ifndef _STRUCT_UCONTEXT
#include <sys/types.h>
#include <machine/_mcontext.h>
#include <sys/_types/_sigaltstack.h>

#define _STRUCT_UCONTEXT struct __darwin_ucontext
_STRUCT_UCONTEXT {
    int uc_onstack;
    __darwin_sigset_t uc_sigmask;
    _STRUCT_SIGALTSTACK uc_stack;
    _STRUCT_UCONTEXT *uc_link;
    __darwin_size_t uc_mcsize;
    _STRUCT_MCONTEXT *uc_mcontext;
};
typedef _STRUCT_UCONTEXT ucontext_t;
#endif /* _STRUCT_UCONTEXT */
