/*
 * mach/task.h: the calls on a task: its threads, its information, suspending and resuming it, its special ports
 * and the ports its exceptions are sent to.
 */
#ifndef _task_user_
#define _task_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/exception_types.h>
#include <mach/task_info.h>

__BEGIN_DECLS

kern_return_t task_info(task_name_t target_task, task_flavor_t flavor, task_info_t task_info_out,
                        mach_msg_type_number_t *task_info_outCnt);
/* The thread array and its send rights are the caller's to release, as with processor_set_tasks. */
kern_return_t task_threads(task_inspect_t target_task, thread_act_array_t *act_list,
                           mach_msg_type_number_t *act_listCnt);
/* Suspensions are counted: the task runs again only after as many task_resume calls as suspends,
   and task_basic_info's suspend_count shows the current count. */
kern_return_t task_suspend(task_read_t target_task);
kern_return_t task_resume(task_read_t target_task);
kern_return_t task_terminate(task_t target_task);
kern_return_t task_get_special_port(task_inspect_t task, int which_port, mach_port_t *special_port);
kern_return_t task_set_special_port(task_t task, int which_port, mach_port_t special_port);
/* masksCnt is the capacity of the four arrays on entry and the number of entries on return. Entry
   i of masks, old_handlers, old_behaviors and old_flavors together describe one handler and the
   exceptions it covers. */
kern_return_t task_get_exception_ports(task_t task, exception_mask_t exception_mask, exception_mask_array_t masks,
                                       mach_msg_type_number_t *masksCnt, exception_handler_array_t old_handlers,
                                       exception_behavior_array_t old_behaviors,
                                       exception_flavor_array_t old_flavors);
kern_return_t task_set_exception_ports(task_t task, exception_mask_t exception_mask, mach_port_t new_port,
                                       exception_behavior_t behavior, thread_state_flavor_t new_flavor);
/* Installs the new handler and returns the previous ones in the same call, so no exception falls
   between reading and replacing them. */
kern_return_t task_swap_exception_ports(task_t task, exception_mask_t exception_mask, mach_port_t new_port,
                                        exception_behavior_t behavior, thread_state_flavor_t new_flavor,
                                        exception_mask_array_t masks, mach_msg_type_number_t *masksCnt,
                                        exception_handler_array_t old_handlerss,
                                        exception_behavior_array_t old_behaviors,
                                        exception_flavor_array_t old_flavors);

/* policy is a SYNC_POLICY_* value ordering the waiters, and value is the starting count; the
   semaphore is destroyed through the same task. */
kern_return_t semaphore_create(task_t task, semaphore_t *semaphore, int policy, int value);
kern_return_t semaphore_destroy(task_t task, semaphore_t semaphore);

__END_DECLS

#endif /* _task_user_ */
