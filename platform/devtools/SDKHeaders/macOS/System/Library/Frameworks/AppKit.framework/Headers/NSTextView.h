/* NSTextView.h: the text view of the Cocoa text system: its container, layout manager and storage, selection,
   pasteboard and dragging, text checking and completion, its delegate, and the find panel's actions. Instances
   cannot be referenced weakly. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSText.h>
#import <AppKit/NSTextContainer.h>
#import <AppKit/NSTextInputClient.h>
#import <AppKit/NSDragging.h>
#import <AppKit/NSPasteboard.h>
#import <AppKit/NSMenu.h>
#import <AppKit/NSUserInterfaceValidation.h>
#import <AppKit/NSColorPanel.h>
#import <AppKit/NSTouchBarItem.h>
#import <AppKit/NSSpellChecker.h>
#import <AppKit/NSTextContent.h>

/* Forward declarations let the pointer types below compile without importing each class's header.
   Only the headers imported above supply full interfaces here. */
@class NSColor, NSTextContainer, NSLayoutManager, NSTextStorage, NSParagraphStyle, NSRulerView, NSRulerMarker,
    NSTextAttachment, NSSharingServicePicker, NSImage, NSOrthography, NSTextCheckingResult, NSUndoManager, NSEvent;
/* QLPreviewItem is only named here, so code that uses the items returned by
   quickLookPreviewableItemsInRanges: must import that protocol's own declaration before calling
   its methods. */
@protocol NSTextViewDelegate, NSTextAttachmentCell, QLPreviewItem;

/* Inside this region every unannotated pointer is nonnull. Parameters such as sender and the
   pasteboard types marked nullable are the exceptions. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSSelectionGranularity) {
    /* Values grow with the size of the unit selected, from a character (0) through a word (1) to a
       paragraph (2). */
    NSSelectByCharacter = 0,
    NSSelectByWord = 1,
    NSSelectByParagraph = 2
};

/* Upstream is 0 and downstream is 1. The value is passed together with a range to the
   setSelectedRange:affinity:stillSelecting: and setSelectedRanges:affinity:stillSelecting: calls
   below. */
typedef NS_ENUM(NSUInteger, NSSelectionAffinity) {
    NSSelectionAffinityUpstream = 0,
    NSSelectionAffinityDownstream = 1
};

/* The locale identifier that stands for every Roman input source. */
APPKIT_EXTERN NSString *const NSAllRomanInputSourcesLocaleIdentifier API_AVAILABLE(macos(10.5));

/* Text views support weak references since macOS 10.12; fonts still do not. */
@interface NSTextView : NSText <NSTextInputClient, NSUserInterfaceValidations, NSDraggingSource,
                                NSStandardKeyBindingResponding, NSColorChanging, NSMenuItemValidation, NSTextContent,
                                NSTextLayoutOrientationProvider>
- (instancetype)initWithFrame:(NSRect)frameRect textContainer:(nullable NSTextContainer *)container
    NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFrame:(NSRect)frameRect;
/* Declared assign rather than strong or weak, so the view does not retain its container. Whoever
   owns the container must keep it alive for as long as the view uses it, or the pointer dangles. */
@property (nullable, assign) NSTextContainer *textContainer;
- (void)replaceTextContainer:(NSTextContainer *)newContainer;
- (void)setLayoutOrientation:(NSTextLayoutOrientation)orientation API_AVAILABLE(macos(10.7));
@property NSSize textContainerInset;
/* Read-only: the origin cannot be set directly, and invalidateTextContainerOrigin below is
   declared to have it worked out again. */
@property (readonly) NSPoint textContainerOrigin;
- (void)invalidateTextContainerOrigin;
/* This property and textStorage below are read-only and assign: neither can be replaced through
   them, and the declaration gives the view no ownership of either object. */
