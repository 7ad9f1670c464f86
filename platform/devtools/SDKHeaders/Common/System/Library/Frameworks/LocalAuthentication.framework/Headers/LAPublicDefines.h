/* LAPublicDefines.h: the numeric values of Local Authentication's policies, errors and credentials. */
#ifndef LocalAuthentication_LAPublicDefines_h
#define LocalAuthentication_LAPublicDefines_h

/* Policy numbers 1 to 4, the values of LAPolicy. */
#define kLAPolicyDeviceOwnerAuthenticationWithBiometrics 1
#define kLAPolicyDeviceOwnerAuthentication 2
#define kLAPolicyDeviceOwnerAuthenticationWithWatch 3
#define kLAPolicyDeviceOwnerAuthenticationWithBiometricsOrWatch 4

/* Error codes run from -1 down to -14, with kLAErrorNotInteractive at -1004 outside that run;
   LAError takes them as its values. */
#define kLAErrorAuthenticationFailed -1
#define kLAErrorUserCancel -2
#define kLAErrorUserFallback -3
#define kLAErrorSystemCancel -4
#define kLAErrorPasscodeNotSet -5
#define kLAErrorTouchIDNotAvailable -6
#define kLAErrorTouchIDNotEnrolled -7
#define kLAErrorTouchIDLockout -8
#define kLAErrorAppCancel -9
#define kLAErrorInvalidContext -10
#define kLAErrorWatchNotAvailable -11
#define kLAErrorNotInteractive -1004
#define kLAErrorBiometryNotPaired -12
#define kLAErrorBiometryDisconnected -13
#define kLAErrorInvalidDimensions -14

/* The only credential type, the value of LACredentialTypeApplicationPassword. */
#define kLACredentialTypeApplicationPassword 0

#endif /* LocalAuthentication_LAPublicDefines_h */
