/* PHContentEditingInput.h: what an edit of an asset starts from: its media, its previous adjustments and the image,
 * video or Live Photo to edit. */
#import <Photos/PhotosTypes.h>
#import <CoreLocation/CLLocation.h>
#import <TargetConditionals.h>

/* Forward declarations keep AVFoundation and the Live Photo header out of this one, so a file that
   reads audiovisualAsset or livePhoto must import those headers itself. */
@class PHAdjustmentData, AVAsset, AVAudioMix, PHLivePhoto;
#if TARGET_OS_OSX
/* The image class follows the platform, NSImage on macOS and UIImage elsewhere, matching the two
   declarations of displaySizeImage below. */
@class NSImage;
#else
@class UIImage;
#endif

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(8), tvos(10))
@interface PHContentEditingInput : NSObject
@property (readonly, assign) PHAssetMediaType mediaType API_AVAILABLE(macos(10.13));
@property (readonly, assign) PHAssetMediaSubtype mediaSubtypes API_AVAILABLE(macos(10.13));
@property (readonly, copy, nullable) NSDate *creationDate;
@property (readonly, copy, nullable) CLLocation *location;
@property (readonly, copy, nullable) NSString *uniformTypeIdentifier;
/* Available only from macOS 10.15, iOS 13 and tvOS 13, later than the class, so older deployment
   targets need an @available check before reading it. */
@property (readonly, assign) PHAssetPlaybackStyle playbackStyle API_AVAILABLE(macos(10.15), ios(13), tvos(13));
@property (readonly, strong, nullable) PHAdjustmentData *adjustmentData;
#if TARGET_OS_OSX
@property (readonly, strong, nullable) NSImage *displaySizeImage;
#else
@property (readonly, strong, nullable) UIImage *displaySizeImage;
#endif
@property (readonly, copy, nullable) NSURL *fullSizeImageURL;
/* A plain int rather than CGImagePropertyOrientation, so code passing it to APIs typed with that
   enum must convert it. */
@property (readonly, assign) int fullSizeImageOrientation;
@property (readonly, strong, nullable) AVAsset *audiovisualAsset API_AVAILABLE(macos(10.11), ios(9), tvos(10));
@property (readonly, strong, nullable) PHLivePhoto *livePhoto API_AVAILABLE(macos(10.12), ios(10), tvos(10));
@end

NS_ASSUME_NONNULL_END