@property (nullable, readonly, assign) NSLayoutManager *layoutManager;
@property (nullable, readonly, assign) NSTextStorage *textStorage;
- (void)insertText:(id)insertString API_DEPRECATED("Use -insertText:replacementRange: instead", macos(10.0, 10.11));
/* Of the text input protocol before NSTextInputClient, which text views still answer. */
- (null_unspecified NSAttributedString *)attributedSubstringFromRange:(NSRange)range;
- (void)setConstrainedFrameSize:(NSSize)desiredSize;
- (void)setAlignment:(NSTextAlignment)alignment range:(NSRange)range;
- (void)setBaseWritingDirection:(NSWritingDirection)writingDirection range:(NSRange)range;
- (void)turnOffKerning:(nullable id)sender;
- (void)tightenKerning:(nullable id)sender;
- (void)loosenKerning:(nullable id)sender;
- (void)useStandardKerning:(nullable id)sender;
- (void)turnOffLigatures:(nullable id)sender;
- (void)useStandardLigatures:(nullable id)sender;
- (void)useAllLigatures:(nullable id)sender;
- (void)raiseBaseline:(nullable id)sender;
- (void)lowerBaseline:(nullable id)sender;
- (void)toggleTraditionalCharacterShape:(nullable id)sender;
- (void)outline:(nullable id)sender;
- (void)performFindPanelAction:(nullable id)sender;
- (void)alignJustified:(nullable id)sender;
- (void)changeColor:(nullable id)sender;
- (void)changeAttributes:(nullable id)sender;
- (void)changeDocumentBackgroundColor:(nullable id)sender;
- (void)orderFrontSpacingPanel:(nullable id)sender;
- (void)orderFrontLinkPanel:(nullable id)sender;
- (void)orderFrontListPanel:(nullable id)sender;
- (void)orderFrontTablePanel:(nullable id)sender;
- (void)rulerView:(NSRulerView *)ruler didMoveMarker:(NSRulerMarker *)marker;
- (void)rulerView:(NSRulerView *)ruler didRemoveMarker:(NSRulerMarker *)marker;
- (void)rulerView:(NSRulerView *)ruler didAddMarker:(NSRulerMarker *)marker;
- (BOOL)rulerView:(NSRulerView *)ruler shouldMoveMarker:(NSRulerMarker *)marker;
- (BOOL)rulerView:(NSRulerView *)ruler shouldAddMarker:(NSRulerMarker *)marker;
- (CGFloat)rulerView:(NSRulerView *)ruler willMoveMarker:(NSRulerMarker *)marker toLocation:(CGFloat)location;
- (BOOL)rulerView:(NSRulerView *)ruler shouldRemoveMarker:(NSRulerMarker *)marker;
- (CGFloat)rulerView:(NSRulerView *)ruler willAddMarker:(NSRulerMarker *)marker atLocation:(CGFloat)location;
- (void)rulerView:(NSRulerView *)ruler handleMouseDown:(NSEvent *)event;
- (void)setNeedsDisplayInRect:(NSRect)rect avoidAdditionalLayout:(BOOL)flag;
/* Read-only, so the only way to change this answer is for a subclass to override the getter. */
@property (readonly) BOOL shouldDrawInsertionPoint;
- (void)drawInsertionPointInRect:(NSRect)rect color:(NSColor *)color turnedOn:(BOOL)flag;
- (void)drawViewBackgroundInRect:(NSRect)rect;
- (void)updateRuler;
- (void)updateFontPanel;
- (void)updateDragTypeRegistration;
- (NSRange)selectionRangeForProposedRange:(NSRange)proposedCharRange granularity:(NSSelectionGranularity)granularity;
- (void)clickedOnLink:(id)link atIndex:(NSUInteger)charIndex;
- (void)startSpeaking:(nullable id)sender;
- (void)stopSpeaking:(nullable id)sender;
- (void)changeLayoutOrientation:(nullable id)sender API_AVAILABLE(macos(10.7));
- (NSUInteger)characterIndexForInsertionAtPoint:(NSPoint)point API_AVAILABLE(macos(10.5));
/* A class property, so it answers for the whole class rather than one instance. A subclass changes
   it by overriding the class getter. */
