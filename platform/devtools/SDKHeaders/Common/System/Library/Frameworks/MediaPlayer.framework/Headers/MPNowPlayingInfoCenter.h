/* MPNowPlayingInfoCenter.h: what the app is playing, as the system shows it, and (on macOS) whether it plays. */
#import <MediaPlayer/MediaPlayerDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, MPNowPlayingInfoMediaType) {
    /* None is 0, Audio is 1 and Video is 2, as NSUInteger. */
    MPNowPlayingInfoMediaTypeNone = 0,
    MPNowPlayingInfoMediaTypeAudio,
    MPNowPlayingInfoMediaTypeVideo,
} API_AVAILABLE(ios(10.0), macos(10.12.2));

typedef NS_ENUM(NSUInteger, MPNowPlayingPlaybackState) {
    /* Unknown is 0, and the values run up to Interrupted at 4. The type exists on macOS from
       10.12.2 but on iOS only from 13.0. */
    MPNowPlayingPlaybackStateUnknown = 0,
    MPNowPlayingPlaybackStatePlaying,
    MPNowPlayingPlaybackStatePaused,
    MPNowPlayingPlaybackStateStopped,
    MPNowPlayingPlaybackStateInterrupted
} API_AVAILABLE(macos(10.12.2), ios(13.0));

/* init and new are unavailable, so the center is reached only through defaultCenter. */
API_AVAILABLE(ios(5.0), macos(10.12.2))
@interface MPNowPlayingInfoCenter : NSObject
+ (MPNowPlayingInfoCenter *)defaultCenter;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* Keys are the NSString constants below together with the MPMediaItemProperty keys. copy declares
   that the center keeps its own copy, so later changes to a mutable dictionary the caller passed
   do not reach it. */
@property (nonatomic, copy, nullable) NSDictionary<NSString *, id> *nowPlayingInfo;
@property (nonatomic) MPNowPlayingPlaybackState playbackState API_AVAILABLE(macos(10.12.2), ios(13.0));
@end

MP_EXTERN NSString *const MPNowPlayingInfoPropertyElapsedPlaybackTime API_AVAILABLE(ios(5.0), macos(10.12.2));
/* The rate, queue and chapter keys all date from iOS 5.0, except the default rate, which needs
   8.0. */
MP_EXTERN NSString *const MPNowPlayingInfoPropertyPlaybackRate API_AVAILABLE(ios(5.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyDefaultPlaybackRate API_AVAILABLE(ios(8.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyPlaybackQueueIndex API_AVAILABLE(ios(5.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyPlaybackQueueCount API_AVAILABLE(ios(5.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyChapterNumber API_AVAILABLE(ios(5.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyChapterCount API_AVAILABLE(ios(5.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyIsLiveStream API_AVAILABLE(ios(10.0), macos(10.12.2));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyMediaType API_AVAILABLE(ios(10.0), macos(10.12.2));
/* Progress and asset URL need iOS 10.3 and macOS 10.12.3. The current playback date needs iOS 11.1
   and macOS 10.13.1. */
MP_EXTERN NSString *const MPNowPlayingInfoPropertyPlaybackProgress API_AVAILABLE(ios(10.3), macos(10.12.3));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyAssetURL API_AVAILABLE(ios(10.3), macos(10.12.3));
MP_EXTERN NSString *const MPNowPlayingInfoPropertyCurrentPlaybackDate API_AVAILABLE(ios(11.1), macos(10.13.1));

NS_ASSUME_NONNULL_END
