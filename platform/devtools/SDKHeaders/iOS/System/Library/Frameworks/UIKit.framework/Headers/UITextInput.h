/* UITextInput.h: the text input system's view of an editable text: positions, ranges, selection, marked text,
 * geometry and tokenizing, and the classes that stand for positions, ranges and selection rectangles. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UITextInputTraits.h>
#import <UIKit/NSText.h>
#import <UIKit/UIBarButtonItemGroup.h>

/* These forward declarations let the protocols and methods below name these classes before their
   @interface blocks appear. */
@class UIView, UIColor, UIFont, UITextPosition, UITextRange, UITextSelectionRect;
/* Both protocols are used in UITextInput's properties before they are declared further down, so
   they are forward-declared here. */
@protocol UITextInputTokenizer, UITextInputDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UITextStorageDirection) {
    /* Forward is 0 and Backward is 1. */
    UITextStorageDirectionForward = 0,
    UITextStorageDirectionBackward
};

/* Starting at 2 gives Right 2, Left 3, Up 4 and Down 5, so no layout direction shares a value with
   the storage directions 0 and 1. */
typedef NS_ENUM(NSInteger, UITextLayoutDirection) {
    UITextLayoutDirectionRight = 2,
    UITextLayoutDirectionLeft,
    UITextLayoutDirectionUp,
    UITextLayoutDirectionDown
};

/* A plain NSInteger, so the tokenizer methods accept either enum: UITextStorageDirectionBackward
   arrives as 1 and UITextLayoutDirectionLeft as 3, and because the ranges are disjoint, the value
   alone shows which kind was passed. */
typedef NSInteger UITextDirection;

/* UIKit's own name for the writing direction is another name of NSWritingDirection, not a type of its own, so that
 * values and declarations of either name mix freely; its constants are constants of that type. */
typedef NSWritingDirection UITextWritingDirection API_DEPRECATED_WITH_REPLACEMENT("NSWritingDirection", ios(2.0, 13.0));
/* Each static const keeps the NSWritingDirection value of its replacement, so old and new
   constants compare equal; each translation unit gets its own copy rather than a linked symbol. */
static const UITextWritingDirection UITextWritingDirectionNatural
    API_DEPRECATED_WITH_REPLACEMENT("NSWritingDirectionNatural", ios(2.0, 13.0)) = NSWritingDirectionNatural;
static const UITextWritingDirection UITextWritingDirectionLeftToRight
    API_DEPRECATED_WITH_REPLACEMENT("NSWritingDirectionLeftToRight", ios(2.0, 13.0)) = NSWritingDirectionLeftToRight;
static const UITextWritingDirection UITextWritingDirectionRightToLeft
    API_DEPRECATED_WITH_REPLACEMENT("NSWritingDirectionRightToLeft", ios(2.0, 13.0)) = NSWritingDirectionRightToLeft;

/* Numbered from Character 0 to Document 5; the same value is passed to every tokenizer method. */
typedef NS_ENUM(NSInteger, UITextGranularity) {
    UITextGranularityCharacter,
    UITextGranularityWord,
    UITextGranularitySentence,
    UITextGranularityParagraph,
    UITextGranularityLine,
    UITextGranularityDocument
};

/* None is 0 and LowConfidence is 1; insertText:alternatives:style: takes this value. */
typedef NS_ENUM(NSInteger, UITextAlternativeStyle) {
    UITextAlternativeStyleNone,
    UITextAlternativeStyleLowConfidence
} API_AVAILABLE(ios(16.0));

/* No members are declared, so code outside the text input object cannot read a position directly
   and must use comparePosition:toPosition: and offsetFromPosition:toPosition:. */
@interface UITextPosition : NSObject
@end

@interface UITextRange : NSObject
@property (nonatomic, readonly, getter=isEmpty) BOOL empty;
/* start and end are readonly and nonnull inside the assume-nonnull region. */
@property (nonatomic, readonly) UITextPosition *start;
@property (nonatomic, readonly) UITextPosition *end;
@end

@interface UITextSelectionRect : NSObject
@property (nonatomic, readonly) CGRect rect;
@property (nonatomic, readonly) NSWritingDirection writingDirection;
@property (nonatomic, readonly) BOOL containsStart;
@property (nonatomic, readonly) BOOL containsEnd;
@property (nonatomic, readonly) BOOL isVertical;
@end

