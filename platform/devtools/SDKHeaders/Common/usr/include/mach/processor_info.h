/* mach/processor_info.h: what host_processor_info reports about each processor: its type and its load in ticks. */
#ifndef _MACH_PROCESSOR_INFO_H_
#define _MACH_PROCESSOR_INFO_H_
#pragma once

#include <mach/machine.h>

/* An array of this type holds one record per processor, laid end to end, each the flavor's COUNT
   words long. For the load flavor, processor i's ticks therefore begin at index i *
   PROCESSOR_CPU_LOAD_INFO_COUNT; if CPU_STATE_MAX is 4, processor 2 starts at index 8. */
typedef integer_t *processor_info_t;
typedef integer_t *processor_info_array_t;
#define PROCESSOR_INFO_MAX (1024)
/* This is 1024 integers, 4096 bytes, larger than any of the records below. */
typedef integer_t processor_info_data_t[PROCESSOR_INFO_MAX];

typedef integer_t *processor_set_info_t;
#define PROCESSOR_SET_INFO_MAX (1024)
typedef integer_t processor_set_info_data_t[PROCESSOR_SET_INFO_MAX];

typedef int processor_flavor_t;
#define PROCESSOR_BASIC_INFO 1
#define PROCESSOR_CPU_LOAD_INFO 2
#define PROCESSOR_PM_REGS_INFO 0x10000001
#define PROCESSOR_TEMPERATURE 0x10000002

struct processor_basic_info {
    cpu_type_t cpu_type;
    cpu_subtype_t cpu_subtype;
    int running;
    int slot_num;
    int is_master;
};
typedef struct processor_basic_info processor_basic_info_data_t;
typedef struct processor_basic_info *processor_basic_info_t;
/* Counts are sizes in natural_t words, the unit the count arguments use: five 4-byte fields give
   5. */
#define PROCESSOR_BASIC_INFO_COUNT                                                                                   \
    ((mach_msg_type_number_t)(sizeof(processor_basic_info_data_t) / sizeof(natural_t)))

struct processor_cpu_load_info {
    /* These are cumulative tick counts, one per CPU state, indexed by the CPU_STATE_* constants.
       The load over an interval is the difference of two samples, and unsigned subtraction keeps
       that difference right across one wraparound. */
    unsigned int cpu_ticks[CPU_STATE_MAX];
};
typedef struct processor_cpu_load_info processor_cpu_load_info_data_t;
typedef struct processor_cpu_load_info *processor_cpu_load_info_t;
#define PROCESSOR_CPU_LOAD_INFO_COUNT                                                                                \
    ((mach_msg_type_number_t)(sizeof(processor_cpu_load_info_data_t) / sizeof(natural_t)))

typedef int processor_set_flavor_t;
/* These are the flavors for processor_set_info (basic) and processor_set_statistics (load). */
#define PROCESSOR_SET_BASIC_INFO 5
#define PROCESSOR_SET_LOAD_INFO 4

struct processor_set_basic_info {
    int processor_count;
    int default_policy;
};
typedef struct processor_set_basic_info processor_set_basic_info_data_t;
typedef struct processor_set_basic_info *processor_set_basic_info_t;
#define PROCESSOR_SET_BASIC_INFO_COUNT                                                                               \
    ((mach_msg_type_number_t)(sizeof(processor_set_basic_info_data_t) / sizeof(natural_t)))

/* The load of a processor set: its tasks and threads, and the scaled load average and Mach factor. */
struct processor_set_load_info {
    integer_t task_count;
    integer_t thread_count;
    integer_t load_average;
    integer_t mach_factor;
};
typedef struct processor_set_load_info processor_set_load_info_data_t;
typedef struct processor_set_load_info *processor_set_load_info_t;
#define PROCESSOR_SET_LOAD_INFO_COUNT                                                                                \
    ((mach_msg_type_number_t)(sizeof(processor_set_load_info_data_t) / sizeof(natural_t)))

#endif /* _MACH_PROCESSOR_INFO_H_ */
