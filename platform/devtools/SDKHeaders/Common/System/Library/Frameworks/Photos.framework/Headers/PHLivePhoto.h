/* PHLivePhoto.h: a Live Photo, a still image with the moments of sound and motion around it. */
#import <Photos/PhotosTypes.h>
#import <CoreGraphics/CoreGraphics.h>
#import <TargetConditionals.h>
#if TARGET_OS_OSX
/* Same platform choice of image class as the image manager header, used for the placeholder image
   argument below. */
@class NSImage;
#else
@class UIImage;
#endif

NS_ASSUME_NONNULL_BEGIN

typedef int32_t PHLivePhotoRequestID API_AVAILABLE(macos(10.12), ios(9.1), tvos(10));
/* A separate type from PHImageRequestID though both are int32_t; zero is the invalid value here
   too. */
static const PHLivePhotoRequestID PHLivePhotoRequestIDInvalid = 0;

/* Keys of the info dictionary passed to the result handler, which, unlike the image manager's, is
   declared nonnull. */
PHOTOS_EXTERN NSString *const PHLivePhotoInfoErrorKey API_AVAILABLE(macos(10.12), ios(9.1), tvos(10));
PHOTOS_EXTERN NSString *const PHLivePhotoInfoIsDegradedKey API_AVAILABLE(macos(10.12), ios(9.1), tvos(10));
PHOTOS_EXTERN NSString *const PHLivePhotoInfoCancelledKey API_AVAILABLE(macos(10.12), ios(9.1), tvos(10));

/* Adopts NSCopying and NSSecureCoding, so a Live Photo can be copied and archived with secure
   coding. The request method returns an ID for cancelLivePhotoRequestWithRequestID:, and both
   platform forms carry macOS 10.13 availability, one release after the class. */
API_AVAILABLE(macos(10.12), ios(9.1), tvos(10))
@interface PHLivePhoto : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic) CGSize size;
#if TARGET_OS_OSX
+ (PHLivePhotoRequestID)requestLivePhotoWithResourceFileURLs:(NSArray<NSURL *> *)fileURLs
                                            placeholderImage:(nullable NSImage *)image
                                                  targetSize:(CGSize)targetSize
                                                 contentMode:(PHImageContentMode)contentMode
                                               resultHandler:(void (^)(PHLivePhoto *_Nullable livePhoto,
                                                                       NSDictionary *info))resultHandler
    API_AVAILABLE(macos(10.13));
#else
+ (PHLivePhotoRequestID)requestLivePhotoWithResourceFileURLs:(NSArray<NSURL *> *)fileURLs
                                            placeholderImage:(nullable UIImage *)image
                                                  targetSize:(CGSize)targetSize
                                                 contentMode:(PHImageContentMode)contentMode
                                               resultHandler:(void (^)(PHLivePhoto *_Nullable livePhoto,
                                                                       NSDictionary *info))resultHandler
    API_AVAILABLE(macos(10.13));
#endif
+ (void)cancelLivePhotoRequestWithRequestID:(PHLivePhotoRequestID)requestID;
@end

NS_ASSUME_NONNULL_END
