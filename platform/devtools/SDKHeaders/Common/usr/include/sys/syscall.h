/*
 * sys/syscall.h: the numbers of the system calls, for syscall() and for tracing tools.
 */
#ifndef _SYS_SYSCALL_H_
#define _SYS_SYSCALL_H_
#pragma once

/* These numbers are passed as the first argument of syscall() and appear in traces. Each is an
   index into the kernel's system call table, so gaps are simply calls not listed here. Changing a
   value would send every caller using it to a different call. */
#define SYS_syscall 0
#define SYS_exit 1
#define SYS_fork 2
#define SYS_read 3
#define SYS_write 4
#define SYS_open 5
#define SYS_close 6
#define SYS_wait4 7
#define SYS_link 9
#define SYS_unlink 10
#define SYS_chdir 12
#define SYS_fchdir 13
#define SYS_chmod 15
#define SYS_chown 16
#define SYS_getfsstat 18
#define SYS_getpid 20
#define SYS_setuid 23
#define SYS_getuid 24
#define SYS_geteuid 25
#define SYS_ptrace 26
#define SYS_access 33
#define SYS_sync 36
#define SYS_kill 37
#define SYS_getppid 39
#define SYS_dup 41
#define SYS_pipe 42
#define SYS_getegid 43
#define SYS_sigaction 46
#define SYS_getgid 47
#define SYS_ioctl 54
#define SYS_execve 59
#define SYS_munmap 73
#define SYS_mprotect 74
#define SYS_fcntl 92
#define SYS_select 93
#define SYS_fsync 95
#define SYS_socket 97
#define SYS_connect 98
#define SYS_gettimeofday 116
#define SYS_rename 128
#define SYS_mkdir 136
#define SYS_rmdir 137
#define SYS_csops 169
#define SYS_mmap 197
#define SYS_sysctl 202
#define SYS_proc_info 336
/* The 64-bit stat variants have their own numbers, separate from the numbers listed above. */
#define SYS_stat64 338
#define SYS_fstat64 339
#define SYS_lstat64 340
#define SYS_thread_selfid 372
#define SYS_memorystatus_control 440
#define SYS_memorystatus_get_level 453
#define SYS_getentropy 500

#endif /* _SYS_SYSCALL_H_ */
