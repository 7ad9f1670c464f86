/* UITextView.h: scrollable, multi-line, optionally editable text views and their delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIScrollView.h>
#import <UIKit/UITextInputTraits.h>
#import <UIKit/UITextInput.h>
#import <UIKit/NSText.h>
#import <UIKit/UIDataDetectors.h>
#import <UIKit/UIContentSizeCategoryAdjusting.h>

/* These forward @class declarations let the header name the types as pointers without importing
   their headers. NSTextLayoutManager is needed only by the textLayoutManager members near the end
   of the class. */
@class UIFont, UIColor, UITextView, NSTextContainer, NSLayoutManager, NSTextStorage, NSTextAttachment, NSTextLayoutManager;

/* Opens the nonnull region that closes at the end of the file. The members below marked nullable
   or null_resettable are the only exceptions. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UITextItemInteraction) {
    /* InvokeDefaultAction is 0, PresentActions 1 and Preview 2. One of these values arrives as the
       interaction: argument of the newer URL and attachment delegate methods, so the delegate can
       tell which kind of interaction it is being asked about. */
    UITextItemInteractionInvokeDefaultAction,
    UITextItemInteractionPresentActions,
    UITextItemInteractionPreview,
} API_AVAILABLE(ios(10.0));

/* The protocol inherits UIScrollViewDelegate, so the single delegate property of a text view also
   receives the scroll callbacks. Every method is optional, and each should-method returns a BOOL,
   where NO refuses the step it names. The URL and attachment methods come in pairs that differ
   only by interaction:, and only the variants without that argument are marked deprecated. */
@protocol UITextViewDelegate <NSObject, UIScrollViewDelegate>
@optional
- (BOOL)textViewShouldBeginEditing:(UITextView *)textView;
- (BOOL)textViewShouldEndEditing:(UITextView *)textView;
- (void)textViewDidBeginEditing:(UITextView *)textView;
- (void)textViewDidEndEditing:(UITextView *)textView;
- (BOOL)textView:(UITextView *)textView shouldChangeTextInRange:(NSRange)range replacementText:(NSString *)text;
- (void)textViewDidChange:(UITextView *)textView;
- (void)textViewDidChangeSelection:(UITextView *)textView;
- (BOOL)textView:(UITextView *)textView
    shouldInteractWithURL:(NSURL *)URL
                  inRange:(NSRange)characterRange API_DEPRECATED("", ios(7.0, 10.0));
- (BOOL)textView:(UITextView *)textView
    shouldInteractWithURL:(NSURL *)URL
                  inRange:(NSRange)characterRange
              interaction:(UITextItemInteraction)interaction API_AVAILABLE(ios(10.0));
- (BOOL)textView:(UITextView *)textView
    shouldInteractWithTextAttachment:(NSTextAttachment *)textAttachment
                             inRange:(NSRange)characterRange API_DEPRECATED("", ios(7.0, 10.0));
- (BOOL)textView:(UITextView *)textView
    shouldInteractWithTextAttachment:(NSTextAttachment *)textAttachment
                             inRange:(NSRange)characterRange
                         interaction:(UITextItemInteraction)interaction API_AVAILABLE(ios(10.0));
@end

@interface UITextView : UIScrollView <UITextInput, UIContentSizeCategoryAdjusting>
@property (nullable, nonatomic, weak) id<UITextViewDelegate> delegate;
/* null_resettable means the setter accepts nil, yet the getter is nonnull and never hands nil
   back. */
@property (null_resettable, nonatomic, copy) NSString *text;
@property (nullable, nonatomic, strong) UIFont *font;
@property (nullable, nonatomic, strong) UIColor *textColor;
@property (nonatomic) NSTextAlignment textAlignment;
/* The range holds a location and a length; a length of 0 marks a plain insertion point. For
   example, {5, 0} puts the caret after the fifth character. */
@property (nonatomic) NSRange selectedRange;
@property (nonatomic, getter=isEditable) BOOL editable;
@property (nonatomic, getter=isSelectable) BOOL selectable API_AVAILABLE(ios(7.0));
/* Unlike the properties around it, this one is declared without nonatomic, so its accessors are
   atomic by declaration. */
@property (null_resettable, copy) NSAttributedString *attributedText API_AVAILABLE(ios(6.0));
@property (nonatomic) UIEdgeInsets textContainerInset API_AVAILABLE(ios(7.0));
- (void)scrollRangeToVisible:(NSRange)range;
@property (nonatomic) UIDataDetectorTypes dataDetectorTypes API_AVAILABLE(ios(3.0));
@property (nonatomic) BOOL allowsEditingTextAttributes API_AVAILABLE(ios(6.0));
@property (nonatomic, copy) NSDictionary<NSAttributedStringKey, id> *typingAttributes API_AVAILABLE(ios(6.0));
@property (null_resettable, nonatomic, copy) NSDictionary<NSAttributedStringKey, id> *linkTextAttributes
    API_AVAILABLE(ios(7.0));
/* UIResponder declares inputView and inputAccessoryView as readonly. Redeclaring them readwrite
   here is what makes them assignable on a text view. */
@property (nullable, nonatomic, readwrite, strong) UIView *inputView;
@property (nullable, nonatomic, readwrite, strong) UIView *inputAccessoryView;
@property (nonatomic) BOOL clearsOnInsertion API_AVAILABLE(ios(6.0));
- (instancetype)initWithFrame:(CGRect)frame textContainer:(nullable NSTextContainer *)textContainer
    NS_DESIGNATED_INITIALIZER API_AVAILABLE(ios(7.0));
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly) NSTextContainer *textContainer API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSLayoutManager *layoutManager API_AVAILABLE(ios(7.0));
+ (instancetype)textViewUsingTextLayoutManager:(BOOL)usingTextLayoutManager API_AVAILABLE(ios(16.0));
/* This is nullable, unlike textContainer, layoutManager and textStorage, so callers must be ready
   for nil. textViewUsingTextLayoutManager: is the factory that takes the layout-manager choice at
   creation. */
@property (nullable, nonatomic, readonly) NSTextLayoutManager *textLayoutManager API_AVAILABLE(ios(16.0));
@property (nonatomic, readonly, strong) NSTextStorage *textStorage API_AVAILABLE(ios(7.0));
@property (nonatomic) BOOL usesStandardTextScaling API_AVAILABLE(ios(13.0));
@property (nonatomic) BOOL adjustsFontForContentSizeCategory API_AVAILABLE(ios(10.0));
@end

UIKIT_EXTERN NSNotificationName const UITextViewTextDidBeginEditingNotification;
/* The begin, change and end notifications parallel textViewDidBeginEditing:, textViewDidChange:
   and textViewDidEndEditing:. They let observers other than the one delegate follow the same
   editing events. */
UIKIT_EXTERN NSNotificationName const UITextViewTextDidChangeNotification;
UIKIT_EXTERN NSNotificationName const UITextViewTextDidEndEditingNotification;

/* Closes the nonnull region opened after the imports. */
NS_ASSUME_NONNULL_END
