/* SFTranscriptionSegment.h: one recognised utterance of a transcription: its text, range, time and confidence. */
#import <Speech/SFVoiceAnalytics.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFTranscriptionSegment : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, copy) NSString *substring;
@property (nonatomic, readonly) NSRange substringRange;
@property (nonatomic, readonly) NSTimeInterval timestamp;
@property (nonatomic, readonly) NSTimeInterval duration;
/* From 0 (no confidence) to 1; 0 in partial results. */
@property (nonatomic, readonly) float confidence;
@property (nonatomic, readonly) NSArray<NSString *> *alternativeSubstrings;
@property (nonatomic, nullable, readonly)
    SFVoiceAnalytics *voiceAnalytics API_DEPRECATED("Moved to SFSpeechRecognitionMetadata", ios(13.0, 14.5),
                                                    macos(10.15, 11.3));
@end

NS_ASSUME_NONNULL_END
