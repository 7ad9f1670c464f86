/*
 * mach/i386/thread_status.h: the thread states of Intel processors that thread_get_state and the exception
 * messages carry: their flavors, their types (alone, or behind a header that names the flavor, for 32- and 64-bit
 * code alike) and their sizes in words.
 */
#ifndef _MACH_I386_THREAD_STATUS_H_
#define _MACH_I386_THREAD_STATUS_H_
#pragma once

#if defined(__i386__) || defined(__x86_64__)

#include <mach/machine.h>
#include <mach/message.h>
#include <mach/i386/_structs.h>
#include <mach/i386/thread_state.h>

/* Flavors 1 to 3 are the 32-bit states, 4 to 6 the 64-bit ones, and 7 to 9 the forms behind a
   header that names the width; the i386_ names below reuse 1 to 3. */
#define x86_THREAD_STATE32 1
#define x86_FLOAT_STATE32 2
#define x86_EXCEPTION_STATE32 3
#define x86_THREAD_STATE64 4
#define x86_FLOAT_STATE64 5
#define x86_EXCEPTION_STATE64 6
#define x86_THREAD_STATE 7
#define x86_FLOAT_STATE 8
#define x86_EXCEPTION_STATE 9
#define x86_DEBUG_STATE32 10
#define x86_DEBUG_STATE64 11
#define x86_DEBUG_STATE 12
/* Numbered 13 here and 5 in the ARM header; the architecture guards keep only one definition in a
   build. */
#define THREAD_STATE_NONE 13
#define x86_AVX_STATE32 16
#define x86_AVX_STATE64 17
#define x86_AVX_STATE 18
#define x86_THREAD_FULL_STATE64 23

#define i386_THREAD_STATE 1
#define i386_FLOAT_STATE 2
#define i386_EXCEPTION_STATE 3

/* False for the AVX flavors 16 to 18 and for x86_THREAD_FULL_STATE64, though they are defined
   above; x is expanded many times, so its side effects repeat. */
#define VALID_THREAD_STATE_FLAVOR(x)                                                                                  \
    ((x) == x86_THREAD_STATE32 || (x) == x86_FLOAT_STATE32 || (x) == x86_EXCEPTION_STATE32 ||                         \
     (x) == x86_DEBUG_STATE32 || (x) == x86_THREAD_STATE64 || (x) == x86_FLOAT_STATE64 ||                            \
     (x) == x86_EXCEPTION_STATE64 || (x) == x86_DEBUG_STATE64 || (x) == x86_THREAD_STATE ||                          \
     (x) == x86_FLOAT_STATE || (x) == x86_EXCEPTION_STATE || (x) == x86_DEBUG_STATE || (x) == THREAD_STATE_NONE)

/* flavor names which member of the union that follows is valid, and count gives its length in
   4-byte words. */
struct x86_state_hdr {
    uint32_t flavor;
    uint32_t count;
};
typedef struct x86_state_hdr x86_state_hdr_t;

typedef _STRUCT_X86_THREAD_STATE32 i386_thread_state_t;
typedef _STRUCT_X86_THREAD_STATE32 x86_thread_state32_t;
typedef _STRUCT_X86_FLOAT_STATE32 i386_float_state_t;
typedef _STRUCT_X86_FLOAT_STATE32 x86_float_state32_t;
typedef _STRUCT_X86_EXCEPTION_STATE32 i386_exception_state_t;
typedef _STRUCT_X86_EXCEPTION_STATE32 x86_exception_state32_t;
typedef _STRUCT_X86_DEBUG_STATE32 x86_debug_state32_t;
typedef _STRUCT_X86_THREAD_STATE64 x86_thread_state64_t;
typedef _STRUCT_X86_FLOAT_STATE64 x86_float_state64_t;
typedef _STRUCT_X86_EXCEPTION_STATE64 x86_exception_state64_t;
typedef _STRUCT_X86_DEBUG_STATE64 x86_debug_state64_t;

