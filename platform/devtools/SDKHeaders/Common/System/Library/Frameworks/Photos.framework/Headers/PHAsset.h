/* PHAsset.h: a photo, video or audio item of the photo library, its properties and the fetches that find assets. */
#import <Photos/PHObject.h>
#import <Photos/PHFetchResult.h>
#import <CoreLocation/CoreLocation.h>

NS_ASSUME_NONNULL_BEGIN

@class PHFetchOptions, PHAssetCollection;

/* A read-only snapshot of an asset; it is changed through PHAssetChangeRequest inside a library
   change block and fetched again to see the new values. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHAsset : PHObject
@property (nonatomic, assign, readonly) PHAssetPlaybackStyle playbackStyle API_AVAILABLE(macos(10.15), ios(11), tvos(11));
/* mediaType is one kind, while mediaSubtypes is a bit mask that can combine several subtypes, such
   as HDR together with panorama. */
@property (nonatomic, assign, readonly) PHAssetMediaType mediaType;
@property (nonatomic, assign, readonly) PHAssetMediaSubtype mediaSubtypes;
/* Pixel dimensions of the asset, not of any resized image requested from it. */
@property (nonatomic, assign, readonly) NSUInteger pixelWidth;
@property (nonatomic, assign, readonly) NSUInteger pixelHeight;
/* The dates and the location are nullable, because an asset may carry no such metadata. */
@property (nonatomic, strong, readonly, nullable) NSDate *creationDate;
@property (nonatomic, strong, readonly, nullable) NSDate *modificationDate;
@property (nonatomic, strong, readonly, nullable) CLLocation *location;
/* Length in seconds; it is 0 for still images. */
@property (nonatomic, assign, readonly) NSTimeInterval duration;
@property (nonatomic, assign, readonly, getter=isHidden) BOOL hidden;
@property (nonatomic, assign, readonly, getter=isFavorite) BOOL favorite;
/* Every photo of a burst shares this identifier, and fetchAssetsWithBurstIdentifier:options:
   returns all of them; representsBurst marks the one asset that stands for the burst in ordinary
   fetches. */
@property (nonatomic, strong, readonly, nullable) NSString *burstIdentifier;
/* Bit mask telling whether the photo was picked automatically or by the user within its burst. */
@property (nonatomic, assign, readonly) PHAssetBurstSelectionType burstSelectionTypes;
@property (nonatomic, assign, readonly) BOOL representsBurst;
/* Whether the asset came from the user's library, a shared album or an iTunes sync. */
@property (nonatomic, assign, readonly) PHAssetSourceType sourceType API_AVAILABLE(ios(9));
- (BOOL)canPerformEditOperation:(PHAssetEditOperation)editOperation;
+ (PHFetchResult<PHAsset *> *)fetchAssetsInAssetCollection:(PHAssetCollection *)assetCollection
                                                   options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAsset *> *)fetchAssetsWithLocalIdentifiers:(NSArray<NSString *> *)identifiers
                                                      options:(nullable PHFetchOptions *)options;
+ (nullable PHFetchResult<PHAsset *> *)fetchKeyAssetsInAssetCollection:(PHAssetCollection *)assetCollection
                                                               options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAsset *> *)fetchAssetsWithBurstIdentifier:(NSString *)burstIdentifier
                                                     options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAsset *> *)fetchAssetsWithOptions:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAsset *> *)fetchAssetsWithMediaType:(PHAssetMediaType)mediaType
                                               options:(nullable PHFetchOptions *)options;
+ (PHFetchResult<PHAsset *> *)fetchAssetsWithALAssetURLs:(NSArray<NSURL *> *)assetURLs
                                                 options:(nullable PHFetchOptions *)options
    API_DEPRECATED("Use fetchAssetsWithLocalIdentifiers:options:", ios(8, 11)) API_UNAVAILABLE(macos);
/* Each fetch returns a PHFetchResult that may be empty; only
   fetchKeyAssetsInAssetCollection:options: may return nil. A nil options argument uses the default
   filtering and order. The ALAsset URL fetch is deprecated in favour of local identifiers. */
@end

NS_ASSUME_NONNULL_END
