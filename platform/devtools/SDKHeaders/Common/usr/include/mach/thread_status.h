/*
 * mach/thread_status.h: the machine-independent view of a thread's state: an array of words whose flavor says how
 * the processor's registers are laid out in it.
 */
#ifndef _MACH_THREAD_STATUS_H_
#define _MACH_THREAD_STATUS_H_
#pragma once

#include <mach/machine.h>
#include <mach/machine/thread_status.h>
#include <mach/machine/thread_state.h>

typedef natural_t *thread_state_t;
typedef natural_t thread_state_data_t[THREAD_STATE_MAX];

#define THREAD_STATE_FLAVOR_LIST 0
#define THREAD_STATE_FLAVOR_LIST_NEW 128
#define THREAD_STATE_FLAVOR_LIST_10_9 129
#define THREAD_STATE_FLAVOR_LIST_10_13 130
#define THREAD_STATE_FLAVOR_LIST_10_15 131

typedef int thread_state_flavor_t;
typedef thread_state_flavor_t *thread_state_flavor_array_t;

#endif /* _MACH_THREAD_STATUS_H_ */
