/* mach/mach_types.h: the port, task, host and virtual-memory types of Mach kernel calls. */
#ifndef _MACH_MACH_TYPES_H_
#define _MACH_MACH_TYPES_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <mach/machine.h>
#include <mach/vm_types.h>
#include <mach/vm_prot.h>
#include <mach/port.h>
#include <mach/message.h>
#include <mach/boolean.h>
#include <mach/memory_object_types.h>
#include <mach/processor_info.h>
#include <mach/vm_region.h>
#include <mach/vm_param.h>
#include <mach/thread_status.h>
#include <mach/exception_types.h>
#include <mach/thread_policy.h>

/* Every one of these is a plain mach_port_t, so the compiler will not catch a host port passed
   where a task port is meant; the names only record which object the port stands for. */
typedef mach_port_t task_t;
typedef mach_port_t task_port_t;
typedef mach_port_t task_name_t;
typedef mach_port_t thread_t;
typedef mach_port_t thread_act_t;
typedef mach_port_t host_t;
typedef mach_port_t host_priv_t;
typedef mach_port_t processor_set_t;
/* An ipc_space_t names the task whose port namespace a mach_port_* call works in; a task acting on
   its own names passes mach_task_self(). */
typedef mach_port_t ipc_space_t;
typedef mach_port_t thread_inspect_t;
typedef mach_port_t thread_read_t;
typedef mach_port_t task_inspect_t;
typedef mach_port_t task_read_t;
typedef mach_port_t processor_t;
typedef mach_port_t processor_set_name_t;
typedef mach_port_t processor_set_control_t;
typedef processor_set_t processor_set_port_t;
typedef processor_set_name_t processor_set_name_port_t;
/* The *_array_t pointers carry arrays that calls such as host_processor_sets return in the
   caller's memory, with their length in a separate mach_msg_type_number_t. */
typedef processor_set_t *processor_set_array_t;
typedef processor_set_name_t *processor_set_name_array_t;
typedef mach_port_t host_name_port_t;
typedef mach_port_t vm_task_entry_t;
typedef mach_port_t mem_entry_name_port_t;
typedef processor_t *processor_array_t;
typedef thread_t *thread_array_t;
typedef task_t *task_array_t;

/* Unlike struct timespec, the seconds are an unsigned int and the nanoseconds a signed int, both
   32 bits wide. */
struct mach_timespec {
    unsigned int tv_sec;
    int tv_nsec;
};
typedef struct mach_timespec mach_timespec_t;
typedef mach_port_t semaphore_t;
typedef mach_port_t clock_serv_t;
typedef mach_port_t clock_reply_t;
typedef thread_act_t *thread_act_array_t;

/* The older names with "port" of the same types, which Mach's user interfaces once had. */
typedef task_array_t task_port_array_t;
typedef thread_t thread_port_t;
typedef thread_array_t thread_port_array_t;
typedef ipc_space_t ipc_space_port_t;
typedef host_t host_port_t;
typedef host_priv_t host_priv_port_t;
typedef processor_t processor_port_t;
typedef processor_array_t processor_port_array_t;
typedef processor_set_t processor_set_control_port_t;
typedef processor_set_array_t processor_set_name_port_array_t;
typedef semaphore_t semaphore_port_t;
typedef thread_act_t thread_act_port_t;
typedef thread_act_array_t thread_act_port_array_t;

/* Each of these null values is 0 cast to its port type, so a name returned as one of them compares
   equal to any other. */
#define TASK_NULL ((task_t)0)
#define TASK_NAME_NULL ((task_name_t)0)
#define THREAD_NULL ((thread_t)0)
#define HOST_NULL ((host_t)0)
#define PROCESSOR_SET_NULL ((processor_set_t)0)
#define PROCESSOR_NULL ((processor_t)0)
#define SEMAPHORE_NULL ((semaphore_t)0)

#endif /* _MACH_MACH_TYPES_H_ */
