/* SFSpeechRecognitionTask.h: a recognition under way, its state, and the delegate that hears of its progress. */
#import <Speech/SFSpeechRecognitionResult.h>
#import <Speech/SFTranscription.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SFSpeechRecognitionTaskState) {
    /* The values rise from 0 to 4 in the order declared, ending at
       SFSpeechRecognitionTaskStateCompleted = 4. */
    SFSpeechRecognitionTaskStateStarting = 0,
    SFSpeechRecognitionTaskStateRunning = 1,
    SFSpeechRecognitionTaskStateFinishing = 2,
    SFSpeechRecognitionTaskStateCanceling = 3,
    SFSpeechRecognitionTaskStateCompleted = 4
} API_AVAILABLE(ios(10.0), macos(10.15));

/* SFSpeechRecognizer's recognitionTaskWithRequest methods return this object, and it reports
   progress through the handler or through a delegate. */
API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechRecognitionTask : NSObject
@property (nonatomic, readonly) SFSpeechRecognitionTaskState state;
/* This read-only flag is exposed as isFinishing and sits beside finish. */
@property (nonatomic, readonly, getter=isFinishing) BOOL finishing;
/* Stops taking audio and finishes the recognition of what was taken. */
- (void)finish;
/* This read-only flag is exposed as isCancelled and sits beside cancel. */
@property (nonatomic, readonly, getter=isCancelled) BOOL cancelled;
- (void)cancel;
/* This may be nil. */
@property (nonatomic, readonly, copy, nullable) NSError *error;
@end

API_AVAILABLE(ios(10.0), macos(10.15))
@protocol SFSpeechRecognitionTaskDelegate <NSObject>
@optional
- (void)speechRecognitionDidDetectSpeech:(SFSpeechRecognitionTask *)task;
- (void)speechRecognitionTask:(SFSpeechRecognitionTask *)task
    didHypothesizeTranscription:(SFTranscription *)transcription;
- (void)speechRecognitionTask:(SFSpeechRecognitionTask *)task
    didFinishRecognition:(SFSpeechRecognitionResult *)recognitionResult;
- (void)speechRecognitionTaskFinishedReadingAudio:(SFSpeechRecognitionTask *)task;
- (void)speechRecognitionTaskWasCancelled:(SFSpeechRecognitionTask *)task;
- (void)speechRecognitionTask:(SFSpeechRecognitionTask *)task didFinishSuccessfully:(BOOL)successfully;
- (void)speechRecognitionTask:(SFSpeechRecognitionTask *)task
    didProcessAudioDuration:(NSTimeInterval)duration API_AVAILABLE(ios(10.0), macos(10.15));
/* Every delegate method is optional, so the delegate implements only those it needs. */
@end

NS_ASSUME_NONNULL_END
