/* NSSpeechSynthesizer.h: speaking text with the system's voices, and the delegate told of its progress. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* The delegate protocol is forward-declared so the delegate property below can name it. */
@protocol NSSpeechSynthesizerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSSpeechSynthesizerVoiceName NS_SWIFT_BRIDGED_TYPEDEF;
/* Attribute keys and property keys are NSString typed enums. The constants below are their values,
   defined outside this header. */
typedef NSString *NSVoiceAttributeKey NS_TYPED_ENUM;
typedef NSString *NSSpeechPropertyKey NS_TYPED_ENUM;

/* These keys index the dictionary that attributesForVoice: returns for a voice name. */
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceName;
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceIdentifier;
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceAge;
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceGender;
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceDemoText;
APPKIT_EXTERN NSVoiceAttributeKey const NSVoiceLocaleIdentifier;
/* These keys are what objectForProperty:error: and setObject:forProperty:error: take. Both report
   failure through an NSError out-parameter. */
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechStatusProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechRateProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechPitchBaseProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechPitchModProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechVolumeProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechResetProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechErrorsProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechInputModeProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechCharacterModeProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechNumberModeProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechRecentSyncProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechSynthesizerInfoProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechOutputToFileURLProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechPhonemeSymbolsProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechCurrentVoiceProperty;
APPKIT_EXTERN NSSpeechPropertyKey const NSSpeechCommandDelimiterProperty;

/* The keys of the dictionary the status property holds. */
typedef NSString *NSSpeechStatusKey NS_TYPED_ENUM;
APPKIT_EXTERN NSSpeechStatusKey const NSSpeechStatusOutputBusy;
APPKIT_EXTERN NSSpeechStatusKey const NSSpeechStatusOutputPaused;
APPKIT_EXTERN NSSpeechStatusKey const NSSpeechStatusNumberOfCharactersLeft;
APPKIT_EXTERN NSSpeechStatusKey const NSSpeechStatusPhonemeCode;

/* Dictionary keys are the keys of the dictionary passed to addSpeechDictionary:. */
typedef NSString *NSSpeechDictionaryKey NS_TYPED_ENUM;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryLocaleIdentifier;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryModificationDate;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryPronunciations;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryAbbreviations;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryEntrySpelling;
APPKIT_EXTERN NSSpeechDictionaryKey const NSSpeechDictionaryEntryPhonemes;

/* The boundary enum is NSUInteger-based. It is taken by stopSpeakingAtBoundary: and
   pauseSpeakingAtBoundary:. */
typedef NS_ENUM(NSUInteger, NSSpeechBoundary) {
    /* Immediate is 0, and the rest follow by one: Word 1, Sentence 2. */
    NSSpeechImmediateBoundary = 0,
    NSSpeechWordBoundary,
    NSSpeechSentenceBoundary
};

/* The class is marked deprecated from macOS 10.3 with the end left open, and it points to
   AVSpeechSynthesizer. */
API_DEPRECATED("Use AVSpeechSynthesizer in AVFoundation instead", macos(10.3, API_TO_BE_DEPRECATED))
@interface NSSpeechSynthesizer : NSObject
- (nullable instancetype)initWithVoice:(nullable NSSpeechSynthesizerVoiceName)voice;
- (BOOL)startSpeakingString:(NSString *)string;
- (BOOL)startSpeakingString:(NSString *)string toURL:(NSURL *)url;
/* speaking is readonly and reads as isSpeaking. The start methods each return a BOOL, and the
   stop, pause and continue methods return nothing. */
@property (getter=isSpeaking, readonly) BOOL speaking;
- (void)stopSpeaking;
- (void)stopSpeakingAtBoundary:(NSSpeechBoundary)boundary;
- (void)pauseSpeakingAtBoundary:(NSSpeechBoundary)boundary;
- (void)continueSpeaking;
/* The delegate is weak, so the synthesizer does not keep it alive. */
@property (nullable, weak) id<NSSpeechSynthesizerDelegate> delegate;
- (nullable NSSpeechSynthesizerVoiceName)voice;
- (BOOL)setVoice:(nullable NSSpeechSynthesizerVoiceName)voice;
/* Rate and volume are floats, kept separate from the keyed property methods further down. */
@property float rate;
@property float volume;
@property BOOL usesFeedbackWindow;
- (nullable id)objectForProperty:(NSSpeechPropertyKey)property error:(NSError **)outError;
- (BOOL)setObject:(nullable id)object forProperty:(NSSpeechPropertyKey)property error:(NSError **)outError;
/* These are class properties, read without an instance. Note that the default voice is strong
   while the list of available voices is copied. */
@property (class, readonly, getter=isAnyApplicationSpeaking) BOOL anyApplicationSpeaking;
@property (class, readonly, strong) NSSpeechSynthesizerVoiceName defaultVoice;
/* Each name in this array is a voice name. It can be passed to attributesForVoice:, initWithVoice:
   or setVoice:. */
@property (class, readonly, copy) NSArray<NSSpeechSynthesizerVoiceName> *availableVoices;
+ (NSDictionary<NSVoiceAttributeKey, id> *)attributesForVoice:(NSSpeechSynthesizerVoiceName)voice;
- (void)addSpeechDictionary:(NSDictionary<NSSpeechDictionaryKey, id> *)speechDictionary;
- (NSString *)phonemesFromText:(NSString *)text;
/* The voice getter returns a nullable name, and setVoice: returns a BOOL. */
@end

@protocol NSSpeechSynthesizerDelegate <NSObject>
@optional
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender didFinishSpeaking:(BOOL)finishedSpeaking;
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender willSpeakWord:(NSRange)characterRange ofString:(NSString *)string;
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender willSpeakPhoneme:(short)phonemeOpcode;
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender didEncounterSyncMessage:(NSString *)message;
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender didEncounterErrorAtIndex:(NSUInteger)characterIndex ofString:(NSString *)string message:(NSString *)message;
/* Every delegate method is optional. The error callback gives the character index and the whole
   string, together with a message. */
@end

NS_ASSUME_NONNULL_END
