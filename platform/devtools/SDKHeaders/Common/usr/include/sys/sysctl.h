/* sys/sysctl.h: reading and setting kernel state by management information base names or by textual names. */
#ifndef _SYS_SYSCTL_H_
#define _SYS_SYSCTL_H_
#pragma once

#include <sys/types.h>
#include <sys/proc.h>
#include <sys/ucred.h>

/* A sysctl name is an array of at most CTL_MAXNAME integers, and the first is one of these top
   levels. For example, {CTL_HW, HW_NCPU} passed to sysctl() with namelen 2 reads the CPU count. */
#define CTL_MAXNAME 12
#define CTL_UNSPEC 0
#define CTL_KERN 1
#define CTL_VM 2
#define CTL_VFS 3
#define CTL_NET 4
#define CTL_DEBUG 5
#define CTL_HW 6
#define CTL_MACHDEP 7
#define CTL_USER 8

/* These are second-level identifiers under CTL_KERN. The KERN_PROC_* values are a third level
   under KERN_PROC that selects which processes to list. They reuse small numbers, so KERN_PROC_PID
   and KERN_OSTYPE are both 1 but never collide. A following element, such as the process ID for
   KERN_PROC_PID, completes the name. */
#define KERN_OSTYPE 1
#define KERN_OSRELEASE 2
#define KERN_OSREV 3
#define KERN_VERSION 4
#define KERN_MAXPROC 6
#define KERN_HOSTNAME 10
#define KERN_BOOTTIME 21
#define KERN_PROC 14
#define KERN_PROC_ALL 0
#define KERN_PROC_PID 1
#define KERN_PROC_PGRP 2
#define KERN_PROC_SESSION 3
#define KERN_PROC_TTY 4
#define KERN_PROC_UID 5
#define KERN_PROC_RUID 6
#define KERN_PROC_LCID 7
#define KERN_ARGMAX 8
#define KERN_SECURELVL 9
#define KERN_CLOCKRATE 12
#define KERN_PROF 16
#define KERN_NISDOMAINNAME 22
#define KERN_PROCARGS 38
#define KERN_PROCARGS2 49
#define KERN_SAFEBOOT 66
#define KERN_OSVERSION 65

/* These are second-level identifiers under CTL_HW. In CTL_HW_NAMES, HW_MEMSIZE is the only
   quad-typed entry, while HW_PHYSMEM is listed as an int. */
#define HW_MACHINE 1
#define HW_MODEL 2
#define HW_NCPU 3
#define HW_BYTEORDER 4
#define HW_PHYSMEM 5
#define HW_USERMEM 6
#define HW_PAGESIZE 7
#define HW_MEMSIZE 24
#define HW_AVAILCPU 25
#define HW_CPU_FREQ 15
#define HW_BUS_FREQ 14
#define HW_MACHINE_ARCH 12
#define HW_VECTORUNIT 13
#define HW_L1ICACHESIZE 17
#define HW_L1DCACHESIZE 18
#define HW_L2CACHESIZE 20
#define HW_L3CACHESIZE 22
#define HW_TB_FREQ 23
#define HW_CACHELINE 16

/* HW_MAXID is one past the highest HW_* identifier. It equals the 26 entries of CTL_HW_NAMES,
   where entry i names identifier i. */
#define HW_DISKNAMES 8
#define HW_DISKSTATS 9
#define HW_EPOCH 10
#define HW_FLOATINGPT 11
#define HW_L2SETTINGS 19
#define HW_L3SETTINGS 21
#define HW_MAXID 26

/* The textual names of the top-level identifiers and of those under CTL_KERN and CTL_HW, with their types, indexed by
 * identifier: initialisers of arrays of struct ctlname. */
struct ctlname {
    /* ctl_name is the textual component and ctl_type one of the CTLTYPE_* kinds. Entry 0 of each
       table is {0, 0}, a null name, because identifier 0 is unused. */
    char *ctl_name;
    int ctl_type;
};

