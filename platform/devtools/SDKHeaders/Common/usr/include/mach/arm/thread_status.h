/*
 * mach/arm/thread_status.h: the thread states of ARM processors that thread_get_state and the exception messages
 * carry: their flavors, their types (the unified state holds a 32- or 64-bit state behind a header that names the
 * flavor), their sizes in words, and the accessors of the 64-bit registers.
 */
#ifndef _MACH_ARM_THREAD_STATUS_H_
#define _MACH_ARM_THREAD_STATUS_H_
#pragma once

#if defined(__arm__) || defined(__arm64__) || defined(__aarch64__)

#include <mach/machine.h>
#include <mach/message.h>
#include <mach/arm/_structs.h>
#include <mach/arm/thread_state.h>

/* Flavor numbers are what thread_get_state and the exception messages take to pick a state; they
   are not contiguous, so values such as 8 or 10 to 13 name no state here. */
#define ARM_THREAD_STATE 1
/* Shares the value 1 with ARM_THREAD_STATE; MACHINE_THREAD_STATE below pairs this flavor with the
   size of the unified structure, header included. */
#define ARM_UNIFIED_THREAD_STATE ARM_THREAD_STATE
#define ARM_VFP_STATE 2
#define ARM_EXCEPTION_STATE 3
#define ARM_DEBUG_STATE 4
/* Numbered 5 here and 13 in the Intel header; the architecture guards keep only one of the two
   definitions in a build. */
#define THREAD_STATE_NONE 5
#define ARM_THREAD_STATE64 6
#define ARM_EXCEPTION_STATE64 7
#define ARM_THREAD_STATE32 9
#define ARM_DEBUG_STATE32 14
#define ARM_DEBUG_STATE64 15
#define ARM_NEON_STATE 16
#define ARM_NEON_STATE64 17
#define ARM_CPMU_STATE64 18
#define ARM_PAGEIN_STATE 27

/* True only for the thirteen flavors listed; ARM_CPMU_STATE64 is defined above yet makes it false.
   x is expanded many times, so an argument with side effects runs them more than once. */
#define VALID_THREAD_STATE_FLAVOR(x)                                                                                  \
    ((x) == ARM_THREAD_STATE || (x) == ARM_VFP_STATE || (x) == ARM_EXCEPTION_STATE || (x) == ARM_DEBUG_STATE ||      \
     (x) == THREAD_STATE_NONE || (x) == ARM_THREAD_STATE32 || (x) == ARM_THREAD_STATE64 ||                           \
     (x) == ARM_EXCEPTION_STATE64 || (x) == ARM_NEON_STATE || (x) == ARM_NEON_STATE64 ||                            \
     (x) == ARM_DEBUG_STATE32 || (x) == ARM_DEBUG_STATE64 || (x) == ARM_PAGEIN_STATE)

/* Leads a unified state: flavor tells which member of the union that follows is valid, and count
   gives its size in 32-bit words, as the _COUNT macros measure it. */
struct arm_state_hdr {
    uint32_t flavor;
    uint32_t count;
};
typedef struct arm_state_hdr arm_state_hdr_t;

/* arm_thread_state_t and arm_thread_state32_t are one and the same type, so their counts below are
   always equal. */
typedef _STRUCT_ARM_THREAD_STATE arm_thread_state_t;
typedef _STRUCT_ARM_THREAD_STATE arm_thread_state32_t;
typedef _STRUCT_ARM_THREAD_STATE64 arm_thread_state64_t;

/* Each accessor forwards its arguments unchanged to the __darwin_ routine with the same suffix. */
#define arm_thread_state64_get_pc(ts) __darwin_arm_thread_state64_get_pc(ts)
#define arm_thread_state64_get_pc_fptr(ts) __darwin_arm_thread_state64_get_pc_fptr(ts)
#define arm_thread_state64_set_pc_fptr(ts, fptr) __darwin_arm_thread_state64_set_pc_fptr(ts, fptr)
#define arm_thread_state64_get_lr(ts) __darwin_arm_thread_state64_get_lr(ts)
#define arm_thread_state64_get_lr_fptr(ts) __darwin_arm_thread_state64_get_lr_fptr(ts)
#define arm_thread_state64_set_lr_fptr(ts, fptr) __darwin_arm_thread_state64_set_lr_fptr(ts, fptr)
#define arm_thread_state64_get_sp(ts) __darwin_arm_thread_state64_get_sp(ts)
#define arm_thread_state64_set_sp(ts, ptr) __darwin_arm_thread_state64_set_sp(ts, ptr)
#define arm_thread_state64_get_fp(ts) __darwin_arm_thread_state64_get_fp(ts)
#define arm_thread_state64_set_fp(ts, ptr) __darwin_arm_thread_state64_set_fp(ts, ptr)
#define arm_thread_state64_ptrauth_strip(ts) __darwin_arm_thread_state64_ptrauth_strip(ts)

