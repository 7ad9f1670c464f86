/* MPRemoteCommandCenter.h: the shared centre of the remote commands an app answers. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPRemoteCommand.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPRemoteCommandCenter : NSObject
@property (nonatomic, readonly) MPRemoteCommand *pauseCommand;
/* Every command is a readonly property, so handlers are attached to these objects rather than
   swapping them. All of them are reached through sharedCommandCenter. */
@property (nonatomic, readonly) MPRemoteCommand *playCommand;
@property (nonatomic, readonly) MPRemoteCommand *stopCommand;
@property (nonatomic, readonly) MPRemoteCommand *togglePlayPauseCommand;
/* The language option commands need iOS 9.0. */
@property (nonatomic, readonly) MPRemoteCommand *enableLanguageOptionCommand API_AVAILABLE(ios(9.0), macos(10.12.2));
@property (nonatomic, readonly) MPRemoteCommand *disableLanguageOptionCommand API_AVAILABLE(ios(9.0), macos(10.12.2));
/* Where a property has a subclass type, that subclass's extra settings, such as
   supportedPlaybackRates, are reached through it. */
@property (nonatomic, readonly) MPChangePlaybackRateCommand *changePlaybackRateCommand;
@property (nonatomic, readonly) MPChangeRepeatModeCommand *changeRepeatModeCommand;
@property (nonatomic, readonly) MPChangeShuffleModeCommand *changeShuffleModeCommand;
@property (nonatomic, readonly) MPRemoteCommand *nextTrackCommand;
@property (nonatomic, readonly) MPRemoteCommand *previousTrackCommand;
/* Forward and backward skips are separate objects of one class, each with its own
   preferredIntervals. */
@property (nonatomic, readonly) MPSkipIntervalCommand *skipForwardCommand;
@property (nonatomic, readonly) MPSkipIntervalCommand *skipBackwardCommand;
@property (nonatomic, readonly) MPRemoteCommand *seekForwardCommand;
@property (nonatomic, readonly) MPRemoteCommand *seekBackwardCommand;
/* The position command needs iOS 9.1. */
@property (nonatomic, readonly)
    MPChangePlaybackPositionCommand *changePlaybackPositionCommand API_AVAILABLE(ios(9.1), macos(10.12.2));
@property (nonatomic, readonly) MPRatingCommand *ratingCommand;
/* Like, dislike and bookmark share the MPFeedbackCommand class and are told apart only by the
   property that holds them. */
@property (nonatomic, readonly) MPFeedbackCommand *likeCommand;
@property (nonatomic, readonly) MPFeedbackCommand *dislikeCommand;
@property (nonatomic, readonly) MPFeedbackCommand *bookmarkCommand;
+ (MPRemoteCommandCenter *)sharedCommandCenter;
@end

NS_ASSUME_NONNULL_END
