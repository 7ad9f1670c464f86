/* sys/select.h: waiting for several file descriptors at once, with the descriptor sets select() takes. */
#ifndef _SYS_SELECT_H_
#define _SYS_SELECT_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/time.h>
#include <signal.h>
#include <sys/_types/_fd_def.h>
#include <sys/_select.h>

__BEGIN_DECLS
int pselect(int count, fd_set *__restrict read_set, fd_set *__restrict write_set, fd_set *__restrict error_set,
            const struct timespec *__restrict timeout, const sigset_t *__restrict mask);
__END_DECLS

#endif /* _SYS_SELECT_H_ */
