/*
 * arpa/nameser.h: the DNS message format of RFC 1035 and its successors, as the resolver library reads and writes it:
 * sizes and limits, the sections, opcodes, response codes, header flags, record types and classes, a message parsed
 * into its sections and its resource records, and the functions that parse messages and expand compressed names.
 * The older names (T_SRV, C_IN, HEADER) come from <arpa/nameser_compat.h>, which this header includes.
 */
#ifndef _ARPA_NAMESER_H_
#define _ARPA_NAMESER_H_

#include <sys/param.h>
#include <sys/types.h>
#include <sys/cdefs.h>

#define __NAMESER 19991006

/* 512 bytes is the largest DNS message over UDP without extensions; NS_MAXMSG, 65535, is the most
   a 16-bit length prefix can describe. */
#define NS_PACKETSZ 512
/* 1025 bytes is the size of a buffer for a name in text form, as in ns_rr.name, not the wire-form
   limit. */
#define NS_MAXDNAME 1025
#define NS_MAXMSG 65535
/* A label's length byte keeps its top two bits for NS_CMPRSFLGS, leaving six bits, so 63 is the
   longest label; a whole name in wire form is at most 255 bytes. */
#define NS_MAXCDNAME 255
#define NS_MAXLABEL 63
/* The header is six 16-bit fields (id, flags, four counts), so 12 bytes; a question adds 4 (type,
   class) after its name, and a record 10 (type 2, class 2, TTL 4, rdata length 2). */
#define NS_HFIXEDSZ 12
#define NS_QFIXEDSZ 4
#define NS_RRFIXEDSZ 10
#define NS_INT32SZ 4
#define NS_INT16SZ 2
#define NS_INT8SZ 1
#define NS_INADDRSZ 4
#define NS_IN6ADDRSZ 16
/* A length byte with both top bits set starts a two-byte pointer whose other 14 bits are an offset
   into the message; bytes c0 0c point to offset 12, the first byte after the header. */
#define NS_CMPRSFLGS 0xc0
#define NS_DEFAULTPORT 53

/* UPDATE messages reuse the section numbers of queries, so zone, prerequisite and update share 0,
   1 and 2 with question, answer and authority; ns_s_max, 4, sizes the per-section arrays. */
typedef enum __ns_sect {
    ns_s_qd = 0,
    ns_s_zn = 0,
    ns_s_an = 1,
    ns_s_pr = 1,
    ns_s_ns = 2,
    ns_s_ud = 2,
    ns_s_ar = 3,
    ns_s_max = 4
} ns_sect;

/* A message being parsed: its bounds, header fields, and where each section starts and how many records it has. */
typedef struct __ns_msg {
    /* _msg is the first byte of the message and _eom one past its last, so ns_msg_size is their
       difference in bytes. */
    const u_char *_msg, *_eom;
    /* _counts and _sections are indexed by ns_sect: the record count and start of each section. */
    u_int16_t _id, _flags, _counts[ns_s_max];
    const u_char *_sections[ns_s_max];
    ns_sect _sect;
    int _rrnum;
    const u_char *_ptr;
} ns_msg;

/* The + 0 turns each field into a value, so these accessors cannot be assigned to. */
#define ns_msg_id(handle) ((handle)._id + 0)
#define ns_msg_base(handle) ((handle)._msg + 0)
#define ns_msg_end(handle) ((handle)._eom + 0)
#define ns_msg_size(handle) ((handle)._eom - (handle)._msg)
#define ns_msg_count(handle, section) ((handle)._counts[section] + 0)

/* A resource record of a parsed message. */
typedef struct __ns_rr {
    /* The owner name in text form; ns_rr_name shows an empty name as "." for the root. */
    char name[NS_MAXDNAME];
    u_int16_t type;
    u_int16_t rr_class;
    u_int32_t ttl;
    /* rdlength is the number of bytes of record data at rdata. */
    u_int16_t rdlength;
    const u_char *rdata;
} ns_rr;

#define ns_rr_name(rr) (((rr).name[0] != '\0') ? (rr).name : ".")
#define ns_rr_type(rr) ((ns_type)((rr).type + 0))
#define ns_rr_class(rr) ((ns_class)((rr).rr_class + 0))
#define ns_rr_ttl(rr) ((rr).ttl + 0)
#define ns_rr_rdlen(rr) ((rr).rdlength + 0)
#define ns_rr_rdata(rr) ((rr).rdata + 0)

