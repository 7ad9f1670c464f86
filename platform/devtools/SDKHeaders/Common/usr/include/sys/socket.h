/* sys/socket.h: sockets: address families, socket types, socket addresses and the calls that use them. */
#ifndef _SYS_SOCKET_H_
#define _SYS_SOCKET_H_
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <sys/_types/_sa_family_t.h>
/* socklen_t is an unsigned 32-bit byte count. Calls that only read an address take it by value.
   Calls such as accept, recvfrom, getsockname and getpeername take a pointer to it: it holds the
   buffer's capacity on entry and the length actually filled in on return. */
typedef uint32_t socklen_t;

/* These values go in the type argument of socket() and socketpair(). They are not in numeric
   order: SOCK_RDM is 4 and SOCK_SEQPACKET is 5. */
#define SOCK_STREAM 1
#define SOCK_DGRAM 2
#define SOCK_RAW 3
#define SOCK_SEQPACKET 5
#define SOCK_RDM 4

/* The longest socket address there is. */
#define SOCK_MAXADDRLEN 255

/* Address families go in sa_family and in the domain argument of socket(). AF_LOCAL is another
   name for AF_UNIX. Each PF_* name below equals its AF_* twin, so either spelling can be passed.
   AF_MAX is above every family listed here. */
#define AF_UNSPEC 0
#define AF_UNIX 1
#define AF_LOCAL AF_UNIX
#define AF_INET 2
#define AF_ROUTE 17
#define AF_LINK 18
#define AF_INET6 30
#define AF_SYSTEM 32
#define AF_NDRV 27
#define AF_MAX 41
#define PF_LOCAL AF_LOCAL
#define PF_LINK AF_LINK
#define PF_SYSTEM AF_SYSTEM
#define PF_NDRV AF_NDRV
#define PF_UNSPEC AF_UNSPEC
#define PF_UNIX AF_UNIX
#define PF_INET AF_INET
#define PF_ROUTE AF_ROUTE
#define PF_INET6 AF_INET6

/* The third level of the CTL_NET, PF_ROUTE sysctl: what the routing table or interface list dump holds. */
#define NET_RT_DUMP 1
#define NET_RT_FLAGS 2
#define NET_RT_IFLIST 3
#define NET_RT_STAT 4
#define NET_RT_TRASH 5
#define NET_RT_IFLIST2 6
#define NET_RT_DUMP2 7

/* SOL_SOCKET is the level argument of getsockopt and setsockopt for the SO_* options. The options
   below 0x1000 are each a distinct single bit. Those from 0x1000 up are plain identifiers, not
   bits, so they must never be or-ed together. */
#define SOL_SOCKET 0xffff
#define SO_DEBUG 0x0001
#define SO_ACCEPTCONN 0x0002
#define SO_REUSEADDR 0x0004
#define SO_KEEPALIVE 0x0008
#define SO_DONTROUTE 0x0010
#define SO_BROADCAST 0x0020
#define SO_USELOOPBACK 0x0040
#define SO_LINGER 0x0080
#define SO_OOBINLINE 0x0100
#define SO_REUSEPORT 0x0200
#define SO_TIMESTAMP 0x0400
#define SO_TIMESTAMP_MONOTONIC 0x0800
#define SO_SNDBUF 0x1001
#define SO_RCVBUF 0x1002
#define SO_SNDLOWAT 0x1003
#define SO_RCVLOWAT 0x1004
#define SO_SNDTIMEO 0x1005
#define SO_RCVTIMEO 0x1006
#define SO_ERROR 0x1007
#define SO_TYPE 0x1008
#define SO_NREAD 0x1020
#define SO_NOSIGPIPE 0x1022

/* The MSG_* values are separate bits that may be or-ed into the flags argument of the send and
   receive calls. MSG_TRUNC and MSG_CTRUNC are reported back by recvmsg in msg_flags, when data or
   ancillary data did not fit. */
#define MSG_OOB 0x1
#define MSG_PEEK 0x2
#define MSG_DONTWAIT 0x80
#define MSG_WAITALL 0x40
#define MSG_DONTROUTE 0x4
#define MSG_EOR 0x8
#define MSG_TRUNC 0x10
#define MSG_CTRUNC 0x20

/* These are the values of the how argument of shutdown(): stop receiving, stop sending, or both. */
#define SHUT_RD 0
#define SHUT_WR 1
#define SHUT_RDWR 2

#define SOMAXCONN 128

/* This generic header is what every concrete address is cast to. Because its fixed size is too
   small for longer addresses, sa_len gives the real total length. sa_len is a uint8_t, so no
   address can exceed 255 bytes, which is SOCK_MAXADDRLEN. */
struct sockaddr {
    uint8_t sa_len;
    sa_family_t sa_family;
    char sa_data[14];
};

/* This type is big enough to hold any socket address, so it suits recvfrom or accept when the
   family is not known in advance. The int64_t member gives the whole struct 8-byte alignment, so
   casting it to any concrete address type is aligned. */
