/* network/IOEthernetController.h: the registry properties of an Ethernet controller and its hardware address. */
#ifndef _IOETHERNETCONTROLLER_H
#define _IOETHERNETCONTROLLER_H

#include <IOKit/IOTypes.h>
#include <IOKit/network/IONetworkController.h>

#define kIOEthernetControllerClass "IOEthernetController"
#define kIOEthernetAddressSize 6

typedef struct {
    UInt8 bytes[kIOEthernetAddressSize];
} IOEthernetAddress;

#endif /* !_IOETHERNETCONTROLLER_H */
