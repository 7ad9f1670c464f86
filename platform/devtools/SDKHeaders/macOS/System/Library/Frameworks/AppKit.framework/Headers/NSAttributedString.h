/* NSAttributedString.h: AppKit's additions to attributed strings: the attribute names of fonts, colours, paragraph styles, links and more, and the underline styles. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSText.h>
#import <AppKit/NSFontManager.h>

/* Object pointers below are nonnull unless marked, so each documentAttributes out parameter
   carries _Nullable twice: both the pointer and the dictionary it receives may be nil, and callers
   that do not want the attributes can pass NULL. */
NS_ASSUME_NONNULL_BEGIN

APPKIT_EXTERN NSAttributedStringKey const NSFontAttributeName;
/* The value is an NSParagraphStyle, which holds alignment, spacing and line breaking for whole
   paragraphs rather than single characters. */
APPKIT_EXTERN NSAttributedStringKey const NSParagraphStyleAttributeName;
/* Foreground and background colour values are NSColor objects; the background colour is painted
   behind the glyphs of the range it covers. */
APPKIT_EXTERN NSAttributedStringKey const NSForegroundColorAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSBackgroundColorAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSLigatureAttributeName;
/* The value is an NSNumber of points added after each character; 0 turns kerning off for the
   range. */
APPKIT_EXTERN NSAttributedStringKey const NSKernAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSTrackingAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSStrikethroughStyleAttributeName;
/* The value is an NSNumber holding an NSUnderlineStyle built from the bits of the enum below; the
   strikethrough key just above takes the same kind of number. */
APPKIT_EXTERN NSAttributedStringKey const NSUnderlineStyleAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSStrokeColorAttributeName;
/* The value is an NSNumber in percent of the font size: a positive width strokes the glyph outline
   only, a negative one strokes and fills, so -3.0 gives a filled glyph with an outline 3 percent
   of the point size wide. */
APPKIT_EXTERN NSAttributedStringKey const NSStrokeWidthAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSShadowAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSTextEffectAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSAttachmentAttributeName;
/* The value may be an NSURL or an NSString naming the link target. */
APPKIT_EXTERN NSAttributedStringKey const NSLinkAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSBaselineOffsetAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSUnderlineColorAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSStrikethroughColorAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSObliquenessAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSExpansionAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSWritingDirectionAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSVerticalGlyphFormAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSCursorAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSToolTipAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSMarkedClauseSegmentAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSTextAlternativesAttributeName;
/* The value is an NSNumber made from the flag bits below, so 1 marks a spelling error, 2 a grammar
   error and 3 both. */
APPKIT_EXTERN NSAttributedStringKey const NSSpellingStateAttributeName;
/* The flags of a spelling state: the text is misspelt, its grammar is flagged. */
enum {
    /* Each flag is a single bit, 1 << 0 = 1 and 1 << 1 = 2, so the two can be ORed together
       without overlapping. */
    NSSpellingStateSpellingFlag API_AVAILABLE(macos(10.5)) = (1 << 0),
    NSSpellingStateGrammarFlag API_AVAILABLE(macos(10.5)) = (1 << 1)
};
/* The value is an integer NSNumber: positive values raise the text, negative values lower it, 0
   leaves it on the baseline. */
APPKIT_EXTERN NSAttributedStringKey const NSSuperscriptAttributeName;
APPKIT_EXTERN NSAttributedStringKey const NSGlyphInfoAttributeName;

/* The low byte picks the line (None 0, Single 1, Thick 2, Double 9), the second byte the pattern,
   and 0x8000 underlines words but not the spaces between them; values combine by OR, e.g. Single |
   PatternDash | ByWord = 0x01 | 0x0200 | 0x8000 = 0x8201. */
typedef NS_OPTIONS(NSInteger, NSUnderlineStyle) {
    /* PatternSolid is also 0, so NSUnderlineStyleSingle alone already means a solid single line,
       and (style & 0xFF00) is 0 for it. */
    NSUnderlineStyleNone = 0x00,
    NSUnderlineStyleSingle = 0x01,
    NSUnderlineStyleThick = 0x02,
    NSUnderlineStyleDouble = 0x09,
    NSUnderlineStylePatternSolid = 0x0000,
    NSUnderlineStylePatternDot = 0x0100,
    NSUnderlineStylePatternDash = 0x0200,
    NSUnderlineStylePatternDashDot = 0x0300,
    NSUnderlineStylePatternDashDotDot = 0x0400,
    NSUnderlineStyleByWord = 0x8000
} API_AVAILABLE(macos(10.0));

/* The underline patterns under their names before NSUnderlineStyle took them in. */
static const NSUnderlineStyle NSUnderlinePatternSolid API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStylePatternSolid", macos(10.0, 10.14)) = NSUnderlineStylePatternSolid;
/* Each alias is a static constant equal to its new name, so changing code from the old name to the
   new one leaves every stored or archived number unchanged. */
