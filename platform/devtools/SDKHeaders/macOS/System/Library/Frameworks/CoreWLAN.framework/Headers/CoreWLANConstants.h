/* CoreWLANConstants.h: the error domain of CoreWLAN, and the notifications Wi-Fi interfaces posted before the event
   delegate of CWWiFiClient, with the keys of their user info. */
#ifndef _CORE_WLAN_CONSTANTS_H_
#define _CORE_WLAN_CONSTANTS_H_

#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXTERN NSErrorDomain const CWErrorDomain API_AVAILABLE(macos(10.7));

/* Each deprecated notification's message names the CWEventDelegate method that replaces it, and
   each pairs with a CWEventType of the same name. */
FOUNDATION_EXTERN NSString * const CWPowerDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate powerStateDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWSSIDDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate ssidDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWBSSIDDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate bssidDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWLinkDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate linkDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWModeDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate modeDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWCountryCodeDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate countryCodeDidChangeForWiFiInterfaceWithName:]", macos(10.6, 10.10));
FOUNDATION_EXTERN NSString * const CWScanCacheDidUpdateNotification API_DEPRECATED("Use -[CWEventDelegate scanCacheUpdatedForWiFiInterfaceWithName:]", macos(10.7, 10.10));
FOUNDATION_EXTERN NSString * const CWLinkQualityDidChangeNotification API_DEPRECATED("Use -[CWEventDelegate linkQualityDidChangeForWiFiInterfaceWithName:rssi:transmitRate:]", macos(10.7, 10.10));
/* These two keys belong to the userInfo of CWLinkQualityDidChangeNotification. They match the rssi
   and transmitRate parameters of the delegate method that replaces it. */
FOUNDATION_EXTERN NSString * const CWLinkQualityNotificationRSSIKey API_DEPRECATED("", macos(10.7, 10.10));
FOUNDATION_EXTERN NSString * const CWLinkQualityNotificationTransmitRateKey API_DEPRECATED("", macos(10.7, 10.10));

NS_ASSUME_NONNULL_END

#endif /* _CORE_WLAN_CONSTANTS_H_ */
