/* CWInterface.h: one Wi-Fi interface: its power, current network, signal and configuration, scanning and joining. */
#import <Foundation/Foundation.h>
#import <Security/Security.h>
#import <CoreWLAN/CoreWLANTypes.h>

/* These are forward declarations only. SFAuthorization belongs to SecurityFoundation, which this
   header does not import, so a caller that builds one for commitConfiguration:authorization:error:
   must import that framework itself. */
@class CWChannel, CWConfiguration, CWNetwork, SFAuthorization;

/* Inside this region an unmarked pointer is non-null. The NSError ** out-parameters are the
   exception: Clang treats them as a nullable pointer to a nullable object, so NULL may be passed
   for error. The BOOL and nullable-returning action methods follow the Cocoa pattern of returning
   NO or nil and filling error when error is given. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.6))
@interface CWInterface : NSObject
@property (readonly, copy, nullable) NSString *interfaceName;
- (BOOL)powerOn;
- (nullable NSSet<CWChannel *> *)supportedWLANChannels;
- (nullable CWChannel *)wlanChannel;
- (CWPHYMode)activePHYMode;
- (nullable NSString *)ssid;
- (nullable NSData *)ssidData;
- (nullable NSString *)bssid;
- (NSInteger)rssiValue;
- (NSInteger)noiseMeasurement;
- (CWSecurity)security;
- (double)transmitRate;
- (nullable NSString *)countryCode;
- (CWInterfaceMode)interfaceMode;
- (NSInteger)transmitPower;
- (nullable NSString *)hardwareAddress;
- (BOOL)serviceActive;
- (nullable NSSet<CWNetwork *> *)cachedScanResults;
- (nullable CWConfiguration *)configuration;

+ (nullable NSSet<NSString *> *)interfaceNames API_DEPRECATED("Use -[CWWiFiClient interfaceNames] instead", macos(10.7, 10.10));
+ (instancetype)interface API_DEPRECATED("Use -[CWWiFiClient interface] instead", macos(10.6, 10.10));
+ (instancetype)interfaceWithName:(nullable NSString *)name API_DEPRECATED("Use -[CWWiFiClient interfaceWithName:] instead", macos(10.6, 10.10));
- (instancetype)init;
- (instancetype)initWithInterfaceName:(nullable NSString *)name;

- (BOOL)setPower:(BOOL)power error:(out NSError **)error;
- (BOOL)setWLANChannel:(CWChannel *)channel error:(out NSError **)error;
- (BOOL)setPairwiseMasterKey:(nullable NSData *)key error:(out NSError **)error;
- (BOOL)setWEPKey:(nullable NSData *)key flags:(CWCipherKeyFlags)flags index:(NSInteger)index error:(out NSError **)error;
- (nullable NSSet<CWNetwork *> *)scanForNetworksWithSSID:(nullable NSData *)ssid error:(out NSError **)error;
- (nullable NSSet<CWNetwork *> *)scanForNetworksWithSSID:(nullable NSData *)ssid includeHidden:(BOOL)includeHidden error:(out NSError **)error API_AVAILABLE(macos(10.13));
- (nullable NSSet<CWNetwork *> *)scanForNetworksWithName:(nullable NSString *)networkName error:(out NSError **)error;
- (nullable NSSet<CWNetwork *> *)scanForNetworksWithName:(nullable NSString *)networkName includeHidden:(BOOL)includeHidden error:(out NSError **)error API_AVAILABLE(macos(10.13));
- (BOOL)associateToNetwork:(CWNetwork *)network password:(nullable NSString *)password error:(out NSError **)error;
- (BOOL)associateToEnterpriseNetwork:(CWNetwork *)network identity:(nullable SecIdentityRef)identity username:(nullable NSString *)username password:(nullable NSString *)password error:(out NSError **)error;
- (BOOL)startIBSSModeWithSSID:(NSData *)ssidData security:(CWIBSSModeSecurity)security channel:(NSUInteger)channel password:(nullable NSString *)password error:(out NSError **)error;
- (void)disassociate;
- (BOOL)commitConfiguration:(CWConfiguration *)configuration authorization:(nullable SFAuthorization *)authorization error:(out NSError **)error;
/* The three deprecated class methods point to CWWiFiClient as the way to get interfaces. init and
   initWithInterfaceName:, with the name nullable, stay for building an interface directly. */
@end

NS_ASSUME_NONNULL_END
