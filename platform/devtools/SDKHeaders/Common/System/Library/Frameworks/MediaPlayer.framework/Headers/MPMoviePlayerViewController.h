/* MPMoviePlayerViewController.h: a view controller that plays a movie full screen with the movie player, and the
   presentation of one by any view controller. */
#import <MediaPlayer/MPMoviePlayerController.h>
#if TARGET_OS_IOS

NS_ASSUME_NONNULL_BEGIN

MP_MOVIE_PLAYER_DEPRECATED API_UNAVAILABLE(tvos, watchos, macos)
@interface MPMoviePlayerViewController : UIViewController
- (nullable instancetype)initWithContentURL:(nullable NSURL *)contentURL;
@property (nonatomic, readonly, nullable) MPMoviePlayerController *moviePlayer;
@end

@interface UIViewController (MPMoviePlayerViewController)
- (void)presentMoviePlayerViewControllerAnimated:(nullable MPMoviePlayerViewController *)moviePlayerViewController
    MP_MOVIE_PLAYER_DEPRECATED API_UNAVAILABLE(tvos, watchos, macos);
- (void)dismissMoviePlayerViewControllerAnimated MP_MOVIE_PLAYER_DEPRECATED API_UNAVAILABLE(tvos, watchos, macos);
@end

NS_ASSUME_NONNULL_END

#endif
