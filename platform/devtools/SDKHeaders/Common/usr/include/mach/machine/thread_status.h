/* mach/machine/thread_status.h: the thread states of the processor the code is compiled for. */
#ifndef _MACH_MACHINE_THREAD_STATUS_H_
#define _MACH_MACHINE_THREAD_STATUS_H_
#pragma once

#if defined(__i386__) || defined(__x86_64__)
#include <mach/i386/thread_status.h>
#elif defined(__arm__) || defined(__arm64__) || defined(__aarch64__)
#include <mach/arm/thread_status.h>
#endif

#endif /* _MACH_MACHINE_THREAD_STATUS_H_ */
