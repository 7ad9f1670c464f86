/* WCError.h: the domain and codes of the errors a session's activation and transfers report. */
#import <WatchConnectivity/WCDefines.h>

/* Unmarked pointers in this region are taken as non-null. */
NS_ASSUME_NONNULL_BEGIN

WC_EXTERN NSString *const WCErrorDomain API_AVAILABLE(ios(9.0), watchos(2.0));

/* NS_ERROR_ENUM ties these codes to WCErrorDomain, so an NSError in that domain carries one of
   them as its code. */
typedef NS_ERROR_ENUM(WCErrorDomain, WCErrorCode) {
    /* Codes run without gaps from 7001 to 7019. The cases near the end carry their own
       API_AVAILABLE, so they can be used only on the newer systems they name. */
    WCErrorCodeGenericError = 7001,
    WCErrorCodeSessionNotSupported = 7002,
    WCErrorCodeSessionMissingDelegate = 7003,
    WCErrorCodeSessionNotActivated = 7004,
    WCErrorCodeDeviceNotPaired = 7005,
    WCErrorCodeWatchAppNotInstalled = 7006,
    WCErrorCodeNotReachable = 7007,
    WCErrorCodeInvalidParameter = 7008,
    WCErrorCodePayloadTooLarge = 7009,
    WCErrorCodePayloadUnsupportedTypes = 7010,
    WCErrorCodeMessageReplyFailed = 7011,
    WCErrorCodeMessageReplyTimedOut = 7012,
    WCErrorCodeFileAccessDenied = 7013,
    WCErrorCodeDeliveryFailed = 7014,
    WCErrorCodeInsufficientSpace = 7015,
    WCErrorCodeSessionInactive API_AVAILABLE(ios(9.3), watchos(2.2)) = 7016,
    WCErrorCodeTransferTimedOut API_AVAILABLE(ios(9.3), watchos(2.2)) = 7017,
    WCErrorCodeCompanionAppNotInstalled API_AVAILABLE(ios(10.0), watchos(3.0)) = 7018,
    WCErrorCodeWatchOnlyApp API_AVAILABLE(ios(10.0), watchos(3.0)) = 7019,
} API_AVAILABLE(ios(9.0), watchos(2.0));

/* Ends the non-null region. */
NS_ASSUME_NONNULL_END
