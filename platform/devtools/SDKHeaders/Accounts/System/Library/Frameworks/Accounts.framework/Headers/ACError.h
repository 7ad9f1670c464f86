/* ACError.h: the error domain and codes of the Accounts framework. */
#import <Accounts/ACDefines.h>

/* The domain string that NSError objects carrying ACErrorCode values belong to; compare an error's
   domain with it before reading the code as one of the values below. */
ACCOUNTS_EXTERN NSString *const ACErrorDomain API_DEPRECATED("", macos(10.8, 10.13), ios(5.0, 11.0));

/* Codes start at 1, not 0, and each later entry is one more than the one before it. So
   ACErrorAccountAuthenticationFailed is 3, and ACErrorCredentialItemNotExpired, the twenty-third
   entry, is 23. Inserting an entry in the middle would renumber every code after it. */
typedef enum ACErrorCode {
    ACErrorUnknown = 1,
    ACErrorAccountMissingRequiredProperty,
    ACErrorAccountAuthenticationFailed,
    ACErrorAccountTypeInvalid,
    ACErrorAccountAlreadyExists,
    ACErrorAccountNotFound,
    ACErrorPermissionDenied,
    ACErrorAccessInfoInvalid,
    ACErrorClientPermissionDenied,
    ACErrorAccessDeniedByProtectionPolicy,
    ACErrorCredentialNotFound,
    ACErrorFetchCredentialFailed,
    ACErrorStoreCredentialFailed,
    ACErrorRemoveCredentialFailed,
    ACErrorUpdatingNonexistentAccount,
    ACErrorInvalidClientBundleID,
    ACErrorDeniedByPlugin,
    ACErrorCoreDataSaveFailed,
    ACErrorFailedSerializingAccountInfo,
    ACErrorInvalidCommand,
    ACErrorMissingTransportMessageID,
    ACErrorCredentialItemNotFound,
    ACErrorCredentialItemNotExpired,
} ACErrorCode;
