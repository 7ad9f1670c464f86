/* machine/_mcontext.h: the machine context of a signal handler on the processor the code is compiled for. */
#pragma once
#if defined(__i386__) || defined(__x86_64__)
#include <i386/_mcontext.h>
#elif defined(__arm__) || defined(__arm64__) || defined(__aarch64__)
#include <arm/_mcontext.h>
#endif
