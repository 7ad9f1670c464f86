/* SFTranscription.h: a recognised text and the segments it is made of. */
#import <Speech/SFTranscriptionSegment.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFTranscription : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, copy) NSString *formattedString;
/* Each segment carries a substring and its substringRange. */
@property (nonatomic, readonly, copy) NSArray<SFTranscriptionSegment *> *segments;
/* From iOS 14.5 and macOS 11.3, this value is found on SFSpeechRecognitionResult's
   speechRecognitionMetadata. */
@property (nonatomic, readonly) double speakingRate API_DEPRECATED("Moved to SFSpeechRecognitionMetadata",
                                                                   ios(13.0, 14.5), macos(10.15, 11.3));
/* This moved to SFSpeechRecognitionMetadata with the same versions as speakingRate. */
@property (nonatomic, readonly) NSTimeInterval averagePauseDuration API_DEPRECATED(
    "Moved to SFSpeechRecognitionMetadata", ios(13.0, 14.5), macos(10.15, 11.3));
@end

NS_ASSUME_NONNULL_END
