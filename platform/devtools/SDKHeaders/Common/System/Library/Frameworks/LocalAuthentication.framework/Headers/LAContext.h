/*
 * LAContext.h: a context of Local Authentication: whether a policy can be evaluated, its evaluation with a reason
 * shown to the user, the biometry the device has and the credentials and its state.
 */
#import <Foundation/Foundation.h>
#import <LocalAuthentication/LAPublicDefines.h>
#import <Security/SecAccessControl.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, LAPolicy) {
    /* The policies take their numbers, 1 to 4, from LAPublicDefines.h. The biometrics-only policy
       offers no device-password fallback, while LAPolicyDeviceOwnerAuthentication accepts the
       password. */
    LAPolicyDeviceOwnerAuthenticationWithBiometrics API_AVAILABLE(macos(10.12.2), ios(8.0)) =
        kLAPolicyDeviceOwnerAuthenticationWithBiometrics,
    LAPolicyDeviceOwnerAuthentication API_AVAILABLE(macos(10.11), ios(9.0)) = kLAPolicyDeviceOwnerAuthentication,
    LAPolicyDeviceOwnerAuthenticationWithWatch API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios) =
        kLAPolicyDeviceOwnerAuthenticationWithWatch,
    LAPolicyDeviceOwnerAuthenticationWithBiometricsOrWatch API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios) =
        kLAPolicyDeviceOwnerAuthenticationWithBiometricsOrWatch,
} API_AVAILABLE(macos(10.10), ios(8.0)) API_UNAVAILABLE(tvos);

/* Enumerators without a value follow the one before them: TouchID is 1, so FaceID is 2 and OpticID
   3, and LABiometryNone is another name for 0. */
typedef NS_ENUM(NSInteger, LABiometryType) {
    LABiometryTypeNone API_AVAILABLE(macos(10.13.2), ios(11.2)) = 0,
    LABiometryNone API_DEPRECATED_WITH_REPLACEMENT("LABiometryTypeNone", macos(10.13.2, 10.13.2), ios(11.0, 11.0)) = 0,
    LABiometryTypeTouchID = 1,
    LABiometryTypeFaceID API_AVAILABLE(macos(10.15)),
    LABiometryTypeOpticID API_AVAILABLE(ios(17.0)) API_UNAVAILABLE(macos),
} API_AVAILABLE(macos(10.13.2), ios(11.0)) API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, LACredentialType) {
    LACredentialTypeApplicationPassword = kLACredentialTypeApplicationPassword,
} API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(tvos);

/* Counting from 0, CreateItem is 0 and UseKeyKeyExchange 5. evaluateAccessControl:operation:
   checks the access control for one of these operations. */
typedef NS_ENUM(NSInteger, LAAccessControlOperation) {
    LAAccessControlOperationCreateItem,
    LAAccessControlOperationUseItem,
    LAAccessControlOperationCreateKey,
    LAAccessControlOperationUseKeySign,
    LAAccessControlOperationUseKeyDecrypt,
    LAAccessControlOperationUseKeyKeyExchange,
} API_AVAILABLE(macos(10.11), ios(9.0)) API_UNAVAILABLE(tvos);

/* The upper limit for touchIDAuthenticationAllowableReuseDuration. */
FOUNDATION_EXPORT const NSTimeInterval LATouchIDAuthenticationMaximumAllowableReuseDuration
    API_AVAILABLE(macos(10.12), ios(9.0)) API_UNAVAILABLE(tvos);

/* canEvaluatePolicy:error: checks without any prompt and reports why in error. evaluatePolicy:
   prompts and answers through reply on a queue of the framework's, so UI work there must move to
   the main queue. After invalidate, pending evaluations end with LAErrorAppCancel and the context
   cannot be used again. */
API_AVAILABLE(macos(10.10), ios(8.0)) API_UNAVAILABLE(tvos)
@interface LAContext : NSObject

- (BOOL)canEvaluatePolicy:(LAPolicy)policy error:(NSError *__autoreleasing *)error;
- (void)evaluatePolicy:(LAPolicy)policy
       localizedReason:(NSString *)localizedReason
                 reply:(void (^)(BOOL success, NSError *__nullable error))reply;
- (void)invalidate API_AVAILABLE(macos(10.11), ios(9.0));
- (BOOL)setCredential:(nullable NSData *)credential type:(LACredentialType)type API_AVAILABLE(macos(10.11), ios(9.0));
- (BOOL)isCredentialSet:(LACredentialType)type API_AVAILABLE(macos(10.11), ios(9.0));
- (void)evaluateAccessControl:(SecAccessControlRef)accessControl
                    operation:(LAAccessControlOperation)operation
              localizedReason:(NSString *)localizedReason
                        reply:(void (^)(BOOL success, NSError *__nullable error))reply
    API_AVAILABLE(macos(10.11), ios(9.0));

@property (nonatomic, nullable, copy) NSString *localizedFallbackTitle;
/* Choosing the fallback button ends an evaluation with LAErrorUserFallback, leaving the fallback
   itself to the caller. */
@property (nonatomic, nullable, copy) NSString *localizedCancelTitle API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic, nullable) NSNumber *maxBiometryFailures API_DEPRECATED("no longer supported", ios(8.3, 9.0))
    API_UNAVAILABLE(macos);
/* Set after a successful evaluation or canEvaluatePolicy:. It changes when the enrolled biometrics
   change, so comparing it with a stored copy reveals such a change. */
@property (nonatomic, nullable, readonly) NSData *evaluatedPolicyDomainState API_AVAILABLE(macos(10.11), ios(9.0));
/* Seconds after a device unlock during which a Touch ID evaluation succeeds without a new scan; 0,
   the default, allows no reuse. */
@property (nonatomic) NSTimeInterval touchIDAuthenticationAllowableReuseDuration
    API_AVAILABLE(macos(10.12), ios(9.0));
@property (nonatomic, copy) NSString *localizedReason API_AVAILABLE(macos(10.13), ios(11.0));
/* With YES, an evaluation that would need UI fails with LAErrorNotInteractive instead of showing
   it. */
@property (nonatomic) BOOL interactionNotAllowed API_AVAILABLE(macos(10.13), ios(11.0));
/* Meaningful only after canEvaluatePolicy:error: has run on this context; before that it reads
   LABiometryTypeNone. */
@property (nonatomic, readonly) LABiometryType biometryType API_AVAILABLE(macos(10.13.2), ios(11.0));

@end

NS_ASSUME_NONNULL_END
