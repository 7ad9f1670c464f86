/* LPError.h: the errors of fetching a link's metadata. */
#import <LinkPresentation/LPFoundation.h>

NS_ASSUME_NONNULL_BEGIN

LP_EXTERN NSErrorDomain const LPErrorDomain API_AVAILABLE(macos(10.15), ios(13.0));

typedef NS_ERROR_ENUM(LPErrorDomain, LPErrorCode) {
    /* Codes start at 1 and count up: FetchFailed is 2, Cancelled 3, TimedOut 4, and NotAllowed 5,
       which exists only from macOS 14 and iOS 17. */
    LPErrorUnknown = 1,
    LPErrorMetadataFetchFailed,
    LPErrorMetadataFetchCancelled,
    LPErrorMetadataFetchTimedOut,
    LPErrorMetadataFetchNotAllowed API_AVAILABLE(macos(14.0), ios(17.0)),
} API_AVAILABLE(macos(10.15), ios(13.0));

NS_ASSUME_NONNULL_END
