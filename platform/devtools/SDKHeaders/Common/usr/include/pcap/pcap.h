/* pcap/pcap.h: the packet capture library: the devices a capture can open, live and saved captures, the loop that hands
 * each packet to a handler, filters and statistics. */
#ifndef lib_pcap_pcap_h
#define lib_pcap_pcap_h

#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <stdio.h>
#include <pcap/bpf.h>

#define PCAP_VERSION_MAJOR 2
#define PCAP_VERSION_MINOR 4
/* The functions whose last argument is a char * write their error message there, so that buffer
   must hold at least this many bytes. */
#define PCAP_ERRBUF_SIZE 256

/* Opaque handles: callers only hold pointers to them and go through the functions below. */
typedef struct pcap pcap_t;
typedef struct pcap_dumper pcap_dumper_t;
typedef struct pcap_if pcap_if_t;
typedef struct pcap_addr pcap_addr_t;

typedef enum { PCAP_D_INOUT = 0, PCAP_D_IN, PCAP_D_OUT } pcap_direction_t;

/* caplen is how many bytes were captured and handed over, at most the snapshot length; len is the
   packet's full length, so caplen < len means a truncated packet. */
struct pcap_pkthdr {
    struct timeval ts;
    bpf_u_int32 caplen;
    bpf_u_int32 len;
};

struct pcap_stat {
    u_int ps_recv;
    u_int ps_drop;
    u_int ps_ifdrop;
};

/* One node of the list pcap_findalldevs returns, linked through next; one pcap_freealldevs call on
   the head releases the whole list. flags combines the PCAP_IF_ bits. */
struct pcap_if {
    struct pcap_if *next;
    char *name;
    char *description;
    struct pcap_addr *addresses;
    bpf_u_int32 flags;
};

#define PCAP_IF_LOOPBACK 0x00000001
#define PCAP_IF_UP 0x00000002
#define PCAP_IF_RUNNING 0x00000004

struct pcap_addr {
    struct pcap_addr *next;
    struct sockaddr *addr;
    struct sockaddr *netmask;
    struct sockaddr *broadaddr;
    struct sockaddr *dstaddr;
};

/* The handler gets the user pointer passed to pcap_loop or pcap_dispatch, the packet header, then
   the captured bytes, of which caplen are valid. */
typedef void (*pcap_handler)(u_char *, const struct pcap_pkthdr *, const u_char *);

/* Negative results are errors and positive ones warnings; PCAP_ERROR_BREAK is what a loop returns
   after pcap_breakloop stopped it. */
#define PCAP_ERROR -1
#define PCAP_ERROR_BREAK -2
#define PCAP_ERROR_NOT_ACTIVATED -3
#define PCAP_ERROR_ACTIVATED -4
#define PCAP_ERROR_NO_SUCH_DEVICE -5
#define PCAP_ERROR_RFMON_NOTSUP -6
#define PCAP_ERROR_NOT_RFMON -7
#define PCAP_ERROR_PERM_DENIED -8
#define PCAP_ERROR_IFACE_NOT_UP -9
#define PCAP_WARNING 1
#define PCAP_WARNING_PROMISC_NOTSUP 2
#define PCAP_NETMASK_UNKNOWN 0xffffffff

__BEGIN_DECLS
char *pcap_lookupdev(char *);
int pcap_lookupnet(const char *, bpf_u_int32 *, bpf_u_int32 *, char *);
/* The handle starts unactivated: the pcap_set_ calls belong between pcap_create and pcap_activate,
   and once activated they fail with PCAP_ERROR_ACTIVATED. */
pcap_t *pcap_create(const char *, char *);
int pcap_set_snaplen(pcap_t *, int);
int pcap_set_promisc(pcap_t *, int);
int pcap_set_timeout(pcap_t *, int);
int pcap_set_buffer_size(pcap_t *, int);
int pcap_activate(pcap_t *);
pcap_t *pcap_open_live(const char *, int, int, int, char *);
pcap_t *pcap_open_dead(int, int);
pcap_t *pcap_open_offline(const char *, char *);
void pcap_close(pcap_t *);
int pcap_loop(pcap_t *, int, pcap_handler, u_char *);
int pcap_dispatch(pcap_t *, int, pcap_handler, u_char *);
const u_char *pcap_next(pcap_t *, struct pcap_pkthdr *);
int pcap_next_ex(pcap_t *, struct pcap_pkthdr **, const u_char **);
void pcap_breakloop(pcap_t *);
int pcap_stats(pcap_t *, struct pcap_stat *);
int pcap_setfilter(pcap_t *, struct bpf_program *);
int pcap_setdirection(pcap_t *, pcap_direction_t);
int pcap_getnonblock(pcap_t *, char *);
int pcap_setnonblock(pcap_t *, int, char *);
char *pcap_geterr(pcap_t *);
void pcap_perror(pcap_t *, const char *);
int pcap_compile(pcap_t *, struct bpf_program *, const char *, int, bpf_u_int32);
void pcap_freecode(struct bpf_program *);
int pcap_datalink(pcap_t *);
int pcap_set_datalink(pcap_t *, int);
const char *pcap_datalink_val_to_name(int);
int pcap_snapshot(pcap_t *);
int pcap_get_selectable_fd(pcap_t *);
int pcap_findalldevs(pcap_if_t **, char *);
void pcap_freealldevs(pcap_if_t *);
const char *pcap_lib_version(void);
pcap_dumper_t *pcap_dump_open(pcap_t *, const char *);
/* Has the pcap_handler signature, so it can be given to pcap_loop with the pcap_dumper_t pointer
   as the user argument. */
void pcap_dump(u_char *, const struct pcap_pkthdr *, const u_char *);
int pcap_dump_flush(pcap_dumper_t *);
void pcap_dump_close(pcap_dumper_t *);
__END_DECLS

#endif /* lib_pcap_pcap_h */