/* These are indexes for ns_msg_getflag, counted from 0, not bit masks of the flags word. */
typedef enum __ns_flag {
    ns_f_qr,
    ns_f_opcode,
    ns_f_aa,
    ns_f_tc,
    ns_f_rd,
    ns_f_ra,
    ns_f_z,
    ns_f_ad,
    ns_f_cd,
    ns_f_rcode,
    ns_f_max
} ns_flag;

/* Opcode 3 has no name here; ns_o_max, 6, is one past the last defined opcode. */
typedef enum __ns_opcode {
    ns_o_query = 0,
    ns_o_iquery = 1,
    ns_o_status = 2,
    ns_o_notify = 4,
    ns_o_update = 5,
    ns_o_max = 6
} ns_opcode;

/* The header's response-code field has 4 bits, so codes 0 to 15 fit; 16 to 18 lie above it and
   above ns_r_max. */
typedef enum __ns_rcode {
    ns_r_noerror = 0,
    ns_r_formerr = 1,
    ns_r_servfail = 2,
    ns_r_nxdomain = 3,
    ns_r_notimpl = 4,
    ns_r_refused = 5,
    ns_r_yxdomain = 6,
    ns_r_yxrrset = 7,
    ns_r_nxrrset = 8,
    ns_r_notauth = 9,
    ns_r_notzone = 10,
    ns_r_max = 11,
    ns_r_badsig = 16,
    ns_r_badkey = 17,
    ns_r_badtime = 18
} ns_rcode;

typedef enum __ns_type {
    ns_t_invalid = 0,
    ns_t_a = 1,
    ns_t_ns = 2,
    ns_t_md = 3,
    ns_t_mf = 4,
    ns_t_cname = 5,
    ns_t_soa = 6,
    ns_t_mb = 7,
    ns_t_mg = 8,
    ns_t_mr = 9,
    ns_t_null = 10,
    ns_t_wks = 11,
    ns_t_ptr = 12,
    ns_t_hinfo = 13,
    ns_t_minfo = 14,
    ns_t_mx = 15,
    ns_t_txt = 16,
    ns_t_rp = 17,
    ns_t_afsdb = 18,
    ns_t_x25 = 19,
    ns_t_isdn = 20,
    ns_t_rt = 21,
    ns_t_nsap = 22,
    ns_t_nsap_ptr = 23,
    ns_t_sig = 24,
    ns_t_key = 25,
    ns_t_px = 26,
    ns_t_gpos = 27,
    ns_t_aaaa = 28,
    ns_t_loc = 29,
    ns_t_nxt = 30,
    ns_t_eid = 31,
    ns_t_nimloc = 32,
    ns_t_srv = 33,
    ns_t_atma = 34,
    ns_t_naptr = 35,
    ns_t_kx = 36,
    ns_t_cert = 37,
    ns_t_a6 = 38,
    ns_t_dname = 39,
    ns_t_sink = 40,
    ns_t_opt = 41,
    /* Types from 249 to 255 name transfers, transactions or wildcards used in queries rather than
       stored records. */
    ns_t_tkey = 249,
    ns_t_tsig = 250,
    ns_t_ixfr = 251,
    ns_t_axfr = 252,
    ns_t_mailb = 253,
    ns_t_maila = 254,
    ns_t_any = 255,
    ns_t_zxfr = 256,
    /* ns_t_max, 65536, is one past the largest 16-bit type, so every valid type is below it. */
    ns_t_max = 65536
} ns_type;

typedef enum __ns_class {
    ns_c_invalid = 0,
    ns_c_in = 1,
    ns_c_2 = 2,
    ns_c_chaos = 3,
    ns_c_hs = 4,
    ns_c_none = 254,
    ns_c_any = 255,
    /* As with types, ns_c_max is one past the largest 16-bit class. */
    ns_c_max = 65536
} ns_class;

