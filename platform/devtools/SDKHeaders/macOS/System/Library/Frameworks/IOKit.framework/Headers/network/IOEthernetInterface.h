/* network/IOEthernetInterface.h: the registry properties of an Ethernet interface. */
#ifndef _IOETHERNETINTERFACE_H
#define _IOETHERNETINTERFACE_H

#include <IOKit/network/IONetworkInterface.h>

#define kIOEthernetInterfaceClass "IOEthernetInterface"
#define kIOActivePacketFilters "IOActivePacketFilters"
#define kIOMulticastAddressList "IOMulticastAddressList"
#define kIOMulticastFilterData "IOMulticastFilterData"
#define kIOWakeOnMagicPacket "IOWakeOnMagicPacket"

#endif /* !_IOETHERNETINTERFACE_H */
