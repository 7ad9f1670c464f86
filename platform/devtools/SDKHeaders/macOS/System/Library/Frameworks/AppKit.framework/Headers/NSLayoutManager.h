/* NSLayoutManager.h: glyph generation and layout of a text storage into text containers, and glyph drawing. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSFont.h>
#import <AppKit/NSAttributedString.h>
#import <AppKit/NSTextStorage.h>
#import <AppKit/NSTextContainer.h>

@class NSTextView, NSGlyphGenerator, NSTypesetter;
@protocol NSLayoutManagerDelegate;

/* Unannotated object pointers from here to the matching end are nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef unsigned int NSGlyph;

/* These bit flags may be combined for one glyph. The layout manager stores them alongside glyph
   codes, and the glyph generator and delegate supply them for each glyph range. */
typedef NS_OPTIONS(NSInteger, NSGlyphProperty) {
    /* A null glyph takes no space and is not drawn, for example the extra glyph slots left when
       several characters form one ligature. */
    NSGlyphPropertyNull = (1 << 0),
    NSGlyphPropertyControlCharacter = (1 << 1),
    NSGlyphPropertyElastic = (1 << 2),
    NSGlyphPropertyNonBaseCharacter = (1 << 3)
} API_AVAILABLE(macos(10.11));

/* These are the actions a control character can take during layout. The delegate's shouldUseAction
   method receives the default action and returns the action to use; flags may be combined. */
typedef NS_OPTIONS(NSInteger, NSControlCharacterAction) {
    /* The character takes no horizontal space. */
    NSControlCharacterActionZeroAdvancement = (1 << 0),
    NSControlCharacterActionWhitespace = (1 << 1),
    NSControlCharacterActionHorizontalTab = (1 << 2),
    NSControlCharacterActionLineBreak = (1 << 3),
    NSControlCharacterActionParagraphBreak = (1 << 4),
    NSControlCharacterActionContainerBreak = (1 << 5)
} API_AVAILABLE(macos(10.11));

/* Text flows from the text storage, through the glyph generator, which turns characters into
   glyphs, and through the typesetter, which places those glyphs into line fragments inside the
   ordered text containers. Drawing methods then render what was laid out. Layout is lazy: most
   queries generate glyphs or lay out text up to the range they need, except the
   WithoutAdditionalLayout variant. The invalidate methods mark ranges stale so later queries redo
   that work. */
@interface NSLayoutManager : NSObject <NSSecureCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
/* Hands its glyphs back through the setGlyphs method, which also passes them to the delegate's
   shouldGenerateGlyphs method. */
@property (strong) NSGlyphGenerator *glyphGenerator;
/* Records its results through the setTextContainer, setLineFragmentRect, setLocation and related
   setters. */
@property (strong) NSTypesetter *typesetter;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Not retained, because the text storage owns its layout managers; retaining it here would make a
   cycle. replaceTextStorage moves every layout manager that shares the old storage over to the new
   one. */
@property (nullable, assign) NSTextStorage *textStorage;
- (void)replaceTextStorage:(NSTextStorage *)newTextStorage;
/* Text fills the containers in array order, so each container gets a contiguous glyph range.
   Inserting or removing a container at some index invalidates the layout from that index onward. */
@property (readonly) NSArray<NSTextContainer *> *textContainers;
- (void)addTextContainer:(NSTextContainer *)container;
- (void)insertTextContainer:(NSTextContainer *)container atIndex:(NSUInteger)index;
- (void)removeTextContainerAtIndex:(NSUInteger)index;
- (void)textContainerChangedGeometry:(NSTextContainer *)container;
@property (nullable, weak) id<NSLayoutManagerDelegate> delegate;
/* When set, spaces, tabs and line breaks are drawn with visible substitute glyphs; layout does not
   change. */
@property BOOL showsInvisibleCharacters;
/* When set, control characters are drawn as visible glyphs instead of being hidden. */
@property BOOL showsControlCharacters;
/* When set, the layout manager may lay out only the portions a query or display needs, rather than
   everything from the start of the text; this matters for long documents. */
@property BOOL allowsNonContiguousLayout API_AVAILABLE(macos(10.5));
/* When set, layout continues during idle time, so later queries find more of the text already laid
   out. */
