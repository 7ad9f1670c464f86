/* SCDynamicStoreCopyDHCPInfo.h: the DHCP information of the primary service and its options (macOS). */
#ifndef _SCDYNAMICSTORECOPYDHCPINFO_H
#define _SCDYNAMICSTORECOPYDHCPINFO_H

#include <SystemConfiguration/SCDynamicStore.h>

/* Inside this region ARC may apply the Create/Copy naming rule to these CF returns, and any
   pointer not marked __nullable counts as nonnull, so info must never be NULL. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

CFDictionaryRef __nullable SCDynamicStoreCopyDHCPInfo(SCDynamicStoreRef __nullable store,
                                                      CFStringRef __nullable serviceID) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
/* code is a UInt8 DHCP option number, 0 through 255; a Get result is not owned by the caller, who
   must retain it to keep it. */
CFDataRef __nullable DHCPInfoGetOptionData(CFDictionaryRef info, UInt8 code) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFDateRef __nullable DHCPInfoGetLeaseStartTime(CFDictionaryRef info) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFDateRef __nullable DHCPInfoGetLeaseExpirationTime(CFDictionaryRef info) API_AVAILABLE(macos(10.8))
    API_UNAVAILABLE(ios);

__END_DECLS
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCDYNAMICSTORECOPYDHCPINFO_H */
