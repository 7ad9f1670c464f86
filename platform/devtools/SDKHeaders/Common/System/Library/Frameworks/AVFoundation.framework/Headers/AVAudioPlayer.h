/* AVAudioPlayer.h: playing sound from a file or from memory, with its rate, pan, volume fades, loops, timing and
 * metering. */
#import <Foundation/Foundation.h>

@class AVAudioFormat;
@class AVAudioSessionChannelDescription;
/* Forward-declaring the delegate protocol lets the delegate property name it before the protocol
   is defined at the end. */
@protocol AVAudioPlayerDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(2.2), watchos(3.0), tvos(9.0))
@interface AVAudioPlayer : NSObject
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url error:(NSError **)outError;
- (nullable instancetype)initWithData:(NSData *)data error:(NSError **)outError;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url
                                  fileTypeHint:(NSString *_Nullable)utiString
                                         error:(NSError **)outError API_AVAILABLE(macos(10.9), ios(7.0));
- (nullable instancetype)initWithData:(NSData *)data
                         fileTypeHint:(NSString *_Nullable)utiString
                                error:(NSError **)outError API_AVAILABLE(macos(10.9), ios(7.0));
- (BOOL)prepareToPlay;
- (BOOL)play;
- (BOOL)playAtTime:(NSTimeInterval)time API_AVAILABLE(macos(10.7), ios(4.0));
- (void)pause;
- (void)stop;
/* Properties in this class omit nonatomic and are therefore atomic, unlike channelAssignments;
   each get or set is whole, but a read followed by a set is still two separate steps. */
@property (readonly, getter=isPlaying) BOOL playing;
@property (readonly) NSUInteger numberOfChannels;
@property (readonly) NSTimeInterval duration;
@property (copy, nullable) NSString *currentDevice API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios, watchos, tvos);
/* Weak, so the player does not keep its delegate alive, and the pointer turns nil once the
   delegate is deallocated, after which no callbacks arrive. */
@property (weak, nullable) id<AVAudioPlayerDelegate> delegate;
/* Only one of url and data is set, depending on which initializer created the player. */
@property (readonly, nullable) NSURL *url;
@property (readonly, nullable) NSData *data;
@property float pan API_AVAILABLE(macos(10.7), ios(4.0));
@property float volume;
- (void)setVolume:(float)volume fadeDuration:(NSTimeInterval)duration API_AVAILABLE(macos(10.12), ios(10.0));
/* rate is applied only when this is YES, and it must be set before prepareToPlay or play. */
@property BOOL enableRate API_AVAILABLE(macos(10.8), ios(5.0));
@property float rate API_AVAILABLE(macos(10.8), ios(5.0));
@property NSTimeInterval currentTime;
/* The clock that playAtTime: expects, so a delayed start passes this value plus the delay, for
   example deviceCurrentTime + 0.5 to begin half a second later. */
@property (readonly) NSTimeInterval deviceCurrentTime API_AVAILABLE(macos(10.7), ios(4.0));
/* 0 plays once and a positive n repeats n more times, so 2 plays three times in all; any negative
   value loops until stop is called. */
@property NSInteger numberOfLoops;
@property (readonly) NSDictionary<NSString *, id> *settings API_AVAILABLE(macos(10.7), ios(4.0));
@property (readonly) AVAudioFormat *format API_AVAILABLE(macos(10.12), ios(10.0));
/* peakPowerForChannel: and averagePowerForChannel: return the values read by the last updateMeters
   call, and updateMeters reads nothing unless this is YES. */
@property (getter=isMeteringEnabled) BOOL meteringEnabled;
- (void)updateMeters;
- (float)peakPowerForChannel:(NSUInteger)channelNumber;
- (float)averagePowerForChannel:(NSUInteger)channelNumber;
@property (nonatomic, copy, nullable) NSArray<AVAudioSessionChannelDescription *> *channelAssignments
    API_AVAILABLE(ios(7.0), watchos(3.0), tvos(9.0)) API_UNAVAILABLE(macos);
@end

API_AVAILABLE(macos(10.7), ios(2.2), watchos(3.0), tvos(9.0))
@protocol AVAudioPlayerDelegate <NSObject>
@optional
- (void)audioPlayerDidFinishPlaying:(AVAudioPlayer *)player successfully:(BOOL)flag;
- (void)audioPlayerDecodeErrorDidOccur:(AVAudioPlayer *)player error:(NSError *_Nullable)error;
- (void)audioPlayerBeginInterruption:(AVAudioPlayer *)player
    API_DEPRECATED("use AVAudioSession's interruption notification", ios(2.2, 8.0)) API_UNAVAILABLE(macos);
- (void)audioPlayerEndInterruption:(AVAudioPlayer *)player
                       withOptions:(NSUInteger)flags
    API_DEPRECATED("use AVAudioSession's interruption notification", ios(6.0, 8.0)) API_UNAVAILABLE(macos);
@end

NS_ASSUME_NONNULL_END