/* Each count is the size in 4-byte words: 16 for the 32-bit thread state, 42 for the 64-bit one,
   131 for either float state, 3 and 4 for the exception states, 8 and 16 for the debug states. */
#define x86_THREAD_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(x86_thread_state32_t) / sizeof(int)))
#define i386_THREAD_STATE_COUNT x86_THREAD_STATE32_COUNT
#define x86_FLOAT_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(x86_float_state32_t) / sizeof(unsigned int)))
#define i386_FLOAT_STATE_COUNT x86_FLOAT_STATE32_COUNT
#define x86_EXCEPTION_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(x86_exception_state32_t) / sizeof(int)))
#define i386_EXCEPTION_STATE_COUNT x86_EXCEPTION_STATE32_COUNT
#define x86_DEBUG_STATE32_COUNT ((mach_msg_type_number_t)(sizeof(x86_debug_state32_t) / sizeof(int)))
#define x86_THREAD_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(x86_thread_state64_t) / sizeof(int)))
#define x86_FLOAT_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(x86_float_state64_t) / sizeof(int)))
#define x86_EXCEPTION_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(x86_exception_state64_t) / sizeof(int)))
#define x86_DEBUG_STATE64_COUNT ((mach_msg_type_number_t)(sizeof(x86_debug_state64_t) / sizeof(int)))

/* The states of either width, behind a header that names the flavor. */
struct x86_thread_state {
    /* tsh.flavor tells whether ts32 or ts64 holds the registers; the union takes the 168 bytes of
       the 64-bit state at offset 8, so the whole is 176 bytes. */
    x86_state_hdr_t tsh;
    union {
        x86_thread_state32_t ts32;
        x86_thread_state64_t ts64;
    } uts;
};

struct x86_float_state {
    /* fs32 and fs64 are both 524 bytes, so the structure is 532 bytes, 133 words, whichever one is
       in use. */
    x86_state_hdr_t fsh;
    union {
        x86_float_state32_t fs32;
        x86_float_state64_t fs64;
    } ufs;
};

struct x86_exception_state {
    /* The 64-bit exception state sets the union to 16 bytes after the 8-byte header, giving 24
       bytes and a count of 6. */
    x86_state_hdr_t esh;
    union {
        x86_exception_state32_t es32;
        x86_exception_state64_t es64;
    } ues;
};

struct x86_debug_state {
    /* The union takes the 64 bytes of the 64-bit debug registers, so the structure is 72 bytes, 18
       words. */
    x86_state_hdr_t dsh;
    union {
        x86_debug_state32_t ds32;
        x86_debug_state64_t ds64;
    } uds;
};

typedef struct x86_thread_state x86_thread_state_t;
typedef struct x86_float_state x86_float_state_t;
typedef struct x86_exception_state x86_exception_state_t;
typedef struct x86_debug_state x86_debug_state_t;

/* x86_THREAD_STATE_COUNT comes to 44; dividing by int or by unsigned int gives the same result, as
   both are four bytes. */
#define x86_THREAD_STATE_COUNT ((mach_msg_type_number_t)(sizeof(x86_thread_state_t) / sizeof(int)))
#define x86_FLOAT_STATE_COUNT ((mach_msg_type_number_t)(sizeof(x86_float_state_t) / sizeof(unsigned int)))
#define x86_EXCEPTION_STATE_COUNT ((mach_msg_type_number_t)(sizeof(x86_exception_state_t) / sizeof(unsigned int)))
#define x86_DEBUG_STATE_COUNT ((mach_msg_type_number_t)(sizeof(x86_debug_state_t) / sizeof(unsigned int)))

/* The machine state is the form behind a header, so code that reads it checks tsh.flavor before
   choosing ts32 or ts64. */
#define MACHINE_THREAD_STATE x86_THREAD_STATE
#define MACHINE_THREAD_STATE_COUNT x86_THREAD_STATE_COUNT

#endif /* __i386__ || __x86_64__ */

#endif /* _MACH_I386_THREAD_STATUS_H_ */