@property (class, readonly) BOOL stronglyReferencesTextStorage API_AVAILABLE(macos(10.11));
- (void)performValidatedReplacementInRange:(NSRange)range withAttributedString:(NSAttributedString *)attributedString
    API_AVAILABLE(macos(10.14));
@property BOOL usesAdaptiveColorMappingForDarkAppearance API_AVAILABLE(macos(10.14));
@end

@interface NSTextView (NSCompletion)
- (void)complete:(nullable id)sender;
/* Read-only. The completion methods below receive the partial word as charRange.
   completionsForPartialWordRange:indexOfSelectedItem: reports its chosen entry through the
   NSInteger pointer, which may not be NULL in this nonnull region, unlike the nullable pointer in
   the delegate's version. */
@property (readonly) NSRange rangeForUserCompletion;
- (nullable NSArray<NSString *> *)completionsForPartialWordRange:(NSRange)charRange
                                             indexOfSelectedItem:(NSInteger *)index;
- (void)insertCompletion:(NSString *)word
     forPartialWordRange:(NSRange)charRange
                movement:(NSInteger)movement
                 isFinal:(BOOL)flag;
@end

@interface NSTextView (NSPasteboard)
@property (readonly, copy) NSArray<NSPasteboardType> *writablePasteboardTypes;
- (BOOL)writeSelectionToPasteboard:(NSPasteboard *)pboard type:(NSPasteboardType)type;
- (BOOL)writeSelectionToPasteboard:(NSPasteboard *)pboard types:(NSArray<NSPasteboardType> *)types;
/* The pasteboard readers below choose a type from what the pasteboard offers.
   preferredPasteboardTypeFromArray:restrictedToTypesFromArray: accepts nil for allowedTypes and
   may itself return nil. */
@property (readonly, copy) NSArray<NSPasteboardType> *readablePasteboardTypes;
- (nullable NSPasteboardType)preferredPasteboardTypeFromArray:(NSArray<NSPasteboardType> *)availableTypes
                                   restrictedToTypesFromArray:(nullable NSArray<NSPasteboardType> *)allowedTypes;
- (BOOL)readSelectionFromPasteboard:(NSPasteboard *)pboard type:(NSPasteboardType)type;
- (BOOL)readSelectionFromPasteboard:(NSPasteboard *)pboard;
+ (void)registerForServices;
- (nullable id)validRequestorForSendType:(nullable NSPasteboardType)sendType
                              returnType:(nullable NSPasteboardType)returnType;
- (void)pasteAsPlainText:(nullable id)sender;
- (void)pasteAsRichText:(nullable id)sender;
@end

@interface NSTextView (NSDragging)
- (BOOL)dragSelectionWithEvent:(NSEvent *)event offset:(NSSize)mouseOffset slideBack:(BOOL)slideBack;
- (nullable NSImage *)dragImageForSelectionWithEvent:(NSEvent *)event origin:(nullable NSPointPointer)origin;
@property (readonly, copy) NSArray<NSPasteboardType> *acceptableDragTypes;
- (NSDragOperation)dragOperationForDraggingInfo:(id<NSDraggingInfo>)dragInfo type:(NSPasteboardType)type;
- (void)cleanUpAfterDragOperation;
@end

@interface NSTextView (NSSharing)
@property (copy) NSArray<NSValue *> *selectedRanges;
- (void)setSelectedRanges:(NSArray<NSValue *> *)ranges
                 affinity:(NSSelectionAffinity)affinity
           stillSelecting:(BOOL)stillSelectingFlag;
- (void)setSelectedRange:(NSRange)charRange
                affinity:(NSSelectionAffinity)affinity
          stillSelecting:(BOOL)stillSelectingFlag;
