/* AVAudioMixerNode.h: a node that mixes its inputs into one output; the engine's main mixer is one. */
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioMixing.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioMixerNode : AVAudioNode <AVAudioMixing>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
@property (nonatomic) float outputVolume;
@property (nonatomic, readonly) AVAudioNodeBus nextAvailableInputBus;
@end

NS_ASSUME_NONNULL_END