@property (getter=isBackgroundLayoutEnabled) BOOL backgroundLayoutEnabled;
/* When set, line heights include the font's leading. */
@property BOOL usesFontLeading;
/* The text view of the first text container, or nil. It is not retained. */
@property (nullable, readonly, assign) NSTextView *firstTextView;
@property (nullable, readonly, assign) NSTextView *textViewForBeginningOfSelection;
/* Reading this can force glyph generation for the whole text. The count can differ from the
   character count: two characters may form one ligature glyph, and one character may map to
   several glyphs. */
@property (readonly) NSUInteger numberOfGlyphs;
- (NSUInteger)glyphIndexForCharacterAtIndex:(NSUInteger)charIndex;
- (NSUInteger)characterIndexForGlyphAtIndex:(NSUInteger)glyphIndex;
- (NSRange)glyphRangeForCharacterRange:(NSRange)charRange actualCharacterRange:(nullable NSRangePointer)actualCharRange;
- (NSRange)characterRangeForGlyphRange:(NSRange)glyphRange actualGlyphRange:(nullable NSRangePointer)actualGlyphRange;
- (NSRange)glyphRangeForTextContainer:(NSTextContainer *)container;
- (NSRect)usedRectForTextContainer:(NSTextContainer *)container;
- (NSRect)boundingRectForGlyphRange:(NSRange)glyphRange inTextContainer:(NSTextContainer *)container;
- (NSRange)glyphRangeForBoundingRect:(NSRect)bounds inTextContainer:(NSTextContainer *)container;
- (NSRange)glyphRangeForBoundingRectWithoutAdditionalLayout:(NSRect)bounds inTextContainer:(NSTextContainer *)container;
- (NSUInteger)glyphIndexForPoint:(NSPoint)point inTextContainer:(NSTextContainer *)container;
- (NSUInteger)glyphIndexForPoint:(NSPoint)point
                 inTextContainer:(NSTextContainer *)container
  fractionOfDistanceThroughGlyph:(nullable CGFloat *)partialFraction;
- (NSUInteger)characterIndexForPoint:(NSPoint)point
                          inTextContainer:(NSTextContainer *)container
    fractionOfDistanceBetweenInsertionPoints:(nullable CGFloat *)partialFraction;
- (void)enumerateEnclosingRectsForGlyphRange:(NSRange)glyphRange
                    withinSelectedGlyphRange:(NSRange)selectedRange
                             inTextContainer:(NSTextContainer *)textContainer
                                  usingBlock:(void (^NS_NOESCAPE)(NSRect rect, BOOL *stop))block
    API_AVAILABLE(macos(10.11));
/* The rectangles that enclose a range, in storage the layout manager owns until its next call. */
- (nullable NSRectArray)rectArrayForCharacterRange:(NSRange)charRange
                      withinSelectedCharacterRange:(NSRange)selCharRange
                                   inTextContainer:(NSTextContainer *)container
                                         rectCount:(NSUInteger *)rectCount
    API_DEPRECATED("Use -enumerateEnclosingRectsForGlyphRange:withinSelectedGlyphRange:inTextContainer:usingBlock:",
                   macos(10.0, 10.11));
- (nullable NSRectArray)rectArrayForGlyphRange:(NSRange)glyphRange
                      withinSelectedGlyphRange:(NSRange)selGlyphRange
                               inTextContainer:(NSTextContainer *)container
                                     rectCount:(NSUInteger *)rectCount
    API_DEPRECATED("Use -enumerateEnclosingRectsForGlyphRange:withinSelectedGlyphRange:inTextContainer:usingBlock:",
                   macos(10.0, 10.11));
- (NSRect)lineFragmentRectForGlyphAtIndex:(NSUInteger)glyphIndex effectiveRange:(nullable NSRangePointer)effectiveGlyphRange;
- (NSRect)lineFragmentUsedRectForGlyphAtIndex:(NSUInteger)glyphIndex
                               effectiveRange:(nullable NSRangePointer)effectiveGlyphRange;
- (NSPoint)locationForGlyphAtIndex:(NSUInteger)glyphIndex;
- (nullable NSTextContainer *)textContainerForGlyphAtIndex:(NSUInteger)glyphIndex
                                            effectiveRange:(nullable NSRangePointer)effectiveGlyphRange;
