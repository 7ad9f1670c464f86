/* SCSchemaDefinitions.h: the names of the dynamic store's and the preferences' schema (macOS): domains, components,
   entities and the properties of network services, their DNS, addresses, interfaces and proxies, and the
   system's names. */
#ifndef _SCSCHEMADEFINITIONS_H
#define _SCSCHEMADEFINITIONS_H

#include <Availability.h>
#include <CoreFoundation/CoreFoundation.h>

/* Only constant data is declared here, so unlike the other headers there is no implicit bridging
   region. */
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

/* The top-level keys of the network preferences: the current set, the network services, the sets and the system's
   settings. */
extern const CFStringRef kSCPrefCurrentSet API_AVAILABLE(macos(10.1));
/* Keys for SCPreferencesGetValue, and first components of SCPreferencesPath paths. */
extern const CFStringRef kSCPrefNetworkServices API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPrefSets API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPrefSystem API_AVAILABLE(macos(10.1));

/* Domains of the dynamic store and the components of its keys. */
extern const CFStringRef kSCDynamicStoreDomainFile API_AVAILABLE(macos(10.1));
/* The domain is the domain argument of the SCDynamicStoreKeyCreateNetwork functions and starts
   each key they build. */
extern const CFStringRef kSCDynamicStoreDomainPlugin API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStoreDomainSetup API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStoreDomainState API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStoreDomainPrefs API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStorePropSetupCurrentSet API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStorePropSetupLastUpdated API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStorePropNetInterfaces API_AVAILABLE(macos(10.1));
/* Properties naming the primary interface and service; a service ID read from PrimaryService is
   the kind of value SCDynamicStoreCopyDHCPInfo takes. */
extern const CFStringRef kSCDynamicStorePropNetPrimaryInterface API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStorePropNetPrimaryService API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCDynamicStorePropNetServiceIDs API_AVAILABLE(macos(10.1));

/* Components joined into keys; kSCCompAnyRegex stands where a service or interface name would go,
   to match all of them. */
extern const CFStringRef kSCCompNetwork API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCCompService API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCCompGlobal API_AVAILABLE(macos(10.1));
/* HostNames needs macOS 10.2, one release later than the other components, as does
   kSCPropNetLocalHostName. */
extern const CFStringRef kSCCompHostNames API_AVAILABLE(macos(10.2));
extern const CFStringRef kSCCompInterface API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCCompSystem API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCCompUsers API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCCompAnyRegex API_AVAILABLE(macos(10.1));

/* Entities of a network service or interface. */
extern const CFStringRef kSCEntNetAirPort API_AVAILABLE(macos(10.1));
/* Entity names, passed as the entity argument of the key functions or read as sub-dictionaries of
   a service. */
extern const CFStringRef kSCEntNetDHCP API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetDNS API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetEthernet API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetInterface API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetIPv4 API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetIPv6 API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetLink API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetPPP API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCEntNetProxies API_AVAILABLE(macos(10.1));
/* VPN needs macOS 10.7, matching kSCNetworkInterfaceTypeVPN. */
extern const CFStringRef kSCEntNetVPN API_AVAILABLE(macos(10.7));

/* Properties common to entities, of interfaces, addresses and name servers. */
extern const CFStringRef kSCPropInterfaceName API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropMACAddress API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropUserDefinedName API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetInterfaceDeviceName API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetInterfaceHardware API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetInterfaceType API_AVAILABLE(macos(10.1));
/* The IPv4 addresses, masks and IPv6 addresses are arrays, plural so that a service can carry
   several. */
extern const CFStringRef kSCPropNetIPv4Addresses API_AVAILABLE(macos(10.1));
/* ConfigMethod tells how the IPv4 addresses are obtained, such as by DHCP or manually. */
extern const CFStringRef kSCPropNetIPv4ConfigMethod API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetIPv4SubnetMasks API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetIPv4Router API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetIPv6Addresses API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetIPv6Router API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetDNSDomainName API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetDNSSearchDomains API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetDNSServerAddresses API_AVAILABLE(macos(10.1));
/* LinkActive is read from the Link entity of an interface to learn whether the link is up. */
extern const CFStringRef kSCPropNetLinkActive API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetLocalHostName API_AVAILABLE(macos(10.2));
/* ServiceOrder lists service IDs in order of preference. */
extern const CFStringRef kSCPropNetServiceOrder API_AVAILABLE(macos(10.1));

/* Properties of the proxies entity: each protocol's switch (a CFNumber), host and port, the hosts that go direct,
   and automatic configuration. */
extern const CFStringRef kSCPropNetProxiesExceptionsList API_AVAILABLE(macos(10.1));
/* ExcludeSimpleHostnames and the automatic configuration keys need macOS 10.4, the JavaScript key
   10.7. */
extern const CFStringRef kSCPropNetProxiesExcludeSimpleHostnames API_AVAILABLE(macos(10.4));
/* FTP, Gopher, HTTP, HTTPS, RTSP and SOCKS each have an Enable, Port and Proxy key; check Enable
   before using the host and port, since those two say nothing about whether the proxy is on. */
extern const CFStringRef kSCPropNetProxiesFTPEnable API_AVAILABLE(macos(10.1));
/* Passive exists for FTP alone and chooses passive-mode transfers. */
extern const CFStringRef kSCPropNetProxiesFTPPassive API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesFTPPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesFTPProxy API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesGopherEnable API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesGopherPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesGopherProxy API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPEnable API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPProxy API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPSEnable API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPSPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesHTTPSProxy API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesRTSPEnable API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesRTSPPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesRTSPProxy API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesSOCKSEnable API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesSOCKSPort API_AVAILABLE(macos(10.1));
extern const CFStringRef kSCPropNetProxiesSOCKSProxy API_AVAILABLE(macos(10.1));
/* Automatic configuration takes its script from a URL or, from macOS 10.7, as inline JavaScript;
   AutoDiscovery looks for one on the network. */
extern const CFStringRef kSCPropNetProxiesProxyAutoConfigEnable API_AVAILABLE(macos(10.4));
extern const CFStringRef kSCPropNetProxiesProxyAutoConfigJavaScript API_AVAILABLE(macos(10.7));
extern const CFStringRef kSCPropNetProxiesProxyAutoConfigURLString API_AVAILABLE(macos(10.4));
extern const CFStringRef kSCPropNetProxiesProxyAutoDiscoveryEnable API_AVAILABLE(macos(10.4));

/* The system's own names. */
extern const CFStringRef kSCPropSystemComputerName API_AVAILABLE(macos(10.1));
/* The encoding pairs with the computer name; SCDynamicStoreCopyComputerName reports it through its
   nameEncoding out-parameter. */
extern const CFStringRef kSCPropSystemComputerNameEncoding API_AVAILABLE(macos(10.1));

/* None of these constants carries API_UNAVAILABLE(ios), unlike the functions in the other headers. */
__END_DECLS
CF_ASSUME_NONNULL_END

#endif /* _SCSCHEMADEFINITIONS_H */
