/*
 * sys/proc_info.h: what proc_pidinfo reports about a process, by flavor: its BSD information, its task's counters,
 * its open descriptors, and the paths of its current and root folders; and what proc_pidfdinfo reports about one
 * descriptor: the file behind it and, for a socket, its state by kind (Internet, TCP, Unix-domain, kernel control).
 */
#ifndef _SYS_PROC_INFO_H
#define _SYS_PROC_INFO_H
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>
#include <sys/param.h>
#include <sys/types.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/kern_control.h>
#include <net/if.h>
#include <netinet/in.h>

/* These are the flavors of proc_pidinfo. Each flavor names the record it fills; for example,
   PROC_PIDTBSDINFO fills a proc_bsdinfo and is passed a buffer of PROC_PIDTBSDINFO_SIZE bytes. */
#define PROC_PIDLISTFDS 1
#define PROC_PIDTASKALLINFO 2
#define PROC_PIDTBSDINFO 3
#define PROC_PIDTASKINFO 4
#define PROC_PIDTHREADINFO 5
#define PROC_PIDLISTTHREADS 6
#define PROC_PIDREGIONINFO 7
#define PROC_PIDREGIONPATHINFO 8
#define PROC_PIDVNODEPATHINFO 9
#define PROC_PIDTHREADPATHINFO 10
#define PROC_PIDPATHINFO 11
#define PROC_PIDWORKQUEUEINFO 12
#define PROC_PIDT_SHORTBSDINFO 13
#define PROC_PIDLISTFILEPORTS 14


/* pbi_comm is MAXCOMLEN bytes, one fewer than p_comm in extern_proc, and pbi_name is twice that
   length. The start time is split into pbi_start_tvsec (seconds) and pbi_start_tvusec
   (microseconds). */
struct proc_bsdinfo {
    uint32_t pbi_flags;
    uint32_t pbi_status;
    uint32_t pbi_xstatus;
    uint32_t pbi_pid;
    uint32_t pbi_ppid;
    uid_t pbi_uid;
    gid_t pbi_gid;
    uid_t pbi_ruid;
    gid_t pbi_rgid;
    uid_t pbi_svuid;
    gid_t pbi_svgid;
    uint32_t rfu_1;
    char pbi_comm[MAXCOMLEN];
    char pbi_name[2 * MAXCOMLEN];
    uint32_t pbi_nfiles;
    uint32_t pbi_pgid;
    uint32_t pbi_pjobc;
    uint32_t e_tdev;
    uint32_t e_tpgid;
    int32_t pbi_nice;
    uint64_t pbi_start_tvsec;
    uint64_t pbi_start_tvusec;
};
#define PROC_PIDTBSDINFO_SIZE (sizeof(struct proc_bsdinfo))

/* The 64-bit fields hold sizes and accumulated times; the 32-bit fields hold event counts such as
   faults, page-ins and context switches (pti_csw), along with thread counts and priorities. */
struct proc_taskinfo {
    uint64_t pti_virtual_size;
    uint64_t pti_resident_size;
    uint64_t pti_total_user;
    uint64_t pti_total_system;
    uint64_t pti_threads_user;
    uint64_t pti_threads_system;
    int32_t pti_policy;
    int32_t pti_faults;
    int32_t pti_pageins;
    int32_t pti_cow_faults;
    int32_t pti_messages_sent;
    int32_t pti_messages_received;
    int32_t pti_syscalls_mach;
    int32_t pti_syscalls_unix;
    int32_t pti_csw;
    int32_t pti_threadnum;
    int32_t pti_numrunning;
    int32_t pti_priority;
};
#define PROC_PIDTASKINFO_SIZE (sizeof(struct proc_taskinfo))

/* PROC_PIDTASKALLINFO returns both records in one call, with the BSD part first. */
struct proc_taskallinfo {
    struct proc_bsdinfo pbsd;
    struct proc_taskinfo ptinfo;
};
#define PROC_PIDTASKALLINFO_SIZE (sizeof(struct proc_taskallinfo))

