/* SCDynamicStoreKey.h: making the keys and key patterns of the dynamic store (macOS). */
#ifndef _SCDYNAMICSTOREKEY_H
#define _SCDYNAMICSTOREKEY_H

#include <SystemConfiguration/SCDynamicStore.h>

/* No return here is marked __nullable, so inside the nonnull region each function promises a
   non-NULL key, which the caller owns under the Create rule. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

CFStringRef SCDynamicStoreKeyCreate(CFAllocatorRef __nullable allocator, CFStringRef fmt, ...)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* domain and entity are schema names from SCSchemaDefinitions.h, such as
   kSCDynamicStoreDomainState and kSCEntNetIPv4, combined into one key string. */
CFStringRef SCDynamicStoreKeyCreateNetworkGlobalEntity(CFAllocatorRef __nullable allocator, CFStringRef domain,
                                                       CFStringRef entity) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateNetworkInterface(CFAllocatorRef __nullable allocator, CFStringRef domain)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* entity is __nullable here and in the service variant below, while ifname and serviceID must be
   given; kSCCompAnyRegex in their place yields a pattern rather than a single key. */
CFStringRef SCDynamicStoreKeyCreateNetworkInterfaceEntity(CFAllocatorRef __nullable allocator, CFStringRef domain,
                                                          CFStringRef ifname, CFStringRef __nullable entity)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateNetworkServiceEntity(CFAllocatorRef __nullable allocator, CFStringRef domain,
                                                        CFStringRef serviceID, CFStringRef __nullable entity)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* These fixed keys take only an allocator, where NULL selects the default allocator as everywhere
   in Core Foundation. */
CFStringRef SCDynamicStoreKeyCreateComputerName(CFAllocatorRef __nullable allocator) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateConsoleUser(CFAllocatorRef __nullable allocator) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateHostNames(CFAllocatorRef __nullable allocator) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateLocation(CFAllocatorRef __nullable allocator) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef SCDynamicStoreKeyCreateProxies(CFAllocatorRef __nullable allocator) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);

__END_DECLS
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCDYNAMICSTOREKEY_H */
