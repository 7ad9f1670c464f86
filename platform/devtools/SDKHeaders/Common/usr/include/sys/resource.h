/* sys/resource.h: resource usage of processes, resource limits, scheduling priorities, and the I/O policies of a
   process or thread (how its disk access is throttled, and how its file systems behave). */
#ifndef _SYS_RESOURCE_H_
#define _SYS_RESOURCE_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/time.h>
#include <Availability.h>

typedef uint64_t rlim_t;

/* These choose how getpriority and setpriority read who: as a process ID, a process group ID or a
   user ID, where a who of 0 means the caller's own. */
#define PRIO_PROCESS 0
#define PRIO_PGRP 1
#define PRIO_USER 2
#define PRIO_DARWIN_THREAD 3
#define PRIO_DARWIN_PROCESS 4
#define PRIO_DARWIN_BG 0x1000

/* These are the who values for getrusage: the caller itself, or its children that have terminated
   and been waited for. */
#define RUSAGE_SELF 0
#define RUSAGE_CHILDREN -1

/* ru_utime and ru_stime are user and system CPU time, in seconds plus microseconds; the long
   fields that follow are counters. */
struct rusage {
    struct timeval ru_utime;
    struct timeval ru_stime;
    long ru_maxrss;
    long ru_ixrss;
    long ru_idrss;
    long ru_isrss;
    long ru_minflt;
    long ru_majflt;
    long ru_nswap;
    long ru_inblock;
    long ru_oublock;
    long ru_msgsnd;
    long ru_msgrcv;
    long ru_nsignals;
    long ru_nvcsw;
    long ru_nivcsw;
};

/* This is 2^63 - 1, the largest signed 64-bit value, not all ones; both saved values equal it. */
#define RLIM_INFINITY (((__uint64_t)1 << 63) - 1)
#define RLIM_SAVED_MAX RLIM_INFINITY
#define RLIM_SAVED_CUR RLIM_INFINITY
/* These are the resource numbers 0 to 8 for getrlimit and setrlimit. RLIM_NLIMITS is their count,
   9, and RLIMIT_RSS shares RLIMIT_AS's number. */
#define RLIMIT_CPU 0
#define RLIMIT_FSIZE 1
#define RLIMIT_DATA 2
#define RLIMIT_STACK 3
#define RLIMIT_CORE 4
#define RLIMIT_AS 5
#define RLIMIT_RSS RLIMIT_AS
#define RLIMIT_MEMLOCK 6
#define RLIMIT_NPROC 7
#define RLIMIT_NOFILE 8
#define RLIM_NLIMITS 9

/* rlim_cur is the soft limit in force now. It can be raised only as far as rlim_max, the hard
   limit. */
struct rlimit {
    rlim_t rlim_cur;
    rlim_t rlim_max;
};

/* I/O policy types, scopes and values, for getiopolicy_np and setiopolicy_np. */
#define IOPOL_TYPE_DISK 0
#define IOPOL_TYPE_VFS_ATIME_UPDATES 2
#define IOPOL_TYPE_VFS_MATERIALIZE_DATALESS_FILES 3
#define IOPOL_TYPE_VFS_STATFS_NO_DATA_VOLUME 4
#define IOPOL_TYPE_VFS_TRIGGER_RESOLVE 5
#define IOPOL_TYPE_VFS_IGNORE_CONTENT_PROTECTION 6
#define IOPOL_TYPE_VFS_IGNORE_PERMISSIONS 7
#define IOPOL_TYPE_VFS_SKIP_MTIME_UPDATE 8
#define IOPOL_TYPE_VFS_ALLOW_LOW_SPACE_WRITES 9
#define IOPOL_TYPE_VFS_DISALLOW_RW_FOR_O_EVTONLY 10
#define IOPOL_TYPE_VFS_HFS_CASE_SENSITIVITY 1

#define IOPOL_SCOPE_PROCESS 0
#define IOPOL_SCOPE_THREAD 1
#define IOPOL_SCOPE_DARWIN_BG 2

/* These are the disk policies. IOPOL_APPLICATION is another name for IOPOL_STANDARD, and
   IOPOL_NORMAL another name for IOPOL_IMPORTANT. */
#define IOPOL_DEFAULT 0
#define IOPOL_IMPORTANT 1
#define IOPOL_PASSIVE 2
#define IOPOL_THROTTLE 3
#define IOPOL_UTILITY 4
#define IOPOL_STANDARD 5
#define IOPOL_APPLICATION IOPOL_STANDARD
#define IOPOL_NORMAL IOPOL_IMPORTANT

#define IOPOL_ATIME_UPDATES_DEFAULT 0
#define IOPOL_ATIME_UPDATES_OFF 1
#define IOPOL_MATERIALIZE_DATALESS_FILES_DEFAULT 0
#define IOPOL_MATERIALIZE_DATALESS_FILES_OFF 1
#define IOPOL_MATERIALIZE_DATALESS_FILES_ON 2
#define IOPOL_VFS_HFS_CASE_SENSITIVITY_DEFAULT 0
#define IOPOL_VFS_HFS_CASE_SENSITIVITY_FORCE_CASE_SENSITIVE 1

__BEGIN_DECLS
int getiopolicy_np(int iotype, int scope) __API_AVAILABLE(macos(10.5), ios(2.0));
int setiopolicy_np(int iotype, int scope, int policy) __API_AVAILABLE(macos(10.5), ios(2.0));
/* getpriority can return -1 as a valid priority, so errno must be cleared before the call to tell
   an error apart. */
int getpriority(int which, id_t who);
int setpriority(int which, id_t who, int priority);
int getrlimit(int resource, struct rlimit *limit);
int setrlimit(int resource, const struct rlimit *limit);
int getrusage(int who, struct rusage *usage);
__END_DECLS

#endif /* _SYS_RESOURCE_H_ */
