/* NSTextField.h: text fields: editable fields and labels, with placeholder, colours and a delegate. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSParagraphStyle.h>
#import <AppKit/NSTextContent.h>

/* Forward declarations avoid importing the colour and text headers. */
@class NSColor, NSText;
@protocol NSTextFieldDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSTextFieldBezelStyle) {
    NSTextFieldSquareBezel = 0,
    NSTextFieldRoundedBezel = 1
};

/* Conforms to NSTextContent, so contentType can mark the field, for example as a password field. */
@interface NSTextField : NSControl <NSTextContent>
+ (instancetype)labelWithString:(NSString *)stringValue API_AVAILABLE(macos(10.12));
+ (instancetype)wrappingLabelWithString:(NSString *)stringValue API_AVAILABLE(macos(10.12));
+ (instancetype)labelWithAttributedString:(NSAttributedString *)attributedStringValue API_AVAILABLE(macos(10.12));
+ (instancetype)textFieldWithString:(NSString *)stringValue API_AVAILABLE(macos(10.12));
/* Shown only while the field's own text is empty. */
@property (nullable, copy) NSString *placeholderString API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSAttributedString *placeholderAttributedString API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSColor *backgroundColor;
@property BOOL drawsBackground;
@property (nullable, copy) NSColor *textColor;
@property (getter=isBordered) BOOL bordered;
@property (getter=isBezeled) BOOL bezeled;
@property (getter=isEditable) BOOL editable;
@property (getter=isSelectable) BOOL selectable;
/* Only has a visible effect when bezeled is YES. */
@property NSTextFieldBezelStyle bezelStyle;
- (BOOL)textShouldBeginEditing:(NSText *)textObject;
- (BOOL)textShouldEndEditing:(NSText *)textObject;
- (void)textDidBeginEditing:(NSNotification *)notification;
- (void)textDidEndEditing:(NSNotification *)notification;
- (void)textDidChange:(NSNotification *)notification;
/* The width at which text wraps when Auto Layout computes the field's height. */
@property CGFloat preferredMaxLayoutWidth API_AVAILABLE(macos(10.8));
/* A value of 0 means the number of lines is not limited. */
@property NSInteger maximumNumberOfLines API_AVAILABLE(macos(10.11));
@property BOOL allowsDefaultTighteningForTruncation API_AVAILABLE(macos(10.11));
@property NSLineBreakStrategy lineBreakStrategy API_AVAILABLE(macos(10.15));
/* This is weak. The delegate receives the three controlTextDid… calls, each carrying one of the
   notifications declared below. */
@property (nullable, weak) id<NSTextFieldDelegate> delegate;
- (void)selectText:(nullable id)sender;
@end

/* Whether the user can change the fonts and styles of the text, and drag images into it. */
@interface NSTextField (NSTextFieldAttributedStringMethods)
@property BOOL allowsEditingTextAttributes;
/* Only affects fields that allow editing text attributes. */
@property BOOL importsGraphics;
@end

@protocol NSTextFieldDelegate <NSObject>
@optional
- (void)controlTextDidBeginEditing:(NSNotification *)obj;
- (void)controlTextDidEndEditing:(NSNotification *)obj;
- (void)controlTextDidChange:(NSNotification *)obj;
@end

APPKIT_EXTERN NSNotificationName NSControlTextDidBeginEditingNotification;
/* These three are the notifications passed to the delegate's controlTextDidBeginEditing:,
   controlTextDidEndEditing: and controlTextDidChange:. */
APPKIT_EXTERN NSNotificationName NSControlTextDidEndEditingNotification;
APPKIT_EXTERN NSNotificationName NSControlTextDidChangeNotification;

NS_ASSUME_NONNULL_END
