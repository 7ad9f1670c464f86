/*
 * signal.h: signal numbers, handlers and masks, and sending signals; what a handler installed with SA_SIGINFO
 * learns (the codes of the signal's cause, the user context), and the alternate stack handlers run on.
 */
#ifndef _SIGNAL_H_
#define _SIGNAL_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <machine/_mcontext.h>
#include <sys/_types/_sigaltstack.h>
#include <sys/_types/_ucontext.h>

__BEGIN_DECLS

typedef int sig_atomic_t;
typedef __darwin_sigset_t sigset_t;
typedef void (*sig_t)(int);

/* SIGKILL and SIGSTOP can be neither caught, blocked nor ignored. */
#define SIGHUP 1
#define SIGINT 2
#define SIGQUIT 3
#define SIGILL 4
#define SIGTRAP 5
#define SIGABRT 6
#define SIGIOT SIGABRT
#define SIGEMT 7
#define SIGFPE 8
#define SIGKILL 9
#define SIGBUS 10
#define SIGSEGV 11
#define SIGSYS 12
#define SIGPIPE 13
#define SIGALRM 14
#define SIGTERM 15
#define SIGURG 16
#define SIGSTOP 17
#define SIGTSTP 18
#define SIGCONT 19
#define SIGCHLD 20
#define SIGTTIN 21
#define SIGTTOU 22
#define SIGIO 23
#define SIGXCPU 24
#define SIGXFSZ 25
#define SIGVTALRM 26
#define SIGPROF 27
#define SIGWINCH 28
#define SIGINFO 29
#define SIGUSR1 30
#define SIGUSR2 31
/* One more than the highest number, 31, since numbering starts at 1; it sizes sys_signame and
   sys_siglist, which are indexed by signal number. */
#define NSIG 32

/* Handler values compared with or passed as a pointer; signal and sigset return SIG_ERR on
   failure. */
#define SIG_DFL ((void (*)(int))0)
#define SIG_IGN ((void (*)(int))1)
#define SIG_HOLD ((void (*)(int))5)
#define SIG_ERR ((void (*)(int)) - 1)

/* The how argument of sigprocmask and pthread_sigmask: add the set to the mask, remove it, or
   replace the mask with it. */
#define SIG_BLOCK 1
#define SIG_UNBLOCK 2
#define SIG_SETMASK 3

#define SA_ONSTACK 0x0001
#define SA_RESTART 0x0002
#define SA_RESETHAND 0x0004
#define SA_NOCLDSTOP 0x0008
#define SA_NODEFER 0x0010
#define SA_NOCLDWAIT 0x0020
/* Makes the kernel call sa_sigaction, with the siginfo_t and the user context, rather than
   sa_handler; the two share a union, so set only the one the flags select. */
#define SA_SIGINFO 0x0040

/* The causes of a signal, in si_code. */
#define ILL_NOOP 0
/* Each group's codes mean something only for its own signal, ILL_ for SIGILL, FPE_ for SIGFPE and
   so on, which is why the small numbers recur across groups. */
#define ILL_ILLOPC 1
#define ILL_ILLTRP 2
#define ILL_PRVOPC 3
#define ILL_ILLOPN 4
#define ILL_ILLADR 5
#define ILL_PRVREG 6
#define ILL_COPROC 7
#define ILL_BADSTK 8

#define FPE_NOOP 0
#define FPE_FLTDIV 1
#define FPE_FLTOVF 2
#define FPE_FLTUND 3
#define FPE_FLTRES 4
#define FPE_FLTINV 5
#define FPE_FLTSUB 6
#define FPE_INTDIV 7
#define FPE_INTOVF 8

#define SEGV_NOOP 0
/* MAPERR: the address is not mapped; ACCERR: it is mapped but its protection forbids the access. */
#define SEGV_MAPERR 1
#define SEGV_ACCERR 2

#define BUS_NOOP 0
#define BUS_ADRALN 1
#define BUS_ADRERR 2
#define BUS_OBJERR 3

#define TRAP_BRKPT 1
#define TRAP_TRACE 2