@protocol UIKeyInput <UITextInputTraits>
@property (nonatomic, readonly) BOOL hasText;
- (void)insertText:(NSString *)text;
- (void)deleteBackward;
@end

@protocol UITextInput <UIKeyInput>
@required
- (nullable NSString *)textInRange:(UITextRange *)range;
- (void)replaceRange:(UITextRange *)range withText:(NSString *)text;
/* This property omits nonatomic, so its accessors are atomic, unlike the properties around it; it
   stores a copy and may be nil. */
@property (nullable, readwrite, copy) UITextRange *selectedTextRange;
@property (nullable, nonatomic, readonly) UITextRange *markedTextRange;
@property (nullable, nonatomic, copy) NSDictionary<NSAttributedStringKey, id> *markedTextStyle;
- (void)setMarkedText:(nullable NSString *)markedText selectedRange:(NSRange)selectedRange;
- (void)unmarkText;
/* Both are nonnull and readonly, and they give fixed ends for the offset and direction methods;
   those methods return nullable positions and ranges, so callers must handle nil. */
@property (nonatomic, readonly) UITextPosition *beginningOfDocument;
@property (nonatomic, readonly) UITextPosition *endOfDocument;
- (nullable UITextRange *)textRangeFromPosition:(UITextPosition *)fromPosition toPosition:(UITextPosition *)toPosition;
- (nullable UITextPosition *)positionFromPosition:(UITextPosition *)position offset:(NSInteger)offset;
- (nullable UITextPosition *)positionFromPosition:(UITextPosition *)position
                                      inDirection:(UITextLayoutDirection)direction
                                           offset:(NSInteger)offset;
- (NSComparisonResult)comparePosition:(UITextPosition *)position toPosition:(UITextPosition *)other;
- (NSInteger)offsetFromPosition:(UITextPosition *)from toPosition:(UITextPosition *)toPosition;
/* Weak, so the text input does not keep its delegate alive. */
@property (nullable, nonatomic, weak) id<UITextInputDelegate> inputDelegate;
/* Nonnull and readonly; UITextInputStringTokenizer below conforms and is created from a responder
   that adopts UITextInput. */
@property (nonatomic, readonly) id<UITextInputTokenizer> tokenizer;
- (nullable UITextPosition *)positionWithinRange:(UITextRange *)range
                             farthestInDirection:(UITextLayoutDirection)direction;
- (nullable UITextRange *)characterRangeByExtendingPosition:(UITextPosition *)position
                                                inDirection:(UITextLayoutDirection)direction;
- (NSWritingDirection)baseWritingDirectionForPosition:(UITextPosition *)position
                                          inDirection:(UITextStorageDirection)direction;
- (void)setBaseWritingDirection:(NSWritingDirection)writingDirection forRange:(UITextRange *)range;
- (CGRect)firstRectForRange:(UITextRange *)range;
- (CGRect)caretRectForPosition:(UITextPosition *)position;
- (NSArray<UITextSelectionRect *> *)selectionRectsForRange:(UITextRange *)range;
- (nullable UITextPosition *)closestPositionToPoint:(CGPoint)point;
- (nullable UITextPosition *)closestPositionToPoint:(CGPoint)point withinRange:(UITextRange *)range;
- (nullable UITextRange *)characterRangeAtPoint:(CGPoint)point;
/* Everything from here to @end may be left unimplemented, so callers check respondsToSelector:
   before sending these messages. */
@optional
- (BOOL)shouldChangeTextInRange:(UITextRange *)range replacementText:(NSString *)text API_AVAILABLE(ios(9.0));
- (nullable NSDictionary<NSAttributedStringKey, id> *)textStylingAtPosition:(UITextPosition *)position
                                                                inDirection:(UITextStorageDirection)direction;