/* This is a stat-like record built from fixed-width fields. Each time is split into a seconds
   field and a matching nanoseconds field. */
struct vinfo_stat {
    uint32_t vst_dev;
    uint16_t vst_mode;
    uint16_t vst_nlink;
    uint64_t vst_ino;
    uid_t vst_uid;
    gid_t vst_gid;
    int64_t vst_atime;
    int64_t vst_atimensec;
    int64_t vst_mtime;
    int64_t vst_mtimensec;
    int64_t vst_ctime;
    int64_t vst_ctimensec;
    int64_t vst_birthtime;
    int64_t vst_birthtimensec;
    off_t vst_size;
    int64_t vst_blocks;
    int32_t vst_blksize;
    uint32_t vst_flags;
    uint32_t vst_gen;
    uint32_t vst_rdev;
    int64_t vst_qspare[2];
};

struct vnode_info {
    struct vinfo_stat vi_stat;
    int vi_type;
    int vi_pad;
    fsid_t vi_fsid;
};

/* vip_path is a MAXPATHLEN buffer that holds the NUL-terminated path of the vnode described by
   vip_vi. */
struct vnode_info_path {
    struct vnode_info vip_vi;
    char vip_path[MAXPATHLEN];
};

/* PROC_PIDVNODEPATHINFO fills both members, each with the vnode details followed by its path. */
struct proc_vnodepathinfo {
    struct vnode_info_path pvi_cdir;
    struct vnode_info_path pvi_rdir;
};
#define PROC_PIDVNODEPATHINFO_SIZE (sizeof(struct proc_vnodepathinfo))

/* These are the values of proc_fdtype. The number 8 has no name here, so the values are not
   contiguous. */
#define PROX_FDTYPE_ATALK 0
#define PROX_FDTYPE_VNODE 1
#define PROX_FDTYPE_SOCKET 2
#define PROX_FDTYPE_PSHM 3
#define PROX_FDTYPE_PSEM 4
#define PROX_FDTYPE_KQUEUE 5
#define PROX_FDTYPE_PIPE 6
#define PROX_FDTYPE_FSEVENTS 7
#define PROX_FDTYPE_NETPOLICY 9

/* PROC_PIDLISTFDS fills an array of these records. The number of descriptors is the returned byte
   count divided by PROC_PIDLISTFD_SIZE; with two 32-bit fields, 160 bytes give 20 entries. */
struct proc_fdinfo {
    int32_t proc_fd;
    uint32_t proc_fdtype;
};
#define PROC_PIDLISTFD_SIZE (sizeof(struct proc_fdinfo))

/* A file port of a process (PROC_PIDLISTFILEPORTS) and the descriptor type of the file behind it. */
struct proc_fileportinfo {
    uint32_t proc_fileport;
    uint32_t proc_fdtype;
};
#define PROC_PIDLISTFILEPORTS_SIZE (sizeof(struct proc_fileportinfo))

/* Flavors of proc_pidfdinfo. */
#define PROC_PIDFDVNODEINFO 1
#define PROC_PIDFDVNODEPATHINFO 2
#define PROC_PIDFDSOCKETINFO 3
#define PROC_PIDFDPSEMINFO 4
#define PROC_PIDFDPSHMINFO 5
#define PROC_PIDFDPIPEINFO 6
#define PROC_PIDFDKQUEUEINFO 7
#define PROC_PIDFDATALKINFO 8

struct proc_fileinfo {
    uint32_t fi_openflags;
    uint32_t fi_status;
    off_t fi_offset;
    int32_t fi_type;
    uint32_t fi_guardflags;
};

/* These descriptor bits combine with OR; for example, PROC_FP_SHARED | PROC_FP_CLEXEC is 3. */
#define PROC_FP_SHARED 1
#define PROC_FP_CLEXEC 2
#define PROC_FP_GUARDED 4
#define PROC_FP_CLFORK 8

/* vnode_fdinfo, vnode_fdinfowithpath and socket_fdinfo all begin with a proc_fileinfo, so code
   that reads pfi works the same for every proc_pidfdinfo flavor. */
