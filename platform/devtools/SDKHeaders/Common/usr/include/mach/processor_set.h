/*
 * mach/processor_set.h: the calls on a processor set: its information, its statistics, its tasks and threads.
 */
#ifndef _mach_processor_set_user_
#define _mach_processor_set_user_
#pragma once

#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/processor_info.h>

__BEGIN_DECLS

kern_return_t processor_set_statistics(processor_set_name_t pset, processor_set_flavor_t flavor,
                                       processor_set_info_t info_out, mach_msg_type_number_t *info_outCnt);
/* This takes the set's name port and also returns, through host, the host the set belongs to.
   info_outCnt is in words: the buffer's capacity on entry and the words filled on return. */
kern_return_t processor_set_info(processor_set_name_t set_name, int flavor, host_t *host,
                                 processor_set_info_t info_out, mach_msg_type_number_t *info_outCnt);
/* The list arrives as new memory in the caller's address space, with a send right per entry. The
   caller releases each right, then the array of task_listCnt entries with vm_deallocate. */
kern_return_t processor_set_tasks(processor_set_t processor_set, task_array_t *task_list,
                                  mach_msg_type_number_t *task_listCnt);
kern_return_t processor_set_threads(processor_set_t processor_set, thread_array_t *thread_list,
                                    mach_msg_type_number_t *thread_listCnt);

__END_DECLS

#endif /* _mach_processor_set_user_ */
