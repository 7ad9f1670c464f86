/*
 * mach/thread_act.h: the calls on a thread: its register state, its information, suspending, resuming, aborting
 * and ending it, and the ports its exceptions are sent to.
 */
#ifndef _thread_act_user_
#define _thread_act_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/exception_types.h>
#include <mach/thread_info.h>
#include <mach/thread_status.h>
#include <mach/thread_policy.h>

__BEGIN_DECLS

kern_return_t thread_terminate(thread_act_t target_act);
/* flavor picks the register layout. *old_stateCnt is the capacity in natural_t words on entry and
   the words written on return. For a thread other than the caller, suspend it first so the
   registers do not change while they are read. */
kern_return_t thread_get_state(thread_read_t target_act, thread_state_flavor_t flavor, thread_state_t old_state,
                               mach_msg_type_number_t *old_stateCnt);
/* new_stateCnt gives the number of words in new_state for the chosen flavor. */
kern_return_t thread_set_state(thread_act_t target_act, thread_state_flavor_t flavor, thread_state_t new_state,
                               mach_msg_type_number_t new_stateCnt);
/* Suspensions are counted as for tasks: thread_basic_info's suspend_count shows how many
   thread_resume calls are still needed. */
kern_return_t thread_suspend(thread_read_t target_act);
kern_return_t thread_resume(thread_read_t target_act);
kern_return_t thread_abort(thread_act_t target_act);
/* Unlike thread_abort, this acts only when the thread is at a point where it can be interrupted
   cleanly, and returns an error otherwise. */
kern_return_t thread_abort_safely(thread_act_t target_act);
/* thread_info_outCnt follows the same in-and-out word count, and THREAD_INFO_MAX words hold any
   flavor in mach/thread_info.h. */
kern_return_t thread_info(thread_inspect_t target_act, thread_flavor_t flavor, thread_info_t thread_info_out,
                          mach_msg_type_number_t *thread_info_outCnt);
kern_return_t thread_get_exception_ports(thread_act_t thread, exception_mask_t exception_mask,
                                         exception_mask_array_t masks, mach_msg_type_number_t *masksCnt,
                                         exception_handler_array_t old_handlers,
                                         exception_behavior_array_t old_behaviors,
                                         exception_flavor_array_t old_flavors);
kern_return_t thread_set_exception_ports(thread_act_t thread, exception_mask_t exception_mask, mach_port_t new_port,
                                         exception_behavior_t behavior, thread_state_flavor_t new_flavor);
/* Sets the new handler and returns the old ones in one call; masksCnt and the four arrays work as
   in thread_get_exception_ports. */
kern_return_t thread_swap_exception_ports(thread_act_t thread, exception_mask_t exception_mask, mach_port_t new_port,
                                          exception_behavior_t behavior, thread_state_flavor_t new_flavor,
                                          exception_mask_array_t masks, mach_msg_type_number_t *masksCnt,
                                          exception_handler_array_t old_handlers,
                                          exception_behavior_array_t old_behaviors,
                                          exception_flavor_array_t old_flavors);
/* The scheduling policy of a thread (mach/thread_policy.h); get_default asks for the policy's defaults. */
kern_return_t thread_policy_set(thread_act_t thread, thread_policy_flavor_t flavor, thread_policy_t policy_info,
                                mach_msg_type_number_t policy_infoCnt);
/* policy_infoCnt is in integer_t words, the unit of the policy records' COUNT macros. */
kern_return_t thread_policy_get(thread_inspect_t thread, thread_policy_flavor_t flavor, thread_policy_t policy_info,
                                mach_msg_type_number_t *policy_infoCnt, boolean_t *get_default);

__END_DECLS

#endif /* _thread_act_user_ */
