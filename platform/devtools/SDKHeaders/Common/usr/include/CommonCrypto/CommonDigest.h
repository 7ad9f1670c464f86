/*
 * CommonDigest.h: message digests (MD2, MD4 and MD5, which are cryptographically broken, SHA-1 and the SHA-2
 * family), in one call or through a context fed in parts.
 */
#ifndef _CC_COMMON_DIGEST_H_
#define _CC_COMMON_DIGEST_H_
#pragma once

#include <Availability.h>
#include <os/availability.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

typedef uint32_t CC_LONG;
/* The 64-bit word type is used only by the SHA-384/SHA-512 context. */
typedef uint64_t CC_LONG64;

/* Digest lengths are the output sizes in bytes that the md buffer of each Final or one-shot call
   must hold. Block sizes are the input chunk each algorithm compresses, 64 bytes except 128 for
   SHA-512. */
#define CC_MD2_DIGEST_LENGTH 16
#define CC_MD4_DIGEST_LENGTH 16
#define CC_MD5_DIGEST_LENGTH 16
#define CC_MD5_BLOCK_BYTES 64
#define CC_SHA1_DIGEST_LENGTH 20
#define CC_SHA1_BLOCK_BYTES 64
#define CC_SHA224_DIGEST_LENGTH 28
#define CC_SHA256_DIGEST_LENGTH 32
#define CC_SHA256_BLOCK_BYTES 64
#define CC_SHA384_DIGEST_LENGTH 48
#define CC_SHA512_DIGEST_LENGTH 64
#define CC_SHA512_BLOCK_BYTES 128

/* Despite its name, this macro also marks the MD2 and MD4 functions below as deprecated. */
#define CC_MD5_BROKEN                                                                                                \
    API_DEPRECATED("This function is cryptographically broken and should not be used in security contexts. "       \
                   "Clients should migrate to SHA256 (or stronger).",                                                \
                   macos(10.4, 10.15), ios(2.0, 13.0))

#define CC_MD2_BLOCK_BYTES 64
/* 64 bytes / 4-byte CC_LONG = 16 words, which sizes the MD2 cksm and state arrays and the MD4 data
   buffer. */
#define CC_MD2_BLOCK_LONG (CC_MD2_BLOCK_BYTES / sizeof(CC_LONG))
#define CC_MD4_BLOCK_BYTES 64
#define CC_MD4_BLOCK_LONG (CC_MD4_BLOCK_BYTES / sizeof(CC_LONG))

/* Callers treat every context as opaque: it is set up by the matching Init and changed only
   through Update and Final. */
typedef struct CC_MD2state_st {
    int num;
    unsigned char data[CC_MD2_DIGEST_LENGTH];
    CC_LONG cksm[CC_MD2_BLOCK_LONG];
    CC_LONG state[CC_MD2_BLOCK_LONG];
} CC_MD2_CTX;

typedef struct CC_MD4state_st {
    CC_LONG A, B, C, D;
    CC_LONG Nl, Nh;
    CC_LONG data[CC_MD4_BLOCK_LONG];
    uint32_t num;
} CC_MD4_CTX;

typedef struct CC_MD5state_st {
    CC_LONG A, B, C, D;
    CC_LONG Nl, Nh;
    CC_LONG data[16];
    int num;
} CC_MD5_CTX;

typedef struct CC_SHA1state_st {
    CC_LONG h0, h1, h2, h3, h4;
    CC_LONG Nl, Nh;
    CC_LONG data[16];
    int num;
} CC_SHA1_CTX;

/* This one context type serves both the SHA-224 and SHA-256 functions. */
typedef struct CC_SHA256state_st {
    CC_LONG count[2];
    CC_LONG hash[8];
    CC_LONG wbuf[16];
} CC_SHA256_CTX;

/* This one context type serves both the SHA-384 and SHA-512 functions. */
typedef struct CC_SHA512state_st {
    CC_LONG64 count[2];
    CC_LONG64 hash[8];
    CC_LONG64 wbuf[16];
} CC_SHA512_CTX;