/* ash.flavor decides whether ts_32 or ts_64 holds the registers; the union is as large as the
   bigger of the two, so the structure has one size for either width. */
struct arm_unified_thread_state {
    arm_state_hdr_t ash;
    union {
        arm_thread_state32_t ts_32;
        arm_thread_state64_t ts_64;
    } uts;
};
/* These let code write state.ts_64 for state.uts.ts_64; being object-like macros, they also
   rewrite any other identifier ts_32 or ts_64 that appears after this header is included. */
#define ts_32 uts.ts_32
#define ts_64 uts.ts_64
typedef struct arm_unified_thread_state arm_unified_thread_state_t;

typedef _STRUCT_ARM_VFP_STATE arm_vfp_state_t;
#if defined(__arm64__) || defined(__aarch64__)
/* The NEON types and their counts exist only in 64-bit ARM builds. */
typedef _STRUCT_ARM_NEON_STATE arm_neon_state_t;
typedef _STRUCT_ARM_NEON_STATE arm_neon_state32_t;
typedef _STRUCT_ARM_NEON_STATE64 arm_neon_state64_t;
#endif
typedef _STRUCT_ARM_EXCEPTION_STATE arm_exception_state_t;
typedef _STRUCT_ARM_EXCEPTION_STATE arm_exception_state32_t;
typedef _STRUCT_ARM_EXCEPTION_STATE64 arm_exception_state64_t;
typedef _STRUCT_ARM_DEBUG_STATE32 arm_debug_state32_t;
typedef _STRUCT_ARM_DEBUG_STATE64 arm_debug_state64_t;

/* Each count is the state's size in 32-bit words, the unit in which thread_get_state and the
   exception messages measure state lengths; a state of 16 bytes gives 4. */
#define ARM_THREAD_STATE_COUNT ((mach_msg_type_number_t)(sizeof(arm_thread_state_t) / sizeof(uint32_t)))
#define ARM_THREAD_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(arm_thread_state32_t) / sizeof(uint32_t)))
#define ARM_THREAD_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(arm_thread_state64_t) / sizeof(uint32_t)))
#define ARM_UNIFIED_THREAD_STATE_COUNT                                                                                \
    ((mach_msg_type_number_t)(sizeof(arm_unified_thread_state_t) / sizeof(uint32_t)))
#define ARM_VFP_STATE_COUNT ((mach_msg_type_number_t)(sizeof(arm_vfp_state_t) / sizeof(uint32_t)))
#define ARM_EXCEPTION_STATE_COUNT ((mach_msg_type_number_t)(sizeof(arm_exception_state_t) / sizeof(uint32_t)))
#define ARM_EXCEPTION_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(arm_exception_state64_t) / sizeof(uint32_t)))
#define ARM_DEBUG_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(arm_debug_state32_t) / sizeof(uint32_t)))
#define ARM_DEBUG_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(arm_debug_state64_t) / sizeof(uint32_t)))
#if defined(__arm64__) || defined(__aarch64__)
#define ARM_NEON_STATE_COUNT ((mach_msg_type_number_t)(sizeof(arm_neon_state_t) / sizeof(uint32_t)))
#define ARM_NEON_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(arm_neon_state64_t) / sizeof(uint32_t)))
#endif

#define MACHINE_THREAD_STATE ARM_THREAD_STATE
/* The count of the whole unified state, header and union, goes with the flavor ARM_THREAD_STATE,
   which the unified flavor shares. */
#define MACHINE_THREAD_STATE_COUNT ARM_UNIFIED_THREAD_STATE_COUNT

#endif /* __arm__ || __arm64__ */

#endif /* _MACH_ARM_THREAD_STATUS_H_ */
