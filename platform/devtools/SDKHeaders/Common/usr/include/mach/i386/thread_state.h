/* mach/i386/thread_state.h: the largest thread state of Intel processors, in words. */
#ifndef _MACH_I386_THREAD_STATE_H_
#define _MACH_I386_THREAD_STATE_H_
#pragma once

#define I386_THREAD_STATE_MAX (614)

#if defined(__i386__) || defined(__x86_64__)
#define THREAD_STATE_MAX I386_THREAD_STATE_MAX
#endif

#endif /* _MACH_I386_THREAD_STATE_H_ */
