/* sys/ucontext.h: the user and machine contexts of signal handlers. */
#ifndef _SYS_UCONTEXT_H_
#define _SYS_UCONTEXT_H_
#pragma once

#include <sys/cdefs.h>
#include <machine/_mcontext.h>
#include <sys/_types/_ucontext.h>

#endif /* _SYS_UCONTEXT_H_ */