/* Read-only: affinity changes only through the setSelectedRange:affinity:stillSelecting: and
   setSelectedRanges:affinity:stillSelecting: calls above, which take it alongside the new range. */
@property (readonly) NSSelectionAffinity selectionAffinity;
/* Takes the NSSelectionGranularity values declared above, 0 to 2, the same type that
   selectionRangeForProposedRange:granularity: receives. */
@property NSSelectionGranularity selectionGranularity;
/* Attribute dictionaries are copied on set, so changing a mutable dictionary after passing it in
   has no effect until it is set again. The same holds for the other attribute dictionaries in this
   category. */
@property (copy) NSDictionary<NSAttributedStringKey, id> *selectedTextAttributes;
@property (nullable, copy) NSColor *insertionPointColor;
- (void)updateInsertionPointStateAndRestartTimer:(BOOL)restartFlag;
/* Unlike selectedTextAttributes, this property and linkTextAttributes below are nullable and may
   be set to nil. */
@property (nullable, copy) NSDictionary<NSAttributedStringKey, id> *markedTextAttributes;
@property (nullable, copy) NSDictionary<NSAttributedStringKey, id> *linkTextAttributes;
@property BOOL displaysLinkToolTips API_AVAILABLE(macos(10.5));
@property BOOL acceptsGlyphInfo;
@property BOOL usesRuler;
@property BOOL usesInspectorBar API_AVAILABLE(macos(10.7));
/* The getter attribute renames only the getter, to isContinuousSpellCheckingEnabled, while the
   setter remains setContinuousSpellCheckingEnabled:. toggleContinuousSpellChecking: is a separate
   action method that takes a sender. */
@property (getter=isContinuousSpellCheckingEnabled) BOOL continuousSpellCheckingEnabled;
- (void)toggleContinuousSpellChecking:(nullable id)sender;
@property (readonly) NSInteger spellCheckerDocumentTag;
@property (getter=isGrammarCheckingEnabled) BOOL grammarCheckingEnabled API_AVAILABLE(macos(10.5));
- (void)toggleGrammarChecking:(nullable id)sender API_AVAILABLE(macos(10.5));
- (void)setSpellingState:(NSInteger)value range:(NSRange)charRange API_AVAILABLE(macos(10.5));
/* Copied on set. The delegate's textView:shouldChangeTypingAttributes:toAttributes: returns the
   dictionary to use instead of a BOOL, so it can substitute different attributes rather than only
   accept or refuse. */
@property (copy) NSDictionary<NSAttributedStringKey, id> *typingAttributes;
- (BOOL)shouldChangeTextInRanges:(NSArray<NSValue *> *)affectedRanges
              replacementStrings:(nullable NSArray<NSString *> *)replacementStrings;
/* These plural forms are nullable arrays of NSValue-wrapped NSRange. The three single-range
   properties below return a plain NSRange and are never nil. */
@property (nullable, readonly, copy) NSArray<NSValue *> *rangesForUserTextChange;
@property (nullable, readonly, copy) NSArray<NSValue *> *rangesForUserCharacterAttributeChange;
@property (nullable, readonly, copy) NSArray<NSValue *> *rangesForUserParagraphAttributeChange;
- (BOOL)shouldChangeTextInRange:(NSRange)affectedCharRange replacementString:(nullable NSString *)replacementString;
- (void)didChangeText;
@property (readonly) NSRange rangeForUserTextChange;
@property (readonly) NSRange rangeForUserCharacterAttributeChange;
@property (readonly) NSRange rangeForUserParagraphAttributeChange;
@property BOOL allowsDocumentBackgroundColorChange;
@property (nullable, copy) NSParagraphStyle *defaultParagraphStyle;
/* Undo is switched on per view by this flag. breakUndoCoalescing and the read-only coalescingUndo
   below concern merging successive edits, and the delegate's undoManagerForTextView: returns a
   nullable undo manager for this view. */
