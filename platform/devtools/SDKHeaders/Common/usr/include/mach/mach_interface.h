/*
 * mach/mach_interface.h: the user-side interfaces of the kernel's subsystems in one header: tasks, threads,
 * virtual memory, processor sets and semaphores.
 */
#ifndef _MACH_INTERFACE_H_
#define _MACH_INTERFACE_H_
#pragma once

#include <mach/processor_set.h>
#include <mach/semaphore.h>
#include <mach/task.h>
#include <mach/thread_act.h>
#include <mach/vm_map.h>

#endif /* _MACH_INTERFACE_H_ */
