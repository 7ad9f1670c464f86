/* SFSpeechRecognitionMetadata.h: what a recognition measured of the speech as a whole. */
#import <Speech/SFVoiceAnalytics.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(14.5), macos(11.3))
@interface SFSpeechRecognitionMetadata : NSObject <NSCopying, NSSecureCoding>
/* Words per minute. */
@property (nonatomic, readonly) double speakingRate;
@property (nonatomic, readonly) NSTimeInterval averagePauseDuration;
@property (nonatomic, readonly) NSTimeInterval speechStartTimestamp;
@property (nonatomic, readonly) NSTimeInterval speechDuration;
@property (nonatomic, nullable, readonly) SFVoiceAnalytics *voiceAnalytics;
@end

NS_ASSUME_NONNULL_END
