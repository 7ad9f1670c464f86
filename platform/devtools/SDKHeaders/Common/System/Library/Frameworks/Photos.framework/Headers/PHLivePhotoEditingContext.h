/* PHLivePhotoEditingContext.h: the editing of a Live Photo: its still and video frames processed by a block, played
 * back or saved as the output of an edit. */
#import <Photos/PhotosTypes.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AVFoundation/AVFoundation.h>
#import <ImageIO/ImageIO.h>

/* Forward declarations avoid importing Core Image; the protocol is declared ahead because the
   processing block type below names it before its definition. */
@class PHContentEditingInput, PHContentEditingOutput, PHLivePhoto;
@class CIImage;
@protocol PHLivePhotoFrame;

NS_ASSUME_NONNULL_BEGIN

typedef CIImage *_Nullable (^PHLivePhotoFrameProcessingBlock)(id<PHLivePhotoFrame> frame, NSError **error)
    API_AVAILABLE(macos(10.12), ios(10), tvos(10));
/* A typed extensible string enum, the key type of both options dictionaries, so further keys of
   this type can be declared beside PHLivePhotoShouldRenderAtPlaybackTime. */
typedef NSString *PHLivePhotoEditingOption NS_TYPED_EXTENSIBLE_ENUM API_AVAILABLE(macos(10.12), ios(10), tvos(10));

/* Its only initializer is nullable, so building a context from an input can fail and return nil;
   plain init is marked unavailable. */
API_AVAILABLE(macos(10.12), ios(10), tvos(10))
@interface PHLivePhotoEditingContext : NSObject
- (nullable instancetype)initWithLivePhotoEditingInput:(PHContentEditingInput *)livePhotoInput;
- (instancetype)init NS_UNAVAILABLE;
@property (readonly) CIImage *fullSizeImage;
/* duration and photoTime are CMTime values, reached through the AVFoundation import. */
@property (readonly) CMTime duration;
@property (readonly) CMTime photoTime;
/* Copied like any block property; the block returns a nullable CIImage and reports failure through
   its NSError out parameter. */
@property (nonatomic, copy, nullable) PHLivePhotoFrameProcessingBlock frameProcessor;
@property (nonatomic, assign) float audioVolume;
/* Typed as CGImagePropertyOrientation, which is why ImageIO is imported. */
@property (nonatomic, readonly) CGImagePropertyOrientation orientation;
- (void)prepareLivePhotoForPlaybackWithTargetSize:(CGSize)targetSize
                                          options:(nullable NSDictionary<PHLivePhotoEditingOption, id> *)options
                                completionHandler:(void (^)(PHLivePhoto *_Nullable livePhoto,
                                                            NSError *_Nullable error))handler;
- (void)saveLivePhotoToOutput:(PHContentEditingOutput *)output
                      options:(nullable NSDictionary<PHLivePhotoEditingOption, id> *)options
            completionHandler:(void (^)(BOOL success, NSError *_Nullable error))handler;
- (void)cancel;
@end

typedef NS_ENUM(NSInteger, PHLivePhotoFrameType) {
    /* Photo is 0 and Video 1 by implicit numbering. */
    PHLivePhotoFrameTypePhoto,
    PHLivePhotoFrameTypeVideo,
} API_AVAILABLE(macos(10.12), ios(10), tvos(10));

API_AVAILABLE(macos(10.12), ios(10), tvos(10))
@protocol PHLivePhotoFrame <NSObject>
@property (readonly) CIImage *image;
@property (readonly) CMTime time;
@property (readonly) PHLivePhotoFrameType type;
@property (readonly) CGFloat renderScale;
@end

PHOTOS_EXTERN PHLivePhotoEditingOption const PHLivePhotoShouldRenderAtPlaybackTime
    API_AVAILABLE(macos(10.12), ios(11), tvos(11));

NS_ASSUME_NONNULL_END
