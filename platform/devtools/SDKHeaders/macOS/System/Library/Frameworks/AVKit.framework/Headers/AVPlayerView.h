/* AVPlayerView.h: the view that shows a player's video with playback controls, trimming and chapter titles, and its
 * delegate for full screen and picture in picture. */
#import <AVKit/AVKitDefines.h>
#import <AVFoundation/AVFoundation.h>
#import <AppKit/AppKit.h>

/* Two separate forward declarations, because the view has two delegate properties with different
   protocols and different availability. */
@protocol AVPlayerViewDelegate;
@protocol AVPlayerViewPictureInPictureDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVPlayerViewControlsStyle) {
    /* None is 0, so a zero-initialized style means no controls, not the default. Inline is 1,
       Floating 2 and Minimal 3, and Default aliases Inline, so it is 1. */
    AVPlayerViewControlsStyleNone,
    AVPlayerViewControlsStyleInline,
    AVPlayerViewControlsStyleFloating,
    AVPlayerViewControlsStyleMinimal,
    AVPlayerViewControlsStyleDefault = AVPlayerViewControlsStyleInline
} API_AVAILABLE(macos(10.9));

/* OK is 0 and Cancel is 1. This is the value passed to the handler given to
   beginTrimmingWithCompletionHandler:. */
typedef NS_ENUM(NSInteger, AVPlayerViewTrimResult) {
    AVPlayerViewTrimOKButton,
    AVPlayerViewTrimCancelButton
} API_AVAILABLE(macos(10.9));

/* No property of this class says nonatomic, so all of them are atomic by default. Each
   per-property availability macro can be later than the class's own, so each needs its own check. */
API_AVAILABLE(macos(10.9))
@interface AVPlayerView : NSView
@property (nullable) AVPlayer *player;
@property AVPlayerViewControlsStyle controlsStyle;
/* Declared copy; its type is AVFoundation's layer video gravity string type. */
@property (copy) AVLayerVideoGravity videoGravity API_AVAILABLE(macos(10.10));
/* Readonly, read through the getter isReadyForDisplay. */
@property (readonly, getter=isReadyForDisplay) BOOL readyForDisplay API_AVAILABLE(macos(10.10));
@property (readonly) NSRect videoBounds API_AVAILABLE(macos(10.10));
/* Readonly and nullable, so callers must handle nil before adding subviews to it. */
@property (readonly, nullable) NSView *contentOverlayView API_AVAILABLE(macos(10.10));
@property BOOL updatesNowPlayingInfoCenter API_AVAILABLE(macos(10.13));
@property BOOL showsFrameSteppingButtons;
@property BOOL showsSharingServiceButton;
@property (nullable) NSMenu *actionPopUpButtonMenu;
@property BOOL showsFullScreenToggleButton;
/* Each of these flags carries its own minimum release, from macOS 12 to 14. Setting one on an
   earlier system needs an availability check. */
@property BOOL showsTimecodes API_AVAILABLE(macos(12.0));
@property BOOL allowsPictureInPicturePlayback API_AVAILABLE(macos(10.15));
@property BOOL allowsVideoFrameAnalysis API_AVAILABLE(macos(13.0));
@property BOOL allowsMagnification API_AVAILABLE(macos(14.0));
/* Plain property assignment sets the magnification with no center point.
   setMagnification:centeredAtPoint: also takes a point, and both need the macOS 14 check. */
@property double magnification API_AVAILABLE(macos(14.0));
- (void)setMagnification:(double)magnification centeredAtPoint:(NSPoint)point API_AVAILABLE(macos(14.0));
/* Both delegates are weak and are set independently. The general delegate requires macOS 12, while
   the picture in picture delegate requires only 10.15. */
@property (weak, nullable) id<AVPlayerViewDelegate> delegate API_AVAILABLE(macos(12.0));
@property (weak, nullable) id<AVPlayerViewPictureInPictureDelegate> pictureInPictureDelegate
    API_AVAILABLE(macos(10.15));
/* Readonly. The handler of beginTrimmingWithCompletionHandler: is nullable, so trimming can be
   started without a callback. flashChapterNumber:chapterTitle: accepts a nil title. */
@property (readonly) BOOL canBeginTrimming;
- (void)beginTrimmingWithCompletionHandler:(nullable void (^)(AVPlayerViewTrimResult result))handler;
- (void)flashChapterNumber:(NSUInteger)chapterNumber chapterTitle:(nullable NSString *)chapterTitle;
@end

API_AVAILABLE(macos(12.0))
@protocol AVPlayerViewDelegate <NSObject>
@optional
- (void)playerViewWillEnterFullScreen:(AVPlayerView *)playerView;
- (void)playerViewDidEnterFullScreen:(AVPlayerView *)playerView;
- (void)playerViewWillExitFullScreen:(AVPlayerView *)playerView;
- (void)playerViewDidExitFullScreen:(AVPlayerView *)playerView;
- (void)playerView:(AVPlayerView *)playerView
    restoreUserInterfaceForFullScreenExitWithCompletionHandler:(void (^)(BOOL restored))completionHandler;
/* All methods are optional. The full-screen restore callback hands the delegate a completion
   handler that takes a BOOL named restored. */
@end

API_AVAILABLE(macos(10.15))
@protocol AVPlayerViewPictureInPictureDelegate <NSObject>
@optional
- (void)playerViewWillStartPictureInPicture:(AVPlayerView *)playerView;
- (void)playerViewDidStartPictureInPicture:(AVPlayerView *)playerView;
- (void)playerView:(AVPlayerView *)playerView failedToStartPictureInPictureWithError:(NSError *)error;
- (void)playerViewWillStopPictureInPicture:(AVPlayerView *)playerView;
- (void)playerViewDidStopPictureInPicture:(AVPlayerView *)playerView;
- (void)playerView:(AVPlayerView *)playerView
    restoreUserInterfaceForPictureInPictureStopWithCompletionHandler:(void (^)(BOOL restored))completionHandler;
- (BOOL)playerViewShouldAutomaticallyDismissAtPictureInPictureStart:(AVPlayerView *)playerView;
/* Unlike the other optional callbacks, the dismissal query returns a BOOL. */
@end

NS_ASSUME_NONNULL_END
