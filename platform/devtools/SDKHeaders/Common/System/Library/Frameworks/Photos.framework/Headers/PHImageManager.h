/* PHImageManager.h: requests for the image, Live Photo, player item, export session or data of an asset, their
 * options and the keys of the information they return, and the manager that caches images ahead of use. */
#import <Photos/PhotosTypes.h>
#import <Photos/PHLivePhoto.h>
#import <CoreGraphics/CoreGraphics.h>
#import <ImageIO/ImageIO.h>
#import <TargetConditionals.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#else
#import <UIKit/UIKit.h>
#endif

NS_ASSUME_NONNULL_BEGIN

@class PHAsset, PHLivePhoto, AVAsset, AVAudioMix, AVPlayerItem, AVAssetExportSession;

/* Chooses which rendition a request returns; Current is 0, the value of freshly allocated storage,
   and Unadjusted and Original take 1 and 2 by implicit numbering. */
typedef NS_ENUM(NSInteger, PHImageRequestOptionsVersion) {
    PHImageRequestOptionsVersionCurrent = 0,
    PHImageRequestOptionsVersionUnadjusted,
    PHImageRequestOptionsVersionOriginal,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* The numbers are explicit, 0 to 2, so they stay fixed if cases are reordered; a handler can tell
   a lower-quality delivery from the final one through PHImageResultIsDegradedKey in its info
   dictionary. */
typedef NS_ENUM(NSInteger, PHImageRequestOptionsDeliveryMode) {
    PHImageRequestOptionsDeliveryModeOpportunistic = 0,
    PHImageRequestOptionsDeliveryModeHighQualityFormat = 1,
    PHImageRequestOptionsDeliveryModeFastFormat = 2,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* None, Fast and Exact are 0, 1 and 2 by implicit numbering, so inserting a case before Exact
   would change its value. */
typedef NS_ENUM(NSInteger, PHImageRequestOptionsResizeMode) {
    PHImageRequestOptionsResizeModeNone = 0,
    PHImageRequestOptionsResizeModeFast,
    PHImageRequestOptionsResizeModeExact,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* The handler stops the request by writing YES through stop, as with Foundation enumeration
   blocks; error and info are nullable and must be tested before use. */
typedef void (^PHAssetImageProgressHandler)(double progress, NSError *_Nullable error, BOOL *stop,
                                            NSDictionary *_Nullable info)
    API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Conforms to NSCopying, so a configured instance can be copied before being changed for another
   request. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHImageRequestOptions : NSObject <NSCopying>
@property (nonatomic, assign) PHImageRequestOptionsVersion version;
@property (nonatomic, assign) PHImageRequestOptionsDeliveryMode deliveryMode;
@property (nonatomic, assign) PHImageRequestOptionsResizeMode resizeMode;
@property (nonatomic, assign) CGRect normalizedCropRect;
/* The Boolean properties here are read through is-prefixed getters, isNetworkAccessAllowed and
   isSynchronous, while their setters keep the names setNetworkAccessAllowed: and setSynchronous:. */
@property (nonatomic, assign, getter=isNetworkAccessAllowed) BOOL networkAccessAllowed;
@property (nonatomic, assign, getter=isSynchronous) BOOL synchronous;
/* Declared copy, as block properties need, so a block assigned from the stack is copied to the
   heap and stays valid after the caller's frame returns. */
@property (nonatomic, copy, nullable) PHAssetImageProgressHandler progressHandler;
/* Available only from iOS 17, macOS 14 and tvOS 17, far later than the class, so code deployed
   earlier must guard it with @available. */
@property (nonatomic) BOOL allowSecondaryDegradedImage API_AVAILABLE(ios(17), macos(14), tvos(17));
@end

API_AVAILABLE(macos(10.15), ios(9.1), tvos(10))
@interface PHLivePhotoRequestOptions : NSObject <NSCopying>
@property (nonatomic, assign) PHImageRequestOptionsVersion version;
/* Uses the same version and delivery-mode enums as image requests but has no resize mode, crop
   rectangle or synchronous flag. */
@property (nonatomic, assign) PHImageRequestOptionsDeliveryMode deliveryMode;
@property (nonatomic, assign, getter=isNetworkAccessAllowed) BOOL networkAccessAllowed;
@property (nonatomic, copy, nullable) PHAssetImageProgressHandler progressHandler;
@end

typedef NS_ENUM(NSInteger, PHVideoRequestOptionsVersion) {
    /* Has no Unadjusted case, unlike the image version enum, so Original here is 1, not 2; values
       of the two enums must not be mixed. */
    PHVideoRequestOptionsVersionCurrent = 0,
    PHVideoRequestOptionsVersionOriginal,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Numbered explicitly from Automatic at 0 to Fast at 3, one more level than image delivery has. */
typedef NS_ENUM(NSInteger, PHVideoRequestOptionsDeliveryMode) {
    PHVideoRequestOptionsDeliveryModeAutomatic = 0,
    PHVideoRequestOptionsDeliveryModeHighQualityFormat = 1,
    PHVideoRequestOptionsDeliveryModeMediumQualityFormat = 2,
    PHVideoRequestOptionsDeliveryModeFastFormat = 3,
} API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Same parameters as PHAssetImageProgressHandler, so the two block types are interchangeable;
   setting stop to YES ends the request. */
typedef void (^PHAssetVideoProgressHandler)(double progress, NSError *_Nullable error, BOOL *stop,
                                            NSDictionary *_Nullable info)
    API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Unlike the two image option classes it does not adopt NSCopying, so it cannot be duplicated with
   copy. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHVideoRequestOptions : NSObject
@property (nonatomic, assign, getter=isNetworkAccessAllowed) BOOL networkAccessAllowed;
@property (nonatomic, assign) PHVideoRequestOptionsVersion version;
@property (nonatomic, assign) PHVideoRequestOptionsDeliveryMode deliveryMode;
@property (nonatomic, copy, nullable) PHAssetVideoProgressHandler progressHandler;
@end

typedef int32_t PHImageRequestID;
/* Zero is the invalid ID; a variable holding a request ID can start at this value to mean no
   request is outstanding, and being static const in a header, each including file gets its own
   copy. */
static const PHImageRequestID PHInvalidImageRequestID = 0;

/* An extern constant defined by the framework and passed by value as a targetSize; code compares
   against it rather than writing out its numbers. */
PHOTOS_EXTERN CGSize const PHImageManagerMaximumSize API_AVAILABLE(macos(10.13), ios(8), tvos(10));

PHOTOS_EXTERN NSString *const PHImageResultIsInCloudKey API_AVAILABLE(macos(10.13), ios(8), tvos(10));
/* These keys index the info dictionary of result handlers, which is nullable and must be tested
   before lookup; the degraded key marks a lower-quality delivery, the cancelled and error keys
   explain a missing result. */
PHOTOS_EXTERN NSString *const PHImageResultIsDegradedKey API_AVAILABLE(macos(10.13), ios(8), tvos(10));
PHOTOS_EXTERN NSString *const PHImageResultRequestIDKey API_AVAILABLE(macos(10.13), ios(8), tvos(10));
PHOTOS_EXTERN NSString *const PHImageCancelledKey API_AVAILABLE(macos(10.13), ios(8), tvos(10));
PHOTOS_EXTERN NSString *const PHImageErrorKey API_AVAILABLE(macos(10.13), ios(8), tvos(10));

/* Every request method returns a PHImageRequestID, the type cancelImageRequest: takes. On macOS
   only the NSImage request is declared; the UIImageOrientation data request exists elsewhere,
   deprecated in favour of the CGImagePropertyOrientation version, available on all three platforms
   from macOS 10.15, iOS 13 and tvOS 13. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHImageManager : NSObject
+ (PHImageManager *)defaultManager;
#if TARGET_OS_OSX
- (PHImageRequestID)requestImageForAsset:(PHAsset *)asset
                              targetSize:(CGSize)targetSize
                             contentMode:(PHImageContentMode)contentMode
                                 options:(nullable PHImageRequestOptions *)options
                           resultHandler:(void (^)(NSImage *_Nullable result,
                                                   NSDictionary *_Nullable info))resultHandler;
#else
- (PHImageRequestID)requestImageForAsset:(PHAsset *)asset
                              targetSize:(CGSize)targetSize
                             contentMode:(PHImageContentMode)contentMode
                                 options:(nullable PHImageRequestOptions *)options
                           resultHandler:(void (^)(UIImage *_Nullable result,
                                                   NSDictionary *_Nullable info))resultHandler;
- (PHImageRequestID)requestImageDataForAsset:(PHAsset *)asset
                                     options:(nullable PHImageRequestOptions *)options
                               resultHandler:(void (^)(NSData *_Nullable imageData, NSString *_Nullable dataUTI,
                                                       UIImageOrientation orientation,
                                                       NSDictionary *_Nullable info))resultHandler
    API_DEPRECATED_WITH_REPLACEMENT("-requestImageDataAndOrientationForAsset:options:resultHandler:", ios(8, 13),
                                    tvos(8, 13)) API_UNAVAILABLE(macos);
#endif
- (PHImageRequestID)requestImageDataAndOrientationForAsset:(PHAsset *)asset
                                                   options:(nullable PHImageRequestOptions *)options
                                             resultHandler:(void (^)(NSData *_Nullable imageData,
                                                                     NSString *_Nullable dataUTI,
                                                                     CGImagePropertyOrientation orientation,
                                                                     NSDictionary *_Nullable info))resultHandler
    API_AVAILABLE(macos(10.15), ios(13), tvos(13));
- (void)cancelImageRequest:(PHImageRequestID)requestID;
- (PHImageRequestID)requestLivePhotoForAsset:(PHAsset *)asset
                                  targetSize:(CGSize)targetSize
                                 contentMode:(PHImageContentMode)contentMode
                                     options:(nullable PHLivePhotoRequestOptions *)options
                               resultHandler:(void (^)(PHLivePhoto *_Nullable livePhoto,
                                                       NSDictionary *_Nullable info))resultHandler
    API_AVAILABLE(macos(10.15), ios(9.1), tvos(10));
- (PHImageRequestID)requestPlayerItemForVideo:(PHAsset *)asset
                                      options:(nullable PHVideoRequestOptions *)options
                                resultHandler:(void (^)(AVPlayerItem *_Nullable playerItem,
                                                        NSDictionary *_Nullable info))resultHandler;
- (PHImageRequestID)requestExportSessionForVideo:(PHAsset *)asset
                                         options:(nullable PHVideoRequestOptions *)options
                                    exportPreset:(NSString *)exportPreset
                                   resultHandler:(void (^)(AVAssetExportSession *_Nullable exportSession,
                                                           NSDictionary *_Nullable info))resultHandler;
- (PHImageRequestID)requestAVAssetForVideo:(PHAsset *)asset
                                   options:(nullable PHVideoRequestOptions *)options
                             resultHandler:(void (^)(AVAsset *_Nullable asset, AVAudioMix *_Nullable audioMix,
                                                     NSDictionary *_Nullable info))resultHandler;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHCachingImageManager : PHImageManager
@property (nonatomic, assign) BOOL allowsCachingHighQualityImages;
- (void)startCachingImagesForAssets:(NSArray<PHAsset *> *)assets
                         targetSize:(CGSize)targetSize
                        contentMode:(PHImageContentMode)contentMode
                            options:(nullable PHImageRequestOptions *)options;
- (void)stopCachingImagesForAssets:(NSArray<PHAsset *> *)assets
                        targetSize:(CGSize)targetSize
                       contentMode:(PHImageContentMode)contentMode
                           options:(nullable PHImageRequestOptions *)options;
- (void)stopCachingImagesForAllAssets;
/* Start and stop calls of the caching manager take the same four arguments, so a stop call is
   written with the same assets, size, mode and options as its start call. */
@end

NS_ASSUME_NONNULL_END