struct vnode_fdinfo {
    struct proc_fileinfo pfi;
    struct vnode_info pvi;
};
#define PROC_PIDFDVNODEINFO_SIZE (sizeof(struct vnode_fdinfo))

struct vnode_fdinfowithpath {
    struct proc_fileinfo pfi;
    struct vnode_info_path pvip;
};
#define PROC_PIDFDVNODEPATHINFO_SIZE (sizeof(struct vnode_fdinfowithpath))

/* SOCK_MAXADDRLEN sizes ua_dummy, which fixes each Unix-domain address union at this many bytes
   whatever the size of sockaddr_un. */
#define SOCK_MAXADDRLEN 255

/* These fields mirror a socket buffer: sbi_cc is the bytes queued, sbi_hiwat and sbi_lowat are its
   water marks, and sbi_mbcnt and sbi_mbmax are the buffer storage in use and allowed. */
struct sockbuf_info {
    uint32_t sbi_cc;
    uint32_t sbi_hiwat;
    uint32_t sbi_mbcnt;
    uint32_t sbi_mbmax;
    uint32_t sbi_lowat;
    short sbi_flags;
    short sbi_timeo;
};

/* What soi_proto of a socket_info holds. */
enum {
    /* These values are compared with soi_kind to choose which soi_proto member to read. The union
       has no member for SOCKINFO_GENERIC or SOCKINFO_VSOCK. */
    SOCKINFO_GENERIC = 0,
    SOCKINFO_IN = 1,
    SOCKINFO_TCP = 2,
    SOCKINFO_UN = 3,
    SOCKINFO_NDRV = 4,
    SOCKINFO_KERN_EVENT = 5,
    SOCKINFO_KERN_CTL = 6,
    SOCKINFO_VSOCK = 7
};

/* An IPv4 address in the last word of an IPv6-sized one. */
struct in4in6_addr {
    /* The three padding words take 12 bytes, so with the 4-byte IPv4 address this struct is as
       large as an in6_addr and can share a union with one. */
    u_int32_t i46a_pad32[3];
    struct in_addr i46a_addr4;
};

/* insi_vflag */
#define INI_IPV4 0x1
#define INI_IPV6 0x2

struct in_sockinfo {
    int insi_fport;
    int insi_lport;
    uint64_t insi_gencnt;
    uint32_t insi_flags;
    uint32_t insi_flow;
    uint8_t insi_vflag;
    uint8_t insi_ip_ttl;
    uint32_t rfu_1;
    union {
        struct in4in6_addr ina_46;
        struct in6_addr ina_6;
    } insi_faddr;
    union {
        struct in4in6_addr ina_46;
        struct in6_addr ina_6;
    } insi_laddr;
    struct {
        u_char in4_tos;
    } insi_v4;
    struct {
        uint8_t in6_hlim;
        int in6_cksum;
        u_short in6_ifindex;
        short in6_hops;
    } insi_v6;
};

/* The timers of a TCP connection (tcpsi_timer). */
#define TSI_T_REXMT 0
#define TSI_T_PERSIST 1
#define TSI_T_KEEP 2
#define TSI_T_2MSL 3
#define TSI_T_NTIMERS 4

/* The states of a TCP connection (tcpsi_state). */
#define TSI_S_CLOSED 0
#define TSI_S_LISTEN 1
#define TSI_S_SYN_SENT 2
#define TSI_S_SYN_RECEIVED 3
#define TSI_S_ESTABLISHED 4
#define TSI_S__CLOSE_WAIT 5
#define TSI_S_FIN_WAIT_1 6
#define TSI_S_CLOSING 7
#define TSI_S_LAST_ACK 8
#define TSI_S_FIN_WAIT_2 9
#define TSI_S_TIME_WAIT 10
#define TSI_S_RESERVED 11

/* pri_tcp starts with an in_sockinfo, so for SOCKINFO_TCP the addresses and ports sit at the same
   offset as in pri_in. */
