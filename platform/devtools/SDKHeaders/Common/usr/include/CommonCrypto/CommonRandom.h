/* CommonRandom.h: cryptographically secure random bytes. */
#ifndef __COMMON_RANDOM__
#define __COMMON_RANDOM__
#pragma once

#include <Availability.h>
#include <os/availability.h>
#include <CommonCrypto/CommonCryptoError.h>
#include <sys/_types/_stddef.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

typedef CCCryptorStatus CCRNGStatus;
/* CCRNGStatus is CCCryptorStatus, so the result is tested like any other CommonCrypto status, with
   kCCSuccess meaning that count bytes were written. */
CCRNGStatus CCRandomGenerateBytes(void *bytes, size_t count) API_AVAILABLE(macos(10.10), ios(8.0));

__END_DECLS

#endif /* __COMMON_RANDOM__ */
