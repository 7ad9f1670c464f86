/* AVAudioRecorder.h: recording sound to a file, for a time or until stopped, with metering of its channels. */
#import <Foundation/Foundation.h>

@class AVAudioFormat;
@class AVAudioSessionChannelDescription;
/* Forward-declared so the delegate property can name the protocol that is defined at the end. */
@protocol AVAudioRecorderDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(3.0), watchos(4.0)) API_UNAVAILABLE(tvos)
@interface AVAudioRecorder : NSObject
- (nullable instancetype)initWithURL:(NSURL *)url
                            settings:(NSDictionary<NSString *, id> *)settings
                               error:(NSError **)outError;
- (nullable instancetype)initWithURL:(NSURL *)url
                              format:(AVAudioFormat *)format
                               error:(NSError **)outError API_AVAILABLE(macos(10.12), ios(10.0), watchos(4.0));
- (BOOL)prepareToRecord;
- (BOOL)record;
- (BOOL)recordAtTime:(NSTimeInterval)time API_AVAILABLE(macos(10.9), ios(6.0), watchos(4.0));
- (BOOL)recordForDuration:(NSTimeInterval)duration;
- (BOOL)recordAtTime:(NSTimeInterval)time
         forDuration:(NSTimeInterval)duration API_AVAILABLE(macos(10.9), ios(6.0), watchos(4.0));
- (void)pause;
- (void)stop;
- (BOOL)deleteRecording;
/* Like the other properties of this class except channelAssignments, it omits nonatomic and is
   atomic. */
@property (readonly, getter=isRecording) BOOL recording;
/* Fixed by the initializer; recording always goes to this file, and deleteRecording removes it,
   which needs the recorder to be stopped. */
@property (readonly) NSURL *url;
@property (readonly) NSDictionary<NSString *, id> *settings;
/* Read-only; the format or settings passed to the initializer decide it. */
@property (readonly) AVAudioFormat *format API_AVAILABLE(macos(10.12), ios(10.0), watchos(4.0));
@property (weak, nullable) id<AVAudioRecorderDelegate> delegate;
/* Time recorded so far; it advances only while recording. */
@property (readonly) NSTimeInterval currentTime;
/* The clock that recordAtTime: expects, so deviceCurrentTime + 1.0 starts recording one second
   later; recordAtTime:forDuration: then stops after duration seconds. */
@property (readonly) NSTimeInterval deviceCurrentTime API_AVAILABLE(macos(10.9), ios(6.0), watchos(4.0));
/* The meter values come from the last updateMeters call and are read only while this is YES. */
@property (getter=isMeteringEnabled) BOOL meteringEnabled;
- (void)updateMeters;
- (float)peakPowerForChannel:(NSUInteger)channelNumber;
- (float)averagePowerForChannel:(NSUInteger)channelNumber;
/* Copied on set and nonatomic, and offered on iOS and watchOS only. */
@property (nonatomic, copy, nullable) NSArray<AVAudioSessionChannelDescription *> *channelAssignments
    API_AVAILABLE(ios(7.0), watchos(4.0)) API_UNAVAILABLE(macos);
@end

API_AVAILABLE(macos(10.7), ios(3.0), watchos(4.0)) API_UNAVAILABLE(tvos)
@protocol AVAudioRecorderDelegate <NSObject>
@optional
- (void)audioRecorderDidFinishRecording:(AVAudioRecorder *)recorder successfully:(BOOL)flag;
- (void)audioRecorderEncodeErrorDidOccur:(AVAudioRecorder *)recorder error:(NSError *_Nullable)error;
- (void)audioRecorderBeginInterruption:(AVAudioRecorder *)recorder
    API_DEPRECATED("use AVAudioSession's interruption notification", ios(2.2, 8.0)) API_UNAVAILABLE(macos);
- (void)audioRecorderEndInterruption:(AVAudioRecorder *)recorder
                         withOptions:(NSUInteger)flags
    API_DEPRECATED("use AVAudioSession's interruption notification", ios(6.0, 8.0)) API_UNAVAILABLE(macos);
@end

NS_ASSUME_NONNULL_END
