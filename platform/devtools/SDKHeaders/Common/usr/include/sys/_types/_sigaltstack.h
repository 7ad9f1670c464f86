/* sys/_types/_sigaltstack.h: the alternate stack that signal handlers may run on. */
#pragma once
#ifndef _STRUCT_SIGALTSTACK
#include <sys/types.h>

#define _STRUCT_SIGALTSTACK struct __darwin_sigaltstack
_STRUCT_SIGALTSTACK {
    void *ss_sp;
    __darwin_size_t ss_size;
    int ss_flags;
};
typedef _STRUCT_SIGALTSTACK stack_t;
#endif /* _STRUCT_SIGALTSTACK */
