/* NSTextInputClient.h: what a view implements to take text from the keyboard and input methods, marked text
   included. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

/* Every unannotated pointer between this marker and the matching end is taken as nonnull, so a
   client may receive NULL for the actualRange pointers marked nullable but never a nil string. */
NS_ASSUME_NONNULL_BEGIN

@protocol NSTextInputClient
@required
- (void)insertText:(id)string replacementRange:(NSRange)replacementRange;
- (void)doCommandBySelector:(SEL)selector;
- (void)setMarkedText:(id)string selectedRange:(NSRange)selectedRange replacementRange:(NSRange)replacementRange;
- (void)unmarkText;
- (NSRange)selectedRange;
- (NSRange)markedRange;
- (BOOL)hasMarkedText;
- (nullable NSAttributedString *)attributedSubstringForProposedRange:(NSRange)range
                                                         actualRange:(nullable NSRangePointer)actualRange;
- (NSArray<NSAttributedStringKey> *)validAttributesForMarkedText;
- (NSRect)firstRectForCharacterRange:(NSRange)range actualRange:(nullable NSRangePointer)actualRange;
- (NSUInteger)characterIndexForPoint:(NSPoint)point;

/* A conforming view need not implement anything below this point, so a caller must check
   respondsToSelector: before sending these messages, or an unimplemented one raises an
   unrecognized-selector exception. */
@optional
- (NSAttributedString *)attributedString;
- (CGFloat)fractionOfDistanceThroughGlyphForPoint:(NSPoint)point;
- (CGFloat)baselineDeltaForCharacterAtIndex:(NSUInteger)anIndex;
- (NSInteger)windowLevel;
- (BOOL)drawsVerticallyForCharacterAtIndex:(NSUInteger)charIndex;
- (NSRect)unionRectInVisibleSelectedRange API_AVAILABLE(macos(14.0));
- (NSRect)documentVisibleRect API_AVAILABLE(macos(14.0));
@end

/* The text input protocol before NSTextInputClient. */
API_DEPRECATED("Use NSTextInputClient instead", macos(10.0, 10.6))
@protocol NSTextInput
- (void)insertText:(null_unspecified id)string;
- (void)doCommandBySelector:(null_unspecified SEL)selector;
- (void)setMarkedText:(null_unspecified id)string selectedRange:(NSRange)selRange;
- (void)unmarkText;
- (BOOL)hasMarkedText;
- (NSInteger)conversationIdentifier;
- (null_unspecified NSAttributedString *)attributedSubstringFromRange:(NSRange)range;
- (NSRange)markedRange;
- (NSRange)selectedRange;
- (NSRect)firstRectForCharacterRange:(NSRange)range;
- (NSUInteger)characterIndexForPoint:(NSPoint)point;
- (null_unspecified NSArray *)validAttributesForMarkedText;
/* Unlike NSTextInputClient, this protocol has no replacementRange arguments and no actualRange
   out-parameters. Its pointers are null_unspecified, so the nonnull assumption of the surrounding
   region does not cover them. */
@end

NS_ASSUME_NONNULL_END
