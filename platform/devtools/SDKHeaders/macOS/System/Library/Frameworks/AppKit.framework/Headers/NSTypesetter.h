/* NSTypesetter.h: the typesetters that lay a paragraph's glyphs out into line fragments for a layout manager. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSLayoutManager.h>
#import <AppKit/NSParagraphStyle.h>
#import <AppKit/NSText.h>

@class NSFont, NSTextContainer, NSTextTab;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSTypesetterBehavior) {
    /* Latest (-1) stands for the newest behavior; the others count up with each layout behavior,
       from Original 0 to 4. */
    NSTypesetterLatestBehavior = -1,
    NSTypesetterOriginalBehavior = 0,
    NSTypesetterBehavior_10_2_WithCompatibility = 1,
    NSTypesetterBehavior_10_2 = 2,
    NSTypesetterBehavior_10_3 = 3,
    NSTypesetterBehavior_10_4 = 4
};

/* One bit per action, so actions combine into one value; for example LineBreak|Whitespace = 8|2 =
   10. */
typedef NS_OPTIONS(NSUInteger, NSTypesetterControlCharacterAction) {
    NSTypesetterZeroAdvancementAction = (1 << 0),
    NSTypesetterWhitespaceAction = (1 << 1),
    NSTypesetterHorizontalTabAction = (1 << 2),
    NSTypesetterLineBreakAction = (1 << 3),
    NSTypesetterParagraphBreakAction = (1 << 4),
    NSTypesetterContainerBreakAction = (1 << 5)
};

/* Lays glyphs out into line fragments for a layout manager.
   layoutGlyphsInLayoutManager:startingAtGlyphIndex: lays out at most maxNumLines fragments (with
   3, it stops after three) and writes the index to resume from into nextGlyph. For each paragraph
   setParagraphGlyphRange:separatorGlyphRange: comes before layoutParagraphAtPoint:, which moves
   the origin through its pointer and returns the next glyph index; beginParagraph, endParagraph,
   beginLine and endLine bracket that work. */
@interface NSTypesetter : NSObject
@property BOOL usesFontLeading;
@property NSTypesetterBehavior typesetterBehavior;
/* 0 turns hyphenation off and 1 hyphenates most readily. */
@property float hyphenationFactor;
/* Space left empty at each end of a line fragment: 5 on a 200-point fragment leaves 190 for
   glyphs. */
@property CGFloat lineFragmentPadding;
- (NSFont *)substituteFontForFont:(NSFont *)originalFont;
- (nullable NSTextTab *)textTabForGlyphLocation:(CGFloat)glyphLocation
                               writingDirection:(NSWritingDirection)direction
                                    maxLocation:(CGFloat)maxLocation;
@property BOOL bidiProcessingEnabled;
/* assign: not retained, so the string must stay alive as long as the typesetter uses it. */
@property (nullable, assign) NSAttributedString *attributedString;
- (void)setParagraphGlyphRange:(NSRange)paragraphRange separatorGlyphRange:(NSRange)paragraphSeparatorRange;
/* Read-only results of setParagraphGlyphRange:separatorGlyphRange:, as character and glyph ranges
   of the paragraph's body and its separator. */
@property (readonly) NSRange paragraphCharacterRange;
@property (readonly) NSRange paragraphGlyphRange;
@property (readonly) NSRange paragraphSeparatorCharacterRange;
@property (readonly) NSRange paragraphSeparatorGlyphRange;
- (NSUInteger)layoutParagraphAtPoint:(NSPointPointer)lineFragmentOrigin;
- (void)beginParagraph;
- (void)endParagraph;
- (void)beginLineWithGlyphAtIndex:(NSUInteger)glyphIndex;
- (void)endLineWithGlyphRange:(NSRange)lineGlyphRange;
- (CGFloat)lineSpacingAfterGlyphAtIndex:(NSUInteger)glyphIndex withProposedLineFragmentRect:(NSRect)rect;
- (CGFloat)paragraphSpacingBeforeGlyphAtIndex:(NSUInteger)glyphIndex withProposedLineFragmentRect:(NSRect)rect;
- (CGFloat)paragraphSpacingAfterGlyphAtIndex:(NSUInteger)glyphIndex withProposedLineFragmentRect:(NSRect)rect;
- (void)getLineFragmentRect:(NSRectPointer)lineFragmentRect
                           usedRect:(NSRectPointer)lineFragmentUsedRect
    forParagraphSeparatorGlyphRange:(NSRange)paragraphSeparatorGlyphRange
                   atProposedOrigin:(NSPoint)lineOrigin;
@property (nullable, readonly, copy) NSDictionary<NSAttributedStringKey, id> *attributesForExtraLineFragment;
/* assign like attributedString: the typesetter owns neither the layout manager nor the current
   container. */
@property (nullable, readonly, assign) NSLayoutManager *layoutManager;
@property (nullable, readonly, copy) NSArray<NSTextContainer *> *textContainers;
@property (nullable, readonly, assign) NSTextContainer *currentTextContainer;
@property (nullable, readonly, copy) NSParagraphStyle *currentParagraphStyle;
- (void)setHardInvalidation:(BOOL)flag forGlyphRange:(NSRange)glyphRange;
- (void)layoutGlyphsInLayoutManager:(NSLayoutManager *)layoutManager
               startingAtGlyphIndex:(NSUInteger)startGlyphIndex
           maxNumberOfLineFragments:(NSUInteger)maxNumLines
                     nextGlyphIndex:(NSUInteger *)nextGlyph;
- (NSRange)layoutCharactersInRange:(NSRange)characterRange
                  forLayoutManager:(NSLayoutManager *)layoutManager
      maximumNumberOfLineFragments:(NSUInteger)maxNumLines API_AVAILABLE(macos(10.5));
/* Behavior used when none is chosen; sharedSystemTypesetterForBehavior: returns a shared
   typesetter for a given behavior. */
@property (class, readonly) NSTypesetterBehavior defaultTypesetterBehavior;
+ (NSSize)printingAdjustmentInLayoutManager:(NSLayoutManager *)layoutMgr
               forNominallySpacedGlyphRange:(NSRange)nominallySpacedGlyphsRange
                               packedGlyphs:(const unsigned char *)packedGlyphs
                                      count:(NSUInteger)packedGlyphsCount;
- (CGFloat)baselineOffsetInLayoutManager:(NSLayoutManager *)layoutMgr glyphIndex:(NSUInteger)glyphIndex;
@property (class, readonly, strong) id sharedSystemTypesetter;
+ (id)sharedSystemTypesetterForBehavior:(NSTypesetterBehavior)behavior;
- (NSTypesetterControlCharacterAction)actionForControlCharacterAtIndex:(NSUInteger)charIndex;
@end

@interface NSATSTypesetter : NSTypesetter
@property (class, readonly, strong) NSATSTypesetter *sharedTypesetter;
@end

NS_ASSUME_NONNULL_END
