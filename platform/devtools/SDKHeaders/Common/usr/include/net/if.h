/*
 * net/if.h: network interfaces: their flags, name length, name/index conversions, the requests that ioctl takes for
 * one interface (struct ifreq) or all of them (struct ifconf), and the routing socket's interface messages.
 */
#ifndef _NET_IF_H_
#define _NET_IF_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/socket.h>
#include <net/if_var.h>

/* The 16 bytes include the terminating NUL, so an interface name has at most 15 characters. */
#define IFNAMSIZ 16
#define IF_NAMESIZE IFNAMSIZ

#define IFF_UP 0x1
#define IFF_BROADCAST 0x2
#define IFF_DEBUG 0x4
#define IFF_LOOPBACK 0x8
#define IFF_POINTOPOINT 0x10
#define IFF_NOTRAILERS 0x20
#define IFF_RUNNING 0x40
#define IFF_NOARP 0x80
#define IFF_PROMISC 0x100
#define IFF_ALLMULTI 0x200
#define IFF_OACTIVE 0x400
#define IFF_SIMPLEX 0x800
#define IFF_LINK0 0x1000
#define IFF_LINK1 0x2000
#define IFF_LINK2 0x4000
#define IFF_ALTPHYS IFF_LINK2
#define IFF_MULTICAST 0x8000

/* ifr_name picks the interface, and the union holds the one value that a request reads or writes.
   The ifr_ macros below name the union's members, so code can write ifr.ifr_mtu. */
struct ifreq {
    char ifr_name[IFNAMSIZ];
    union {
        struct sockaddr ifru_addr;
        struct sockaddr ifru_dstaddr;
        struct sockaddr ifru_broadaddr;
        short ifru_flags;
        int ifru_metric;
        int ifru_mtu;
        int ifru_phys;
        int ifru_media;
        int ifru_intval;
        caddr_t ifru_data;
        uint32_t ifru_functional_type;
    } ifr_ifru;
};
#define ifr_addr ifr_ifru.ifru_addr
#define ifr_dstaddr ifr_ifru.ifru_dstaddr
#define ifr_broadaddr ifr_ifru.ifru_broadaddr
#define ifr_flags ifr_ifru.ifru_flags
#define ifr_metric ifr_ifru.ifru_metric
#define ifr_mtu ifr_ifru.ifru_mtu
#define ifr_phys ifr_ifru.ifru_phys
#define ifr_media ifr_ifru.ifru_media
#define ifr_data ifr_ifru.ifru_data
#define ifr_intval ifr_ifru.ifru_intval

/* An address longer than struct sockaddr (sa_len above 16) extends its entry past sizeof(struct
   ifreq). With 64-bit pointers the struct is 32 bytes, so an entry with a 20-byte address takes 32
   - 16 + 20 = 36 bytes. */
#define _SIZEOF_ADDR_IFREQ(ifr)                                                                                     \
    ((ifr).ifr_addr.sa_len > sizeof(struct sockaddr)                                                                \
         ? (sizeof(struct ifreq) - sizeof(struct sockaddr) + (ifr).ifr_addr.sa_len)                                 \
         : sizeof(struct ifreq))

/* ifc_buf and ifc_req view the same buffer, as bytes or as ifreq entries. Step through it with
   _SIZEOF_ADDR_IFREQ rather than ifc_req[i], because an entry can be longer than struct ifreq. */
struct ifconf {
    int ifc_len;
    union {
        caddr_t ifcu_buf;
        struct ifreq *ifcu_req;
    } ifc_ifcu;
};
#define ifc_buf ifc_ifcu.ifcu_buf
#define ifc_req ifc_ifcu.ifcu_req

/* ifm_current, ifm_mask and ifm_active hold media words in the layout of net/if_media.h.
   ifm_status holds its status bits, IFM_AVALID and IFM_ACTIVE. */
struct ifmediareq {
    char ifm_name[IFNAMSIZ];
    int ifm_current;
    int ifm_mask;
    int ifm_status;
    int ifm_active;
    int ifm_count;
    int *ifm_ulist;
};

/* A routing socket message about an interface (RTM_IFINFO), followed by its link-level address. */
struct if_msghdr {
    unsigned short ifm_msglen;
    unsigned char ifm_version;
    unsigned char ifm_type;
    int ifm_addrs;
    int ifm_flags;
    unsigned short ifm_index;
    struct if_data ifm_data;
};

/* The first six fields match if_msghdr's types and order, so their offsets match too. A reader can
   therefore check ifm_type before choosing which struct to read. */
struct if_msghdr2 {
    u_short ifm_msglen;
    u_char ifm_version;
    u_char ifm_type;
    int ifm_addrs;
    int ifm_flags;
    u_short ifm_index;
    int ifm_snd_len;
    int ifm_snd_maxlen;
    int ifm_snd_drops;
    int ifm_timer;
    struct if_data64 ifm_data;
};

/* The length, version and type fields start the message in the same layout, so ifam_type can be
   read at the same place. */
struct ifa_msghdr {
    unsigned short ifam_msglen;
    unsigned char ifam_version;
    unsigned char ifam_type;
    int ifam_addrs;
    int ifam_flags;
    unsigned short ifam_index;
    int ifam_metric;
};

/* if_nameindex returns an array that ends with an entry whose if_index is 0 and whose if_name is
   null. Release it with if_freenameindex. */
struct if_nameindex {
    unsigned int if_index;
    char *if_name;
};

__BEGIN_DECLS
unsigned int if_nametoindex(const char *ifname);
char *if_indextoname(unsigned int ifindex, char *ifname);
struct if_nameindex *if_nameindex(void);
void if_freenameindex(struct if_nameindex *ptr);
__END_DECLS

#endif /* _NET_IF_H_ */