/* CTLTYPE masks the low four bits that hold the kind. CTLTYPE_STRUCT has the same value as
   CTLTYPE_OPAQUE, so a table cannot tell them apart. */
#define CTLTYPE 0xf
#define CTLTYPE_NODE 1
#define CTLTYPE_INT 2
#define CTLTYPE_STRING 3
#define CTLTYPE_QUAD 4
#define CTLTYPE_OPAQUE 5
#define CTLTYPE_STRUCT CTLTYPE_OPAQUE

/* CTL_MAXID counts the entries of CTL_NAMES, indices 0 to 8, one past CTL_USER. */
#define CTL_MAXID 9
#define CTL_NAMES                                                                                                     \
    {                                                                                                                  \
        {0, 0}, {"kern", CTLTYPE_NODE}, {"vm", CTLTYPE_NODE}, {"vfs", CTLTYPE_NODE}, {"net", CTLTYPE_NODE},           \
            {"debug", CTLTYPE_NODE}, {"hw", CTLTYPE_NODE}, {"machdep", CTLTYPE_NODE}, {"user", CTLTYPE_NODE},         \
    }

/* Entry i names KERN identifier i. For example, index 14 is "proc", matching KERN_PROC, and index
   21 is "boottime", matching KERN_BOOTTIME. The 30 entries end at index 29, so identifiers such as
   KERN_PROCARGS at 38 have no textual entry here. */
#define CTL_KERN_NAMES                                                                                                \
    {                                                                                                                  \
        {0, 0}, {"ostype", CTLTYPE_STRING}, {"osrelease", CTLTYPE_STRING}, {"osrevision", CTLTYPE_INT},               \
            {"version", CTLTYPE_STRING}, {"maxvnodes", CTLTYPE_INT}, {"maxproc", CTLTYPE_INT},                         \
            {"maxfiles", CTLTYPE_INT}, {"argmax", CTLTYPE_INT}, {"securelevel", CTLTYPE_INT},                          \
            {"hostname", CTLTYPE_STRING}, {"hostid", CTLTYPE_INT}, {"clockrate", CTLTYPE_STRUCT},                      \
            {"vnode", CTLTYPE_STRUCT}, {"proc", CTLTYPE_STRUCT}, {"file", CTLTYPE_STRUCT},                             \
            {"profiling", CTLTYPE_NODE}, {"posix1version", CTLTYPE_INT}, {"ngroups", CTLTYPE_INT},                     \
            {"job_control", CTLTYPE_INT}, {"saved_ids", CTLTYPE_INT}, {"boottime", CTLTYPE_STRUCT},                    \
            {"nisdomainname", CTLTYPE_STRING}, {"maxpartitions", CTLTYPE_INT}, {"kdebug", CTLTYPE_INT},                \
            {"update", CTLTYPE_INT}, {"osreldate", CTLTYPE_INT}, {"ntp_pll", CTLTYPE_NODE},                            \
            {"bootfile", CTLTYPE_STRING}, {"maxfilesperproc", CTLTYPE_INT},                                           \
    }

/* Entry i names HW identifier i. For example, index 14 is "busfrequency", matching HW_BUS_FREQ,
   and index 25 is "availcpu", matching HW_AVAILCPU. */
#define CTL_HW_NAMES                                                                                                  \
    {                                                                                                                  \
        {0, 0}, {"machine", CTLTYPE_STRING}, {"model", CTLTYPE_STRING}, {"ncpu", CTLTYPE_INT},                        \
            {"byteorder", CTLTYPE_INT}, {"physmem", CTLTYPE_INT}, {"usermem", CTLTYPE_INT},                            \
            {"pagesize", CTLTYPE_INT}, {"disknames", CTLTYPE_STRUCT}, {"diskstats", CTLTYPE_STRUCT},                   \
            {"epoch", CTLTYPE_INT}, {"floatingpoint", CTLTYPE_INT}, {"machinearch", CTLTYPE_STRING},                   \
            {"vectorunit", CTLTYPE_INT}, {"busfrequency", CTLTYPE_INT}, {"cpufrequency", CTLTYPE_INT},                 \
            {"cachelinesize", CTLTYPE_INT}, {"l1icachesize", CTLTYPE_INT}, {"l1dcachesize", CTLTYPE_INT},              \
            {"l2settings", CTLTYPE_INT}, {"l2cachesize", CTLTYPE_INT}, {"l3settings", CTLTYPE_INT},                    \
            {"l3cachesize", CTLTYPE_INT}, {"tbfrequency", CTLTYPE_INT}, {"memsize", CTLTYPE_QUAD},                     \
            {"availcpu", CTLTYPE_INT},                                                                                 \
    }