static const NSUnderlineStyle NSUnderlinePatternDot API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStylePatternDot", macos(10.0, 10.14)) = NSUnderlineStylePatternDot;
static const NSUnderlineStyle NSUnderlinePatternDash API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStylePatternDash", macos(10.0, 10.14)) = NSUnderlineStylePatternDash;
static const NSUnderlineStyle NSUnderlinePatternDashDot API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStylePatternDashDot", macos(10.0, 10.14)) = NSUnderlineStylePatternDashDot;
static const NSUnderlineStyle NSUnderlinePatternDashDotDot API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStylePatternDashDotDot", macos(10.0, 10.14)) = NSUnderlineStylePatternDashDotDot;
static const NSUnderlineStyle NSUnderlineByWord API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStyleByWord", macos(10.0, 10.14)) = NSUnderlineStyleByWord;
/* A plain extern NSUInteger variable rather than a constant, so its value is only known at link
   time and it cannot appear in a case label or a static initializer. */
APPKIT_EXTERN NSUInteger NSUnderlineByWordMask API_DEPRECATED("Use NSUnderlineByWord instead", macos(10.0, 10.11));
APPKIT_EXTERN NSUInteger NSUnderlineStrikethroughMask
    API_DEPRECATED("Use NSStrikethroughStyleAttributeName instead", macos(10.0, 10.9));
/* The first releases' names of no underline and of a single line. */
enum {
    /* These anonymous enum constants equal NSUnderlineStyleNone (0) and NSUnderlineStyleSingle
       (1), so either spelling stores the same number. */
    NSNoUnderlineStyle API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStyleNone", macos(10.0, 10.9)) = 0,
    NSSingleUnderlineStyle API_DEPRECATED_WITH_REPLACEMENT("NSUnderlineStyleSingle", macos(10.0, 10.9)) = 1
};

/* NS_TYPED_ENUM makes this a closed set of string constants, imported into Swift as a struct with
   these as static members; one of them is the value stored under the document type key or option
   below. */
typedef NSString *NSAttributedStringDocumentType NS_TYPED_ENUM;
APPKIT_EXTERN NSAttributedStringDocumentType const NSPlainTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSRTFTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSRTFDTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSMacSimpleTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSHTMLTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSDocFormatTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSWordMLTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSWebArchiveTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSOfficeOpenXMLTextDocumentType;
APPKIT_EXTERN NSAttributedStringDocumentType const NSOpenDocumentTextDocumentType;

/* Extensible, unlike the document types above, so further keys may be added; the same keys appear
   both in the dictionaries the readers fill through their documentAttributes out parameter and in
   those the writers such as dataFromRange: take. */
typedef NSString *NSAttributedStringDocumentAttributeKey NS_TYPED_EXTENSIBLE_ENUM;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSDocumentTypeDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSCharacterEncodingDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSDefaultAttributesDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSPaperSizeDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSViewSizeDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSViewZoomDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSBackgroundColorDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSReadOnlyDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSTitleDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSAuthorDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSCommentDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSCreationTimeDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSModificationTimeDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSExcludedElementsDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSTextEncodingNameDocumentAttribute;
APPKIT_EXTERN NSAttributedStringDocumentAttributeKey const NSPrefixSpacesDocumentAttribute;

/* Keys of the options dictionary passed to the init and read methods below; several mirror a
   document attribute key, e.g. NSDocumentTypeDocumentOption beside
   NSDocumentTypeDocumentAttribute. */
typedef NSString *NSAttributedStringDocumentReadingOptionKey NS_TYPED_EXTENSIBLE_ENUM;
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSDocumentTypeDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSDefaultAttributesDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSCharacterEncodingDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSTextEncodingNameDocumentOption API_AVAILABLE(macos(10.15));
/* The value is the NSURL against which relative links in HTML input are resolved. */
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSBaseURLDocumentOption API_AVAILABLE(macos(10.15));
/* The value is an NSNumber giving, in seconds, how long loading of HTML input may take. */
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSTimeoutDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSWebPreferencesDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSWebResourceLoadDelegateDocumentOption API_AVAILABLE(macos(10.15));
/* The value is an NSNumber that scales HTML text sizes, so 2.0 doubles every font size read. */
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSTextSizeMultiplierDocumentOption API_AVAILABLE(macos(10.15));
APPKIT_EXTERN NSAttributedStringDocumentReadingOptionKey const NSFileTypeDocumentOption API_AVAILABLE(macos(10.15));

/* Every initializer here is nullable and returns nil when the input cannot be read, reporting the
   cause through the NSError out parameter where one is declared; the writers likewise return nil
   data or a nil wrapper on failure. */
@interface NSAttributedString (NSAttributedStringDocumentFormats)
- (nullable instancetype)initWithURL:(NSURL *)url
                             options:(NSDictionary<NSAttributedStringDocumentReadingOptionKey, id> *)options
                  documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict
                               error:(NSError **)error API_AVAILABLE(macos(10.4));
- (nullable instancetype)initWithData:(NSData *)data
                              options:(NSDictionary<NSAttributedStringDocumentReadingOptionKey, id> *)options
                   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict
                                error:(NSError **)error;
- (nullable NSData *)dataFromRange:(NSRange)range
                documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *)dict
                             error:(NSError **)error;
