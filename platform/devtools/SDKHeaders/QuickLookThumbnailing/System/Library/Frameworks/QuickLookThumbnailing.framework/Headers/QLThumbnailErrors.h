/* QLThumbnailErrors.h: the errors of thumbnail generation. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSErrorDomain const QLThumbnailErrorDomain API_AVAILABLE(ios(13.0), macos(10.15))
    API_UNAVAILABLE(tvos, watchos);

/* NS_ERROR_ENUM ties these codes to QLThumbnailErrorDomain; they count up from 0 in order, so
   GenerationFailed is 0 and RequestCancelled is 5. */
typedef NS_ERROR_ENUM(QLThumbnailErrorDomain, QLThumbnailError) {
    QLThumbnailErrorGenerationFailed,
    QLThumbnailErrorSavingToURLFailed,
    QLThumbnailErrorNoCachedThumbnail,
    QLThumbnailErrorNoCloudThumbnail,
    QLThumbnailErrorRequestInvalid,
    QLThumbnailErrorRequestCancelled,
} API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos);

NS_ASSUME_NONNULL_END
