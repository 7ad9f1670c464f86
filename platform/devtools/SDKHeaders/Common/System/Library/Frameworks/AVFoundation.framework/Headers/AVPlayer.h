/* AVPlayer.h: playback of assets: players, player items, their outputs, and the layer that shows a player. */
#import <Foundation/Foundation.h>
#import <QuartzCore/QuartzCore.h>
#import <CoreMedia/CoreMedia.h>
#import <CoreVideo/CoreVideo.h>
#import <AVFoundation/AVAsset.h>
#import <AVFoundation/AVPlayerItemTrack.h>

/* This forward declaration is needed because AVPlayerItem's outputs and addOutput: refer to
   AVPlayerItemOutput before its interface appears further down. */
@class AVPlayerItemOutput;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVPlayerStatus) {
    /* Unknown is 0, so a zeroed status reads as not yet known. The status moves to ReadyToPlay or
       Failed, and on Failed the error property explains why. */
    AVPlayerStatusUnknown,
    AVPlayerStatusReadyToPlay,
    AVPlayerStatusFailed
};

typedef NS_ENUM(NSInteger, AVPlayerItemStatus) {
    /* An item has its own status apart from the player's, so a ready player can still hold an item
       that failed; check both. */
    AVPlayerItemStatusUnknown,
    AVPlayerItemStatusReadyToPlay,
    AVPlayerItemStatusFailed
};

typedef NS_ENUM(NSInteger, AVPlayerActionAtItemEnd) {
    /* The values are fixed at 0, 1 and 2. Pause stops playback when the item ends, while None
       leaves the rate unchanged with the item held at its end. */
    AVPlayerActionAtItemEndAdvance = 0,
    AVPlayerActionAtItemEndPause = 1,
    AVPlayerActionAtItemEndNone = 2,
};

/* Gravity decides how video fits a layer's bounds. For 1920 by 1080 video in a 1000 by 1000 layer,
   ResizeAspect shows 1000 by 562.5 with bars, ResizeAspectFill scales to about 1778 by 1000 and
   crops the sides, and Resize stretches to 1000 by 1000. */
typedef NSString *AVLayerVideoGravity NS_TYPED_ENUM;
FOUNDATION_EXTERN AVLayerVideoGravity const AVLayerVideoGravityResizeAspect API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVLayerVideoGravity const AVLayerVideoGravityResizeAspectFill API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVLayerVideoGravity const AVLayerVideoGravityResize API_AVAILABLE(macos(10.7), ios(4.0));

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVPlayerItem : NSObject <NSCopying>
+ (instancetype)playerItemWithURL:(NSURL *)URL;
+ (instancetype)playerItemWithAsset:(AVAsset *)asset;
- (instancetype)initWithURL:(NSURL *)URL;
- (instancetype)initWithAsset:(AVAsset *)asset;
@property (nonatomic, readonly) AVPlayerItemStatus status;
@property (nonatomic, readonly, nullable) NSError *error;
@property (nonatomic, readonly) AVAsset *asset;
@property (nonatomic, readonly) NSArray<AVPlayerItemTrack *> *tracks;
/* duration can be indefinite until the asset's timing is loaded, so test it with
   CMTIME_IS_INDEFINITE before doing arithmetic with it. */
@property (nonatomic, readonly) CMTime duration;
@property (nonatomic, readonly) CGSize presentationSize;
@property (nonatomic, copy, nullable) AVVideoComposition *videoComposition;
@property (nonatomic, copy, nullable) AVAudioMix *audioMix;
/* Each entry wraps a CMTimeRange; unwrap it with CMTimeRangeValue from the NSValue category at the
   end of this header. */
@property (nonatomic, readonly) NSArray<NSValue *> *loadedTimeRanges;
@property (nonatomic, readonly, getter=isPlaybackLikelyToKeepUp) BOOL playbackLikelyToKeepUp;
@property (nonatomic, readonly, getter=isPlaybackBufferEmpty) BOOL playbackBufferEmpty;
- (CMTime)currentTime;
- (void)seekToTime:(CMTime)time
    API_DEPRECATED_WITH_REPLACEMENT("-seekToTime:completionHandler:", macos(10.7, 10.13), ios(4.0, 11.0));
