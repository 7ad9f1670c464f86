/*
 * mach/i386/_structs.h: the register sets of Intel processors as the kernel reports them: the general-purpose
 * registers, the floating-point and vector registers, the exception and debug registers, of 32- and 64-bit code;
 * and the machine context of a signal handler, built from them.
 */
#ifndef _MACH_I386__STRUCTS_H_
#define _MACH_I386__STRUCTS_H_
#pragma once

#if defined(__i386__) || defined(__x86_64__)

#include <sys/types.h>

/* Sixteen 32-bit fields, 64 bytes, so x86_THREAD_STATE32_COUNT is 16; the segment registers each
   take a full word, though only their low 16 bits carry a selector. */
#define _STRUCT_X86_THREAD_STATE32 struct __darwin_i386_thread_state
_STRUCT_X86_THREAD_STATE32 {
    unsigned int __eax;
    unsigned int __ebx;
    unsigned int __ecx;
    unsigned int __edx;
    unsigned int __edi;
    unsigned int __esi;
    unsigned int __ebp;
    unsigned int __esp;
    unsigned int __ss;
    unsigned int __eflags;
    unsigned int __eip;
    unsigned int __cs;
    unsigned int __ds;
    unsigned int __es;
    unsigned int __fs;
    unsigned int __gs;
};

/* Twenty-one 64-bit fields, 168 bytes, giving x86_THREAD_STATE64_COUNT of 42; of the segment
   registers only cs, fs and gs appear, again one full field each. */
#define _STRUCT_X86_THREAD_STATE64 struct __darwin_x86_thread_state64
_STRUCT_X86_THREAD_STATE64 {
    __uint64_t __rax;
    __uint64_t __rbx;
    __uint64_t __rcx;
    __uint64_t __rdx;
    __uint64_t __rdi;
    __uint64_t __rsi;
    __uint64_t __rbp;
    __uint64_t __rsp;
    __uint64_t __r8;
    __uint64_t __r9;
    __uint64_t __r10;
    __uint64_t __r11;
    __uint64_t __r12;
    __uint64_t __r13;
    __uint64_t __r14;
    __uint64_t __r15;
    __uint64_t __rip;
    __uint64_t __rflags;
    __uint64_t __cs;
    __uint64_t __fs;
    __uint64_t __gs;
};

/* The bit-fields fill exactly sixteen bits of one unsigned short: six exception masks, two unnamed
   bits, two bits each of precision and rounding control, then four unnamed bits. */
#define _STRUCT_FP_CONTROL struct __darwin_fp_control
_STRUCT_FP_CONTROL {
    unsigned short __invalid : 1, __denorm : 1, __zdiv : 1, __ovrfl : 1, __undfl : 1, __precis : 1, : 2, __pc : 2,
        __rc : 2, : 1, : 3;
};
typedef _STRUCT_FP_CONTROL __darwin_fp_control_t;

/* Again sixteen bits in all: six exception flags, stack fault, error summary, condition codes c0
   to c2, a three-bit top-of-stack index, c3 and busy. */
#define _STRUCT_FP_STATUS struct __darwin_fp_status
_STRUCT_FP_STATUS {
    unsigned short __invalid : 1, __denorm : 1, __zdiv : 1, __ovrfl : 1, __undfl : 1, __precis : 1, __stkflt : 1,
        __errsumm : 1, __c0 : 1, __c1 : 1, __c2 : 1, __tos : 3, __c3 : 1, __busy : 1;
};
typedef _STRUCT_FP_STATUS __darwin_fp_status_t;

/* Ten bytes of register value padded with six reserved bytes, so each of the eight stmm fields
   takes 16 bytes. */
#define _STRUCT_MMST_REG struct __darwin_mmst_reg
_STRUCT_MMST_REG {
    char __mmst_reg[10];
    char __mmst_rsrv[6];
};

/* One 128-bit vector register as sixteen raw bytes, with no alignment beyond that of char. */
#define _STRUCT_XMM_REG struct __darwin_xmm_reg
_STRUCT_XMM_REG {
    char __xmm_reg[16];
};

