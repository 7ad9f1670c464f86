/* CWWiFiClient.h: the entry to the Wi-Fi interfaces of the Mac, and the delegate told of their events. */
#import <Foundation/Foundation.h>
#import <CoreWLAN/CoreWLANTypes.h>

/* CWEventDelegate is declared at the end of this file, so this forward declaration is needed for
   the delegate property to name it. */
@class CWInterface;
@protocol CWEventDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10))
@interface CWWiFiClient : NSObject
@property (weak, nullable) id<CWEventDelegate> delegate;
+ (CWWiFiClient *)sharedWiFiClient;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable CWInterface *)interface;
+ (nullable NSArray<NSString *> *)interfaceNames;
- (nullable CWInterface *)interfaceWithName:(nullable NSString *)interfaceName;
- (nullable NSArray<CWInterface *> *)interfaces;
- (BOOL)startMonitoringEventWithType:(CWEventType)type error:(out NSError **)error;
- (BOOL)stopMonitoringEventWithType:(CWEventType)type error:(out NSError **)error;
- (BOOL)stopMonitoringAllEventsAndReturnError:(out NSError **)error;
/* The delegate is weak, so the client does not keep it alive and the caller must hold a strong
   reference. Events reach it only for the types passed to startMonitoringEventWithType:error:, and
   stopMonitoringAllEventsAndReturnError: ends them all at once. */
@end

@protocol CWEventDelegate <NSObject>
@optional
- (void)clientConnectionInterrupted;
- (void)clientConnectionInvalidated;
- (void)powerStateDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)ssidDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)bssidDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)countryCodeDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)linkDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)linkQualityDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName rssi:(NSInteger)rssi transmitRate:(double)transmitRate;
- (void)modeDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName;
- (void)scanCacheUpdatedForWiFiInterfaceWithName:(NSString *)interfaceName;
/* Every method here is @optional, so a delegate implements only the events it watches. Only the
   link-quality callback carries values, rssi and transmitRate; the others pass just the interface
   name. */
@end

NS_ASSUME_NONNULL_END