#define CLD_NOOP 0
#define CLD_EXITED 1
#define CLD_KILLED 2
#define CLD_DUMPED 3
#define CLD_TRAPPED 4
#define CLD_STOPPED 5
#define CLD_CONTINUED 6

#define POLL_IN 1
#define POLL_OUT 2
#define POLL_MSG 3
#define POLL_ERR 4
#define POLL_PRI 5
#define POLL_HUP 6

/* Above every signal-specific code, these tell how a signal was sent instead of which fault raised
   it; kill and raise give SI_USER. */
#define SI_USER 0x10001
#define SI_QUEUE 0x10002
#define SI_TIMER 0x10003
#define SI_ASYNCIO 0x10004
#define SI_MESGQ 0x10005

/* The alternate signal stack. */
#define SS_ONSTACK 0x0001
#define SS_DISABLE 0x0004
/* sigaltstack rejects stacks below MINSIGSTKSZ, 32 KiB; SIGSTKSZ, 128 KiB, is four times that. */
#define MINSIGSTKSZ 32768
#define SIGSTKSZ 131072

union sigval {
    int sival_int;
    void *sival_ptr;
};

/* si_addr is the faulting address for SIGILL, SIGFPE, SIGSEGV and SIGBUS; si_pid and si_uid name
   the sender of a signal one process sent another. */
typedef struct __siginfo {
    int si_signo;
    int si_errno;
    int si_code;
    pid_t si_pid;
    uid_t si_uid;
    int si_status;
    void *si_addr;
    union sigval si_value;
    long si_band;
    unsigned long __pad[7];
} siginfo_t;

/* sa_mask lists signals blocked while the handler runs, besides the delivered signal itself unless
   SA_NODEFER is set. */
struct sigaction {
    union {
        void (*__sa_handler)(int);
        void (*__sa_sigaction)(int, struct __siginfo *, void *);
    } __sigaction_u;
    sigset_t sa_mask;
    int sa_flags;
};
/* These let code write act.sa_handler into the union; as macros they also rename any later
   identifier sa_handler or sa_sigaction. */
#define sa_handler __sigaction_u.__sa_handler
#define sa_sigaction __sigaction_u.__sa_sigaction

void (*signal(int signal_number, void (*handler)(int)))(int);
int raise(int signal_number);
int kill(pid_t pid, int signal_number);
int killpg(pid_t group, int signal_number);
/* A NULL action only reads the current disposition into old_action, and a NULL old_action discards
   it. */
int sigaction(int signal_number, const struct sigaction *__restrict action, struct sigaction *__restrict old_action);
int sigprocmask(int how, const sigset_t *__restrict set, sigset_t *__restrict old_set);
/* A sigset_t must be initialised with sigemptyset or sigfillset before sigaddset, sigdelset or
   sigismember use it. */
int sigemptyset(sigset_t *set);
int sigfillset(sigset_t *set);
int sigaddset(sigset_t *set, int signal_number);
int sigdelset(sigset_t *set, int signal_number);
int sigismember(const sigset_t *set, int signal_number);
/* Replaces the mask until a handler runs, then restores it; it always returns -1 with errno set to
   EINTR. */
int sigsuspend(const sigset_t *mask);
int sigpending(sigset_t *set);
int sigaltstack(const stack_t *__restrict stack, stack_t *__restrict old_stack);
int siginterrupt(int signal_number, int flag);
int pthread_kill(pthread_t thread, int signal_number);
int pthread_sigmask(int how, const sigset_t *__restrict set, sigset_t *__restrict old_set);
/* The signals in set should be blocked beforehand, or they may go to a handler instead of being
   returned here. */
int sigwait(const sigset_t *__restrict set, int *__restrict signal_number);
void psignal(unsigned int signal_number, const char *message);
/* The System V forms of signal disposition and masking. */
int sighold(int signal_number);
int sigignore(int signal_number);
int sigpause(int signal_number);
int sigrelse(int signal_number);
void (*sigset(int signal_number, void (*handler)(int)))(int);
extern const char *const sys_signame[NSIG];
extern const char *const sys_siglist[NSIG];

__END_DECLS

#endif /* _SIGNAL_H_ */