- (void)invalidateGlyphsForCharacterRange:(NSRange)charRange
                           changeInLength:(NSInteger)delta
                     actualCharacterRange:(nullable NSRangePointer)actualCharRange;
/* The glyphs: their number, validity and values. */
- (BOOL)isValidGlyphIndex:(NSUInteger)glyphIndex;
- (NSGlyph)glyphAtIndex:(NSUInteger)glyphIndex isValidIndex:(nullable BOOL *)isValidIndex
    API_DEPRECATED("Use -CGGlyphAtIndex:isValidIndex:", macos(10.0, 10.15));
- (NSGlyph)glyphAtIndex:(NSUInteger)glyphIndex API_DEPRECATED("Use -CGGlyphAtIndex:", macos(10.0, 10.15));
- (NSUInteger)getGlyphs:(NSGlyph *)glyphArray range:(NSRange)glyphRange
    API_DEPRECATED("Use -getGlyphsInRange:glyphs:properties:characterIndexes:bidiLevels: instead", macos(10.0, 10.11));
- (CGGlyph)CGGlyphAtIndex:(NSUInteger)glyphIndex isValidIndex:(nullable BOOL *)isValidIndex API_AVAILABLE(macos(10.11));
- (CGGlyph)CGGlyphAtIndex:(NSUInteger)glyphIndex API_AVAILABLE(macos(10.11));
- (NSGlyphProperty)propertyForGlyphAtIndex:(NSUInteger)glyphIndex API_AVAILABLE(macos(10.5));
- (NSUInteger)getGlyphsInRange:(NSRange)glyphRange
                        glyphs:(nullable CGGlyph *)glyphBuffer
                    properties:(nullable NSGlyphProperty *)props
              characterIndexes:(nullable NSUInteger *)charIndexBuffer
                    bidiLevels:(nullable unsigned char *)bidiLevelBuffer API_AVAILABLE(macos(10.5));
/* The glyphs a glyph generator made, with their properties, for the characters they show. */
- (void)setGlyphs:(const CGGlyph *)glyphs
          properties:(const NSGlyphProperty *)props
    characterIndexes:(const NSUInteger *)charIndexes
                font:(NSFont *)aFont
       forGlyphRange:(NSRange)glyphRange API_AVAILABLE(macos(10.11));
/* The layout a typesetter sets: the container and line fragments of glyphs, their locations and attributes. */
- (void)setTextContainer:(NSTextContainer *)container forGlyphRange:(NSRange)glyphRange;
- (void)setLineFragmentRect:(NSRect)fragmentRect forGlyphRange:(NSRange)glyphRange usedRect:(NSRect)usedRect;
- (void)setExtraLineFragmentRect:(NSRect)fragmentRect
                        usedRect:(NSRect)usedRect
                   textContainer:(NSTextContainer *)container;
- (void)setLocation:(NSPoint)location forStartOfGlyphRange:(NSRange)glyphRange;
- (void)setNotShownAttribute:(BOOL)flag forGlyphAtIndex:(NSUInteger)glyphIndex;
- (void)setDrawsOutsideLineFragment:(BOOL)flag forGlyphAtIndex:(NSUInteger)glyphIndex;
- (void)setAttachmentSize:(NSSize)attachmentSize forGlyphRange:(NSRange)glyphRange;
- (BOOL)notShownAttributeForGlyphAtIndex:(NSUInteger)glyphIndex;
- (BOOL)drawsOutsideLineFragmentForGlyphAtIndex:(NSUInteger)glyphIndex;
/* The rectangle for an insertion point after a final line break, or in empty text; it is zero when
   there is no such line. */
