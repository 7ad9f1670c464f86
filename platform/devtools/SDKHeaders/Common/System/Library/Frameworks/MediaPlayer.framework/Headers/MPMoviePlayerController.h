/* MPMoviePlayerController.h: the movie player of iOS before AVKit: a movie or stream played in a view of its own or
   full screen, with its controls, scaling, repeat mode, playback and load states, the notifications of their changes
   and of the end of playback, and thumbnails of the movie's frames. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPMediaPlayback.h>
#if TARGET_OS_IOS
#import <UIKit/UIKit.h>

/* Every declaration up to NS_ASSUME_NONNULL_END sits inside TARGET_OS_IOS, so on other targets
   this header declares nothing. MP_MOVIE_PLAYER_DEPRECATED marks each one as deprecated from iOS
   2.0 through 9.0. */
NS_ASSUME_NONNULL_BEGIN

#define MP_MOVIE_PLAYER_DEPRECATED API_DEPRECATED("Use AVPlayerViewController in AVKit.", ios(2.0, 9.0))

typedef NS_ENUM(NSInteger, MPMovieScalingMode) {
    /* Unnumbered cases count from 0, so None is 0 and Fill is 3. */
    MPMovieScalingModeNone,
    MPMovieScalingModeAspectFit,
    MPMovieScalingModeAspectFill,
    MPMovieScalingModeFill
} MP_MOVIE_PLAYER_DEPRECATED;

typedef NS_ENUM(NSInteger, MPMoviePlaybackState) {
    /* Stopped is 0 and SeekingBackward is 5. This is a plain enum, not options, so a value names
       exactly one state. */
    MPMoviePlaybackStateStopped,
    MPMoviePlaybackStatePlaying,
    MPMoviePlaybackStatePaused,
    MPMoviePlaybackStateInterrupted,
    MPMoviePlaybackStateSeekingForward,
    MPMoviePlaybackStateSeekingBackward
} MP_MOVIE_PLAYER_DEPRECATED;

/* Load states are bits that combine: Playable | PlaythroughOK is 3, and Unknown (0) means no bit
   is set. Test a state with & rather than ==. */
typedef NS_OPTIONS(NSUInteger, MPMovieLoadState) {
    MPMovieLoadStateUnknown = 0,
    MPMovieLoadStatePlayable = 1 << 0,
    MPMovieLoadStatePlaythroughOK = 1 << 1,
    MPMovieLoadStateStalled = 1 << 2,
} MP_MOVIE_PLAYER_DEPRECATED;

typedef NS_ENUM(NSInteger, MPMovieRepeatMode) {
    MPMovieRepeatModeNone,
    MPMovieRepeatModeOne
} MP_MOVIE_PLAYER_DEPRECATED;

/* Default is an alias of Embedded, both 1, so a switch may list only one of them and a stored
   Default reads back as Embedded. */
typedef NS_ENUM(NSInteger, MPMovieControlStyle) {
    MPMovieControlStyleNone,
    MPMovieControlStyleEmbedded,
    MPMovieControlStyleFullscreen,
    MPMovieControlStyleDefault = MPMovieControlStyleEmbedded
} MP_MOVIE_PLAYER_DEPRECATED;

/* PlaybackEnded is 0, PlaybackError is 1 and UserExited is 2. */
typedef NS_ENUM(NSInteger, MPMovieFinishReason) {
    MPMovieFinishReasonPlaybackEnded,
    MPMovieFinishReasonPlaybackError,
    MPMovieFinishReasonUserExited
} MP_MOVIE_PLAYER_DEPRECATED;

/* A mask of what the movie holds: Video | Audio is 3, and None is 0. */
typedef NS_OPTIONS(NSUInteger, MPMovieMediaTypeMask) {
    MPMovieMediaTypeMaskNone = 0,
    MPMovieMediaTypeMaskVideo = 1 << 0,
    MPMovieMediaTypeMaskAudio = 1 << 1
} MP_MOVIE_PLAYER_DEPRECATED;

typedef NS_ENUM(NSInteger, MPMovieSourceType) {
    MPMovieSourceTypeUnknown,
    MPMovieSourceTypeFile,
    MPMovieSourceTypeStreaming
} MP_MOVIE_PLAYER_DEPRECATED;

/* NearestKeyFrame is 0 and Exact is 1. The thumbnail methods of the controller take one of these
   as their option. */
typedef NS_ENUM(NSInteger, MPMovieTimeOption) {
    MPMovieTimeOptionNearestKeyFrame,
    MPMovieTimeOptionExact
} MP_MOVIE_PLAYER_DEPRECATED;

