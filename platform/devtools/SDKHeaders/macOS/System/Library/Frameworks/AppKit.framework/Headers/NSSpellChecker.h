/* NSSpellChecker.h: the shared spell checker: spelling and grammar checking, guesses, corrections and completions
   of words, the learned and ignored words of spell documents, the languages it checks, and its spelling panel. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Only these classes are forward-declared. Of them, NSOrthography and NSTextCheckingResult appear
   in the checking methods below. */
@class NSView, NSPanel, NSOrthography, NSTextCheckingResult;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSTextCheckingOptionKey NS_TYPED_EXTENSIBLE_ENUM;
/* Option keys are an extensible typed enum of NSString. They index the options dictionary of
   checkString:range:types:... and requestCheckingOfString:range:types:.... */
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingOrthographyKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingQuotesKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingReplacementsKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingReferenceDateKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingReferenceTimeZoneKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingDocumentURLKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingDocumentTitleKey API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSTextCheckingOptionKey const NSTextCheckingDocumentAuthorKey API_AVAILABLE(macos(10.6));

/* Most checking and word methods take an inSpellDocumentWithTag: argument. Tags come from
   uniqueSpellDocumentTag and are released with closeSpellDocumentWithTag:. Ignored words are kept
   per tag, while learnWord: and unlearnWord: take no tag. */
@interface NSSpellChecker : NSObject
@property (class, readonly, strong) NSSpellChecker *sharedSpellChecker;
/* The shared checker is strong and nonnull, and its existence can be read as a separate class
   BOOL. */
@property (class, readonly) BOOL sharedSpellCheckerExists;
+ (NSInteger)uniqueSpellDocumentTag;

- (NSRange)checkSpellingOfString:(NSString *)stringToCheck startingAt:(NSInteger)startingOffset language:(nullable NSString *)language wrap:(BOOL)wrapFlag inSpellDocumentWithTag:(NSInteger)tag wordCount:(nullable NSInteger *)wordCount;
- (NSRange)checkSpellingOfString:(NSString *)stringToCheck startingAt:(NSInteger)startingOffset;
- (NSInteger)countWordsInString:(NSString *)stringToCount language:(nullable NSString *)language;
- (NSRange)checkGrammarOfString:(NSString *)stringToCheck startingAt:(NSInteger)startingOffset language:(nullable NSString *)language wrap:(BOOL)wrapFlag inSpellDocumentWithTag:(NSInteger)tag details:(NSArray<NSDictionary<NSString *, id> *> *_Nullable *_Nullable)details API_AVAILABLE(macos(10.5));
- (NSArray<NSTextCheckingResult *> *)checkString:(NSString *)stringToCheck range:(NSRange)range types:(NSTextCheckingTypes)checkingTypes options:(nullable NSDictionary<NSTextCheckingOptionKey, id> *)options inSpellDocumentWithTag:(NSInteger)tag orthography:(NSOrthography *_Nullable *_Nullable)orthography wordCount:(nullable NSInteger *)wordCount API_AVAILABLE(macos(10.6));
- (NSInteger)requestCheckingOfString:(NSString *)stringToCheck range:(NSRange)range types:(NSTextCheckingTypes)checkingTypes options:(nullable NSDictionary<NSTextCheckingOptionKey, id> *)options inSpellDocumentWithTag:(NSInteger)tag completionHandler:(void (^_Nullable)(NSInteger sequenceNumber, NSArray<NSTextCheckingResult *> *results, NSOrthography *orthography, NSInteger wordCount))completionHandler API_AVAILABLE(macos(10.6));
- (nullable NSArray<NSString *> *)guessesForWordRange:(NSRange)range inString:(NSString *)string language:(nullable NSString *)language inSpellDocumentWithTag:(NSInteger)tag API_AVAILABLE(macos(10.6));
- (nullable NSString *)correctionForWordRange:(NSRange)range inString:(NSString *)string language:(NSString *)language inSpellDocumentWithTag:(NSInteger)tag API_AVAILABLE(macos(10.7));
- (nullable NSArray<NSString *> *)completionsForPartialWordRange:(NSRange)range inString:(NSString *)string language:(nullable NSString *)language inSpellDocumentWithTag:(NSInteger)tag;
- (nullable NSString *)languageForWordRange:(NSRange)range inString:(NSString *)string orthography:(nullable NSOrthography *)orthography API_AVAILABLE(macos(10.7));
- (void)closeSpellDocumentWithTag:(NSInteger)tag;