/* The floating-point state; the 64-bit one has sixteen vector registers instead of eight. */
#define __TESSARY_X86_FLOAT_STATE_FIELDS(xmm_registers)                                                               \
    int __fpu_reserved[2];                                                                                           \
    _STRUCT_FP_CONTROL __fpu_fcw;                                                                                    \
    _STRUCT_FP_STATUS __fpu_fsw;                                                                                     \
    __uint8_t __fpu_ftw;                                                                                             \
    __uint8_t __fpu_rsrv1;                                                                                           \
    __uint16_t __fpu_fop;                                                                                            \
    __uint32_t __fpu_ip;                                                                                             \
    __uint16_t __fpu_cs;                                                                                             \
    __uint16_t __fpu_rsrv2;                                                                                          \
    __uint32_t __fpu_dp;                                                                                             \
    __uint16_t __fpu_ds;                                                                                             \
    __uint16_t __fpu_rsrv3;                                                                                          \
    __uint32_t __fpu_mxcsr;                                                                                          \
    __uint32_t __fpu_mxcsrmask;                                                                                      \
    _STRUCT_MMST_REG __fpu_stmm0;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm1;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm2;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm3;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm4;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm5;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm6;                                                                                    \
    _STRUCT_MMST_REG __fpu_stmm7;                                                                                    \
    _STRUCT_XMM_REG __fpu_xmm0;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm1;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm2;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm3;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm4;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm5;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm6;                                                                                      \
    _STRUCT_XMM_REG __fpu_xmm7;                                                                                      \
    xmm_registers                                                                                                    \
    int __fpu_reserved1

/* The shared fields take 40 bytes of control and status, 128 for the eight stmm fields and 128 for
   xmm0 to xmm7, ending at offset 296; the 224 reserved bytes passed here and the last int bring
   the structure to 524 bytes, 131 words. */
#define _STRUCT_X86_FLOAT_STATE32 struct __darwin_i386_float_state
_STRUCT_X86_FLOAT_STATE32 {
    __TESSARY_X86_FLOAT_STATE_FIELDS(char __fpu_rsrv4[14 * 16];);
};

/* Eight more vector registers, 128 bytes, and 96 reserved bytes make the same 224 bytes as the
   32-bit tail, so both float states are 524 bytes and share the count 131. */
#define _STRUCT_X86_FLOAT_STATE64 struct __darwin_x86_float_state64
_STRUCT_X86_FLOAT_STATE64 {
    __TESSARY_X86_FLOAT_STATE_FIELDS(_STRUCT_XMM_REG __fpu_xmm8; _STRUCT_XMM_REG __fpu_xmm9;
                                     _STRUCT_XMM_REG __fpu_xmm10; _STRUCT_XMM_REG __fpu_xmm11;
                                     _STRUCT_XMM_REG __fpu_xmm12; _STRUCT_XMM_REG __fpu_xmm13;
                                     _STRUCT_XMM_REG __fpu_xmm14; _STRUCT_XMM_REG __fpu_xmm15;
                                     char __fpu_rsrv4[6 * 16];);
};
#undef __TESSARY_X86_FLOAT_STATE_FIELDS

/* Two 16-bit fields and two 32-bit ones make 12 bytes, a count of 3. */
#define _STRUCT_X86_EXCEPTION_STATE32 struct __darwin_i386_exception_state
_STRUCT_X86_EXCEPTION_STATE32 {
    __uint16_t __trapno;
    __uint16_t __cpu;
    __uint32_t __err;
    __uint32_t __faultvaddr;
};

/* The 64-bit fault address sits at offset 8, after the same first three fields, making 16 bytes
   and a count of 4. */
#define _STRUCT_X86_EXCEPTION_STATE64 struct __darwin_x86_exception_state64
_STRUCT_X86_EXCEPTION_STATE64 {
    __uint16_t __trapno;
    __uint16_t __cpu;
    __uint32_t __err;
    __uint64_t __faultvaddr;
};

/* dr0 to dr7 at 32 bits each make 32 bytes, a count of 8. */
#define _STRUCT_X86_DEBUG_STATE32 struct __darwin_x86_debug_state32
_STRUCT_X86_DEBUG_STATE32 {
    unsigned int __dr0;
    unsigned int __dr1;
    unsigned int __dr2;
    unsigned int __dr3;
    unsigned int __dr4;
    unsigned int __dr5;
    unsigned int __dr6;
    unsigned int __dr7;
};

#define _STRUCT_X86_DEBUG_STATE64 struct __darwin_x86_debug_state64
/* The same eight registers at 64 bits each make 64 bytes, a count of 16. */
_STRUCT_X86_DEBUG_STATE64 {
    __uint64_t __dr0;
    __uint64_t __dr1;
    __uint64_t __dr2;
    __uint64_t __dr3;
    __uint64_t __dr4;
    __uint64_t __dr5;
    __uint64_t __dr6;
    __uint64_t __dr7;
};

#endif /* __i386__ || __x86_64__ */

#endif /* _MACH_I386__STRUCTS_H_ */