/* The controller adopts MPMediaPlayback, so play, pause, stop, the playback time and rate, and
   seeking come from that protocol. It is declared unavailable on tvOS, watchOS and macOS. */
MP_MOVIE_PLAYER_DEPRECATED API_UNAVAILABLE(tvos, watchos, macos)
@interface MPMoviePlayerController : NSObject <MPMediaPlayback>
- (nullable instancetype)initWithContentURL:(nullable NSURL *)url NS_DESIGNATED_INITIALIZER;
/* The initializer may return nil and may be given a nil URL. contentURL is declared copy. */
@property (nonatomic, copy, nullable) NSURL *contentURL;
/* Both views are readonly and nonnull. */
@property (nonatomic, readonly) UIView *view;
@property (nonatomic, readonly) UIView *backgroundView;
@property (nonatomic, readonly) MPMoviePlaybackState playbackState;
@property (nonatomic, readonly) MPMovieLoadState loadState;
@property (nonatomic) MPMovieControlStyle controlStyle;
@property (nonatomic) MPMovieRepeatMode repeatMode;
@property (nonatomic) BOOL shouldAutoplay;
/* The getter is isFullscreen. setFullscreen:animated: below takes an extra choice of animation. */
@property (nonatomic, getter=isFullscreen) BOOL fullscreen;
- (void)setFullscreen:(BOOL)fullscreen animated:(BOOL)animated;
@property (nonatomic) MPMovieScalingMode scalingMode;
@property (nonatomic, readonly) BOOL readyForDisplay;
@property (nonatomic) BOOL allowsAirPlay;
@property (nonatomic, readonly, getter=isAirPlayVideoActive) BOOL airPlayVideoActive;
/* readyForDisplay, airPlayVideoActive and movieMediaTypes are readonly, and movieMediaTypes is an
   MPMovieMediaTypeMask bit set. */
@property (nonatomic, readonly) MPMovieMediaTypeMask movieMediaTypes;
@property (nonatomic) MPMovieSourceType movieSourceType;
/* Both durations are readonly NSTimeInterval values in seconds. */
@property (nonatomic, readonly) NSTimeInterval duration;
@property (nonatomic, readonly) NSTimeInterval playableDuration;
@property (nonatomic, readonly) CGSize naturalSize;
/* initialPlaybackTime and endPlaybackTime are writable times in seconds. */
@property (nonatomic) NSTimeInterval initialPlaybackTime;
@property (nonatomic) NSTimeInterval endPlaybackTime;
- (void)requestThumbnailImagesAtTimes:(NSArray *)playbackTimes timeOption:(MPMovieTimeOption)option;
- (void)cancelAllThumbnailImageRequests;
- (nullable UIImage *)thumbnailImageAtTime:(NSTimeInterval)playbackTime timeOption:(MPMovieTimeOption)option
    API_DEPRECATED("Use -requestThumbnailImagesAtTimes:timeOption:", ios(3.2, 7.0));
/* After this interface, MP_MOVIE_PLAYER_NAME expands each name to an exported, deprecated NSString
   constant. The macro carries its own semicolon, so its uses have none. It is undefined right
   after its uses, so the name does not spread into files that import this one. */
@end

#define MP_MOVIE_PLAYER_NAME(name) MP_EXTERN NSString *const name MP_MOVIE_PLAYER_DEPRECATED;
MP_MOVIE_PLAYER_NAME(MPMoviePlayerScalingModeDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerPlaybackDidFinishNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerPlaybackDidFinishReasonUserInfoKey)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerPlaybackStateDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerLoadStateDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerNowPlayingMovieDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerWillEnterFullscreenNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerDidEnterFullscreenNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerWillExitFullscreenNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerDidExitFullscreenNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerFullscreenAnimationDurationUserInfoKey)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerFullscreenAnimationCurveUserInfoKey)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerIsAirPlayVideoActiveDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerReadyForDisplayDidChangeNotification)
MP_MOVIE_PLAYER_NAME(MPMovieMediaTypesAvailableNotification)
MP_MOVIE_PLAYER_NAME(MPMovieSourceTypeAvailableNotification)
MP_MOVIE_PLAYER_NAME(MPMovieDurationAvailableNotification)
MP_MOVIE_PLAYER_NAME(MPMovieNaturalSizeAvailableNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerThumbnailImageRequestDidFinishNotification)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerThumbnailImageKey)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerThumbnailTimeKey)
MP_MOVIE_PLAYER_NAME(MPMoviePlayerThumbnailErrorKey)
#undef MP_MOVIE_PLAYER_NAME

NS_ASSUME_NONNULL_END

#endif
