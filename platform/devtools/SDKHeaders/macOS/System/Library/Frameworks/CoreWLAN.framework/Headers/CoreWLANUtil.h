/* CoreWLANUtil.h: the Wi-Fi passwords of the keychain, and merging the results of scans. */
#ifndef _CORE_WLAN_UTIL_H_
#define _CORE_WLAN_UTIL_H_

#import <Foundation/Foundation.h>
#import <Security/Security.h>
#import <CoreWLAN/CoreWLANTypes.h>

@class CWNetwork;

/* In CWKeychainFindWiFiPassword the password out-parameter is _Nullable at both levels, so NULL
   may be passed when only the OSStatus result matters. */
NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXTERN OSStatus CWKeychainFindWiFiPassword(CWKeychainDomain domain, NSData *ssid, NSString * _Nullable * _Nullable password) API_AVAILABLE(macos(10.9));
/* The SSID is passed as raw NSData, not a string, and it and the password must be non-null. The
   result is an OSStatus from the keychain. */
FOUNDATION_EXTERN OSStatus CWKeychainSetWiFiPassword(CWKeychainDomain domain, NSData *ssid, NSString *password) API_AVAILABLE(macos(10.9));
FOUNDATION_EXTERN OSStatus CWKeychainDeleteWiFiPassword(CWKeychainDomain domain, NSData *ssid) API_AVAILABLE(macos(10.9));
/* It takes a set of networks and returns a set, and under the assume-nonnull region neither may be
   nil. */
FOUNDATION_EXTERN NSSet<CWNetwork *> *CWMergeNetworks(NSSet<CWNetwork *> *networks) API_AVAILABLE(macos(10.7));

NS_ASSUME_NONNULL_END

#endif /* _CORE_WLAN_UTIL_H_ */
