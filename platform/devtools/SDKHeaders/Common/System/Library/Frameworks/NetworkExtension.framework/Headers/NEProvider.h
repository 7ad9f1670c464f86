/* NEProvider.h: the base of the providers a network extension implements, and why the system stops one. */
#import <Foundation/Foundation.h>
#import <NetworkExtension/NWEndpoint.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NEProviderStopReason) {
    /* Reasons given to stop methods such as stopFilterWithReason:completionHandler:; None (value
       0) means no specific reason. */
    NEProviderStopReasonNone = 0,
    NEProviderStopReasonUserInitiated = 1,
    NEProviderStopReasonProviderFailed = 2,
    NEProviderStopReasonNoNetworkAvailable = 3,
    NEProviderStopReasonUnrecoverableNetworkChange = 4,
    NEProviderStopReasonProviderDisabled = 5,
    NEProviderStopReasonAuthenticationCanceled = 6,
    NEProviderStopReasonConfigurationFailed = 7,
    NEProviderStopReasonIdleTimeout = 8,
    NEProviderStopReasonConfigurationDisabled = 9,
    NEProviderStopReasonConfigurationRemoved = 10,
    NEProviderStopReasonSuperceded = 11,
    NEProviderStopReasonUserLogout = 12,
    NEProviderStopReasonUserSwitch = 13,
    NEProviderStopReasonConnectionFailed = 14,
    NEProviderStopReasonSleep = 15,
    NEProviderStopReasonAppUpdate = 16,
} API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(watchos, tvos);

/* Base of NEFilterProvider. Around device sleep, the system calls sleepWithCompletionHandler:,
   whose handler the provider must call when it is ready, and then calls wake afterwards. */
API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEProvider : NSObject
- (void)sleepWithCompletionHandler:(void (^)(void))completionHandler;
- (void)wake;
+ (void)startSystemExtensionMode API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios, watchos, tvos);
- (void)displayMessage:(NSString *)message completionHandler:(void (^)(BOOL success))completionHandler;
/* The completion handler of displayMessage: reports through its BOOL whether the message could be
   shown. */
@end

NS_ASSUME_NONNULL_END