@property BOOL allowsUndo;
- (void)breakUndoCoalescing;
@property (readonly, getter=isCoalescingUndo) BOOL coalescingUndo API_AVAILABLE(macos(10.6));
@property BOOL allowsImageEditing API_AVAILABLE(macos(10.5));
- (void)showFindIndicatorForRange:(NSRange)charRange API_AVAILABLE(macos(10.5));
/* Weak, so the view does not keep its delegate alive and reads nil once the delegate is gone.
   Every method of NSTextViewDelegate is optional. */
@property (nullable, weak) id<NSTextViewDelegate> delegate;
@property (getter=isEditable) BOOL editable;
@property (getter=isSelectable) BOOL selectable;
@property (getter=isRichText) BOOL richText;
@property BOOL importsGraphics;
@property BOOL drawsBackground;
@property (nullable, copy) NSColor *backgroundColor;
@property (getter=isFieldEditor) BOOL fieldEditor;
@property BOOL usesFontPanel;
@property (getter=isRulerVisible) BOOL rulerVisible;
- (void)setSelectedRange:(NSRange)charRange;
/* Has the same name and copy semantics as the input context's property.
   NSAllRomanInputSourcesLocaleIdentifier above can be placed in this array. */
@property (nullable, copy) NSArray<NSString *> *allowedInputSourceLocales API_AVAILABLE(macos(10.5));
@end

@interface NSTextView (NSTextChecking)
@property BOOL smartInsertDeleteEnabled;
- (NSRange)smartDeleteRangeForProposedRange:(NSRange)proposedCharRange;
- (void)toggleSmartInsertDelete:(nullable id)sender;
- (void)smartInsertForString:(NSString *)pasteString
              replacingRange:(NSRange)charRangeToReplace
                beforeString:(NSString *_Nullable *_Nullable)beforeString
                 afterString:(NSString *_Nullable *_Nullable)afterString;
- (nullable NSString *)smartInsertBeforeStringForString:(NSString *)pasteString
                                         replacingRange:(NSRange)charRangeToReplace;
- (nullable NSString *)smartInsertAfterStringForString:(NSString *)pasteString
                                        replacingRange:(NSRange)charRangeToReplace;
/* This flag and each automatic-substitution flag after it pair with a toggle action that takes a
   sender, so each can be driven from a menu item that the view validates. */
@property (getter=isAutomaticQuoteSubstitutionEnabled) BOOL automaticQuoteSubstitutionEnabled API_AVAILABLE(macos(10.5));
- (void)toggleAutomaticQuoteSubstitution:(nullable id)sender API_AVAILABLE(macos(10.5));
@property (getter=isAutomaticLinkDetectionEnabled) BOOL automaticLinkDetectionEnabled API_AVAILABLE(macos(10.5));
- (void)toggleAutomaticLinkDetection:(nullable id)sender API_AVAILABLE(macos(10.5));
@property (getter=isAutomaticDataDetectionEnabled) BOOL automaticDataDetectionEnabled API_AVAILABLE(macos(10.6));
- (void)toggleAutomaticDataDetection:(nullable id)sender API_AVAILABLE(macos(10.6));
@property (getter=isAutomaticDashSubstitutionEnabled) BOOL automaticDashSubstitutionEnabled API_AVAILABLE(macos(10.6));
- (void)toggleAutomaticDashSubstitution:(nullable id)sender API_AVAILABLE(macos(10.6));
@property (getter=isAutomaticTextReplacementEnabled) BOOL automaticTextReplacementEnabled API_AVAILABLE(macos(10.6));
- (void)toggleAutomaticTextReplacement:(nullable id)sender API_AVAILABLE(macos(10.6));
@property (getter=isAutomaticSpellingCorrectionEnabled) BOOL automaticSpellingCorrectionEnabled API_AVAILABLE(macos(10.6));
- (void)toggleAutomaticSpellingCorrection:(nullable id)sender API_AVAILABLE(macos(10.6));
@property (getter=isAutomaticTextCompletionEnabled) BOOL automaticTextCompletionEnabled API_AVAILABLE(macos(10.12.2));
- (void)toggleAutomaticTextCompletion:(nullable id)sender API_AVAILABLE(macos(10.12.2));
/* A bit mask, so several kinds of checking combine with bitwise OR.
   checkTextInRange:types:options: takes its own mask for each call, and the delegate's
   textView:willCheckTextInRange:options:types: receives a pointer to the mask, so it can change
   the types before checking runs. */
