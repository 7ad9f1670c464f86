/* AVAudioSourceNode.h: a node whose render block supplies the audio it outputs. */
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioMixing.h>

NS_ASSUME_NONNULL_BEGIN

typedef OSStatus (^AVAudioSourceNodeRenderBlock)(BOOL *isSilence, const AudioTimeStamp *timestamp,
                                                 AVAudioFrameCount frameCount, AudioBufferList *outputData)
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

/* The render block fills outputData with frameCount frames for the given timestamp, and can set
   *isSilence to mark the buffers as silent. The format initializer fixes the output format. The
   other takes the format from the connection. Plain init is unavailable, so a block is always
   supplied. */
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
@interface AVAudioSourceNode : AVAudioNode <AVAudioMixing>
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithRenderBlock:(AVAudioSourceNodeRenderBlock)block NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFormat:(AVAudioFormat *)format
                   renderBlock:(AVAudioSourceNodeRenderBlock)block NS_DESIGNATED_INITIALIZER;
@end

NS_ASSUME_NONNULL_END
