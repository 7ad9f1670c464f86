/* CSIdentityAuthority.h: the authorities that store identities: this computer's own (local), a directory server's
 * (managed), and the default, which searches both. */
#ifndef __CSIDENTITYAUTHORITY__
#define __CSIDENTITYAUTHORITY__

#include <CoreFoundation/CoreFoundation.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct __CSIdentityAuthority *CSIdentityAuthorityRef;

extern CFTypeID CSIdentityAuthorityGetTypeID(void) API_AVAILABLE(macos(10.5));
extern CSIdentityAuthorityRef CSGetDefaultIdentityAuthority(void) API_AVAILABLE(macos(10.5));
extern CSIdentityAuthorityRef CSGetLocalIdentityAuthority(void) API_AVAILABLE(macos(10.5));
extern CSIdentityAuthorityRef CSGetManagedIdentityAuthority(void) API_AVAILABLE(macos(10.5));
extern CFStringRef CSIdentityAuthorityCopyLocalizedName(CSIdentityAuthorityRef authority) API_AVAILABLE(macos(10.5));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* __CSIDENTITYAUTHORITY__ */