@property NSTextCheckingTypes enabledTextCheckingTypes API_AVAILABLE(macos(10.6));
- (void)checkTextInRange:(NSRange)range
                   types:(NSTextCheckingTypes)checkingTypes
                 options:(NSDictionary<NSTextCheckingOptionKey, id> *)options API_AVAILABLE(macos(10.6));
- (void)handleTextCheckingResults:(NSArray<NSTextCheckingResult *> *)results
                         forRange:(NSRange)range
                            types:(NSTextCheckingTypes)checkingTypes
                          options:(NSDictionary<NSTextCheckingOptionKey, id> *)options
                      orthography:(NSOrthography *)orthography
                        wordCount:(NSInteger)wordCount API_AVAILABLE(macos(10.6));
- (void)orderFrontSubstitutionsPanel:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)checkTextInSelection:(nullable id)sender API_AVAILABLE(macos(10.6));
- (void)checkTextInDocument:(nullable id)sender API_AVAILABLE(macos(10.6));
/* usesFindPanel and usesFindBar below are separate BOOLs, each set on its own.
   performFindPanelAction: is declared in the main interface. */
@property BOOL usesFindPanel;
@property BOOL usesFindBar API_AVAILABLE(macos(10.7));
@property (getter=isIncrementalSearchingEnabled) BOOL incrementalSearchingEnabled API_AVAILABLE(macos(10.7));
@end

/* Quick Look's preview panel for the files that attachments in the text stand for; the items are declared by Quick
 * Look's user interface (Quartz), which the text view does not import. */
@interface NSTextView (NSQuickLookPreview)
- (IBAction)toggleQuickLookPreviewPanel:(nullable id)sender API_AVAILABLE(macos(10.7));
- (NSArray<id<QLPreviewItem>> *)quickLookPreviewableItemsInRanges:(NSArray<NSValue *> *)ranges
    API_AVAILABLE(macos(10.7));
- (void)updateQuickLookPreviewPanel API_AVAILABLE(macos(10.7));
@end

@interface NSTextView (NSSharingService)
- (void)orderFrontSharingServicePicker:(nullable id)sender API_AVAILABLE(macos(10.8));
@end

@interface NSTextView (NSTextView_Factory)
+ (instancetype)scrollableTextView API_AVAILABLE(macos(10.14));
+ (instancetype)fieldEditor API_AVAILABLE(macos(10.14));
+ (instancetype)scrollableDocumentContentTextView API_AVAILABLE(macos(10.14));
+ (instancetype)scrollablePlainDocumentContentTextView API_AVAILABLE(macos(10.14));
/* These factory methods return instancetype, so the static result type is whichever class receives
   the message, including a subclass of NSTextView. */
@end

@protocol NSTextViewDelegate <NSTextDelegate>
@optional
- (BOOL)textView:(NSTextView *)textView clickedOnLink:(id)link atIndex:(NSUInteger)charIndex;
- (void)textView:(NSTextView *)textView
    clickedOnCell:(id<NSTextAttachmentCell>)cell
           inRect:(NSRect)cellFrame
          atIndex:(NSUInteger)charIndex;
- (void)textView:(NSTextView *)textView
    doubleClickedOnCell:(id<NSTextAttachmentCell>)cell
                 inRect:(NSRect)cellFrame
                atIndex:(NSUInteger)charIndex;
