/* mach/mach_init.h: the ports every task starts with (its own task and thread ports) and the page size. */
#ifndef _MACH_INIT_
#define _MACH_INIT_
#pragma once

#include <sys/cdefs.h>
#include <mach/mach_types.h>
#include <mach/vm_page_size.h>

__BEGIN_DECLS
extern mach_port_t mach_task_self_;
#define mach_task_self() mach_task_self_
#define current_task() mach_task_self()
mach_port_t mach_host_self(void);
mach_port_t mach_thread_self(void);
extern mach_port_t bootstrap_port;
__END_DECLS

#endif /* _MACH_INIT_ */
