/* mach/machine/thread_state.h: the largest thread state of the processor the code is compiled for. */
#ifndef _MACH_MACHINE_THREAD_STATE_H_
#define _MACH_MACHINE_THREAD_STATE_H_
#pragma once

#if defined(__i386__) || defined(__x86_64__)
#include <mach/i386/thread_state.h>
#elif defined(__arm__) || defined(__arm64__) || defined(__aarch64__)
#include <mach/arm/thread_state.h>
#endif

#endif /* _MACH_MACHINE_THREAD_STATE_H_ */
