/* SCDynamicStoreCopySpecific.h: the computer name, console user, host names, location and proxies that the dynamic
   store holds (macOS). */
#ifndef _SCDYNAMICSTORECOPYSPECIFIC_H
#define _SCDYNAMICSTORECOPYSPECIFIC_H

#include <sys/types.h>
#include <SystemConfiguration/SCDynamicStore.h>

/* __BEGIN_DECLS gives the declarations C linkage when the header is included from C++, so they
   link against the framework's C symbols. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

CFStringRef __nullable SCDynamicStoreCopyComputerName(SCDynamicStoreRef __nullable store,
                                                      CFStringEncoding *__nullable nameEncoding)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* uid and gid are optional out-parameters; pass NULL for either one to skip it. */
CFStringRef __nullable SCDynamicStoreCopyConsoleUser(SCDynamicStoreRef __nullable store, uid_t *__nullable uid,
                                                     gid_t *__nullable gid) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef __nullable SCDynamicStoreCopyLocalHostName(SCDynamicStoreRef __nullable store)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCDynamicStoreCopyLocation(SCDynamicStoreRef __nullable store) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
/* As with every function in this header, the Copy result belongs to the caller, who releases it
   with CFRelease, and it may be NULL, so test it before use. */
CFDictionaryRef __nullable SCDynamicStoreCopyProxies(SCDynamicStoreRef __nullable store)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);

__END_DECLS
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCDYNAMICSTORECOPYSPECIFIC_H */
