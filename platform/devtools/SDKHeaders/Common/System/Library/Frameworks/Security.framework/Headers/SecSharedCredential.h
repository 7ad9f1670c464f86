/* SecSharedCredential.h: passwords that an app shares with the websites of its associated domains through Safari's
 * saved credentials, and strong passwords made for them. */
#ifndef _SECURITY_SECSHAREDCREDENTIAL_H_
#define _SECURITY_SECSHAREDCREDENTIAL_H_

#include <Security/SecBase.h>
#include <CoreFoundation/CoreFoundation.h>

CF_ASSUME_NONNULL_BEGIN

/* The key of a shared credential's dictionary whose value is its password. */
extern const CFStringRef kSecSharedPassword API_AVAILABLE(ios(8.0), macos(11.0)) API_UNAVAILABLE(tvos, watchos);

void SecAddSharedWebCredential(CFStringRef fqdn, CFStringRef account, CFStringRef _Nullable password,
                               void (^completionHandler)(CFErrorRef _Nullable error))
    API_AVAILABLE(ios(8.0), macos(11.0)) API_UNAVAILABLE(tvos, watchos);

void SecRequestSharedWebCredential(CFStringRef _Nullable fqdn, CFStringRef _Nullable account,
                                   void (^completionHandler)(CFArrayRef _Nullable credentials,
                                                             CFErrorRef _Nullable error))
    API_DEPRECATED("Use ASAuthorizationController to make an ASAuthorizationPasswordRequest", ios(8.0, 14.0),
                   macos(11.0, 11.0)) API_UNAVAILABLE(tvos, watchos);

CFStringRef _Nullable SecCreateSharedWebCredentialPassword(void)
    API_AVAILABLE(ios(8.0), macos(11.0)) API_UNAVAILABLE(tvos, watchos);

CF_ASSUME_NONNULL_END

#endif
