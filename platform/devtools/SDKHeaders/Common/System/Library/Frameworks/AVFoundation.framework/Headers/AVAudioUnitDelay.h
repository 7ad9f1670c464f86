/* AVAudioUnitDelay.h: a delay with its time, feedback, low-pass cutoff and wet/dry mix. */
#import <AVFoundation/AVAudioUnitEffect.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitDelay : AVAudioUnitEffect
@property (nonatomic) NSTimeInterval delayTime;
@property (nonatomic) float feedback;
@property (nonatomic) float lowPassCutoff;
@property (nonatomic) float wetDryMix;
@end

NS_ASSUME_NONNULL_END