@property (readonly) NSRect extraLineFragmentRect;
@property (readonly) NSRect extraLineFragmentUsedRect;
/* The container that holds the extra line fragment, or nil when there is none. */
@property (nullable, readonly, strong) NSTextContainer *extraLineFragmentTextContainer;
- (void)ensureLayoutForTextContainer:(NSTextContainer *)container;
- (void)ensureLayoutForCharacterRange:(NSRange)charRange API_AVAILABLE(macos(10.5));
- (void)ensureLayoutForGlyphRange:(NSRange)glyphRange API_AVAILABLE(macos(10.5));
- (void)invalidateLayoutForCharacterRange:(NSRange)charRange actualCharacterRange:(nullable NSRangePointer)actualCharRange;
- (void)invalidateDisplayForCharacterRange:(NSRange)charRange;
- (void)invalidateDisplayForGlyphRange:(NSRange)glyphRange;
- (void)drawBackgroundForGlyphRange:(NSRange)glyphsToShow atPoint:(NSPoint)origin;
- (void)drawGlyphsForGlyphRange:(NSRange)glyphsToShow atPoint:(NSPoint)origin;
- (void)drawUnderlineForGlyphRange:(NSRange)glyphRange
                     underlineType:(NSUnderlineStyle)underlineVal
                    baselineOffset:(CGFloat)baselineOffset
                  lineFragmentRect:(NSRect)lineRect
            lineFragmentGlyphRange:(NSRange)lineGlyphRange
                   containerOrigin:(NSPoint)containerOrigin;
- (void)underlineGlyphRange:(NSRange)glyphRange
              underlineType:(NSUnderlineStyle)underlineVal
           lineFragmentRect:(NSRect)lineRect
     lineFragmentGlyphRange:(NSRange)lineGlyphRange
            containerOrigin:(NSPoint)containerOrigin;
- (CGFloat)defaultLineHeightForFont:(NSFont *)theFont;
- (CGFloat)defaultBaselineOffsetForFont:(NSFont *)theFont;
- (void)addTemporaryAttribute:(NSAttributedStringKey)attrName value:(id)value forCharacterRange:(NSRange)charRange;
- (void)addTemporaryAttributes:(NSDictionary<NSAttributedStringKey, id> *)attrs forCharacterRange:(NSRange)charRange;
- (void)setTemporaryAttributes:(NSDictionary<NSAttributedStringKey, id> *)attrs forCharacterRange:(NSRange)charRange;
- (void)removeTemporaryAttribute:(NSAttributedStringKey)attrName forCharacterRange:(NSRange)charRange;
- (NSDictionary<NSAttributedStringKey, id> *)temporaryAttributesAtCharacterIndex:(NSUInteger)charIndex
                                                                  effectiveRange:(nullable NSRangePointer)effectiveCharRange;
- (nullable id)temporaryAttribute:(NSAttributedStringKey)attrName
                 atCharacterIndex:(NSUInteger)location
                   effectiveRange:(nullable NSRangePointer)range API_AVAILABLE(macos(10.5));
- (nullable id)temporaryAttribute:(NSAttributedStringKey)attrName
                 atCharacterIndex:(NSUInteger)location
            longestEffectiveRange:(nullable NSRangePointer)range
                          inRange:(NSRange)rangeLimit API_AVAILABLE(macos(10.5));
- (NSDictionary<NSAttributedStringKey, id> *)temporaryAttributesAtCharacterIndex:(NSUInteger)location
                                                           longestEffectiveRange:(nullable NSRangePointer)range
                                                                         inRange:(NSRange)rangeLimit
    API_AVAILABLE(macos(10.5));
- (void)enumerateLineFragmentsForGlyphRange:(NSRange)glyphRange
                                 usingBlock:(void (^)(NSRect rect, NSRect usedRect, NSTextContainer *textContainer,
                                                      NSRange glyphRange, BOOL *stop))block API_AVAILABLE(macos(10.11));
@end

@protocol NSLayoutManagerDelegate <NSObject>
@optional
- (NSUInteger)layoutManager:(NSLayoutManager *)layoutManager
       shouldGenerateGlyphs:(const CGGlyph *)glyphs
                 properties:(const NSGlyphProperty *)props
           characterIndexes:(const NSUInteger *)charIndexes
                       font:(NSFont *)aFont
              forGlyphRange:(NSRange)glyphRange API_AVAILABLE(macos(10.11));
- (NSControlCharacterAction)layoutManager:(NSLayoutManager *)layoutManager
                          shouldUseAction:(NSControlCharacterAction)action
               forControlCharacterAtIndex:(NSUInteger)charIndex API_AVAILABLE(macos(10.11));
- (void)layoutManagerDidInvalidateLayout:(NSLayoutManager *)sender;
- (void)layoutManager:(NSLayoutManager *)layoutManager
    didCompleteLayoutForTextContainer:(nullable NSTextContainer *)textContainer
                                atEnd:(BOOL)layoutFinishedFlag;
@end

NS_ASSUME_NONNULL_END
