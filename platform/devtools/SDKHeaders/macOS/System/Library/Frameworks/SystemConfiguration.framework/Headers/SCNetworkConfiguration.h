/* SCNetworkConfiguration.h: the network configuration's interfaces, services and sets (locations) (macOS). */
#ifndef _SCNETWORKCONFIGURATION_H
#define _SCNETWORKCONFIGURATION_H

#include <SystemConfiguration/SCPreferences.h>

/* Every function below returns CF objects, so the bridging and nonnull regions decide ARC
   ownership and which parameters may be NULL. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __SCNetworkInterface *SCNetworkInterfaceRef;
/* Opaque handles to const structs: only the framework's functions read them, and
   CF_BRIDGED_TYPE(id) lets Objective-C treat them as objects. */
typedef const struct CF_BRIDGED_TYPE(id) __SCNetworkService *SCNetworkServiceRef;
typedef const struct CF_BRIDGED_TYPE(id) __SCNetworkSet *SCNetworkSetRef;

/* Compare these with the result of SCNetworkInterfaceGetInterfaceType using CFEqual; VPN needs
   macOS 10.7, the rest 10.4. */
extern const CFStringRef kSCNetworkInterfaceTypeEthernet API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kSCNetworkInterfaceTypeIEEE80211 API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kSCNetworkInterfaceTypeBluetooth API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kSCNetworkInterfaceTypePPP API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kSCNetworkInterfaceTypeVPN API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);

__BEGIN_DECLS

CFArrayRef SCNetworkInterfaceCopyAll(void) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Get results are borrowed from the interface, not owned; retain one to keep it after the
   interface is released, and expect NULL. */
CFStringRef __nullable SCNetworkInterfaceGetBSDName(SCNetworkInterfaceRef interface) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkInterfaceGetHardwareAddressString(SCNetworkInterfaceRef interface)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkInterfaceGetInterfaceType(SCNetworkInterfaceRef interface)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkInterfaceGetLocalizedDisplayName(SCNetworkInterfaceRef interface)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);

/* Services and sets are read through an SCPreferencesRef session, so they reflect that session's
   view of the stored configuration. */
CFArrayRef __nullable SCNetworkServiceCopyAll(SCPreferencesRef prefs) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
Boolean SCNetworkServiceGetEnabled(SCNetworkServiceRef service) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
SCNetworkInterfaceRef __nullable SCNetworkServiceGetInterface(SCNetworkServiceRef service)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkServiceGetName(SCNetworkServiceRef service) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
/* Unlike the name, the ID is never NULL, and it is the serviceID that the dynamic store key and
   DHCP functions take. */
CFStringRef SCNetworkServiceGetServiceID(SCNetworkServiceRef service) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);

CFArrayRef __nullable SCNetworkSetCopyAll(SCPreferencesRef prefs) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
SCNetworkSetRef __nullable SCNetworkSetCopyCurrent(SCPreferencesRef prefs) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
CFArrayRef __nullable SCNetworkSetCopyServices(SCNetworkSetRef set) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkSetGetName(SCNetworkSetRef set) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef SCNetworkSetGetSetID(SCNetworkSetRef set) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Making the switch lasting goes through SCPreferencesCommitChanges and SCPreferencesApplyChanges
   on the session the set came from. */
Boolean SCNetworkSetSetCurrent(SCNetworkSetRef set) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);

__END_DECLS

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCNETWORKCONFIGURATION_H */
