/*
 * fenv.h: the floating-point environment of C99: the exception flags that operations raise, the rounding mode,
 * and saving and restoring the whole environment. The layout of the environment is the processor's.
 */
#ifndef __FENV_H__
#define __FENV_H__
#pragma once

#include <sys/cdefs.h>

#if defined(__arm64__) || defined(__aarch64__) || defined(__arm__)
/* On ARM, the environment is the FPSR status and FPCR control registers, each held as a 64-bit
   value. */
typedef struct {
    unsigned long long __fpsr;
    unsigned long long __fpcr;
} fenv_t;
typedef unsigned short fexcept_t;

#define FE_INVALID 0x0001
#define FE_DIVBYZERO 0x0002
#define FE_OVERFLOW 0x0004
#define FE_UNDERFLOW 0x0008
#define FE_INEXACT 0x0010
#define FE_FLUSHTOZERO 0x0080
/* FE_FLUSHTOZERO exists only in this branch and FE_DENORMALOPERAND only in the other. As a result,
   FE_ALL_EXCEPT covers a different set of bits on each processor. */
#define FE_ALL_EXCEPT (FE_DIVBYZERO | FE_INEXACT | FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW | FE_FLUSHTOZERO)

/* The rounding mode is the two-bit field at bits 22 and 23 of FPCR, so FE_TOWARDZERO (0x00C00000)
   has both bits set. The x86 field sits at bits 10 and 11 instead (0x0C00). */
#define FE_TONEAREST 0x00000000
#define FE_UPWARD 0x00400000
#define FE_DOWNWARD 0x00800000
#define FE_TOWARDZERO 0x00C00000
#else
/* On x86, the environment holds the x87 control and status words, the SSE MXCSR register and
   reserved bytes. */
typedef struct {
    unsigned short __control;
    unsigned short __status;
    unsigned int __mxcsr;
    char __reserved[8];
} fenv_t;
typedef unsigned short fexcept_t;

#define FE_INVALID 0x0001
#define FE_DENORMALOPERAND 0x0002
#define FE_DIVBYZERO 0x0004
#define FE_OVERFLOW 0x0008
#define FE_UNDERFLOW 0x0010
#define FE_INEXACT 0x0020
#define FE_ALL_EXCEPT (FE_DIVBYZERO | FE_DENORMALOPERAND | FE_INEXACT | FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW)

#define FE_TONEAREST 0x0000
#define FE_DOWNWARD 0x0400
#define FE_UPWARD 0x0800
#define FE_TOWARDZERO 0x0C00
#endif

__BEGIN_DECLS
extern const fenv_t _FE_DFL_ENV;
#define FE_DFL_ENV (&_FE_DFL_ENV)

int feclearexcept(int excepts);
int fegetexceptflag(fexcept_t *flagp, int excepts);
int feraiseexcept(int excepts);
int fesetexceptflag(const fexcept_t *flagp, int excepts);
int fetestexcept(int excepts);
int fegetround(void);
int fesetround(int round);
int fegetenv(fenv_t *envp);
/* feholdexcept saves the environment into *envp and clears the flags. A later feupdateenv with the
   same pointer restores it and re-raises any exceptions raised in between. */
int feholdexcept(fenv_t *envp);
int fesetenv(const fenv_t *envp);
int feupdateenv(const fenv_t *envp);
__END_DECLS

#endif /* __FENV_H__ */
