/* AVAudioTime.h: a moment in audio time, as host time, as a sample time at a rate, or both. */
#import <AVFoundation/AVAudioTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0))
@interface AVAudioTime : NSObject
- (instancetype)initWithAudioTimeStamp:(const AudioTimeStamp *)ts sampleRate:(double)sampleRate NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithHostTime:(uint64_t)hostTime NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithSampleTime:(AVAudioFramePosition)sampleTime atRate:(double)sampleRate NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithHostTime:(uint64_t)hostTime
                      sampleTime:(AVAudioFramePosition)sampleTime
                          atRate:(double)sampleRate NS_DESIGNATED_INITIALIZER;
+ (instancetype)timeWithAudioTimeStamp:(const AudioTimeStamp *)ts sampleRate:(double)sampleRate;
+ (instancetype)timeWithHostTime:(uint64_t)hostTime;
+ (instancetype)timeWithSampleTime:(AVAudioFramePosition)sampleTime atRate:(double)sampleRate;
+ (instancetype)timeWithHostTime:(uint64_t)hostTime sampleTime:(AVAudioFramePosition)sampleTime atRate:(double)sampleRate;
+ (uint64_t)hostTimeForSeconds:(NSTimeInterval)seconds;
+ (NSTimeInterval)secondsForHostTime:(uint64_t)hostTime;
- (nullable AVAudioTime *)extrapolateTimeFromAnchor:(AVAudioTime *)anchorTime;
/* Host time and sample time can each be absent, and these flags say which one holds a value. A
   time made with initWithHostTime: has only host time valid. extrapolateTimeFromAnchor: fills in
   the missing one from an anchor that has both, or returns nil. */
@property (nonatomic, readonly, getter=isHostTimeValid) BOOL hostTimeValid;
@property (nonatomic, readonly) uint64_t hostTime;
@property (nonatomic, readonly, getter=isSampleTimeValid) BOOL sampleTimeValid;
@property (nonatomic, readonly) AVAudioFramePosition sampleTime;
/* This is the rate that sampleTime counts in. At 48000 Hz, a sampleTime of 96000 is two seconds. */
@property (nonatomic, readonly) double sampleRate;
/* The same moment as a Core Audio AudioTimeStamp, whose flags mark which fields are valid. */
@property (nonatomic, readonly) AudioTimeStamp audioTimeStamp;
@end

NS_ASSUME_NONNULL_END
