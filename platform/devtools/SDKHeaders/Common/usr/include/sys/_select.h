/* sys/_select.h: select(), which <sys/time.h> declares as well as <sys/select.h>, as Darwin's do. */
#ifndef _SYS__SELECT_H_
#define _SYS__SELECT_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_fd_def.h>

struct timeval;

__BEGIN_DECLS
int select(int count, fd_set *__restrict read_set, fd_set *__restrict write_set, fd_set *__restrict error_set,
           struct timeval *__restrict timeout);
__END_DECLS

#endif /* _SYS__SELECT_H_ */