/* WMESGLEN sizes e_wmesg, which gets one extra byte for the terminator. COMAPT_MAXLOGNAME sizes
   e_login. */
#define WMESGLEN 7
#define COMAPT_MAXLOGNAME 12

/* Its members carry only placeholder names, so its visible role is its size inside struct eproc.
   Changing its members would move every later field of eproc. */
struct vmspace {
    int32_t dummy;
    caddr_t dummy2;
    int32_t dummy3[5];
    caddr_t dummy4[3];
};

/* pc_lock is 72 opaque bytes kept for layout. The remaining fields give the real and saved user
   and group IDs and a reference count. */
struct _pcred {
    char pc_lock[72];
    struct ucred *pc_ucred;
    uid_t p_ruid;
    uid_t p_svuid;
    gid_t p_rgid;
    gid_t p_svgid;
    int p_refcnt;
};

/* cr_ngroups tells how many leading entries of cr_groups are valid. */
struct _ucred {
    int32_t cr_ref;
    uid_t cr_uid;
    short cr_ngroups;
    gid_t cr_groups[NGROUPS];
};

/* This holds extra per-process data that follows extern_proc in each kinfo_proc. Its field order
   and sizes fix the record layout that callers read back. */
struct eproc {
    struct proc *e_paddr;
    struct session *e_sess;
    struct _pcred e_pcred;
    struct _ucred e_ucred;
    struct vmspace e_vm;
    pid_t e_ppid;
    pid_t e_pgid;
    short e_jobc;
    dev_t e_tdev;
    pid_t e_tpgid;
    struct session *e_tsess;
    char e_wmesg[WMESGLEN + 1];
    segsz_t e_xsize;
    short e_xrssize;
    short e_xccount;
    short e_xswrss;
    int32_t e_flag;
    char e_login[COMAPT_MAXLOGNAME];
    int32_t e_spare[4];
};

/* A KERN_PROC query returns an array of these records, one per process. The buffer therefore needs
   the process count times sizeof(struct kinfo_proc) bytes. */
struct kinfo_proc {
    struct extern_proc kp_proc;
    struct eproc kp_eproc;
};

/* The three load averages are fixed-point numbers. Dividing each by fscale gives the real value:
   ldavg 2048 with fscale 2048 means 1.0. */
struct loadavg {
    fixpt_t ldavg[3];
    long fscale;
};

/* These are swap totals in bytes, with the page size and whether swap is encrypted. */
struct xsw_usage {
    u_int64_t xsu_total;
    u_int64_t xsu_avail;
    u_int64_t xsu_used;
    u_int32_t xsu_pagesize;
    boolean_t xsu_encrypted;
};

__BEGIN_DECLS

int sysctl(int *name, u_int namelen, void *oldp, size_t *oldlenp, void *newp, size_t newlen);
/* oldp and oldlenp receive the current value: *oldlenp holds the buffer size on entry and the
   bytes stored on return. A null oldp only reports the needed size. newp and newlen, when given,
   set a new value. The name is dotted text such as "hw.ncpu". */
int sysctlbyname(const char *name, void *oldp, size_t *oldlenp, void *newp, size_t newlen);
/* Translates a dotted name once into its integer array. *sizep holds the array's capacity on entry
   and the element count on return, so later reads can call sysctl() directly. */
int sysctlnametomib(const char *name, int *mibp, size_t *sizep);

__END_DECLS

#endif /* _SYS_SYSCTL_H_ */