struct sockaddr_storage {
    uint8_t ss_len;
    sa_family_t ss_family;
    char __ss_pad1[6];
    int64_t __ss_align;
    char __ss_pad2[112];
};

/* msg_name and msg_namelen carry the peer address. msg_iov points to msg_iovlen buffers that are
   gathered on send or scattered on receive. msg_control holds msg_controllen bytes of ancillary
   items, walked with the CMSG_* macros. msg_flags is filled in by recvmsg. */
struct msghdr {
    void *msg_name;
    socklen_t msg_namelen;
    struct iovec *msg_iov;
    int msg_iovlen;
    void *msg_control;
    socklen_t msg_controllen;
    int msg_flags;
};

/* Each ancillary item begins with this header. cmsg_len counts the header plus the data, without
   trailing padding. cmsg_level and cmsg_type select the meaning, such as SOL_SOCKET with
   SCM_RIGHTS. */
struct cmsghdr {
    socklen_t cmsg_len;
    int cmsg_level;
    int cmsg_type;
};

/* This is the value of SO_LINGER. A nonzero l_onoff makes close wait up to l_linger seconds for
   unsent data. */
struct linger {
    int l_onoff;
    int l_linger;
};

#define SCM_RIGHTS 0x01
#define SCM_CREDS 0x03
/* Rounds its argument up to a multiple of 4 by adding 3 and clearing the low two bits. For
   example, 13 becomes 16 and 16 stays 16, while 12 becomes 15 and is cleared back to 12. */
#define __DARWIN_ALIGN32(p) ((__darwin_size_t)((const char *)(__darwin_size_t)(p) + 3) & ~(__darwin_size_t)3)
/* The data follows the header padded to 4 bytes, so the header's own length never depends on
   cmsg_len. */
#define CMSG_DATA(cmsg) ((unsigned char *)(cmsg) + __DARWIN_ALIGN32(sizeof(struct cmsghdr)))
/* Yields a null pointer when the control buffer cannot hold even one header, so a loop over items
   can begin with a null check. */
#define CMSG_FIRSTHDR(mhdr)                                                                                          \
    ((mhdr)->msg_controllen >= sizeof(struct cmsghdr) ? (struct cmsghdr *)(mhdr)->msg_control : (struct cmsghdr *)0L)
/* Steps past the current item by its cmsg_len padded to 4. It returns null when a padded header
   would no longer fit before the end of msg_control. It checks room only for that header, not for
   the next item's data. */
#define CMSG_NXTHDR(mhdr, cmsg)                                                                                      \
    ((char *)(cmsg) + __DARWIN_ALIGN32((cmsg)->cmsg_len) + __DARWIN_ALIGN32(sizeof(struct cmsghdr)) >                 \
             (char *)(mhdr)->msg_control + (mhdr)->msg_controllen                                                   \
         ? (struct cmsghdr *)0L                                                                                      \
         : (struct cmsghdr *)(void *)((char *)(cmsg) + __DARWIN_ALIGN32((cmsg)->cmsg_len)))
/* CMSG_SPACE is the buffer room an item needs, with both header and data padded. CMSG_LEN is the
   value to store in cmsg_len, with only the header padded. With a 12-byte header, 4 data bytes
   give 16 and 16, while 5 data bytes give CMSG_LEN 17 and CMSG_SPACE 20. */
#define CMSG_SPACE(l) (__DARWIN_ALIGN32(sizeof(struct cmsghdr)) + __DARWIN_ALIGN32(l))
#define CMSG_LEN(l) (__DARWIN_ALIGN32(sizeof(struct cmsghdr)) + (l))

__BEGIN_DECLS

int socket(int domain, int type, int protocol);
int bind(int socket, const struct sockaddr *address, socklen_t address_len);
int connect(int socket, const struct sockaddr *address, socklen_t address_len);
int listen(int socket, int backlog);
int accept(int socket, struct sockaddr *__restrict address, socklen_t *__restrict address_len);
ssize_t send(int socket, const void *buffer, size_t length, int flags);
ssize_t sendto(int socket, const void *buffer, size_t length, int flags, const struct sockaddr *dest_addr,
               socklen_t dest_len);
ssize_t recv(int socket, void *buffer, size_t length, int flags);
ssize_t recvfrom(int socket, void *__restrict buffer, size_t length, int flags, struct sockaddr *__restrict address,
                 socklen_t *__restrict address_len);
int getsockopt(int socket, int level, int option_name, void *__restrict option_value,
               socklen_t *__restrict option_len);
int setsockopt(int socket, int level, int option_name, const void *option_value, socklen_t option_len);
int getsockname(int socket, struct sockaddr *__restrict address, socklen_t *__restrict address_len);
int getpeername(int socket, struct sockaddr *__restrict address, socklen_t *__restrict address_len);
int shutdown(int socket, int how);
int socketpair(int domain, int type, int protocol, int socket_vector[2]);
ssize_t sendmsg(int socket, const struct msghdr *message, int flags);
ssize_t recvmsg(int socket, struct msghdr *message, int flags);

__END_DECLS

#endif /* _SYS_SOCKET_H_ */
