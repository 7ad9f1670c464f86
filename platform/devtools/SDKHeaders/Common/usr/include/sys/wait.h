/* sys/wait.h: waiting for child processes and decoding their exit status. */
#ifndef _SYS_WAIT_H_
#define _SYS_WAIT_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <signal.h>
/* The resource usage that wait3 and wait4 report, with the rest of the resource interface. */
#include <sys/resource.h>

struct rusage;

#define WNOHANG 0x00000001
#define WUNTRACED 0x00000002
#define WEXITED 0x00000004
#define WSTOPPED 0x00000008
#define WCONTINUED 0x00000010
#define WNOWAIT 0x00000020

#define _WSTATUS(x) ((x) & 0177)
#define _WSTOPPED 0177
#define WEXITSTATUS(x) (((x) >> 8) & 0x000000ff)
#define WSTOPSIG(x) ((x) >> 8)
#define WIFCONTINUED(x) (_WSTATUS(x) == _WSTOPPED && WSTOPSIG(x) == 0x13)
#define WIFSTOPPED(x) (_WSTATUS(x) == _WSTOPPED && WSTOPSIG(x) != 0x13)
#define WIFEXITED(x) (_WSTATUS(x) == 0)
#define WIFSIGNALED(x) (_WSTATUS(x) != _WSTOPPED && _WSTATUS(x) != 0)
#define WTERMSIG(x) (_WSTATUS(x))
#define WCOREDUMP(x) ((x) & 0200)

typedef enum { P_ALL, P_PID, P_PGID } idtype_t;

__BEGIN_DECLS
pid_t wait(int *status);
pid_t waitpid(pid_t pid, int *status, int options);
pid_t wait3(int *status, int options, struct rusage *usage);
pid_t wait4(pid_t pid, int *status, int options, struct rusage *usage);
__END_DECLS

#endif /* _SYS_WAIT_H_ */
