/* mach/thread_info.h: the information a thread reports about itself (run state, times, CPU usage). */
#ifndef _MACH_THREAD_INFO_H_
#define _MACH_THREAD_INFO_H_
#pragma once

#include <mach/machine.h>
#include <mach/time_value.h>
#include <mach/mach_types.h>
#include <mach/policy.h>

typedef natural_t thread_flavor_t;
typedef integer_t *thread_info_t;

/* A buffer large enough for any flavor's information. */
#define THREAD_INFO_MAX (32)
/* This is 32 integers, 128 bytes, which holds the largest record here, thread_extended_info, at 28
   words. */
typedef integer_t thread_info_data_t[THREAD_INFO_MAX];
#define THREAD_BASIC_INFO 3
#define THREAD_IDENTIFIER_INFO 4
#define THREAD_EXTENDED_INFO 5
/* The policy records of mach/policy.h, for the policy thread_basic_info names. */
#define THREAD_SCHED_TIMESHARE_INFO 10
#define THREAD_SCHED_RR_INFO 11
#define THREAD_SCHED_FIFO_INFO 12

struct thread_basic_info {
    time_value_t user_time;
    time_value_t system_time;
    /* cpu_usage is scaled by TH_USAGE_SCALE, so 500 means half of one CPU. run_state is one of the
       TH_STATE_* values, and flags is a mask of TH_FLAGS_* bits. */
    integer_t cpu_usage;
    integer_t policy;
    integer_t run_state;
    integer_t flags;
    integer_t suspend_count;
    integer_t sleep_time;
};
typedef struct thread_basic_info thread_basic_info_data_t;
typedef struct thread_basic_info *thread_basic_info_t;
/* Two two-integer times and six integers make 10 words. */
#define THREAD_BASIC_INFO_COUNT ((mach_msg_type_number_t)(sizeof(thread_basic_info_data_t) / sizeof(natural_t)))

struct thread_identifier_info {
    uint64_t thread_id;
    uint64_t thread_handle;
    uint64_t dispatch_qaddr;
};
typedef struct thread_identifier_info thread_identifier_info_data_t;
typedef struct thread_identifier_info *thread_identifier_info_t;
/* Three 64-bit fields make 24 bytes, so 6 words. */
#define THREAD_IDENTIFIER_INFO_COUNT                                                                                 \
    ((mach_msg_type_number_t)(sizeof(thread_identifier_info_data_t) / sizeof(natural_t)))

#define MAXTHREADNAMESIZE 64
struct thread_extended_info {
    uint64_t pth_user_time;
    uint64_t pth_system_time;
    /* pth_cpu_usage uses the TH_USAGE_SCALE scale like cpu_usage, while pth_user_time and
       pth_system_time are plain 64-bit counts rather than time_value_t. */
    int32_t pth_cpu_usage;
    int32_t pth_policy;
    int32_t pth_run_state;
    int32_t pth_flags;
    int32_t pth_sleep_time;
    int32_t pth_curpri;
    int32_t pth_priority;
    int32_t pth_maxpriority;
    char pth_name[MAXTHREADNAMESIZE];
};
typedef struct thread_extended_info thread_extended_info_data_t;
typedef struct thread_extended_info *thread_extended_info_t;
#define THREAD_EXTENDED_INFO_COUNT                                                                                   \
    ((mach_msg_type_number_t)(sizeof(thread_extended_info_data_t) / sizeof(natural_t)))

/* 1000 stands for one whole CPU in the cpu_usage fields. */
#define TH_USAGE_SCALE 1000
#define TH_STATE_RUNNING 1
#define TH_STATE_STOPPED 2
#define TH_STATE_WAITING 3
#define TH_STATE_UNINTERRUPTIBLE 4
#define TH_STATE_HALTED 5
/* These are bits of the flags fields, tested with &, unlike run_state, which holds exactly one
   TH_STATE_* value. */
#define TH_FLAGS_SWAPPED 0x1
#define TH_FLAGS_IDLE 0x2

#endif /* _MACH_THREAD_INFO_H_ */
