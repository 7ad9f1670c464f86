/* LAError.h: the errors of Local Authentication's evaluations, in LAErrorDomain. */
#import <Foundation/Foundation.h>
#import <LocalAuthentication/LAPublicDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, LAError) {
    /* The codes are the negative numbers of LAPublicDefines.h. Each Biometry name shares its value
       with a TouchID name, as LAErrorBiometryLockout and LAErrorTouchIDLockout are both -8, so a
       switch may list only one of each pair. */
    LAErrorAuthenticationFailed = kLAErrorAuthenticationFailed,
    LAErrorUserCancel = kLAErrorUserCancel,
    LAErrorUserFallback = kLAErrorUserFallback,
    LAErrorSystemCancel = kLAErrorSystemCancel,
    LAErrorPasscodeNotSet = kLAErrorPasscodeNotSet,
    LAErrorTouchIDNotAvailable = kLAErrorTouchIDNotAvailable,
    LAErrorTouchIDNotEnrolled = kLAErrorTouchIDNotEnrolled,
    LAErrorTouchIDLockout = kLAErrorTouchIDLockout,
    LAErrorAppCancel = kLAErrorAppCancel,
    LAErrorInvalidContext = kLAErrorInvalidContext,
    LAErrorBiometryNotAvailable = kLAErrorTouchIDNotAvailable,
    LAErrorBiometryNotEnrolled = kLAErrorTouchIDNotEnrolled,
    LAErrorBiometryLockout = kLAErrorTouchIDLockout,
    LAErrorNotInteractive = kLAErrorNotInteractive,
    LAErrorWatchNotAvailable = kLAErrorWatchNotAvailable,
    LAErrorBiometryNotPaired = kLAErrorBiometryNotPaired,
    LAErrorBiometryDisconnected = kLAErrorBiometryDisconnected,
    LAErrorInvalidDimensions = kLAErrorInvalidDimensions,
} API_AVAILABLE(macos(10.10), ios(8.0)) API_UNAVAILABLE(tvos);

/* The domain of the NSErrors from canEvaluatePolicy:error: and from the reply blocks, whose codes
   are LAError values. */
FOUNDATION_EXPORT NSString *const LAErrorDomain API_AVAILABLE(macos(10.11), ios(8.3)) API_UNAVAILABLE(tvos);

NS_ASSUME_NONNULL_END
