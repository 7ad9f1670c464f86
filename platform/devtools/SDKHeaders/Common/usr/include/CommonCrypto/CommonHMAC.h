/* CommonHMAC.h: keyed-hash message authentication codes over the digests of CommonDigest. */
#ifndef _CC_COMMON_HMAC_H_
#define _CC_COMMON_HMAC_H_
#pragma once

#include <Availability.h>
#include <os/availability.h>
#include <CommonCrypto/CommonDigest.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

enum {
    /* The values count up from 0 in the order written, so SHA-224 is 5, after SHA-512; they are
       not the kCCPRFHmacAlg values of CommonKeyDerivation.h, where SHA-1 is 1. */
    kCCHmacAlgSHA1,
    kCCHmacAlgMD5,
    kCCHmacAlgSHA256,
    kCCHmacAlgSHA384,
    kCCHmacAlgSHA512,
    kCCHmacAlgSHA224,
};
typedef uint32_t CCHmacAlgorithm;

/* The context is opaque storage of 96 four-byte words, 384 bytes, that the caller allocates, for
   example on the stack. */
#define CC_HMAC_CONTEXT_SIZE 96
typedef struct {
    uint32_t ctx[CC_HMAC_CONTEXT_SIZE];
} CCHmacContext;

void CCHmacInit(CCHmacContext *ctx, CCHmacAlgorithm algorithm, const void *key, size_t keyLength)
    API_AVAILABLE(macos(10.4), ios(2.0));
void CCHmacUpdate(CCHmacContext *ctx, const void *data, size_t dataLength) API_AVAILABLE(macos(10.4), ios(2.0));
/* macOut receives as many bytes as the chosen digest, for example 32 for SHA-256 or 20 for SHA-1. */
void CCHmacFinal(CCHmacContext *ctx, void *macOut) API_AVAILABLE(macos(10.4), ios(2.0));
void CCHmac(CCHmacAlgorithm algorithm, const void *key, size_t keyLength, const void *data, size_t dataLength,
            void *macOut) API_AVAILABLE(macos(10.4), ios(2.0));

__END_DECLS

#endif /* _CC_COMMON_HMAC_H_ */
