/* CommonKeyDerivation.h: password-based key derivation (PBKDF2). */
#ifndef _CC_PBKDF_H_
#define _CC_PBKDF_H_
#pragma once

#include <Availability.h>
#include <os/availability.h>
#include <CommonCrypto/CommonDigest.h>
#include <CommonCrypto/CommonHMAC.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

enum {
    /* PBKDF2 is the only algorithm defined, and its value is 2, not 0. */
    kCCPBKDF2 = 2,
};
typedef uint32_t CCPBKDFAlgorithm;

enum {
    /* The pseudo-random functions are numbered 1 to 5 by growing digest size, a different
       numbering from CCHmacAlgorithm, so a kCCHmacAlg value must not be passed as prf. */
    kCCPRFHmacAlgSHA1 = 1,
    kCCPRFHmacAlgSHA224 = 2,
    kCCPRFHmacAlgSHA256 = 3,
    kCCPRFHmacAlgSHA384 = 4,
    kCCPRFHmacAlgSHA512 = 5,
};
typedef uint32_t CCPseudoRandomAlgorithm;

/* derivedKeyLen bytes are written to derivedKey; the work grows linearly with rounds, since PBKDF2
   runs the HMAC rounds times for each digest-sized block of output. */
int CCKeyDerivationPBKDF(CCPBKDFAlgorithm algorithm, const char *password, size_t passwordLen, const uint8_t *salt,
                         size_t saltLen, CCPseudoRandomAlgorithm prf, unsigned rounds, uint8_t *derivedKey,
                         size_t derivedKeyLen) API_AVAILABLE(macos(10.7), ios(5.0));
/* Returns the number of rounds that takes about msec milliseconds on this machine for the given
   lengths and PRF; that count can then be passed as rounds to CCKeyDerivationPBKDF. */
unsigned CCCalibratePBKDF(CCPBKDFAlgorithm algorithm, size_t passwordLen, size_t saltLen,
                          CCPseudoRandomAlgorithm prf, size_t derivedKeyLen, uint32_t msec)
    API_AVAILABLE(macos(10.7), ios(5.0));

__END_DECLS

#endif /* _CC_PBKDF_H_ */
