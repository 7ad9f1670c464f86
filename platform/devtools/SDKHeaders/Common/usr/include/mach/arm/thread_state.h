/* mach/arm/thread_state.h: the largest thread state of ARM processors, in words. */
#ifndef _MACH_ARM_THREAD_STATE_H_
#define _MACH_ARM_THREAD_STATE_H_
#pragma once

#if defined(__arm64__) || defined(__aarch64__)
#define ARM_THREAD_STATE_MAX (1296)
#else
#define ARM_THREAD_STATE_MAX (144)
#endif

#if defined(__arm__) || defined(__arm64__) || defined(__aarch64__)
#define THREAD_STATE_MAX ARM_THREAD_STATE_MAX
#endif

#endif /* _MACH_ARM_THREAD_STATE_H_ */
