/*
 * mach/arm/_structs.h: the register sets of ARM processors as the kernel reports them: the general-purpose
 * registers, the vector registers, the exception and debug registers, of 32- and 64-bit code; the accessors of the
 * 64-bit registers that pointer authentication may sign; and the machine context of a signal handler.
 */
#ifndef _MACH_ARM__STRUCTS_H_
#define _MACH_ARM__STRUCTS_H_
#pragma once

#if defined(__arm__) || defined(__arm64__) || defined(__aarch64__)

#include <sys/types.h>

#define _STRUCT_ARM_EXCEPTION_STATE struct __darwin_arm_exception_state
_STRUCT_ARM_EXCEPTION_STATE {
    __uint32_t __exception;
    __uint32_t __fsr;
    __uint32_t __far;
};

#define _STRUCT_ARM_EXCEPTION_STATE64 struct __darwin_arm_exception_state64
_STRUCT_ARM_EXCEPTION_STATE64 {
    __uint64_t __far;
    __uint32_t __esr;
    __uint32_t __exception;
};

#define _STRUCT_ARM_THREAD_STATE struct __darwin_arm_thread_state
_STRUCT_ARM_THREAD_STATE {
    __uint32_t __r[13];
    __uint32_t __sp;
    __uint32_t __lr;
    __uint32_t __pc;
    __uint32_t __cpsr;
};

#define _STRUCT_ARM_THREAD_STATE64 struct __darwin_arm_thread_state64
_STRUCT_ARM_THREAD_STATE64 {
    __uint64_t __x[29];
    __uint64_t __fp;
    __uint64_t __lr;
    __uint64_t __sp;
    __uint64_t __pc;
    __uint32_t __cpsr;
    __uint32_t __pad;
};

/* The frame, link and stack pointers and the program counter of a 64-bit state, read and written whole. */
#define __darwin_arm_thread_state64_get_pc(ts) ((ts).__pc)
#define __darwin_arm_thread_state64_get_pc_fptr(ts) ((void *)(uintptr_t)((ts).__pc))
#define __darwin_arm_thread_state64_set_pc_fptr(ts, fptr) ((ts).__pc = (uintptr_t)(fptr))
#define __darwin_arm_thread_state64_get_lr(ts) ((ts).__lr)
#define __darwin_arm_thread_state64_get_lr_fptr(ts) ((void *)(uintptr_t)((ts).__lr))
#define __darwin_arm_thread_state64_set_lr_fptr(ts, fptr) ((ts).__lr = (uintptr_t)(fptr))
#define __darwin_arm_thread_state64_get_sp(ts) ((ts).__sp)
#define __darwin_arm_thread_state64_set_sp(ts, ptr) ((ts).__sp = (uintptr_t)(ptr))
#define __darwin_arm_thread_state64_get_fp(ts) ((ts).__fp)
#define __darwin_arm_thread_state64_set_fp(ts, ptr) ((ts).__fp = (uintptr_t)(ptr))
#define __darwin_arm_thread_state64_ptrauth_strip(ts) (void)(ts)

#define _STRUCT_ARM_VFP_STATE struct __darwin_arm_vfp_state
_STRUCT_ARM_VFP_STATE {
    __uint32_t __r[64];
    __uint32_t __fpscr;
};

#if defined(__arm64__) || defined(__aarch64__)
#define _STRUCT_ARM_NEON_STATE64 struct __darwin_arm_neon_state64
_STRUCT_ARM_NEON_STATE64 {
    __uint128_t __v[32];
    __uint32_t __fpsr;
    __uint32_t __fpcr;
};

#define _STRUCT_ARM_NEON_STATE struct __darwin_arm_neon_state
_STRUCT_ARM_NEON_STATE {
    __uint128_t __v[16];
    __uint32_t __fpsr;
    __uint32_t __fpcr;
};
#endif

#define _STRUCT_ARM_DEBUG_STATE32 struct __darwin_arm_debug_state32
_STRUCT_ARM_DEBUG_STATE32 {
    __uint32_t __bvr[16];
    __uint32_t __bcr[16];
    __uint32_t __wvr[16];
    __uint32_t __wcr[16];
    __uint64_t __mdscr_el1;
};

#define _STRUCT_ARM_DEBUG_STATE64 struct __darwin_arm_debug_state64
_STRUCT_ARM_DEBUG_STATE64 {
    __uint64_t __bvr[16];
    __uint64_t __bcr[16];
    __uint64_t __wvr[16];
    __uint64_t __wcr[16];
    __uint64_t __mdscr_el1;
};

#endif /* __arm__ || __arm64__ */

#endif /* _MACH_ARM__STRUCTS_H_ */
