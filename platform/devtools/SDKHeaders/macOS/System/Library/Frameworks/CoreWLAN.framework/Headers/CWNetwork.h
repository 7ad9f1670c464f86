/* CWNetwork.h: a network found by a scan: its name, station, channel, signal and what it supports. */
#import <Foundation/Foundation.h>
#import <CoreWLAN/CoreWLANTypes.h>

@class CWChannel;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.6))
@interface CWNetwork : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nullable) NSString *ssid;
/* ssid is the name as a string, while ssidData holds the raw bytes. Both are nullable, so a
   network may lack one or both. */
@property (readonly, nullable) NSData *ssidData;
@property (readonly, nullable) NSString *bssid;
@property (readonly, nullable) CWChannel *wlanChannel;
/* These are plain NSInteger values rather than objects, so they always yield a number, even when
   no nil check is possible. */
@property (readonly) NSInteger rssiValue;
@property (readonly) NSInteger noiseMeasurement;
/* This holds the raw bytes of the information elements, and it is nullable. */
@property (readonly, nullable) NSData *informationElementData;
@property (readonly, nullable) NSString *countryCode;
@property (readonly) NSInteger beaconInterval;
/* This is a plain BOOL flag for the network's IBSS mode. */
@property (readonly) BOOL ibss;
- (BOOL)isEqualToNetwork:(CWNetwork *)network;
- (BOOL)supportsSecurity:(CWSecurity)security;
- (BOOL)supportsPHYMode:(CWPHYMode)phyMode;
/* supportsSecurity: and supportsPHYMode: each take a single enum value from CoreWLANTypes.h, so a
   caller asks about one mode at a time. */
@end

NS_ASSUME_NONNULL_END
