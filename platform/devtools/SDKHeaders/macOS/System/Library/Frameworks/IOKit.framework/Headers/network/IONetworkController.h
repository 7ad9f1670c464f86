/* network/IONetworkController.h: the registry properties of a network controller: its vendor, model, media, link
 * speed and status. */
#ifndef _IONETWORKCONTROLLER_H
#define _IONETWORKCONTROLLER_H

#include <IOKit/network/IONetworkMedium.h>

#define kIONetworkControllerClass "IONetworkController"
#define kIOVendor "IOVendor"
#define kIOModel "IOModel"
#define kIORevision "IORevision"
#define kIOFeatures "IOFeatures"
#define kIOPacketFilters "IOPacketFilters"
#define kIOMACAddress "IOMACAddress"
#define kIOMaxPacketSize "IOMaxPacketSize"
#define kIOMinPacketSize "IOMinPacketSize"
#define kIOMediumDictionary "IOMediumDictionary"
#define kIODefaultMedium "IODefaultMedium"
#define kIOSelectedMedium "IOSelectedMedium"
#define kIOActiveMedium "IOActiveMedium"
#define kIOLinkSpeed "IOLinkSpeed"
#define kIOLinkStatus "IOLinkStatus"
#define kIOLinkData "IOLinkData"

#endif /* !_IONETWORKCONTROLLER_H */
