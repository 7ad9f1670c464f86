/* MPMediaPlayback.h: the playback controls that the movie player answers: preparing, playing, pausing and stopping,
   the playback time and rate, and seeking. */
#import <MediaPlayer/MediaPlayerDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use AVPlayer in AVFoundation.", ios(3.2, 9.0)) API_UNAVAILABLE(tvos, watchos, macos)
@protocol MPMediaPlayback
- (void)prepareToPlay;
@property (nonatomic, readonly) BOOL isPreparedToPlay;
- (void)play;
- (void)pause;
- (void)stop;
@property (nonatomic) NSTimeInterval currentPlaybackTime;
@property (nonatomic) float currentPlaybackRate;
- (void)beginSeekingForward;
- (void)beginSeekingBackward;
- (void)endSeeking;
@end

MP_EXTERN NSString *const MPMediaPlaybackIsPreparedToPlayDidChangeNotification
    API_DEPRECATED("Use AVPlayer in AVFoundation.", ios(3.2, 9.0)) API_UNAVAILABLE(tvos, watchos, macos);

NS_ASSUME_NONNULL_END
