/* CKError.h: the errors of CloudKit: their domain, the keys of their user info, and their codes. */
#import <CloudKit/CKDefines.h>

NS_ASSUME_NONNULL_BEGIN

CK_EXTERN NSString *const CKErrorDomain API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
/* With CKErrorPartialFailure (2), the userInfo value under this key maps each failed item's ID to
   that item's own error. Items that succeeded do not appear in it. */
CK_EXTERN NSString *const CKPartialErrorsByItemIDKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
/* With CKErrorServerRecordChanged (14), this key and the next two give the common ancestor, the
   server's record and the client's record, which is enough for a three-way merge before a retry. */
CK_EXTERN NSString *const CKRecordChangedErrorAncestorRecordKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
CK_EXTERN NSString *const CKRecordChangedErrorServerRecordKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
CK_EXTERN NSString *const CKRecordChangedErrorClientRecordKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));
/* The value is the number of seconds to wait before retrying. It can come with rate limiting (7),
   an unavailable service (6) or a busy zone (23). */
CK_EXTERN NSString *const CKErrorRetryAfterKey API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

typedef NS_ENUM(NSInteger, CKErrorCode) {
    /* Codes start at 1. Code 13 is deprecated and not returned. Codes 29 to 36 exist only on the
       systems named in their availability, so a switch over this type needs a default case. */
    CKErrorInternalError = 1,
    CKErrorPartialFailure = 2,
    CKErrorNetworkUnavailable = 3,
    CKErrorNetworkFailure = 4,
    CKErrorBadContainer = 5,
    CKErrorServiceUnavailable = 6,
    CKErrorRequestRateLimited = 7,
    CKErrorMissingEntitlement = 8,
    CKErrorNotAuthenticated = 9,
    CKErrorPermissionFailure = 10,
    CKErrorUnknownItem = 11,
    CKErrorInvalidArguments = 12,
    CKErrorResultsTruncated API_DEPRECATED("Will not be returned", macos(10.10, 10.12), ios(8.0, 10.0),
                                           tvos(9.0, 10.0), watchos(3.0, 3.0)) = 13,
    CKErrorServerRecordChanged = 14,
    CKErrorServerRejectedRequest = 15,
    CKErrorAssetFileNotFound = 16,
    CKErrorAssetFileModified = 17,
    CKErrorIncompatibleVersion = 18,
    CKErrorConstraintViolation = 19,
    CKErrorOperationCancelled = 20,
    CKErrorChangeTokenExpired = 21,
    CKErrorBatchRequestFailed = 22,
    CKErrorZoneBusy = 23,
    CKErrorBadDatabase = 24,
    CKErrorQuotaExceeded = 25,
    CKErrorZoneNotFound = 26,
    CKErrorLimitExceeded = 27,
    CKErrorUserDeletedZone = 28,
    CKErrorTooManyParticipants API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 29,
    CKErrorAlreadyShared API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 30,
    CKErrorReferenceViolation API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 31,
    CKErrorManagedAccountRestricted API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 32,
    CKErrorParticipantMayNeedVerification API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0)) = 33,
    CKErrorServerResponseLost API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0), watchos(4.0)) = 34,
    CKErrorAssetNotAvailable API_AVAILABLE(macos(10.13), ios(11.3), tvos(11.3), watchos(4.3)) = 35,
    CKErrorAccountTemporarilyUnavailable API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0), watchos(8.0)) = 36,
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(3.0));

NS_ASSUME_NONNULL_END
