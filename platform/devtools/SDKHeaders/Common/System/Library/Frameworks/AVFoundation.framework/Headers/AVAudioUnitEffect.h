/* AVAudioUnitEffect.h: an audio unit that processes its input in real time, which can be bypassed. */
#import <AVFoundation/AVAudioUnit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitEffect : AVAudioUnit
- (instancetype)initWithAudioComponentDescription:(AudioComponentDescription)audioComponentDescription;
@property (nonatomic) BOOL bypass;
@end

NS_ASSUME_NONNULL_END
