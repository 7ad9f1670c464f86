/*
 * SystemExtensions.h: installing and removing the system extensions (network, endpoint security and driver
 * extensions) an application carries: requests, their delegate's answers, and the extensions' properties.
 */
#import <Foundation/Foundation.h>

/* Inside this region every pointer not marked nullable is nonnull, so the properties and
   parameters below must not be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15)) FOUNDATION_EXPORT NSErrorDomain const OSSystemExtensionErrorDomain;

/* NS_ERROR_ENUM binds these codes to OSSystemExtensionErrorDomain; compare an NSError's domain
   before its code, since other domains reuse small integers. */
typedef NS_ERROR_ENUM(OSSystemExtensionErrorDomain, OSSystemExtensionErrorCode){
    /* Codes start at 1, so no error in this domain has code 0. */
    OSSystemExtensionErrorUnknown = 1,
    OSSystemExtensionErrorMissingEntitlement = 2,
    OSSystemExtensionErrorUnsupportedParentBundleLocation = 3,
    OSSystemExtensionErrorExtensionNotFound = 4,
    OSSystemExtensionErrorExtensionMissingIdentifier = 5,
    OSSystemExtensionErrorDuplicateExtensionIdentifer = 6,
    OSSystemExtensionErrorUnknownExtensionCategory = 7,
    OSSystemExtensionErrorCodeSignatureInvalid = 8,
    OSSystemExtensionErrorValidationFailed = 9,
    OSSystemExtensionErrorForbiddenBySystemPolicy = 10,
    OSSystemExtensionErrorRequestCanceled = 11,
    OSSystemExtensionErrorRequestSuperseded = 12,
    OSSystemExtensionErrorAuthorizationRequired = 13,
} API_AVAILABLE(macos(10.15));

/* The delegate's answer when the extension is already present: Cancel (0) keeps the existing one,
   Replace (1) takes the new one. */
typedef NS_ENUM(NSInteger, OSSystemExtensionReplacementAction) {
    OSSystemExtensionReplacementActionCancel,
    OSSystemExtensionReplacementActionReplace,
} API_AVAILABLE(macos(10.15));

/* WillCompleteAfterReboot is a success whose effect waits for a restart, not a failure. */
typedef NS_ENUM(NSInteger, OSSystemExtensionRequestResult) {
    OSSystemExtensionRequestCompleted,
    OSSystemExtensionRequestWillCompleteAfterReboot,
} API_AVAILABLE(macos(10.15));

/* Forward declaration so the delegate protocol can name the request class before its interface is
   declared. */
@class OSSystemExtensionRequest;

API_AVAILABLE(macos(10.15))
@interface OSSystemExtensionProperties : NSObject
@property (strong, readonly) NSURL *URL;
@property (strong, readonly) NSString *bundleIdentifier;
@property (strong, readonly) NSString *bundleVersion;
@property (strong, readonly) NSString *bundleShortVersion;
/* These three flags need macOS 12.0; guard their use with @available when the deployment target is
   older. */
@property (readonly, getter=isEnabled) BOOL enabled API_AVAILABLE(macos(12.0));
@property (readonly, getter=isAwaitingUserApproval) BOOL awaitingUserApproval API_AVAILABLE(macos(12.0));
@property (readonly, getter=isUninstalling) BOOL uninstalling API_AVAILABLE(macos(12.0));
@end

API_AVAILABLE(macos(10.15))
@protocol OSSystemExtensionRequestDelegate <NSObject>
- (OSSystemExtensionReplacementAction)request:(OSSystemExtensionRequest *)request
                  actionForReplacingExtension:(OSSystemExtensionProperties *)existing
                                withExtension:(OSSystemExtensionProperties *)ext;
- (void)requestNeedsUserApproval:(OSSystemExtensionRequest *)request;
- (void)request:(OSSystemExtensionRequest *)request didFinishWithResult:(OSSystemExtensionRequestResult)result;
- (void)request:(OSSystemExtensionRequest *)request didFailWithError:(NSError *)error;
/* Only foundProperties is optional; the four methods above are required of every delegate. */
@optional
- (void)request:(OSSystemExtensionRequest *)request
    foundProperties:(NSArray<OSSystemExtensionProperties *> *)properties API_AVAILABLE(macos(12.0));
@end

API_AVAILABLE(macos(10.15))
@interface OSSystemExtensionRequest : NSObject
@property (weak) id<OSSystemExtensionRequestDelegate> delegate;
/* The delegate is weak: the request does not keep it alive, and once it is deallocated the
   property reads nil. */
@property (readonly) NSString *identifier;
+ (instancetype)activationRequestForExtension:(NSString *)identifier queue:(dispatch_queue_t)queue;
+ (instancetype)deactivationRequestForExtension:(NSString *)identifier queue:(dispatch_queue_t)queue;
+ (instancetype)propertiesRequestForExtension:(NSString *)identifier
                                        queue:(dispatch_queue_t)queue API_AVAILABLE(macos(12.0));
- (instancetype)init NS_UNAVAILABLE;
/* init is unavailable, so requests come only from the three class factory methods. */
@end

API_AVAILABLE(macos(10.15))
@interface OSSystemExtensionManager : NSObject
@property (class, readonly) OSSystemExtensionManager *sharedManager;
- (void)submitRequest:(OSSystemExtensionRequest *)request;
- (instancetype)init NS_UNAVAILABLE;
/* The manager is reached only through sharedManager; set the request's delegate before
   submitRequest so its answers have a receiver. */
@end

NS_ASSUME_NONNULL_END
