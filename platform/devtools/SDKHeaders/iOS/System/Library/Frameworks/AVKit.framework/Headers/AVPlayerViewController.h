/* AVPlayerViewController.h: the view controller that shows a player's video with the system's playback controls,
 * and its delegate. */
#import <AVKit/AVKitDefines.h>
#import <AVKit/AVPictureInPictureController.h>
#import <AVFoundation/AVFoundation.h>
#import <UIKit/UIKit.h>

/* Declared ahead for the delegate property. */
@protocol AVPlayerViewControllerDelegate;

/* Non-null by default until the end marker. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0))
@interface AVPlayerViewController : UIViewController
@property (nonatomic, strong, nullable) AVPlayer *player;
/* Settable flag. */
@property (nonatomic) BOOL showsPlaybackControls;
/* AVLayerVideoGravity is a string type, so it is copied. */
@property (nonatomic, copy) AVLayerVideoGravity videoGravity;
/* Read through isReadyForDisplay. */
@property (nonatomic, readonly, getter=isReadyForDisplay) BOOL readyForDisplay;
/* A read-only CGRect. */
@property (nonatomic, readonly) CGRect videoBounds;
/* Nullable, so check for nil before adding subviews. */
@property (nonatomic, readonly, nullable) UIView *contentOverlayView;
/* Settable flag. */
@property (nonatomic) BOOL allowsPictureInPicturePlayback API_AVAILABLE(ios(9.0));
/* Settable flag. */
@property (nonatomic) BOOL canStartPictureInPictureAutomaticallyFromInline API_AVAILABLE(ios(14.2));
/* Settable flag. */
@property (nonatomic) BOOL updatesNowPlayingInfoCenter API_AVAILABLE(ios(10.0));
/* Pairs with exitsFullScreenWhenPlaybackEnds. */
@property (nonatomic) BOOL entersFullScreenWhenPlaybackBegins API_AVAILABLE(ios(11.0));
/* Settable flag. */
@property (nonatomic) BOOL exitsFullScreenWhenPlaybackEnds API_AVAILABLE(ios(11.0));
/* Settable flag. */
@property (nonatomic) BOOL requiresLinearPlayback API_AVAILABLE(ios(11.0));
/* Settable flag. */
@property (nonatomic) BOOL showsTimecodes API_AVAILABLE(ios(13.0));
/* Copied array of NSNumber values. */
@property (nonatomic, copy) NSArray<NSNumber *> *speeds API_AVAILABLE(ios(16.0));
/* Weak and nullable: the controller does not retain its delegate. */
@property (nonatomic, weak, nullable) id<AVPlayerViewControllerDelegate> delegate API_AVAILABLE(ios(9.0));
@end

API_AVAILABLE(ios(9.0))
@protocol AVPlayerViewControllerDelegate <NSObject>
@optional
- (void)playerViewController:(AVPlayerViewController *)playerViewController
    willBeginFullScreenPresentationWithAnimationCoordinator:(id<UIViewControllerTransitionCoordinator>)coordinator
    API_AVAILABLE(ios(12.0));
- (void)playerViewController:(AVPlayerViewController *)playerViewController
    willEndFullScreenPresentationWithAnimationCoordinator:(id<UIViewControllerTransitionCoordinator>)coordinator
    API_AVAILABLE(ios(12.0));
- (void)playerViewControllerWillStartPictureInPicture:(AVPlayerViewController *)playerViewController;
- (void)playerViewControllerDidStartPictureInPicture:(AVPlayerViewController *)playerViewController;
- (void)playerViewController:(AVPlayerViewController *)playerViewController
    failedToStartPictureInPictureWithError:(NSError *)error;
- (void)playerViewControllerWillStopPictureInPicture:(AVPlayerViewController *)playerViewController;
- (void)playerViewControllerDidStopPictureInPicture:(AVPlayerViewController *)playerViewController;
- (BOOL)playerViewControllerShouldAutomaticallyDismissAtPictureInPictureStart:
    (AVPlayerViewController *)playerViewController;
- (void)playerViewController:(AVPlayerViewController *)playerViewController
    restoreUserInterfaceForPictureInPictureStopWithCompletionHandler:(void (^)(BOOL restored))completionHandler;
/* Every method in the protocol is optional. The restore method gives its answer through a BOOL
   completion handler, and the dismiss method returns a BOOL directly. */
@end

NS_ASSUME_NONNULL_END