struct tcp_sockinfo {
    struct in_sockinfo tcpsi_ini;
    int tcpsi_state;
    int tcpsi_timer[TSI_T_NTIMERS];
    int tcpsi_mss;
    uint32_t tcpsi_flags;
    uint32_t rfu_1;
    uint64_t tcpsi_tp;
};

/* unsi_addr holds the socket's own address and unsi_caddr holds the connected peer's. The ua_dummy
   arm keeps each of them at SOCK_MAXADDRLEN bytes. */
struct un_sockinfo {
    uint64_t unsi_conn_so;
    uint64_t unsi_conn_pcb;
    union {
        struct sockaddr_un ua_sun;
        char ua_dummy[SOCK_MAXADDRLEN];
    } unsi_addr;
    union {
        struct sockaddr_un ua_sun;
        char ua_dummy[SOCK_MAXADDRLEN];
    } unsi_caddr;
};

struct ndrv_info {
    uint32_t ndrvsi_if_family;
    uint32_t ndrvsi_if_unit;
    char ndrvsi_if_name[IF_NAMESIZE];
};

struct kern_event_info {
    uint32_t kesi_vendor_code_filter;
    uint32_t kesi_class_filter;
    uint32_t kesi_subclass_filter;
};

/* kcsi_id and kcsi_name match ctl_id and ctl_name of struct ctl_info in type and size
   (MAX_KCTL_NAME), so a control's name can be copied between the two. */
struct kern_ctl_info {
    uint32_t kcsi_id;
    uint32_t kcsi_reg_unit;
    uint32_t kcsi_flags;
    uint32_t kcsi_recvbufsize;
    uint32_t kcsi_sendbufsize;
    uint32_t kcsi_unit;
    char kcsi_name[MAX_KCTL_NAME];
};

/* soi_state */
#define SOI_S_NOFDREF 0x0001
#define SOI_S_ISCONNECTED 0x0002
#define SOI_S_ISCONNECTING 0x0004
#define SOI_S_ISDISCONNECTING 0x0008
#define SOI_S_CANTSENDMORE 0x0010
#define SOI_S_CANTRCVMORE 0x0020
#define SOI_S_RCVATMARK 0x0040
#define SOI_S_PRIV 0x0080
#define SOI_S_NBIO 0x0100
#define SOI_S_ASYNC 0x0200
#define SOI_S_INCOMP 0x0800
#define SOI_S_COMP 0x1000
#define SOI_S_ISDISCONNECTED 0x2000
#define SOI_S_DRAINING 0x4000

/* soi_kind chooses the soi_proto member, and soi_rcv and soi_snd describe the receive and send
   buffers. soi_so and soi_pcb are stored as 64-bit values whatever the caller's width. */
struct socket_info {
    struct vinfo_stat soi_stat;
    uint64_t soi_so;
    uint64_t soi_pcb;
    int soi_type;
    int soi_protocol;
    int soi_family;
    short soi_options;
    short soi_linger;
    short soi_state;
    short soi_qlen;
    short soi_incqlen;
    short soi_qlimit;
    short soi_timeo;
    u_short soi_error;
    uint32_t soi_oobmark;
    struct sockbuf_info soi_rcv;
    struct sockbuf_info soi_snd;
    int soi_kind;
    uint32_t rfu_1;
    union {
        struct in_sockinfo pri_in;
        struct tcp_sockinfo pri_tcp;
        struct un_sockinfo pri_un;
        struct ndrv_info pri_ndrv;
        struct kern_event_info pri_kern_event;
        struct kern_ctl_info pri_kern_ctl;
    } soi_proto;
};

/* PROC_PIDFDSOCKETINFO fills this record; the file part comes first, ahead of the socket part. */
struct socket_fdinfo {
    struct proc_fileinfo pfi;
    struct socket_info psi;
};
#define PROC_PIDFDSOCKETINFO_SIZE (sizeof(struct socket_fdinfo))

#endif /* _SYS_PROC_INFO_H */
