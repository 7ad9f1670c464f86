/* NEVPNManager.h: the VPN configuration of an application: its protocol, whether it is enabled, and its connection. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NEVPNStatus) {
    /* Invalid (value 0) is the status of a connection whose configuration is not set up; the other
       values follow the life of a tunnel from connecting to disconnecting. */
    NEVPNStatusInvalid = 0,
    NEVPNStatusDisconnected = 1,
    NEVPNStatusConnecting = 2,
    NEVPNStatusConnected = 3,
    NEVPNStatusReasserting = 4,
    NEVPNStatusDisconnecting = 5,
} API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos);

/* Posted when the connection status changes; read NEVPNConnection.status again when it arrives. */
API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
FOUNDATION_EXPORT NSString *const NEVPNStatusDidChangeNotification;
API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
FOUNDATION_EXPORT NSString *const NEVPNConfigurationChangeNotification;

/* Base of the VPN protocol settings, copied and archived as a whole. */
API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEVPNProtocol : NSObject <NSCopying, NSSecureCoding>
@property (copy, nullable) NSString *serverAddress;
@property (copy, nullable) NSString *username;
/* A persistent keychain reference to the password, not the password itself. */
@property (copy, nullable) NSData *passwordReference;
/* When YES, the tunnel is dropped while the device sleeps. */
@property BOOL disconnectOnSleep;
@end

API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEVPNConnection : NSObject
- (BOOL)startVPNTunnelAndReturnError:(NSError **)error;
- (void)stopVPNTunnel;
/* Changes as startVPNTunnelAndReturnError: and stopVPNTunnel take effect; a start that cannot
   begin returns NO and fills the error. */
@property (readonly) NEVPNStatus status;
/* Nil while there is no connection. */
@property (readonly, nullable) NSDate *connectedDate;
@end

API_AVAILABLE(macos(10.11), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEVPNManager : NSObject
+ (NEVPNManager *)sharedManager;
- (void)loadFromPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)removeFromPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)saveToPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
@property (copy, nullable) NSString *localizedDescription;
/* Held strongly, so edits to it are only stored by saveToPreferencesWithCompletionHandler:, after
   a fresh load. */
@property (strong, nullable) NEVPNProtocol *protocolConfiguration;
/* Read-only connection that belongs to this manager and is used to start and stop the tunnel. */
@property (readonly) NEVPNConnection *connection;
@property (getter=isEnabled) BOOL enabled;
/* On-demand rules can bring the tunnel up by themselves only when this is YES and the
   configuration is saved. */
@property (getter=isOnDemandEnabled) BOOL onDemandEnabled;
@end

NS_ASSUME_NONNULL_END