- (nullable UITextPosition *)positionWithinRange:(UITextRange *)range atCharacterOffset:(NSInteger)offset;
- (NSInteger)characterOffsetOfPosition:(UITextPosition *)position withinRange:(UITextRange *)range;
/* __kindof UIView lets the result be assigned to a pointer of any UIView subclass without a cast. */
@property (nonatomic, readonly) __kindof UIView *textInputView;
/* Uses the storage direction type, so it holds Forward 0 or Backward 1. */
@property (nonatomic) UITextStorageDirection selectionAffinity;
- (void)insertDictationResult:(NSArray *)dictationResult;
- (void)dictationRecordingDidEnd;
- (void)dictationRecognitionFailed;
- (id)insertDictationResultPlaceholder;
- (CGRect)frameForDictationResultPlaceholder:(id)placeholder;
- (void)removeDictationResultPlaceholder:(id)placeholder willInsertResult:(BOOL)willInsertResult;
- (void)insertText:(NSString *)text alternatives:(NSArray<NSString *> *)alternatives
             style:(UITextAlternativeStyle)style API_AVAILABLE(ios(16.0));
- (void)beginFloatingCursorAtPoint:(CGPoint)point API_AVAILABLE(ios(9.0));
- (void)updateFloatingCursorAtPoint:(CGPoint)point API_AVAILABLE(ios(9.0));
- (void)endFloatingCursor API_AVAILABLE(ios(9.0));
@end

UIKIT_EXTERN NSString *const UITextInputTextBackgroundColorKey API_DEPRECATED("Use NSBackgroundColorAttributeName",
                                                                                ios(3.2, 8.0));
/* Like the key above it, this one is deprecated in favor of the matching NSAttributedString
   attribute name shown in its message. */
UIKIT_EXTERN NSString *const UITextInputTextColorKey API_DEPRECATED("Use NSForegroundColorAttributeName",
                                                                      ios(3.2, 8.0));
UIKIT_EXTERN NSString *const UITextInputTextFontKey API_DEPRECATED("Use NSFontAttributeName", ios(3.2, 8.0));

/* No @optional appears, so a conforming delegate must implement all four methods; each takes a
   nullable text input. */
@protocol UITextInputDelegate <NSObject>
- (void)selectionWillChange:(nullable id<UITextInput>)textInput;
- (void)selectionDidChange:(nullable id<UITextInput>)textInput;
- (void)textWillChange:(nullable id<UITextInput>)textInput;
- (void)textDidChange:(nullable id<UITextInput>)textInput;
@end

@protocol UITextInputTokenizer <NSObject>
@required
- (nullable UITextRange *)rangeEnclosingPosition:(UITextPosition *)position
                                 withGranularity:(UITextGranularity)granularity
                                     inDirection:(UITextDirection)direction;
- (BOOL)isPosition:(UITextPosition *)position
    atBoundary:(UITextGranularity)granularity
    inDirection:(UITextDirection)direction;
- (nullable UITextPosition *)positionFromPosition:(UITextPosition *)position
                                    toBoundary:(UITextGranularity)granularity
                                   inDirection:(UITextDirection)direction;
- (BOOL)isPosition:(UITextPosition *)position
    withinTextUnit:(UITextGranularity)granularity
       inDirection:(UITextDirection)direction;
@end

@interface UITextInputStringTokenizer : NSObject <UITextInputTokenizer>
- (instancetype)initWithTextInput:(UIResponder<UITextInput> *)textInput;
@end

@interface UITextInputMode : NSObject <NSSecureCoding>
@property (nullable, nonatomic, readonly, strong) NSString *primaryLanguage;
/* A class property, read as UITextInputMode.activeInputModes rather than on an instance. */
@property (class, nonatomic, readonly) NSArray<UITextInputMode *> *activeInputModes;
@end

UIKIT_EXTERN NSNotificationName const UITextInputCurrentInputModeDidChangeNotification;

/* The shortcuts bar of the keyboard on iPad: groups of bar button items before and after the suggestions. */
UIKIT_EXTERN API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface UITextInputAssistantItem : NSObject
@property (nonatomic, readwrite, assign) BOOL allowsHidingShortcuts;
/* Both group arrays are copy properties, so the item stores a copy and later mutation of the
   caller's array does not reach it. */
@property (nonatomic, readwrite, copy) NSArray<UIBarButtonItemGroup *> *leadingBarButtonGroups;
@property (nonatomic, readwrite, copy) NSArray<UIBarButtonItemGroup *> *trailingBarButtonGroups;
@end

@interface UIResponder (UIResponderInputAssistant)
@property (nonatomic, readonly, strong)
    UITextInputAssistantItem *inputAssistantItem API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos);
@end

NS_ASSUME_NONNULL_END
