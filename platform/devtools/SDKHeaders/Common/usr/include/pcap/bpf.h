/* pcap/bpf.h: Berkeley packet filter programs and the link-layer types of captures (DLT_). */
#ifndef lib_pcap_bpf_h
#define lib_pcap_bpf_h

#include <sys/types.h>

typedef int bpf_int32;
typedef u_int bpf_u_int32;

/* One filter instruction: code holds the operation, k its constant operand, and jt and jf the
   forward offsets a conditional jump takes when true or false. */
struct bpf_insn {
    u_short code;
    u_char jt;
    u_char jf;
    bpf_u_int32 k;
};

/* A compiled filter: bf_len counts the instructions bf_insns points to. */
struct bpf_program {
    u_int bf_len;
    struct bpf_insn *bf_insns;
};

#define DLT_NULL 0
#define DLT_EN10MB 1
#define DLT_EN3MB 2
#define DLT_AX25 3
#define DLT_PRONET 4
#define DLT_CHAOS 5
#define DLT_IEEE802 6
#define DLT_ARCNET 7
#define DLT_SLIP 8
#define DLT_PPP 9
#define DLT_FDDI 10
#define DLT_RAW 12
#define DLT_IEEE802_11 105
#define DLT_LOOP 108
#define DLT_LINUX_SLL 113
#define DLT_IEEE802_11_RADIO 127
#define DLT_PKTAP 149

#endif /* lib_pcap_bpf_h */
