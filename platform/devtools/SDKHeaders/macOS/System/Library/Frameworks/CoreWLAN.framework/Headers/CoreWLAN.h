/* CoreWLAN.h: the Wi-Fi interfaces of the Mac: their state, scans for networks, joining them, and their events. */
#import <CoreWLAN/CoreWLANTypes.h>
#import <CoreWLAN/CoreWLANConstants.h>
#import <CoreWLAN/CoreWLANUtil.h>
#import <CoreWLAN/CWChannel.h>
#import <CoreWLAN/CWConfiguration.h>
#import <CoreWLAN/CWNetworkProfile.h>
#import <CoreWLAN/CWNetwork.h>
#import <CoreWLAN/CWInterface.h>
#import <CoreWLAN/CWWiFiClient.h>
