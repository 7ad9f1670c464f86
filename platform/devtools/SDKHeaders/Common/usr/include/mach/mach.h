/*
 * mach/mach.h: the interface of the Mach kernel that applications use: ports of the task and host, host and task
 * information, thread states and exception ports, semaphores, and virtual-memory statistics.
 */
#ifndef _MACH_H_
#define _MACH_H_
#pragma once

#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/machine.h>
#include <mach/mach_types.h>
#include <mach/mach_init.h>
#include <mach/host_info.h>
#include <mach/task_info.h>
#include <mach/vm_statistics.h>
#include <mach/mach_time.h>
#include <mach/mach_port.h>
#include <mach/mach_error.h>
#include <mach/message.h>
#include <mach/thread_info.h>
#include <mach/vm_prot.h>
#include <mach/processor_info.h>
#include <mach/vm_region.h>
#include <mach/vm_map.h>
#include <mach/mach_host.h>
#include <mach/task.h>
#include <mach/thread_act.h>
#include <mach/thread_status.h>
#include <mach/exception_types.h>
#include <mach/ndr.h>
#include <mach/semaphore.h>
#include <mach/processor_set.h>
#include <mach/mach_traps.h>

__BEGIN_DECLS

kern_return_t host_processors(host_priv_t host_priv, processor_array_t *out_processor_list,
                              mach_msg_type_number_t *out_processor_listCnt);
kern_return_t processor_info(processor_t processor, processor_flavor_t flavor, host_t *host,
                             processor_info_t processor_info_out, mach_msg_type_number_t *processor_info_outCnt);

__END_DECLS

#endif /* _MACH_H_ */