- (void)seekToTime:(CMTime)time
    toleranceBefore:(CMTime)toleranceBefore
     toleranceAfter:(CMTime)toleranceAfter
    API_DEPRECATED_WITH_REPLACEMENT("-seekToTime:toleranceBefore:toleranceAfter:completionHandler:",
                                    macos(10.7, 10.13), ios(5.0, 11.0));
- (void)seekToTime:(CMTime)time completionHandler:(void (^_Nullable)(BOOL finished)) completionHandler
    API_AVAILABLE(macos(10.7), ios(5.0));
- (void)seekToTime:(CMTime)time
      toleranceBefore:(CMTime)toleranceBefore
       toleranceAfter:(CMTime)toleranceAfter
    completionHandler:(void (^_Nullable)(BOOL finished))completionHandler API_AVAILABLE(macos(10.7), ios(5.0));
/* outputs reflects calls to addOutput: and removeOutput:; attaching an AVPlayerItemVideoOutput is
   what lets it pull frames from this item. */
@property (nonatomic, readonly) NSArray<AVPlayerItemOutput *> *outputs;
- (void)addOutput:(AVPlayerItemOutput *)output API_AVAILABLE(macos(10.8), ios(6.0));
- (void)removeOutput:(AVPlayerItemOutput *)output API_AVAILABLE(macos(10.8), ios(6.0));
@end

FOUNDATION_EXTERN NSString *const AVPlayerItemDidPlayToEndTimeNotification API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVPlayerItemFailedToPlayToEndTimeNotification API_AVAILABLE(macos(10.7), ios(4.3));

/* The itemTimeFor methods map a host clock reading to the item's timeline, so a display callback
   can ask which item time to show. */
API_AVAILABLE(macos(10.8), ios(6.0))
@interface AVPlayerItemOutput : NSObject
- (CMTime)itemTimeForHostTime:(CFTimeInterval)hostTimeInSeconds;
- (CMTime)itemTimeForMachAbsoluteTime:(int64_t)machAbsoluteTime;
- (CMTime)itemTimeForCVTimeStamp:(CVTimeStamp)timestamp API_AVAILABLE(macos(10.8)) API_UNAVAILABLE(ios, tvos, watchos);
/* When YES, the output takes the media and the player stops rendering it to its layers. */
@property (nonatomic) BOOL suppressesPlayerRendering API_AVAILABLE(macos(10.8), ios(6.0));
@end

@protocol AVPlayerItemOutputPullDelegate <NSObject>
@optional
- (void)outputMediaDataWillChange:(AVPlayerItemOutput *)sender API_AVAILABLE(macos(10.8), ios(6.0));
- (void)outputSequenceWasFlushed:(AVPlayerItemOutput *)output API_AVAILABLE(macos(10.8), ios(6.0));
@end

API_AVAILABLE(macos(10.8), ios(6.0))
@interface AVPlayerItemVideoOutput : AVPlayerItemOutput
- (instancetype)initWithPixelBufferAttributes:(nullable NSDictionary<NSString *, id> *)pixelBufferAttributes;
- (BOOL)hasNewPixelBufferForItemTime:(CMTime)itemTime;
- (nullable CVPixelBufferRef)copyPixelBufferForItemTime:(CMTime)itemTime
                                     itemTimeForDisplay:(nullable CMTime *)outItemTimeForDisplay CF_RETURNS_RETAINED;
- (void)setDelegate:(nullable id<AVPlayerItemOutputPullDelegate>)delegate queue:(nullable dispatch_queue_t)delegateQueue;
- (void)requestNotificationOfMediaDataChangeWithAdvanceInterval:(NSTimeInterval)interval;
/* The delegate is weak, so the caller must keep it alive; it is set together with its callback
   queue through setDelegate:queue:. */
@property (nonatomic, readonly, weak, nullable) id<AVPlayerItemOutputPullDelegate> delegate;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVPlayer : NSObject
+ (instancetype)playerWithURL:(NSURL *)URL;
+ (instancetype)playerWithPlayerItem:(nullable AVPlayerItem *)item;
- (instancetype)initWithURL:(NSURL *)URL;
- (instancetype)initWithPlayerItem:(nullable AVPlayerItem *)item;
@property (nonatomic, readonly) AVPlayerStatus status;
@property (nonatomic, readonly, nullable) NSError *error;
/* A rate of 0 means paused and 1 means normal speed; play and pause set it to 1 and 0. */
@property (nonatomic) float rate;
/* volume is a gain from 0.0 to 1.0. muted is kept separately, so muting and unmuting leaves the
   volume untouched. */
