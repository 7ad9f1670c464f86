/* AVSpeechSynthesis.h: speaking text: voices by language or identifier, utterances with their rate, pitch, volume
 * and delays, and the synthesizer that speaks, pauses and stops them, with its delegate's progress callbacks. */
#import <Foundation/Foundation.h>

/* Forward declarations are enough here because this header only passes pointers to these types. */
@class AVAudioBuffer;
@class AVAudioSessionChannelDescription;
@protocol AVSpeechSynthesizerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVSpeechBoundary) {
    AVSpeechBoundaryImmediate,
    AVSpeechBoundaryWord
} API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0));

/* The values start at 1, so a zeroed field matches no quality. Premium carries its own, narrower
   availability. */
typedef NS_ENUM(NSInteger, AVSpeechSynthesisVoiceQuality) {
    AVSpeechSynthesisVoiceQualityDefault = 1,
    AVSpeechSynthesisVoiceQualityEnhanced = 2,
    AVSpeechSynthesisVoiceQualityPremium API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0), tvos(16.0)) = 3
} API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));

typedef NS_ENUM(NSInteger, AVSpeechSynthesisVoiceGender) {
    AVSpeechSynthesisVoiceGenderUnspecified,
    AVSpeechSynthesisVoiceGenderMale,
    AVSpeechSynthesisVoiceGenderFemale
} API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

/* Bounds for AVSpeechUtterance.rate. Assign a rate between the minimum and the maximum; the
   default lies between them. */
FOUNDATION_EXTERN const float AVSpeechUtteranceMinimumSpeechRate API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0));
FOUNDATION_EXTERN const float AVSpeechUtteranceMaximumSpeechRate API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0));
FOUNDATION_EXTERN const float AVSpeechUtteranceDefaultSpeechRate API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0));
/* Pass this to voiceWithIdentifier: to request this voice by its identifier. */
FOUNDATION_EXTERN NSString *const AVSpeechSynthesisVoiceIdentifierAlex
    API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));
/* Attribute key for an attributed string given to an utterance. Its value spells out, in IPA
   notation, the pronunciation of the attributed range. */
FOUNDATION_EXTERN NSString *const AVSpeechSynthesisIPANotationAttribute
    API_AVAILABLE(macos(10.14), ios(11.0), watchos(4.0), tvos(11.0));

/* Receives each audio buffer that writeUtterance:toBufferCallback: produces in place of playing
   the speech. */
typedef void (^AVSpeechSynthesizerBufferCallback)(AVAudioBuffer *buffer)
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

/* NSSecureCoding support lets a chosen voice be archived and restored. */
API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0))
@interface AVSpeechSynthesisVoice : NSObject <NSSecureCoding>
+ (NSArray<AVSpeechSynthesisVoice *> *)speechVoices;
+ (NSString *)currentLanguageCode;
+ (nullable AVSpeechSynthesisVoice *)voiceWithLanguage:(nullable NSString *)languageCode;
+ (nullable AVSpeechSynthesisVoice *)voiceWithIdentifier:(NSString *)identifier
    API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));
/* A BCP 47 language tag such as en-US, the same form that voiceWithLanguage: and
   currentLanguageCode use. */
@property (nonatomic, readonly) NSString *language;
/* Store this, rather than name, when a voice must be looked up again through voiceWithIdentifier:. */
@property (nonatomic, readonly) NSString *identifier API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));
@property (nonatomic, readonly) NSString *name API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));
@property (nonatomic, readonly) AVSpeechSynthesisVoiceQuality quality
    API_AVAILABLE(macos(10.14), ios(9.0), watchos(2.0), tvos(9.0));
@property (nonatomic, readonly) AVSpeechSynthesisVoiceGender gender
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
/* May be nil when the voice offers no file settings. */
@property (nonatomic, readonly, nullable) NSDictionary<NSString *, id> *audioFileSettings
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
@end

API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0))
@interface AVSpeechUtterance : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)speechUtteranceWithString:(NSString *)string;
+ (instancetype)speechUtteranceWithAttributedString:(NSAttributedString *)string
    API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0));
+ (nullable instancetype)speechUtteranceWithSSMLRepresentation:(NSString *)string
    API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0), tvos(16.0));
- (instancetype)initWithString:(NSString *)string;
- (instancetype)initWithAttributedString:(NSAttributedString *)string
    API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0));
- (nullable instancetype)initWithSSMLRepresentation:(NSString *)string
    API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0), tvos(16.0));
