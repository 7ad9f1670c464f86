/* PHAssetChangeRequest.h: creating, deleting and editing assets inside a change block of the photo library. */
#import <Photos/PHChangeRequest.h>
#import <Photos/PHObject.h>
#import <CoreLocation/CoreLocation.h>
#import <TargetConditionals.h>

NS_ASSUME_NONNULL_BEGIN

@class PHAsset;
#if TARGET_OS_OSX
/* The image class depends on the platform: NSImage on macOS and UIImage elsewhere, matching the
   two creation methods below. */
@class NSImage;
#else
@class UIImage;
#endif

/* Requests are valid only inside a performChanges block of PHPhotoLibrary, and their edits are
   applied when that block is committed. */
API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHAssetChangeRequest : PHChangeRequest
#if TARGET_OS_OSX
+ (instancetype)creationRequestForAssetFromImage:(NSImage *)image;
#else
+ (instancetype)creationRequestForAssetFromImage:(UIImage *)image;
#endif
+ (nullable instancetype)creationRequestForAssetFromImageAtFileURL:(NSURL *)fileURL;
+ (nullable instancetype)creationRequestForAssetFromVideoAtFileURL:(NSURL *)fileURL;
/* Set only on requests made by a creation method; its localIdentifier fetches the new asset after
   the change block completes. */
@property (nonatomic, strong, readonly, nullable) PHObjectPlaceholder *placeholderForCreatedAsset;
+ (void)deleteAssets:(id<NSFastEnumeration>)assets;
+ (instancetype)changeRequestForAsset:(PHAsset *)asset;
/* These setters change the asset's metadata only, not its image or video content. */
@property (nonatomic, strong, nullable) NSDate *creationDate;
@property (nonatomic, strong, nullable) CLLocation *location;
@property (nonatomic, assign, getter=isFavorite) BOOL favorite;
@property (nonatomic, assign, getter=isHidden) BOOL hidden;
- (void)revertAssetContentToOriginal;
/* revertAssetContentToOriginal discards the edits made to the content and keeps the original. */
@end

NS_ASSUME_NONNULL_END