/* Reading and writing 16- and 32-bit values in network byte order, advancing the pointer. */
#define NS_GET16(s, cp)                                                                                              \
    do {                                                                                                             \
        const u_char *t_cp = (const u_char *)(cp);                                                                   \
        (s) = ((u_int16_t)t_cp[0] << 8) | ((u_int16_t)t_cp[1]);                                                      \
        (cp) += NS_INT16SZ;                                                                                          \
    } while (0)
/* Bytes 12 34 56 78 give 0x12345678, the first byte most significant; each byte is widened before
   the shift, so the top byte cannot reach the sign of an int. */
#define NS_GET32(l, cp)                                                                                              \
    do {                                                                                                             \
        const u_char *t_cp = (const u_char *)(cp);                                                                   \
        (l) = ((u_int32_t)t_cp[0] << 24) | ((u_int32_t)t_cp[1] << 16) | ((u_int32_t)t_cp[2] << 8) |                  \
              ((u_int32_t)t_cp[3]);                                                                                  \
        (cp) += NS_INT32SZ;                                                                                          \
    } while (0)
/* The value is cut to 16 bits and written high byte first; cp appears twice, so it must be a plain
   pointer variable with no side effects. */
#define NS_PUT16(s, cp)                                                                                              \
    do {                                                                                                             \
        u_int16_t t_s = (u_int16_t)(s);                                                                              \
        u_char *t_cp = (u_char *)(cp);                                                                               \
        *t_cp++ = t_s >> 8;                                                                                          \
        *t_cp = t_s;                                                                                                 \
        (cp) += NS_INT16SZ;                                                                                          \
    } while (0)
/* 0x0A0B0C0D is written as 0a 0b 0c 0d and cp moves on by 4. */
#define NS_PUT32(l, cp)                                                                                              \
    do {                                                                                                             \
        u_int32_t t_l = (u_int32_t)(l);                                                                              \
        u_char *t_cp = (u_char *)(cp);                                                                               \
        *t_cp++ = t_l >> 24;                                                                                         \
        *t_cp++ = t_l >> 16;                                                                                         \
        *t_cp++ = t_l >> 8;                                                                                          \
        *t_cp = t_l;                                                                                                 \
        (cp) += NS_INT32SZ;                                                                                          \
    } while (0)

__BEGIN_DECLS
u_int ns_get16(const u_char *src);
u_long ns_get32(const u_char *src);
void ns_put16(u_int src, u_char *dst);
void ns_put32(u_long src, u_char *dst);
/* ns_initparse must fill the handle before ns_parserr or ns_msg_getflag can use it; it returns 0
   on success and -1 on a malformed message. */
int ns_initparse(const u_char *msg, int msglen, ns_msg *handle);
int ns_skiprr(const u_char *ptr, const u_char *eom, ns_sect section, int count);
/* Fills rr with record rrnum of the given section, counted from 0 within that section. */
int ns_parserr(ns_msg *handle, ns_sect section, int rrnum, ns_rr *rr);
/* flag is an ns_flag index; the handle is passed by value. */
int ns_msg_getflag(ns_msg handle, int flag);
/* msg and eom bound the whole message so compression pointers can be followed; the text name goes
   to dst, and the result is the number of bytes the name took at src. */
int ns_name_uncompress(const u_char *msg, const u_char *eom, const u_char *src, char *dst, size_t dstsiz);
/* dnptrs holds pointers to names already written, for pointers to reuse; lastdnptr marks the end
   of that array. */
int ns_name_compress(const char *src, u_char *dst, size_t dstsiz, const u_char **dnptrs, const u_char **lastdnptr);
/* Moves *ptrptr past one wire-form name without decoding it, checking against eom. */
int ns_name_skip(const u_char **ptrptr, const u_char *eom);
/* ns_name_ntop turns a wire-form name into text and ns_name_pton text into wire form, each within
   dstsiz bytes. */
int ns_name_ntop(const u_char *src, char *dst, size_t dstsiz);
int ns_name_pton(const char *src, u_char *dst, size_t dstsiz);
/* Formats one record as a line of zone-file text into buf of buflen bytes. */
int ns_sprintrr(const ns_msg *handle, const ns_rr *rr, const char *name_ctx, const char *origin, char *buf,
                size_t buflen);
__END_DECLS

#include <arpa/nameser_compat.h>

#endif /* !_ARPA_NAMESER_H_ */
