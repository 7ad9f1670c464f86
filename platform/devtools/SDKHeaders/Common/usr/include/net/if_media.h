/* net/if_media.h: the media word of a network interface (its type, subtype, options and instance), which
   SIOCGIFMEDIA reports in struct ifmediareq, and the tables that name its values. */
#ifndef _NET_IF_MEDIA_H_
#define _NET_IF_MEDIA_H_
#pragma once

#include <sys/cdefs.h>

/* Ethernet */
#define IFM_ETHER 0x00000020
/* Subtypes live in the low five bits (IFM_TMASK), so their values go up to 31. The shared subtypes
   below take 0 to 2, and Ethernet's start at 3. */
#define IFM_10_T 3
#define IFM_10_2 4
#define IFM_10_5 5
#define IFM_100_TX 6
#define IFM_100_FX 7
#define IFM_100_T4 8
#define IFM_100_VG 9
#define IFM_100_T2 10
#define IFM_1000_SX 11
#define IFM_10_STP 12
#define IFM_10_FL 13
#define IFM_1000_LX 14
#define IFM_1000_CX 15
#define IFM_1000_T 16
#define IFM_HPNA_1 17
#define IFM_10G_SR 18
#define IFM_10G_LR 19
#define IFM_10G_CX4 20
#define IFM_10G_T 21

/* Token ring, FDDI and IEEE 802.11 */
#define IFM_TOKEN 0x00000040
/* Types occupy bits 5 to 7 (IFM_NMASK, 0xe0), so every type is a multiple of 0x20 and at most
   seven nonzero types fit. */
#define IFM_FDDI 0x00000060
#define IFM_IEEE80211 0x00000080

/* Subtypes and options shared by every type */
#define IFM_AUTO 0
#define IFM_MANUAL 1
#define IFM_NONE 2

/* The shared options occupy bits 20 to 27, the bits of IFM_GMASK. Bits 8 to 15 (IFM_OMASK) hold
   options that belong to a single type. */
#define IFM_FDX 0x00100000
#define IFM_HDX 0x00200000
#define IFM_FLOW 0x00400000
#define IFM_EEE 0x00800000
#define IFM_FLAG0 0x01000000
#define IFM_FLAG1 0x02000000
#define IFM_FLAG2 0x04000000
#define IFM_LOOP 0x08000000

/* The fields of the media word */
#define IFM_NMASK 0x000000e0
#define IFM_TMASK 0x0000001f
#define IFM_IMASK 0xf0000000
#define IFM_ISHIFT 28
#define IFM_OMASK 0x0000ff00
#define IFM_GMASK 0x0ff00000

/* Status bits (ifm_status) */
#define IFM_AVALID 0x00000001
#define IFM_ACTIVE 0x00000002
#define IFM_WAKESAMENET 0x00000004

/* IFM_MAKEWORD(IFM_ETHER, IFM_1000_T, IFM_FDX, 1) is 0x20 | 16 | 0x00100000 | 1 << 28 =
   0x10100030. From that word, IFM_TYPE gives 0x20, IFM_SUBTYPE gives 16, IFM_INST gives 1 and
   IFM_OPTIONS gives 0x00100000. */
#define IFM_TYPE(x) ((x) & IFM_NMASK)
#define IFM_SUBTYPE(x) ((x) & IFM_TMASK)
#define IFM_TYPE_OPTIONS(x) ((x) & IFM_OMASK)
#define IFM_INST(x) (((x) & IFM_IMASK) >> IFM_ISHIFT)
#define IFM_OPTIONS(x) ((x) & (IFM_OMASK | IFM_GMASK))
/* IFM_IMASK is an unsigned constant, so the shift brings in zeros: 0xf0000000 >> 28 is 15, not a
   negative number. */
#define IFM_INST_MAX IFM_INST(IFM_IMASK)
/* The parts are joined with OR and not masked. A subtype above 31, or an instance above 15,
   therefore spills into the neighbouring fields. */
#define IFM_MAKEWORD(type, subtype, options, instance)                                                                \
    ((type) | (subtype) | (options) | ((instance) << IFM_ISHIFT))

/* A value of the media word and its name, in tables ending with { 0, NULL }. */
struct ifmedia_description {
    /* A lookup walks the table until ifmt_string is NULL. Test the string rather than the word,
       because the terminator's word 0 equals IFM_AUTO, and a word test would stop at "autoselect". */
    int ifmt_word;
    const char *ifmt_string;
};

#define IFM_TYPE_DESCRIPTIONS                                                                                          \
    {                                                                                                                  \
        {IFM_ETHER, "Ethernet"}, {IFM_TOKEN, "Token ring"}, {IFM_FDDI, "FDDI"}, {IFM_IEEE80211, "IEEE802.11"},         \
            {0, NULL},                                                                                                 \
    }

/* Entries are not strictly in order of value, since 10G-LR (19) comes before 10G-SR (18). A scan
   for a matching word does not depend on the order. */
#define IFM_SUBTYPE_ETHERNET_DESCRIPTIONS                                                                              \
    {                                                                                                                  \
        {IFM_10_T, "10baseT/UTP"}, {IFM_10_2, "10base2/BNC"}, {IFM_10_5, "10base5/AUI"}, {IFM_100_TX, "100baseTX"},    \
            {IFM_100_FX, "100baseFX"}, {IFM_100_T4, "100baseT4"}, {IFM_100_VG, "100baseVG"},                           \
            {IFM_100_T2, "100baseT2"}, {IFM_1000_SX, "1000baseSX"}, {IFM_10_STP, "10baseSTP"},                         \
            {IFM_10_FL, "10baseFL"}, {IFM_1000_LX, "1000baseLX"}, {IFM_1000_CX, "1000baseCX"},                         \
            {IFM_1000_T, "1000baseT"}, {IFM_HPNA_1, "homePNA"}, {IFM_10G_LR, "10Gbase-LR"},                            \
            {IFM_10G_SR, "10Gbase-SR"}, {IFM_10G_CX4, "10Gbase-CX4"}, {IFM_10G_T, "10Gbase-T"}, {0, NULL},             \
    }

#define IFM_SUBTYPE_SHARED_DESCRIPTIONS                                                                                \
    {                                                                                                                  \
        {IFM_AUTO, "autoselect"}, {IFM_MANUAL, "manual"}, {IFM_NONE, "none"}, {0, NULL},                               \
    }

/* Options are separate bits, so a word is described by testing each entry's bit with & and listing
   every match. IFM_FDX | IFM_FLOW gives "full-duplex" and "flow-control". */
#define IFM_SHARED_OPTION_DESCRIPTIONS                                                                                 \
    {                                                                                                                  \
        {IFM_FDX, "full-duplex"}, {IFM_HDX, "half-duplex"}, {IFM_FLOW, "flow-control"},                                \
            {IFM_EEE, "energy-efficient-ethernet"}, {IFM_FLAG0, "flag0"}, {IFM_FLAG1, "flag1"},                        \
            {IFM_FLAG2, "flag2"}, {IFM_LOOP, "hw-loopback"}, {0, NULL},                                                \
    }

#endif /* _NET_IF_MEDIA_H_ */
