/* libproc.h: information about processes: their paths, names, file descriptors and resource usage. */
#ifndef _LIBPROC_H_
#define _LIBPROC_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/_types/_stdint.h>
#include <Availability.h>
#include <sys/param.h>
#include <sys/proc_info.h>

/* Values for the type argument of proc_listpids and proc_listpidspath. Each one except
   PROC_ALL_PIDS keeps only the processes that match typeinfo, which is a process group, tty, uid,
   real uid or parent pid according to the type chosen. */
#define PROC_ALL_PIDS 1
#define PROC_PGRP_ONLY 2
#define PROC_TTY_ONLY 3
#define PROC_UID_ONLY 4
#define PROC_RUID_ONLY 5
#define PROC_PPID_ONLY 6
#define PROC_PIDPATHINFO_SIZE (MAXPATHLEN)
/* The maximum size is four times MAXPATHLEN. With the usual MAXPATHLEN of 1024, a buffer for
   proc_pidpath that can never be too small takes 1024 * 4 = 4096 bytes. */
#define PROC_PIDPATHINFO_MAXSIZE (4 * MAXPATHLEN)

/* Flags of proc_listpidspath(). */
#define PROC_LISTPIDSPATH_PATH_IS_VOLUME 1
#define PROC_LISTPIDSPATH_EXCLUDE_EVTONLY 2

__BEGIN_DECLS
int proc_listpids(uint32_t type, uint32_t typeinfo, void *buffer, int size);
int proc_listallpids(void *buffer, int size);
int proc_listchildpids(pid_t pid, void *buffer, int size);
int proc_listpidspath(uint32_t type, uint32_t typeinfo, const char *path, uint32_t pathflags, void *buffer,
                      int buffersize) __OSX_AVAILABLE_STARTING(__MAC_10_5, __IPHONE_2_0);
int proc_pidinfo(int pid, int flavor, uint64_t arg, void *buffer, int size);
int proc_pidfdinfo(int pid, int fd, int flavor, void *buffer, int size);
int proc_name(int pid, void *buffer, uint32_t size);
int proc_regionfilename(int pid, uint64_t address, void *buffer, uint32_t size);
int proc_kmsgbuf(void *buffer, uint32_t size);
int proc_pidpath(int pid, void *buffer, uint32_t size);
int proc_libversion(int *major, int *minor);
int proc_pid_rusage(int pid, int flavor, void **buffer);
__END_DECLS

#endif /* _LIBPROC_H_ */
