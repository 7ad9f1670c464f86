/* AVAudioNode.h: a node of an audio engine: its busses' formats and names, the taps that observe its output, its
 * engine and last render time, and the audio unit it wraps. */
#import <AVFoundation/AVAudioTypes.h>
#import <AudioToolbox/AUAudioUnit.h>

@class AVAudioEngine, AVAudioFormat, AVAudioPCMBuffer, AVAudioTime;

NS_ASSUME_NONNULL_BEGIN

typedef void (^AVAudioNodeTapBlock)(AVAudioPCMBuffer *buffer, AVAudioTime *when);

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioNode : NSObject
- (void)reset;
- (AVAudioFormat *)inputFormatForBus:(AVAudioNodeBus)bus;
- (AVAudioFormat *)outputFormatForBus:(AVAudioNodeBus)bus;
- (nullable NSString *)nameForInputBus:(AVAudioNodeBus)bus;
- (nullable NSString *)nameForOutputBus:(AVAudioNodeBus)bus;
- (void)installTapOnBus:(AVAudioNodeBus)bus
             bufferSize:(AVAudioFrameCount)bufferSize
                 format:(AVAudioFormat *_Nullable)format
                  block:(AVAudioNodeTapBlock)tapBlock;
- (void)removeTapOnBus:(AVAudioNodeBus)bus;
@property (nonatomic, readonly, nullable) AVAudioEngine *engine;
@property (nonatomic, readonly) NSUInteger numberOfInputs;
@property (nonatomic, readonly) NSUInteger numberOfOutputs;
@property (nonatomic, readonly, nullable) AVAudioTime *lastRenderTime;
@property (nonatomic, readonly) AUAudioUnit *AUAudioUnit API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic, readonly) NSTimeInterval latency API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic, readonly)
    NSTimeInterval outputPresentationLatency API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@end

NS_ASSUME_NONNULL_END
