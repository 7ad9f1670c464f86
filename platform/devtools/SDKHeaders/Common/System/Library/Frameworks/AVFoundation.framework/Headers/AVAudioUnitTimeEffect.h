/* AVAudioUnitTimeEffect.h: audio units that process audio in non-real time: changing pitch and playback rate
 * independently (time pitch) or together (varispeed). */
#import <AVFoundation/AVAudioUnit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitTimeEffect : AVAudioUnit
- (instancetype)initWithAudioComponentDescription:(AudioComponentDescription)audioComponentDescription;
@property (nonatomic) BOOL bypass;
@end

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitTimePitch : AVAudioUnitTimeEffect
@property (nonatomic) float rate;
@property (nonatomic) float pitch;
@property (nonatomic) float overlap;
@end

API_AVAILABLE(macos(10.10), ios(8.0), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface AVAudioUnitVarispeed : AVAudioUnitTimeEffect
@property (nonatomic) float rate;
@end

NS_ASSUME_NONNULL_END