- (void)textView:(NSTextView *)view
     draggedCell:(id<NSTextAttachmentCell>)cell
          inRect:(NSRect)rect
           event:(NSEvent *)event
         atIndex:(NSUInteger)charIndex;
- (NSArray<NSPasteboardType> *)textView:(NSTextView *)view
          writablePasteboardTypesForCell:(id<NSTextAttachmentCell>)cell
                                 atIndex:(NSUInteger)charIndex;
- (BOOL)textView:(NSTextView *)view
       writeCell:(id<NSTextAttachmentCell>)cell
         atIndex:(NSUInteger)charIndex
    toPasteboard:(NSPasteboard *)pboard
            type:(NSPasteboardType)type;
- (NSRange)textView:(NSTextView *)textView
    willChangeSelectionFromCharacterRange:(NSRange)oldSelectedCharRange
                         toCharacterRange:(NSRange)newSelectedCharRange;
- (NSArray<NSValue *> *)textView:(NSTextView *)textView
    willChangeSelectionFromCharacterRanges:(NSArray<NSValue *> *)oldSelectedCharRanges
                         toCharacterRanges:(NSArray<NSValue *> *)newSelectedCharRanges;
- (BOOL)textView:(NSTextView *)textView
    shouldChangeTextInRanges:(NSArray<NSValue *> *)affectedRanges
          replacementStrings:(nullable NSArray<NSString *> *)replacementStrings;
- (NSDictionary<NSAttributedStringKey, id> *)textView:(NSTextView *)textView
                        shouldChangeTypingAttributes:(NSDictionary<NSString *, id> *)oldTypingAttributes
                                        toAttributes:(NSDictionary<NSAttributedStringKey, id> *)newTypingAttributes;
- (void)textViewDidChangeSelection:(NSNotification *)notification;
- (void)textViewDidChangeTypingAttributes:(NSNotification *)notification;
- (nullable NSString *)textView:(NSTextView *)textView
              willDisplayToolTip:(NSString *)tooltip
            forCharacterAtIndex:(NSUInteger)characterIndex;
- (NSArray<NSString *> *)textView:(NSTextView *)textView
                      completions:(NSArray<NSString *> *)words
              forPartialWordRange:(NSRange)charRange
              indexOfSelectedItem:(nullable NSInteger *)index;
- (BOOL)textView:(NSTextView *)textView
    shouldChangeTextInRange:(NSRange)affectedCharRange
          replacementString:(nullable NSString *)replacementString;
- (BOOL)textView:(NSTextView *)textView doCommandBySelector:(SEL)commandSelector;
- (NSInteger)textView:(NSTextView *)textView
    shouldSetSpellingState:(NSInteger)value
                     range:(NSRange)affectedCharRange API_AVAILABLE(macos(10.5));
- (nullable NSMenu *)textView:(NSTextView *)view
                         menu:(NSMenu *)menu
                     forEvent:(NSEvent *)event
                      atIndex:(NSUInteger)charIndex API_AVAILABLE(macos(10.5));
- (NSDictionary<NSTextCheckingOptionKey, id> *)textView:(NSTextView *)view
                                  willCheckTextInRange:(NSRange)range
                                               options:(NSDictionary<NSTextCheckingOptionKey, id> *)options
                                                 types:(NSTextCheckingTypes *)checkingTypes API_AVAILABLE(macos(10.6));
- (NSArray<NSTextCheckingResult *> *)textView:(NSTextView *)view
                          didCheckTextInRange:(NSRange)range
                                        types:(NSTextCheckingTypes)checkingTypes
                                      options:(NSDictionary<NSTextCheckingOptionKey, id> *)options
                                      results:(NSArray<NSTextCheckingResult *> *)results
                                  orthography:(NSOrthography *)orthography
                                    wordCount:(NSInteger)wordCount API_AVAILABLE(macos(10.6));
- (nullable NSURL *)textView:(NSTextView *)textView
    URLForContentsOfTextAttachment:(NSTextAttachment *)textAttachment
                           atIndex:(NSUInteger)charIndex API_AVAILABLE(macos(10.7));