/* The streaming order is Init, then Update once per piece of input, then Final, which writes the
   digest to md. Splitting the input into pieces gives the same digest as one-shot CC_MD2 over the
   whole buffer. */
extern int CC_MD2_Init(CC_MD2_CTX *c) CC_MD5_BROKEN;
extern int CC_MD2_Update(CC_MD2_CTX *c, const void *data, CC_LONG len) CC_MD5_BROKEN;
extern int CC_MD2_Final(unsigned char *md, CC_MD2_CTX *c) CC_MD5_BROKEN;
/* One-shot form: hashes len bytes and returns md. Because len is a 32-bit CC_LONG, input over 4
   GiB must be fed through Update in pieces. */
extern unsigned char *CC_MD2(const void *data, CC_LONG len, unsigned char *md) CC_MD5_BROKEN;

extern int CC_MD4_Init(CC_MD4_CTX *c) CC_MD5_BROKEN;
extern int CC_MD4_Update(CC_MD4_CTX *c, const void *data, CC_LONG len) CC_MD5_BROKEN;
extern int CC_MD4_Final(unsigned char *md, CC_MD4_CTX *c) CC_MD5_BROKEN;
extern unsigned char *CC_MD4(const void *data, CC_LONG len, unsigned char *md) CC_MD5_BROKEN;

extern int CC_MD5_Init(CC_MD5_CTX *c) CC_MD5_BROKEN;
extern int CC_MD5_Update(CC_MD5_CTX *c, const void *data, CC_LONG len) CC_MD5_BROKEN;
extern int CC_MD5_Final(unsigned char *md, CC_MD5_CTX *c) CC_MD5_BROKEN;
extern unsigned char *CC_MD5(const void *data, CC_LONG len, unsigned char *md) CC_MD5_BROKEN;

extern int CC_SHA1_Init(CC_SHA1_CTX *c);
extern int CC_SHA1_Update(CC_SHA1_CTX *c, const void *data, CC_LONG len);
extern int CC_SHA1_Final(unsigned char *md, CC_SHA1_CTX *c);
extern unsigned char *CC_SHA1(const void *data, CC_LONG len, unsigned char *md);

/* SHA-224 runs on a CC_SHA256_CTX and yields 28 bytes, not 32. */
extern int CC_SHA224_Init(CC_SHA256_CTX *c);
extern int CC_SHA224_Update(CC_SHA256_CTX *c, const void *data, CC_LONG len);
extern int CC_SHA224_Final(unsigned char *md, CC_SHA256_CTX *c);
extern unsigned char *CC_SHA224(const void *data, CC_LONG len, unsigned char *md);

extern int CC_SHA256_Init(CC_SHA256_CTX *c);
extern int CC_SHA256_Update(CC_SHA256_CTX *c, const void *data, CC_LONG len);
extern int CC_SHA256_Final(unsigned char *md, CC_SHA256_CTX *c);
extern unsigned char *CC_SHA256(const void *data, CC_LONG len, unsigned char *md);

/* SHA-384 runs on a CC_SHA512_CTX and yields 48 bytes, not 64. */
extern int CC_SHA384_Init(CC_SHA512_CTX *c);
extern int CC_SHA384_Update(CC_SHA512_CTX *c, const void *data, CC_LONG len);
extern int CC_SHA384_Final(unsigned char *md, CC_SHA512_CTX *c);
extern unsigned char *CC_SHA384(const void *data, CC_LONG len, unsigned char *md);

extern int CC_SHA512_Init(CC_SHA512_CTX *c);
extern int CC_SHA512_Update(CC_SHA512_CTX *c, const void *data, CC_LONG len);
extern int CC_SHA512_Final(unsigned char *md, CC_SHA512_CTX *c);
/* md must hold CC_SHA512_DIGEST_LENGTH (64) bytes. */
extern unsigned char *CC_SHA512(const void *data, CC_LONG len, unsigned char *md);

__END_DECLS

#endif /* _CC_COMMON_DIGEST_H_ */
