/*
 * mach/exception_types.h: the machine-independent exceptions of Mach (bad access, bad instruction, arithmetic,
 * breakpoint, software, crash, resource, guard), the masks that select them, the behaviors of the messages that
 * report them, and the types of their codes.
 */
#ifndef _MACH_EXCEPTION_TYPES_H_
#define _MACH_EXCEPTION_TYPES_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/port.h>
#include <mach/thread_status.h>

/* Exception numbers start at 1, as FIRST_EXCEPTION says, and run to 13; each also gives the bit of
   its mask below. */
#define EXC_BAD_ACCESS 1
#define EXC_BAD_INSTRUCTION 2
#define EXC_ARITHMETIC 3
#define EXC_EMULATION 4
#define EXC_SOFTWARE 5
#define EXC_BREAKPOINT 6
#define EXC_SYSCALL 7
#define EXC_MACH_SYSCALL 8
#define EXC_RPC_ALERT 9
#define EXC_CRASH 10
#define EXC_RESOURCE 11
#define EXC_GUARD 12
#define EXC_CORPSE_NOTIFY 13

/* One more than the largest type, so an array indexed by exception type fits, with slot 0 unused. */
#define EXC_TYPES_COUNT 14

/* The codes of EXC_SOFTWARE that stand for signals and for faults of the BSD layer. */
#define EXC_SOFT_SIGNAL 0x10003
#define EXC_UNIX_BAD_SYSCALL 0x10000
#define EXC_UNIX_BAD_PIPE 0x10001
#define EXC_UNIX_ABORT 0x10002

/* A behavior picks which message reports an exception; the two flags below are ORed into it. */
#define EXCEPTION_DEFAULT 1
#define EXCEPTION_STATE 2
#define EXCEPTION_STATE_IDENTITY 3
#define EXCEPTION_IDENTITY_PROTECTED 4
/* Both flags lie above every behavior number, so behavior & ~MACH_EXCEPTION_MASK gives back the
   plain behavior: EXCEPTION_STATE | MACH_EXCEPTION_CODES is 0x80000002 and masks to 2. */
#define MACH_EXCEPTION_ERRORS 0x40000000
#define MACH_EXCEPTION_CODES 0x80000000
#define MACH_EXCEPTION_MASK (MACH_EXCEPTION_CODES | MACH_EXCEPTION_ERRORS)

/* Each mask is 1 shifted by its type, so EXC_MASK_BAD_ACCESS is 2 and bit 0 is never set. */
#define EXC_MASK_BAD_ACCESS (1 << EXC_BAD_ACCESS)
#define EXC_MASK_BAD_INSTRUCTION (1 << EXC_BAD_INSTRUCTION)
#define EXC_MASK_ARITHMETIC (1 << EXC_ARITHMETIC)
#define EXC_MASK_EMULATION (1 << EXC_EMULATION)
#define EXC_MASK_SOFTWARE (1 << EXC_SOFTWARE)
#define EXC_MASK_BREAKPOINT (1 << EXC_BREAKPOINT)
#define EXC_MASK_SYSCALL (1 << EXC_SYSCALL)
#define EXC_MASK_MACH_SYSCALL (1 << EXC_MACH_SYSCALL)
#define EXC_MASK_RPC_ALERT (1 << EXC_RPC_ALERT)
#define EXC_MASK_CRASH (1 << EXC_CRASH)
#define EXC_MASK_RESOURCE (1 << EXC_RESOURCE)
#define EXC_MASK_GUARD (1 << EXC_GUARD)
#define EXC_MASK_CORPSE_NOTIFY (1 << EXC_CORPSE_NOTIFY)
/* Leaves out EXC_MASK_CRASH and EXC_MASK_CORPSE_NOTIFY; those two select nothing unless ORed in as
   well. */
#define EXC_MASK_ALL                                                                                                  \
    (EXC_MASK_BAD_ACCESS | EXC_MASK_BAD_INSTRUCTION | EXC_MASK_ARITHMETIC | EXC_MASK_EMULATION | EXC_MASK_SOFTWARE |  \
     EXC_MASK_BREAKPOINT | EXC_MASK_SYSCALL | EXC_MASK_MACH_SYSCALL | EXC_MASK_RPC_ALERT | EXC_MASK_RESOURCE |       \
     EXC_MASK_GUARD)

#define FIRST_EXCEPTION 1

#define EXC_MAX_FLAVORS 4

typedef int exception_type_t;
/* exception_data_type_t is an int, the width of the codes in the messages of <mach/exc.h>;
   mach_exception_data_type_t and the code and subcode types built on it hold 64 bits. */
typedef int exception_data_type_t;
typedef int64_t mach_exception_data_type_t;
typedef int exception_behavior_t;
typedef exception_data_type_t *exception_data_t;
typedef mach_exception_data_type_t *mach_exception_data_t;
typedef unsigned int exception_mask_t;
typedef exception_mask_t *exception_mask_array_t;
typedef exception_behavior_t *exception_behavior_array_t;
typedef thread_state_flavor_t *exception_flavor_array_t;
typedef mach_port_t *exception_port_array_t;
typedef mach_port_t exception_handler_t;
typedef exception_handler_t *exception_handler_array_t;
typedef mach_exception_data_type_t mach_exception_code_t;
typedef mach_exception_data_type_t mach_exception_subcode_t;

#endif /* _MACH_EXCEPTION_TYPES_H_ */