/* retain keeps the voice alive while the utterance holds it. nil leaves the choice of voice to the
   synthesizer. */
@property (nonatomic, retain, nullable) AVSpeechSynthesisVoice *voice;
/* The text to be spoken; for attributed input, it is the string without its attributes. */
@property (nonatomic, readonly) NSString *speechString;
@property (nonatomic, readonly) NSAttributedString *attributedSpeechString
    API_AVAILABLE(macos(10.14), ios(10.0), watchos(3.0), tvos(10.0));
/* Keep the rate within AVSpeechUtteranceMinimumSpeechRate and AVSpeechUtteranceMaximumSpeechRate;
   it starts at AVSpeechUtteranceDefaultSpeechRate. */
@property (nonatomic) float rate;
/* Ranges from 0.5 to 2.0, where 1.0 leaves the voice's pitch unchanged. */
@property (nonatomic) float pitchMultiplier;
/* Ranges from 0.0, silent, to 1.0, full volume. */
@property (nonatomic) float volume;
/* When YES, the system's assistive settings for voice and rate take precedence over this
   utterance's own. */
@property (nonatomic) BOOL prefersAssistiveTechnologySettings
    API_AVAILABLE(macos(11.0), ios(14.0), watchos(7.0), tvos(14.0));
/* Seconds of silence before and after this utterance. In a queue, one utterance's post delay and
   the next one's pre delay add up: 0.5 plus 0.25 gives 0.75 seconds between them. */
@property (nonatomic) NSTimeInterval preUtteranceDelay;
@property (nonatomic) NSTimeInterval postUtteranceDelay;
@end

API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0))
@interface AVSpeechSynthesizer : NSObject
@property (nonatomic, weak, nullable) id<AVSpeechSynthesizerDelegate> delegate;
/* YES while utterances are queued or being spoken. The delegate's start, finish and cancel
   callbacks mark these changes. */
@property (nonatomic, readonly, getter=isSpeaking) BOOL speaking;
/* Set by pauseSpeakingAtBoundary: and cleared by continueSpeaking. The stop, pause and continue
   methods return NO when they do not take effect. */
@property (nonatomic, readonly, getter=isPaused) BOOL paused;
- (void)speakUtterance:(AVSpeechUtterance *)utterance;
- (void)writeUtterance:(AVSpeechUtterance *)utterance
      toBufferCallback:(AVSpeechSynthesizerBufferCallback)bufferCallback
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
- (BOOL)stopSpeakingAtBoundary:(AVSpeechBoundary)boundary;
- (BOOL)pauseSpeakingAtBoundary:(AVSpeechBoundary)boundary;
- (BOOL)continueSpeaking;
/* Routes speech to chosen channels of the current audio route; nil keeps the default routing. */
@property (nonatomic, retain, nullable) NSArray<AVAudioSessionChannelDescription *> *outputChannels
    API_AVAILABLE(ios(10.0), watchos(3.0), tvos(10.0)) API_UNAVAILABLE(macos);
/* YES speaks through the app's own audio session. NO has the system manage a separate session for
   speech. */
@property (nonatomic) BOOL usesApplicationAudioSession API_AVAILABLE(ios(13.0), watchos(6.0), tvos(13.0))
    API_UNAVAILABLE(macos);
/* When YES, speech is mixed into the outgoing side of an active phone call. */
@property (nonatomic) BOOL mixToTelephonyUplink API_AVAILABLE(ios(13.0), watchos(6.0), tvos(13.0)) API_UNAVAILABLE(macos);
@end

API_AVAILABLE(macos(10.14), ios(7.0), watchos(1.0), tvos(7.0))
@protocol AVSpeechSynthesizerDelegate <NSObject>
@optional
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didStartSpeechUtterance:(AVSpeechUtterance *)utterance;
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didFinishSpeechUtterance:(AVSpeechUtterance *)utterance;
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didPauseSpeechUtterance:(AVSpeechUtterance *)utterance;
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didContinueSpeechUtterance:(AVSpeechUtterance *)utterance;
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didCancelSpeechUtterance:(AVSpeechUtterance *)utterance;
- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer
    willSpeakRangeOfSpeechString:(NSRange)characterRange
                       utterance:(AVSpeechUtterance *)utterance;
/* For one utterance, the callbacks arrive as start, then willSpeakRange for each range about to be
   spoken, with pause and continue possible in between. They end with finish or, after a stop,
   cancel. */
@end

NS_ASSUME_NONNULL_END
