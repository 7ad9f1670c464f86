/* MPRemoteCommand.h: a command the system sends the app (play, pause, skip, seek, rate), its targets and handlers,
 * and what a handler answers. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPRemoteControlTypes.h>

/* A forward declaration lets the handler block name MPRemoteCommandEvent without importing its
   header; that header in turn forward-declares MPRemoteCommand. */
@class MPRemoteCommandEvent;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, MPRemoteCommandHandlerStatus) {
    /* The values are explicit and spaced apart: 0, 100, 110, 120 and 200. The two middle cases
       carry their own availability, later than the enum's. */
    MPRemoteCommandHandlerStatusSuccess = 0,
    MPRemoteCommandHandlerStatusNoSuchContent = 100,
    MPRemoteCommandHandlerStatusNoActionableNowPlayingItem API_AVAILABLE(ios(9.1), macos(10.12.2)) = 110,
    MPRemoteCommandHandlerStatusDeviceNotFound API_AVAILABLE(ios(11.0), macos(10.13)) = 120,
    MPRemoteCommandHandlerStatusCommandFailed = 200
} API_AVAILABLE(ios(7.1), macos(10.12.2));

/* Handlers are attached in two ways. One is a target and selector, removed with
   removeTarget:action: (which accepts a nil action) or with removeTarget:. The other is a block
   returning an MPRemoteCommandHandlerStatus; the object returned by addTargetWithHandler: is what
   to pass to removeTarget: to drop that block. enabled is read through isEnabled. */
API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPRemoteCommand : NSObject
@property (nonatomic, assign, getter=isEnabled) BOOL enabled;
- (void)addTarget:(id)target action:(SEL)action;
- (void)removeTarget:(id)target action:(nullable SEL)action;
- (void)removeTarget:(nullable id)target;
- (id)addTargetWithHandler:(MPRemoteCommandHandlerStatus (^)(MPRemoteCommandEvent *event))handler;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPSkipIntervalCommand : MPRemoteCommand
@property (nonatomic, copy) NSArray<NSNumber *> *preferredIntervals;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPFeedbackCommand : MPRemoteCommand
@property (nonatomic, assign, getter=isActive) BOOL active;
/* localizedTitle and localizedShortTitle are copied strings; the short one needs iOS 8.0. */
@property (nonatomic, copy) NSString *localizedTitle;
@property (nonatomic, copy) NSString *localizedShortTitle API_AVAILABLE(ios(8.0), macos(10.12.2));
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPRatingCommand : MPRemoteCommand
@property (nonatomic, assign) float minimumRating;
/* minimumRating and maximumRating are plain floats. */
@property (nonatomic, assign) float maximumRating;
@end

API_AVAILABLE(ios(7.1), macos(10.12.2))
@interface MPChangePlaybackRateCommand : MPRemoteCommand
@property (nonatomic, copy) NSArray<NSNumber *> *supportedPlaybackRates;
@end

API_AVAILABLE(ios(9.1), macos(10.12.2))
@interface MPChangePlaybackPositionCommand : MPRemoteCommand
@end

API_AVAILABLE(ios(8.0), macos(10.12.2))
@interface MPChangeShuffleModeCommand : MPRemoteCommand
@property (nonatomic, assign) MPShuffleType currentShuffleType;
@end

API_AVAILABLE(ios(8.0), macos(10.12.2))
@interface MPChangeRepeatModeCommand : MPRemoteCommand
@property (nonatomic, assign) MPRepeatType currentRepeatType;
@end

NS_ASSUME_NONNULL_END
