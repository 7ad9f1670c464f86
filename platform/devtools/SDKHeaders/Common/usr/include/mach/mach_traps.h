/*
 * mach/mach_traps.h: the kernel's calls that translate between a process and its task's ports.
 */
#ifndef _MACH_MACH_TRAPS_H_
#define _MACH_MACH_TRAPS_H_
#pragma once

#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/port.h>

__BEGIN_DECLS

kern_return_t task_for_pid(mach_port_name_t target_tport, int pid, mach_port_name_t *t);
kern_return_t pid_for_task(mach_port_name_t t, int *x);
/* The name port of a process's task: enough for task_info, without the rights of task_for_pid. */
kern_return_t task_name_for_pid(mach_port_name_t target_tport, int pid, mach_port_name_t *tn);

__END_DECLS

#endif /* _MACH_MACH_TRAPS_H_ */