- (void)ignoreWord:(NSString *)wordToIgnore inSpellDocumentWithTag:(NSInteger)tag;
- (nullable NSArray<NSString *> *)ignoredWordsInSpellDocumentWithTag:(NSInteger)tag;
- (void)setIgnoredWords:(NSArray<NSString *> *)words inSpellDocumentWithTag:(NSInteger)tag;
- (void)learnWord:(NSString *)word API_AVAILABLE(macos(10.5));
- (BOOL)hasLearnedWord:(NSString *)word API_AVAILABLE(macos(10.5));
- (void)unlearnWord:(NSString *)word API_AVAILABLE(macos(10.5));
/* The replacements dictionary maps NSString to NSString and is readonly. */
@property (readonly, copy) NSDictionary<NSString *, NSString *> *userReplacementsDictionary API_AVAILABLE(macos(10.6));

- (void)setWordFieldStringValue:(NSString *)string;
- (void)updateSpellingPanelWithMisspelledWord:(NSString *)word;
/* The spelling panel is readonly and nonnull. The accessory view below is nullable and can be set. */
@property (readonly, strong) NSPanel *spellingPanel;
@property (nullable, strong) NSView *accessoryView;
/* The substitutions panel is readonly and nonnull, and it is marked available from macOS 10.6. */
@property (readonly, strong) NSPanel *substitutionsPanel API_AVAILABLE(macos(10.6));

/* Both language lists are readonly. The single current language is read through the language
   method and set through setLanguage:, which returns a BOOL. */
@property (readonly, copy) NSArray<NSString *> *availableLanguages API_AVAILABLE(macos(10.5));
@property (readonly, copy) NSArray<NSString *> *userPreferredLanguages API_AVAILABLE(macos(10.6));
/* Whether languages are identified automatically is a plain settable BOOL, available from macOS
   10.6. */
@property BOOL automaticallyIdentifiesLanguages API_AVAILABLE(macos(10.6));
- (NSString *)language;
- (BOOL)setLanguage:(NSString *)language;

/* Each of the four class flags below pairs with one of the notification names declared after the
   class, matching by name. */
@property (class, readonly, getter=isAutomaticTextReplacementEnabled) BOOL automaticTextReplacementEnabled
    API_AVAILABLE(macos(10.9));
/* Spelling correction is a readonly class flag. Its notification name is declared after the class. */
@property (class, readonly, getter=isAutomaticSpellingCorrectionEnabled) BOOL automaticSpellingCorrectionEnabled
    API_AVAILABLE(macos(10.9));
/* Quote substitution is a readonly class flag, paired with the quote notification name after the
   class. */
@property (class, readonly, getter=isAutomaticQuoteSubstitutionEnabled) BOOL automaticQuoteSubstitutionEnabled
    API_AVAILABLE(macos(10.9));
/* Dash substitution is a readonly class flag, paired with the dash notification name after the
   class. */
@property (class, readonly, getter=isAutomaticDashSubstitutionEnabled) BOOL automaticDashSubstitutionEnabled
    API_AVAILABLE(macos(10.9));
/* The four flags carry the getter names isAutomaticTextReplacementEnabled and so on. */
@end

APPKIT_EXTERN NSNotificationName const NSSpellCheckerDidChangeAutomaticSpellingCorrectionNotification
    API_AVAILABLE(macos(10.7));
/* The spelling-correction and text-replacement notifications are marked from macOS 10.7, earlier
   than the 10.9 of the class flags they pair with. */
APPKIT_EXTERN NSNotificationName const NSSpellCheckerDidChangeAutomaticTextReplacementNotification
    API_AVAILABLE(macos(10.7));
/* The quote and dash notifications are marked from macOS 10.9, the same as their flags. */
APPKIT_EXTERN NSNotificationName const NSSpellCheckerDidChangeAutomaticQuoteSubstitutionNotification
    API_AVAILABLE(macos(10.9));
APPKIT_EXTERN NSNotificationName const NSSpellCheckerDidChangeAutomaticDashSubstitutionNotification
    API_AVAILABLE(macos(10.9));

NS_ASSUME_NONNULL_END
