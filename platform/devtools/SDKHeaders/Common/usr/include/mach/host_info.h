/* mach/host_info.h: what host_info and host_statistics report, and the flavors that select it. */
#ifndef _MACH_HOST_INFO_H_
#define _MACH_HOST_INFO_H_
#pragma once

#include <mach/machine.h>
#include <mach/mach_types.h>
#include <mach/vm_statistics.h>

typedef integer_t *host_info_t;
typedef integer_t *host_info64_t;
typedef integer_t host_flavor_t;

/* Basic, scheduling and priority flavors take odd numbers while the load, VM and CPU-load flavors
   reuse 1 to 4, so HOST_LOAD_INFO equals HOST_BASIC_INFO and HOST_CPU_LOAD_INFO equals
   HOST_SCHED_INFO; the number alone does not say which structure it selects. */
#define HOST_BASIC_INFO 1
#define HOST_SCHED_INFO 3
#define HOST_PRIORITY_INFO 5
#define HOST_LOAD_INFO 1
#define HOST_VM_INFO 2
#define HOST_CPU_LOAD_INFO 3
#define HOST_VM_INFO64 4

struct host_basic_info {
    integer_t max_cpus;
    integer_t avail_cpus;
    natural_t memory_size;
    cpu_type_t cpu_type;
    cpu_subtype_t cpu_subtype;
    cpu_threadtype_t cpu_threadtype;
    integer_t physical_cpu;
    integer_t physical_cpu_max;
    integer_t logical_cpu;
    integer_t logical_cpu_max;
    /* The memory size in 64 bits, where memory_size above is only a natural_t. */
    uint64_t max_mem;
};
typedef struct host_basic_info host_basic_info_data_t;
typedef struct host_basic_info *host_basic_info_t;

struct host_cpu_load_info {
    /* One tick counter for each of the CPU_STATE_MAX processor states. */
    natural_t cpu_ticks[CPU_STATE_MAX];
};
typedef struct host_cpu_load_info host_cpu_load_info_data_t;
typedef struct host_cpu_load_info *host_cpu_load_info_t;
#define HOST_CPU_LOAD_INFO_COUNT ((mach_msg_type_number_t)(sizeof(host_cpu_load_info_data_t) / sizeof(integer_t)))

struct host_load_info {
    /* Three values each, so the structure is six integer_t and HOST_LOAD_INFO_COUNT is 6. */
    integer_t avenrun[3];
    integer_t mach_factor[3];
};
typedef struct host_load_info host_load_info_data_t;
typedef struct host_load_info *host_load_info_t;
#define HOST_LOAD_INFO_COUNT ((mach_msg_type_number_t)(sizeof(host_load_info_data_t) / sizeof(integer_t)))

/* Counts are in integer_t words, the unit in which these structures are passed to host_info and
   host_statistics. */
#define HOST_BASIC_INFO_COUNT ((mach_msg_type_number_t)(sizeof(host_basic_info_data_t) / sizeof(integer_t)))
#define HOST_VM_INFO_COUNT ((mach_msg_type_number_t)(sizeof(vm_statistics_data_t) / sizeof(integer_t)))
#define HOST_VM_INFO64_COUNT ((mach_msg_type_number_t)(sizeof(vm_statistics64_data_t) / sizeof(integer_t)))

#endif /* _MACH_HOST_INFO_H_ */
