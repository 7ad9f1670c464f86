/* AVAudioIONode.h: the engine's nodes that connect it to the audio hardware: the input node (the microphone) and the
 * output node, with their latency and voice processing. */
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioMixing.h>
#include <AudioToolbox/AudioUnit.h>

NS_ASSUME_NONNULL_BEGIN

typedef const AudioBufferList *_Nullable (^AVAudioIONodeInputBlock)(AVAudioFrameCount inNumberOfFrames)
    API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0)) API_UNAVAILABLE(watchos);

/* Shared base of the input and output nodes below; only the input subclass adopts AVAudioMixing,
   so only its output carries volume, pan and 3D settings into a mixer. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioIONode : AVAudioNode
@property (nonatomic, readonly) NSTimeInterval presentationLatency;
/* Nullable, so check for nil before handing it to Audio Unit calls; it is not offered on watchOS. */
@property (nonatomic, readonly, nullable) AudioUnit audioUnit API_UNAVAILABLE(watchos);
/* Read-only here; it changes only through setVoiceProcessingEnabled:error:, which returns NO and
   fills outError when the change fails. */
@property (nonatomic, readonly, getter=isVoiceProcessingEnabled) BOOL voiceProcessingEnabled
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0)) API_UNAVAILABLE(watchos);
- (BOOL)setVoiceProcessingEnabled:(BOOL)enabled
                            error:(NSError **)outError API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0))
                                      API_UNAVAILABLE(watchos);
@end

API_AVAILABLE(macos(10.10), ios(8.0), tvos(11.0)) API_UNAVAILABLE(watchos)
@interface AVAudioInputNode : AVAudioIONode <AVAudioMixing>
- (instancetype)init NS_UNAVAILABLE;
- (BOOL)setManualRenderingInputPCMFormat:(AVAudioFormat *)format
                              inputBlock:(AVAudioIONodeInputBlock)block API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
/* This switch and the two after it act on voice processing, so they take effect only after voice
   processing has been enabled on the node. */
@property (nonatomic, getter=isVoiceProcessingBypassed) BOOL voiceProcessingBypassed
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@property (nonatomic, getter=isVoiceProcessingAGCEnabled) BOOL voiceProcessingAGCEnabled
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@property (nonatomic, getter=isVoiceProcessingInputMuted) BOOL voiceProcessingInputMuted
    API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));
@end

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioOutputNode : AVAudioIONode
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
