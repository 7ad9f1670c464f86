/* mach/semaphore.h: signalling and waiting on Mach semaphores (created and destroyed through the task). */
#ifndef _MACH_SEMAPHORE_H_
#define _MACH_SEMAPHORE_H_
#pragma once

#include <sys/cdefs.h>
#include <mach/port.h>
#include <mach/mach_types.h>
#include <mach/kern_return.h>
#include <mach/sync_policy.h>

__BEGIN_DECLS
kern_return_t semaphore_signal(semaphore_t semaphore);
/* Wakes every thread waiting at the time of the call. */
kern_return_t semaphore_signal_all(semaphore_t semaphore);
kern_return_t semaphore_wait(semaphore_t semaphore);
kern_return_t semaphore_timedwait(semaphore_t semaphore, mach_timespec_t wait_time);
/* Signals signal_semaphore and waits on wait_semaphore as one step, so a wakeup meant for this
   thread cannot fall between the two; wait_time is relative. */
kern_return_t semaphore_timedwait_signal(semaphore_t wait_semaphore, semaphore_t signal_semaphore,
                                         mach_timespec_t wait_time);
kern_return_t semaphore_wait_signal(semaphore_t wait_semaphore, semaphore_t signal_semaphore);
/* Wakes only the given thread, if it is waiting on this semaphore. */
kern_return_t semaphore_signal_thread(semaphore_t semaphore, thread_t thread);
__END_DECLS

#endif /* _MACH_SEMAPHORE_H_ */
