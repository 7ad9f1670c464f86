/* AVAudioPlayerNode.h: a node that plays scheduled buffers, files and segments of files, on time or at once, with
 * conversions between node time and player time. */
#import <AVFoundation/AVAudioNode.h>
#import <AVFoundation/AVAudioFile.h>
#import <AVFoundation/AVAudioMixing.h>

@class AVAudioTime;

/* Unannotated pointers are nonnull; the time and handler parameters below carry explicit nullable
   marks. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, AVAudioPlayerNodeBufferOptions) {
    /* Bit flags combined with |: Loops | Interrupts is 0x3 and makes the new buffer replace what
       is playing and repeat, while InterruptsAtLoop waits for the current loop to finish before
       replacing it. */
    AVAudioPlayerNodeBufferLoops = 1UL << 0,
    AVAudioPlayerNodeBufferInterrupts = 1UL << 1,
    AVAudioPlayerNodeBufferInterruptsAtLoop = 1UL << 2
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0));

/* Selects which stage fires the completion handler: when the player has consumed the data, when it
   has been rendered, or when it has played out of the output; each stage comes later in time than
   the one before. */
typedef NS_ENUM(NSInteger, AVAudioPlayerNodeCompletionCallbackType) {
    AVAudioPlayerNodeCompletionDataConsumed = 0,
    AVAudioPlayerNodeCompletionDataRendered = 1,
    AVAudioPlayerNodeCompletionDataPlayedBack = 2
} API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

/* Receives the callback type the item was scheduled with, so one handler can serve items scheduled
   for different stages. */
typedef void (^AVAudioPlayerNodeCompletionHandler)(AVAudioPlayerNodeCompletionCallbackType callbackType)
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

/* Buffers, files and segments share one queue, and a nil when plays the item right after what is
   already scheduled. The time conversions return nil while the player is not playing, because the
   player timeline starts with play or playAtTime:. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioPlayerNode : AVAudioNode <AVAudioMixing>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (void)scheduleBuffer:(AVAudioPCMBuffer *)buffer completionHandler:(AVAudioNodeCompletionHandler _Nullable)completionHandler;
- (void)scheduleBuffer:(AVAudioPCMBuffer *)buffer
    completionCallbackType:(AVAudioPlayerNodeCompletionCallbackType)callbackType
         completionHandler:(AVAudioPlayerNodeCompletionHandler _Nullable)completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (void)scheduleBuffer:(AVAudioPCMBuffer *)buffer
                atTime:(AVAudioTime *_Nullable)when
               options:(AVAudioPlayerNodeBufferOptions)options
     completionHandler:(AVAudioNodeCompletionHandler _Nullable)completionHandler;
- (void)scheduleBuffer:(AVAudioPCMBuffer *)buffer
                    atTime:(AVAudioTime *_Nullable)when
                   options:(AVAudioPlayerNodeBufferOptions)options
    completionCallbackType:(AVAudioPlayerNodeCompletionCallbackType)callbackType
         completionHandler:(AVAudioPlayerNodeCompletionHandler _Nullable)completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (void)scheduleFile:(AVAudioFile *)file
               atTime:(AVAudioTime *_Nullable)when
    completionHandler:(AVAudioNodeCompletionHandler _Nullable)completionHandler;
- (void)scheduleFile:(AVAudioFile *)file
                    atTime:(AVAudioTime *_Nullable)when
    completionCallbackType:(AVAudioPlayerNodeCompletionCallbackType)callbackType
         completionHandler:(AVAudioPlayerNodeCompletionHandler _Nullable)completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (void)scheduleSegment:(AVAudioFile *)file
          startingFrame:(AVAudioFramePosition)startFrame
             frameCount:(AVAudioFrameCount)numberFrames
                 atTime:(AVAudioTime *_Nullable)when
      completionHandler:(AVAudioNodeCompletionHandler _Nullable)completionHandler;
- (void)scheduleSegment:(AVAudioFile *)file
             startingFrame:(AVAudioFramePosition)startFrame
                frameCount:(AVAudioFrameCount)numberFrames
                    atTime:(AVAudioTime *_Nullable)when
    completionCallbackType:(AVAudioPlayerNodeCompletionCallbackType)callbackType
         completionHandler:(AVAudioPlayerNodeCompletionHandler _Nullable)completionHandler
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (void)stop;
- (void)prepareWithFrameCount:(AVAudioFrameCount)frameCount;
- (void)play;
- (void)playAtTime:(AVAudioTime *_Nullable)when;
- (void)pause;
- (nullable AVAudioTime *)nodeTimeForPlayerTime:(AVAudioTime *)playerTime;
- (nullable AVAudioTime *)playerTimeForNodeTime:(AVAudioTime *)nodeTime;
/* Becomes YES after play or playAtTime: and NO after pause or stop; unlike the flags in the other
   classes, it has no is-prefixed getter. */
@property (nonatomic, readonly) BOOL playing;
@end

NS_ASSUME_NONNULL_END
