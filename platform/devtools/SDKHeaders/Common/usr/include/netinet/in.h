/* netinet/in.h: the Internet protocol family: protocol numbers, IPv4 addresses and socket addresses. */
#ifndef _NETINET_IN_H_
#define _NETINET_IN_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/socket.h>

/* in_port_t and in_addr_t come from <sys/types.h>, through <sys/socket.h>. */

#define IPPROTO_IP 0
#define IPPROTO_ICMP 1
#define IPPROTO_TCP 6
#define IPPROTO_UDP 17
#define IPPROTO_IPV6 41
#define IPPROTO_ICMPV6 58
#define IPPROTO_RAW 255

/* These are host byte order values, so compare them against ntohl(sin_addr.s_addr) or pass them
   through htonl before storing. */
#define INADDR_ANY ((in_addr_t)0x00000000)
#define INADDR_BROADCAST ((in_addr_t)0xffffffff)
#define INADDR_LOOPBACK ((in_addr_t)0x7f000001)
#define INADDR_NONE 0xffffffff
/* Each test takes a host-order address. IN_CLASSB(0x80010203) gives 0x80010203 & 0xc0000000 =
   0x80000000, which is true. */
#define IN_CLASSA(i) (((uint32_t)(i) & 0x80000000) == 0)
#define IN_CLASSB(i) (((uint32_t)(i) & 0xc0000000) == 0x80000000)
#define IN_CLASSC(i) (((uint32_t)(i) & 0xe0000000) == 0xc0000000)
#define IN_MULTICAST(i) (((uint32_t)(i) & 0xf0000000) == 0xe0000000)
#define IN_LOOPBACK(i) (((uint32_t)(i) & 0xff000000) == 0x7f000000)
#define IN_LINKLOCAL(i) (((uint32_t)(i) & 0xffff0000) == 0xa9fe0000)
/* For example, 0xac1f0001 & 0xfff00000 = 0xac100000, so the second test matches. */
#define IN_PRIVATE(i)                                                                                               \
    ((((uint32_t)(i) & 0xff000000) == 0x0a000000) || (((uint32_t)(i) & 0xfff00000) == 0xac100000) ||               \
     (((uint32_t)(i) & 0xffff0000) == 0xc0a80000))
#define INET_ADDRSTRLEN 16

#define IN_LINKLOCALNETNUM ((in_addr_t)0xa9fe0000)
#define IN_LINKLOCAL(i) (((uint32_t)(i) & 0xffff0000) == 0xa9fe0000)

struct in_addr {
    in_addr_t s_addr;
};

/* sin_port and sin_addr are stored in network byte order. Set sin_len to the struct's size and
   zero sin_zero before binding or connecting. */
struct sockaddr_in {
    uint8_t sin_len;
    sa_family_t sin_family;
    in_port_t sin_port;
    struct in_addr sin_addr;
    char sin_zero[8];
};

/* These option names are used with setsockopt and getsockopt at level IPPROTO_IP. */
#define IP_OPTIONS 1
#define IP_HDRINCL 2
#define IP_TOS 3
#define IP_TTL 4
#define IP_RECVOPTS 5
#define IP_RECVRETOPTS 6
#define IP_RECVDSTADDR 7
#define IP_RETOPTS 8
#define IP_MULTICAST_IF 9
#define IP_MULTICAST_TTL 10
#define IP_MULTICAST_LOOP 11
#define IP_ADD_MEMBERSHIP 12
#define IP_DROP_MEMBERSHIP 13
#define IP_RECVIF 20
#define IP_RECVTTL 24
#define IP_BOUND_IF 25
#define IP_PKTINFO 26
/* This is the same value as IP_PKTINFO, so both names select one option. */
#define IP_RECVPKTINFO IP_PKTINFO
#define IP_RECVTOS 27

/* A request to join or leave an IPv4 multicast group (IP_ADD_MEMBERSHIP, IP_DROP_MEMBERSHIP). */
struct ip_mreq {
    /* Both fields are in network byte order; an imr_interface of INADDR_ANY leaves the choice of
       interface to the system. */
    struct in_addr imr_multiaddr;
    struct in_addr imr_interface;
};

#include <sys/_endian.h>

#include <netinet6/in6.h>

#endif /* _NETINET_IN_H_ */