@property (nonatomic) float volume API_AVAILABLE(macos(10.7), ios(7.0));
@property (nonatomic, getter=isMuted) BOOL muted API_AVAILABLE(macos(10.7), ios(7.0));
/* currentItem is nil when the player has no item. replaceCurrentItemWithPlayerItem: swaps it and
   accepts nil to empty the player. */
@property (nonatomic, readonly, nullable) AVPlayerItem *currentItem;
@property (nonatomic) AVPlayerActionAtItemEnd actionAtItemEnd;
- (void)play;
- (void)pause;
- (void)replaceCurrentItemWithPlayerItem:(nullable AVPlayerItem *)item;
- (CMTime)currentTime;
- (void)seekToTime:(CMTime)time;
- (void)seekToTime:(CMTime)time completionHandler:(void (^)(BOOL finished))completionHandler
    API_AVAILABLE(macos(10.7), ios(5.0));
- (void)seekToTime:(CMTime)time toleranceBefore:(CMTime)toleranceBefore toleranceAfter:(CMTime)toleranceAfter;
- (id)addPeriodicTimeObserverForInterval:(CMTime)interval queue:(nullable dispatch_queue_t)queue
                              usingBlock:(void (^)(CMTime time))block;
- (id)addBoundaryTimeObserverForTimes:(NSArray<NSValue *> *)times queue:(nullable dispatch_queue_t)queue
                           usingBlock:(void (^)(void))block;
- (void)removeTimeObserver:(id)observer;
@end

/* The HDR formats the display can play. */
typedef NS_OPTIONS(NSInteger, AVPlayerHDRMode) {
    /* HDR modes are bit flags with values 1, 2 and 4, so they combine with bitwise OR (HLG with
       HDR10 is 3), and testing for a mode uses AND. */
    AVPlayerHDRModeHLG = 0x1,
    AVPlayerHDRModeHDR10 = 0x2,
    AVPlayerHDRModeDolbyVision = 0x4
} API_AVAILABLE(ios(11.2), tvos(11.2)) API_UNAVAILABLE(macos, watchos);

/* Posted when the set of available HDR modes changes; iOS and tvOS only. */
FOUNDATION_EXPORT NSNotificationName const AVPlayerAvailableHDRModesDidChangeNotification
    API_AVAILABLE(ios(11.2), tvos(11.2)) API_UNAVAILABLE(macos, watchos);

@interface AVPlayer (AVPlayerPlaybackCapabilities)
@property (class, nonatomic, readonly) AVPlayerHDRMode availableHDRModes
    API_AVAILABLE(ios(11.2), tvos(11.2)) API_UNAVAILABLE(macos, watchos);
@property (class, nonatomic, readonly) BOOL eligibleForHDRPlayback API_AVAILABLE(macos(10.15), ios(13.4), tvos(13.4));
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVPlayerLayer : CALayer
+ (AVPlayerLayer *)playerLayerWithPlayer:(nullable AVPlayer *)player;
@property (nonatomic, retain, nullable) AVPlayer *player;
@property (copy) AVLayerVideoGravity videoGravity;
@property (nonatomic, readonly, getter=isReadyForDisplay) BOOL readyForDisplay;
/* videoRect is where the video sits inside the layer after gravity is applied. For example, 16 by
   9 video in a 1000 by 1000 layer with ResizeAspect gives origin (0, 218.75) and size 1000 by
   562.5. */
@property (nonatomic, readonly) CGRect videoRect API_AVAILABLE(macos(10.9), ios(7.0));
@end

@interface NSValue (AVFoundationTimeExtensions)
+ (NSValue *)valueWithCMTime:(CMTime)time API_AVAILABLE(macos(10.7), ios(4.0));
/* Boxing CMTime and CMTimeRange into NSValue lets them be stored in arrays, such as
   loadedTimeRanges and the times passed to a boundary observer. */
@property (readonly) CMTime CMTimeValue API_AVAILABLE(macos(10.7), ios(4.0));
+ (NSValue *)valueWithCMTimeRange:(CMTimeRange)timeRange API_AVAILABLE(macos(10.7), ios(4.0));
@property (readonly) CMTimeRange CMTimeRangeValue API_AVAILABLE(macos(10.7), ios(4.0));
@end

NS_ASSUME_NONNULL_END
