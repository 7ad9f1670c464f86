/* NEFilterManager.h: configuring the content filter: its provider, whether it is enabled, and saving the setup. */
#import <Foundation/Foundation.h>

/* Objective-C pointers in this header are non-null unless they are marked nullable. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
FOUNDATION_EXPORT NSString *const NEFilterErrorDomain;

/* Error codes in NEFilterErrorDomain that are reported through the NSError of the manager's load,
   save and remove completion handlers. */
typedef NS_ENUM(NSInteger, NEFilterManagerError) {
    /* Codes start at 1, so the value 0 is none of these errors. */
    NEFilterManagerErrorConfigurationInvalid = 1,
    NEFilterManagerErrorConfigurationDisabled = 2,
    NEFilterManagerErrorConfigurationStale = 3,
    NEFilterManagerErrorConfigurationCannotBeRemoved = 4,
    NEFilterManagerErrorConfigurationPermissionDenied = 5,
    NEFilterManagerErrorConfigurationInternalError = 6,
} API_AVAILABLE(macos(10.15), ios(8.0)) API_UNAVAILABLE(watchos, tvos);

/* Posted when the stored filter configuration changes; after it, a manager loaded earlier may be
   stale and should be loaded again before saving. */
API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
FOUNDATION_EXPORT NSString *const NEFilterConfigurationDidChangeNotification;

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterProviderConfiguration : NSObject <NSSecureCoding, NSCopying>
@property BOOL filterBrowsers API_UNAVAILABLE(macos);
/* Selects which flows reach the filter: sockets on every platform, browsers only where macOS is
   unavailable, and packets only on macOS, as the availability attributes state. */
@property BOOL filterSockets;
@property BOOL filterPackets API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
/* Declared copy, so later changes to a mutable dictionary the caller passed in do not reach the
   stored configuration. */
@property (copy, nullable) NSDictionary<NSString *, id> *vendorConfiguration;
@property (copy, nullable) NSString *serverAddress;
@property (copy, nullable) NSString *username;
@property (copy, nullable) NSString *organization;
/* A persistent keychain reference to the password, not the password itself. */
@property (copy, nullable) NSData *passwordReference;
/* Bundle identifiers of the data provider and the packet provider to run; the packet provider
   exists only on macOS. */
@property (copy, nullable) NSString *filterDataProviderBundleIdentifier API_AVAILABLE(macos(10.15), ios(13.0));
@property (copy, nullable) NSString *filterPacketProviderBundleIdentifier API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
@end

API_AVAILABLE(macos(10.15), ios(8.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterManager : NSObject
+ (NEFilterManager *)sharedManager;
- (void)loadFromPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)removeFromPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)saveToPreferencesWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
@property (copy, nullable) NSString *localizedDescription;
/* Held strongly, so edits to this object change the manager's configuration, but they are only
   stored by saveToPreferencesWithCompletionHandler:. */
@property (strong, nullable) NEFilterProviderConfiguration *providerConfiguration;
/* Call loadFromPreferences first, then set this, then save; saving without a fresh load can fail
   with NEFilterManagerErrorConfigurationStale. */
@property (getter=isEnabled) BOOL enabled;
@end

NS_ASSUME_NONNULL_END
