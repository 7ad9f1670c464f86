/* PHLivePhotoView.h: the view that shows a Live Photo and plays its motion, with its delegate. */
#import <UIKit/UIKit.h>
#import <Photos/Photos.h>

/* Pointers in this region are nonnull unless marked nullable, so delegate and livePhoto may be nil
   but playbackGestureRecognizer may not. */
NS_ASSUME_NONNULL_BEGIN

@protocol PHLivePhotoViewDelegate;

/* Undefined is 0, so Full is 1 and Hint is 2 by implicit increment. */
typedef NS_ENUM(NSInteger, PHLivePhotoViewPlaybackStyle) {
    PHLivePhotoViewPlaybackStyleUndefined = 0,
    PHLivePhotoViewPlaybackStyleFull,
    PHLivePhotoViewPlaybackStyleHint,
} API_AVAILABLE(ios(9.1), tvos(10));

/* Bit flags that combine with OR, e.g. OverContent | LiveOff is 3. */
typedef NS_OPTIONS(NSUInteger, PHLivePhotoBadgeOptions) {
    PHLivePhotoBadgeOptionsOverContent = 1 << 0,
    PHLivePhotoBadgeOptionsLiveOff = 1 << 1,
} API_AVAILABLE(ios(9.1), tvos(10));

/* Set livePhoto, then start and stop playback; the delegate is told when playback begins and ends,
   along with the style used. */
API_AVAILABLE(ios(9.1), tvos(10))
@interface PHLivePhotoView : UIView
+ (UIImage *)livePhotoBadgeImageWithOptions:(PHLivePhotoBadgeOptions)badgeOptions API_UNAVAILABLE(tvos);
/* weak, so the view does not retain its delegate; the reference becomes nil once the owner
   releases it. */
@property (readwrite, nonatomic, weak, nullable) id<PHLivePhotoViewDelegate> delegate;
@property (readwrite, nonatomic, strong, nullable) PHLivePhoto *livePhoto;
@property (readwrite, nonatomic, assign, getter=isMuted) BOOL muted;
@property (readonly, nonatomic, strong) UIGestureRecognizer *playbackGestureRecognizer;
- (void)startPlaybackWithStyle:(PHLivePhotoViewPlaybackStyle)playbackStyle;
- (void)stopPlayback;
@end

API_AVAILABLE(ios(9.1), tvos(10))
@protocol PHLivePhotoViewDelegate <NSObject>
@optional
- (BOOL)livePhotoView:(PHLivePhotoView *)livePhotoView
    canBeginPlaybackWithStyle:(PHLivePhotoViewPlaybackStyle)playbackStyle API_AVAILABLE(ios(13));
- (void)livePhotoView:(PHLivePhotoView *)livePhotoView
    willBeginPlaybackWithStyle:(PHLivePhotoViewPlaybackStyle)playbackStyle;
- (void)livePhotoView:(PHLivePhotoView *)livePhotoView
    didEndPlaybackWithStyle:(PHLivePhotoViewPlaybackStyle)playbackStyle;
@end

NS_ASSUME_NONNULL_END
