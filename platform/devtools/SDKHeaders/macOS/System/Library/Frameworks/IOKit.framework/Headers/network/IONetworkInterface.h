/* network/IONetworkInterface.h: the registry properties of a network interface (en0, ...). */
#ifndef _IONETWORKINTERFACE_H
#define _IONETWORKINTERFACE_H

#define kIONetworkInterfaceClass "IONetworkInterface"
#define kIONetworkData "IONetworkData"
#define kIOInterfaceType "IOInterfaceType"
#define kIOMaxTransferUnit "IOMaxTransferUnit"
#define kIOMediaAddressLength "IOMediaAddressLength"
#define kIOMediaHeaderLength "IOMediaHeaderLength"
#define kIOInterfaceFlags "IOInterfaceFlags"
#define kIOInterfaceExtraFlags "IOInterfaceExtraFlags"
#define kIOInterfaceUnit "IOInterfaceUnit"
#define kIOInterfaceState "IOInterfaceState"
#define kIOInterfaceNamePrefix "IOInterfaceNamePrefix"
#define kIOPrimaryInterface "IOPrimaryInterface"
#define kIOBuiltin "IOBuiltin"
#define kIOLocation "IOLocation"
#define kIORequiredPacketFilters "IORequiredPacketFilters"

enum {
    kIONetworkInterfaceRegisteredState = 0x1,
    kIONetworkInterfaceOpenedByClientState = 0x2,
    kIONetworkInterfaceDisabledState = 0x4
};

#endif /* !_IONETWORKINTERFACE_H */
