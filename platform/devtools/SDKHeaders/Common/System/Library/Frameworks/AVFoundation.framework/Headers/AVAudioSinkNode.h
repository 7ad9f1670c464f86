/* AVAudioSinkNode.h: a node whose receiver block is handed the audio it takes in. */
#import <AVFoundation/AVAudioNode.h>

NS_ASSUME_NONNULL_BEGIN

typedef OSStatus (^AVAudioSinkNodeReceiverBlock)(const AudioTimeStamp *timestamp, AVAudioFrameCount frameCount,
                                                 const AudioBufferList *inputData)
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
@interface AVAudioSinkNode : AVAudioNode
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithReceiverBlock:(AVAudioSinkNodeReceiverBlock)block NS_DESIGNATED_INITIALIZER;
@end

NS_ASSUME_NONNULL_END
