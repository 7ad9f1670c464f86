/* CommonCryptoError.h: the status codes of the CommonCrypto functions. */
#ifndef _CC_COMMON_CRYPTO_ERROR_
#define _CC_COMMON_CRYPTO_ERROR_
#pragma once

#include <sys/_types/_stdint.h>

/* Zero means success and each failure is a distinct negative code, so any value other than
   kCCSuccess is an error. */
enum {
    kCCSuccess = 0,
    kCCParamError = -4300,
    kCCBufferTooSmall = -4301,
    kCCMemoryFailure = -4302,
    kCCAlignmentError = -4303,
    kCCDecodeError = -4304,
    kCCUnimplemented = -4305,
    kCCOverflow = -4306,
    kCCRNGFailure = -4307,
    kCCUnspecifiedError = -4308,
    kCCCallSequenceError = -4309,
    kCCKeySizeError = -4310,
    kCCInvalidKey = -4311,
};
/* Both status types are signed 32-bit integers, which the negative codes above need. */
typedef int32_t CCStatus;
typedef int32_t CCCryptorStatus;

#endif /* _CC_COMMON_CRYPTO_ERROR_ */
