/* MPRemoteCommandEvent.h: the events that carry a remote command to its handler, with what each command adds: the
 * interval skipped, the seek's phase, the rating, the rate, the position to play from, the shuffle and repeat modes. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPRemoteControlTypes.h>

/* A forward declaration, so this header and MPRemoteCommand.h need not import each other. */
@class MPRemoteCommand;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPRemoteCommandEvent : NSObject
@property (nonatomic, readonly) MPRemoteCommand *command;
/* timestamp is an NSTimeInterval, in seconds. */
@property (nonatomic, readonly) NSTimeInterval timestamp;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPSkipIntervalCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) NSTimeInterval interval;
@end

typedef NS_ENUM(NSUInteger, MPSeekCommandEventType) {
    /* BeginSeeking is 0 and EndSeeking is 1, as NSUInteger. A seek event reports one of these two
       phases in its type. */
    MPSeekCommandEventTypeBeginSeeking,
    MPSeekCommandEventTypeEndSeeking
} API_AVAILABLE(ios(7.1), macos(10.12.2));

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPSeekCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) MPSeekCommandEventType type;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPRatingCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) float rating;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPChangePlaybackRateCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) float playbackRate;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPFeedbackCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly, getter=isNegative) BOOL negative;
@end

API_AVAILABLE(ios(9.0), macos(10.12.2))
@interface MPChangePlaybackPositionCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) NSTimeInterval positionTime;
/* positionTime is an NSTimeInterval in seconds. Its event class needs iOS 9.0, although the
   matching command class needs iOS 9.1. */
@end

API_AVAILABLE(ios(8.0), macos(10.12.2))
@interface MPChangeShuffleModeCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) MPShuffleType shuffleType;
/* preservesShuffleMode needs iOS 11.0 and macOS 10.13, later than its event class. */
@property (nonatomic, readonly) BOOL preservesShuffleMode API_AVAILABLE(ios(11.0), macos(10.13));
@end

API_AVAILABLE(ios(8.0), macos(10.12.2))
@interface MPChangeRepeatModeCommandEvent : MPRemoteCommandEvent
@property (nonatomic, readonly) MPRepeatType repeatType;
/* Likewise, preservesRepeatMode needs iOS 11.0 and macOS 10.13. */
@property (nonatomic, readonly) BOOL preservesRepeatMode API_AVAILABLE(ios(11.0), macos(10.13));
@end

NS_ASSUME_NONNULL_END