- (nullable NSFileWrapper *)fileWrapperFromRange:(NSRange)range
                              documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *)dict
                                           error:(NSError **)error;
- (nullable instancetype)initWithRTFD:(NSData *)data
                   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict;
- (nullable instancetype)initWithHTML:(NSData *)data
                              baseURL:(NSURL *)base
                   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict;
- (nullable instancetype)initWithHTML:(NSData *)data
                              options:(NSDictionary<NSAttributedStringDocumentReadingOptionKey, id> *)options
                   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict;
- (nullable instancetype)initWithRTFDFileWrapper:(NSFileWrapper *)wrapper
                              documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict;
- (nullable NSData *)RTFDFromRange:(NSRange)range
                documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *)dict;
- (nullable NSFileWrapper *)RTFDFileWrapperFromRange:(NSRange)range
                                  documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *)dict;
- (nullable instancetype)initWithDocFormat:(NSData *)data
                        documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict;
- (nullable NSData *)docFormatFromRange:(NSRange)range
                     documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *)dict;
/* Of the writers above, dataFromRange: and fileWrapperFromRange: choose the output format from the
   NSDocumentTypeDocumentAttribute value in the dictionary passed in, while the RTFD and doc format
   writers have their format fixed. */
@end

@interface NSMutableAttributedString (NSMutableAttributedStringDocumentFormats)
- (BOOL)readFromURL:(NSURL *)url
              options:(NSDictionary<NSAttributedStringDocumentReadingOptionKey, id> *)opts
   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict
                error:(NSError **)error API_AVAILABLE(macos(10.5));
- (BOOL)readFromData:(NSData *)data
              options:(NSDictionary<NSAttributedStringDocumentReadingOptionKey, id> *)opts
   documentAttributes:(NSDictionary<NSAttributedStringDocumentAttributeKey, id> *_Nullable *_Nullable)dict
                error:(NSError **)error API_AVAILABLE(macos(10.5));
- (BOOL)readFromURL:(NSURL *)url
              options:(NSDictionary *)options
   documentAttributes:(NSDictionary *_Nullable *_Nullable)dict
    API_DEPRECATED("use -readFromURL:options:documentAttributes:error:", macos(10.4, 10.11));
- (BOOL)readFromData:(NSData *)data
              options:(NSDictionary *)options
   documentAttributes:(NSDictionary *_Nullable *_Nullable)dict
    API_DEPRECATED("use -readFromData:options:documentAttributes:error:", macos(10.4, 10.11));
/* These read methods replace the receiver's contents instead of making a new string and report
   success as a BOOL; the two deprecated forms take untyped dictionaries and have no NSError out
   parameter. */
@end

@interface NSMutableAttributedString (NSAttributedStringAttributeFixing)
- (void)fixAttributesInRange:(NSRange)range;
- (void)fixFontAttributeInRange:(NSRange)range;
- (void)fixParagraphStyleAttributeInRange:(NSRange)range;
- (void)fixAttachmentAttributeInRange:(NSRange)range;
- (void)superscriptRange:(NSRange)range;
- (void)subscriptRange:(NSRange)range;
- (void)unscriptRange:(NSRange)range;
- (void)applyFontTraits:(NSFontTraitMask)traitMask range:(NSRange)range;
- (void)setAlignment:(NSTextAlignment)alignment range:(NSRange)range;
- (void)setBaseWritingDirection:(NSWritingDirection)writingDirection range:(NSRange)range;
/* superscriptRange: and subscriptRange: raise or lower the NSSuperscriptAttributeName value by
   one, so calling superscriptRange: twice on plain text gives 2, and unscriptRange: removes the
   attribute again. */
@end

@interface NSAttributedString (NSAttributedStringAppKitAdditions)
- (nullable instancetype)initWithRTF:(NSData *)data documentAttributes:(NSDictionary<NSString *, id> *_Nullable *_Nullable)dict;
- (nullable instancetype)initWithHTML:(NSData *)data documentAttributes:(NSDictionary<NSString *, id> *_Nullable *_Nullable)dict;
- (nullable NSData *)RTFFromRange:(NSRange)range documentAttributes:(NSDictionary<NSString *, id> *)dict;
- (NSRange)doubleClickAtIndex:(NSUInteger)location;
/* doubleClickAtIndex: returns the range a double click on that character would select, usually the
   word around it. */
@end

@interface NSAttributedString (NSDeprecatedKitAdditions)
- (nullable id)initWithURL:(NSURL *)url documentAttributes:(NSDictionary *_Nullable *_Nullable)dict
    API_DEPRECATED("Use -initWithURL:options:documentAttributes:error: instead", macos(10.0, 10.11));
- (nullable id)initWithPath:(NSString *)path documentAttributes:(NSDictionary *_Nullable *_Nullable)dict
    API_DEPRECATED("Use -initWithURL:options:documentAttributes:error: instead", macos(10.0, 10.11));
/* The deprecated readers return id rather than instancetype and, like the other readers, treat the
   dictionary out pointer as optional. */
@end

NS_ASSUME_NONNULL_END
