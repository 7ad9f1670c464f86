/* SFSpeechRecognitionResult.h: a partial or final result of a recognition: its best and other transcriptions. */
#import <Speech/SFTranscription.h>
#import <Speech/SFSpeechRecognitionMetadata.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechRecognitionResult : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, copy) SFTranscription *bestTranscription;
/* Ordered by descending confidence; the first is the best transcription. */
@property (nonatomic, readonly, copy) NSArray<SFTranscription *> *transcriptions;
@property (nonatomic, readonly, getter=isFinal) BOOL final;
@property (nonatomic, nullable, readonly) SFSpeechRecognitionMetadata *speechRecognitionMetadata
    API_AVAILABLE(ios(14.5), macos(11.3));
@end

NS_ASSUME_NONNULL_END