- (nullable NSSharingServicePicker *)textView:(NSTextView *)textView
                 willShowSharingServicePicker:(NSSharingServicePicker *)servicePicker
                                     forItems:(NSArray *)items API_AVAILABLE(macos(10.8));
- (nullable NSUndoManager *)undoManagerForTextView:(NSTextView *)view;
- (NSArray<NSTouchBarItemIdentifier> *)textView:(NSTextView *)textView
             shouldUpdateTouchBarItemIdentifiers:(NSArray<NSTouchBarItemIdentifier> *)identifiers
    API_AVAILABLE(macos(10.12.2));
- (BOOL)textView:(NSTextView *)textView clickedOnLink:(null_unspecified id)link
    API_DEPRECATED("Use -textView:clickedOnLink:atIndex: instead", macos(10.0, 10.6));
- (void)textView:(NSTextView *)textView
    clickedOnCell:(null_unspecified id<NSTextAttachmentCell>)cell
           inRect:(NSRect)cellFrame
    API_DEPRECATED("Use -textView:clickedOnCell:inRect:atIndex: instead", macos(10.0, 10.6));
/* The two deprecated methods just above lack the atIndex: argument that their replacements take.
   Their null_unspecified arguments are exempt from the region's nonnull assumption. */
@end

APPKIT_EXTERN NSNotificationName NSTextViewWillChangeNotifyingTextViewNotification;
/* The delegate methods textViewDidChangeSelection: and textViewDidChangeTypingAttributes: each
   take an NSNotification, which matches this name and the next one. */
APPKIT_EXTERN NSNotificationName NSTextViewDidChangeSelectionNotification;
APPKIT_EXTERN NSNotificationName NSTextViewDidChangeTypingAttributesNotification;

/* Values start at 1, not 0. Action 7 sets the find string, and actions 8 and 10 are the
   in-selection forms of replace all (4) and select all (9). */
typedef NS_ENUM(NSUInteger, NSFindPanelAction) {
    NSFindPanelActionShowFindPanel = 1,
    NSFindPanelActionNext = 2,
    NSFindPanelActionPrevious = 3,
    NSFindPanelActionReplaceAll = 4,
    NSFindPanelActionReplace = 5,
    NSFindPanelActionReplaceAndFind = 6,
    NSFindPanelActionSetFindString = 7,
    NSFindPanelActionReplaceAllInSelection = 8,
    NSFindPanelActionSelectAll = 9,
    NSFindPanelActionSelectAllInSelection = 10
};

APPKIT_EXTERN NSPasteboardType NSFindPanelSearchOptionsPboardKey API_AVAILABLE(macos(10.5));
/* A typed enum of strings, so Swift imports the two keys below as constants of their own type
   rather than as bare strings. */
typedef NSString *NSPasteboardTypeFindPanelSearchOptionKey NS_TYPED_ENUM;
APPKIT_EXTERN NSPasteboardTypeFindPanelSearchOptionKey NSFindPanelCaseInsensitiveSearch API_AVAILABLE(macos(10.5));
APPKIT_EXTERN NSPasteboardTypeFindPanelSearchOptionKey NSFindPanelSubstringMatch API_AVAILABLE(macos(10.5));

/* Starts at 0 with contains, the broadest match, since any text that starts with, ends with or
   fully matches a word also contains it. Starts-with is 1, full word 2 and ends-with 3. */
typedef NS_ENUM(NSUInteger, NSFindPanelSubstringMatchType) {
    NSFindPanelSubstringMatchTypeContains = 0,
    NSFindPanelSubstringMatchTypeStartsWith = 1,
    NSFindPanelSubstringMatchTypeFullWord = 2,
    NSFindPanelSubstringMatchTypeEndsWith = 3
} API_AVAILABLE(macos(10.5));

NS_ASSUME_NONNULL_END
