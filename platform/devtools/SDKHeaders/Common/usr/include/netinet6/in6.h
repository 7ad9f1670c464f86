/* netinet6/in6.h: IPv6 addresses and socket addresses, with the well-known addresses and address tests. */
#ifndef _NETINET6_IN6_H_
#define _NETINET6_IN6_H_
#pragma once

#include <netinet/in.h>

#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

/* The union lets the same 16 bytes be read as bytes, 16-bit words or 32-bit words; the address
   tests below compare 32-bit words. */
struct in6_addr {
    union {
        uint8_t __u6_addr8[16];
        uint16_t __u6_addr16[8];
        uint32_t __u6_addr32[4];
    } __u6_addr;
};
/* Indexes the address byte by byte, with s6_addr[0] as the first byte in network order. */
#define s6_addr __u6_addr.__u6_addr8

#define INET6_ADDRSTRLEN 46

/* sin6_port is in network byte order. sin6_scope_id picks the interface for scoped addresses such
   as link-local ones. */
struct sockaddr_in6 {
    uint8_t sin6_len;
    sa_family_t sin6_family;
    in_port_t sin6_port;
    uint32_t sin6_flowinfo;
    struct in6_addr sin6_addr;
    uint32_t sin6_scope_id;
};

/* The three brace levels fill the struct, then the union, then its byte array. The macro is only
   valid as an initializer in a declaration, not in an assignment. */
#define IN6ADDR_ANY_INIT                                                                                             \
    {                                                                                                                \
        {                                                                                                            \
            { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }                                                       \
        }                                                                                                            \
    }
#define IN6ADDR_LOOPBACK_INIT                                                                                        \
    {                                                                                                                \
        {                                                                                                            \
            { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 }                                                       \
        }                                                                                                            \
    }

/* These constants hold the same values as the two initializer macros above and can be copied or
   compared at run time. */
__BEGIN_DECLS
extern const struct in6_addr in6addr_any;
extern const struct in6_addr in6addr_loopback;
__END_DECLS

#define IN6_IS_ADDR_UNSPECIFIED(a)                                                                                  \
    ((a)->__u6_addr.__u6_addr32[0] == 0 && (a)->__u6_addr.__u6_addr32[1] == 0 &&                                     \
     (a)->__u6_addr.__u6_addr32[2] == 0 && (a)->__u6_addr.__u6_addr32[3] == 0)
#define IN6_IS_ADDR_LINKLOCAL(a) (((a)->s6_addr[0] == 0xfe) && (((a)->s6_addr[1] & 0xc0) == 0x80))
#define IN6_IS_ADDR_MULTICAST(a) ((a)->s6_addr[0] == 0xff)
#define IN6_IS_ADDR_LOOPBACK(a)                                                                                     \
    ((a)->__u6_addr.__u6_addr32[0] == 0 && (a)->__u6_addr.__u6_addr32[1] == 0 &&                                     \
     (a)->__u6_addr.__u6_addr32[2] == 0 && (a)->__u6_addr.__u6_addr32[3] == __builtin_bswap32(1))
#define IN6_IS_ADDR_V4MAPPED(a)                                                                                     \
    ((a)->__u6_addr.__u6_addr32[0] == 0 && (a)->__u6_addr.__u6_addr32[1] == 0 &&                                     \
     (a)->__u6_addr.__u6_addr32[2] == __builtin_bswap32(0x0000ffff))
#define IN6_IS_ADDR_SITELOCAL(a) (((a)->s6_addr[0] == 0xfe) && (((a)->s6_addr[1] & 0xc0) == 0xc0))

#define IPV6_UNICAST_HOPS 4
#define IPV6_MULTICAST_IF 9
#define IPV6_MULTICAST_HOPS 10
#define IPV6_MULTICAST_LOOP 11
#define IPV6_V6ONLY 27
#define IPV6_JOIN_GROUP 12
#define IPV6_LEAVE_GROUP 13
/* The traffic class of the packets sent, and whether received packets carry theirs as ancillary data. */
#define IPV6_RECVTCLASS 35
#define IPV6_TCLASS 36

/* A request to join or leave an IPv6 multicast group (IPV6_JOIN_GROUP, IPV6_LEAVE_GROUP). */
struct ipv6_mreq {
    /* This is an interface index; 0 leaves the choice of interface to the system. */
    struct in6_addr ipv6mr_multiaddr;
    unsigned int ipv6mr_interface;
};

#endif /* _NETINET6_IN6_H_ */
