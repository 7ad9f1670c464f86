/* NSText.h: the abstract text view: its string, editing and selection state, font, colours and alignment. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSView.h>
#import <AppKit/NSSpellProtocol.h>

/* Forward declarations avoid importing the colour and font headers. */
@class NSColor, NSFont;
@protocol NSTextDelegate;

NS_ASSUME_NONNULL_BEGIN

/* NSWritingDirection is declared with NSTextAlignment, in NSControl.h. */

@interface NSText : NSView <NSChangeSpelling, NSIgnoreMisspelledWords>
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* null_resettable: setting nil gives back an empty string, so the getter never returns nil. */
@property (null_resettable, copy) NSString *string;
@property (getter=isEditable) BOOL editable;
@property (getter=isSelectable) BOOL selectable;
@property (getter=isRichText) BOOL richText;
/* A field editor ends editing on Return or Tab instead of inserting those characters. */
@property (getter=isFieldEditor) BOOL fieldEditor;
@property BOOL usesFontPanel;
@property BOOL drawsBackground;
@property (nullable, copy) NSColor *backgroundColor;
@property (nullable, strong) NSFont *font;
@property (nullable, copy) NSColor *textColor;
/* Length 0 marks an insertion point. For example, {5, 0} puts the caret after the fifth character. */
@property NSRange selectedRange;
- (void)replaceCharactersInRange:(NSRange)range withString:(NSString *)string;
- (void)scrollRangeToVisible:(NSRange)range;
- (void)selectAll:(nullable id)sender;
- (void)copy:(nullable id)sender;
- (void)paste:(nullable id)sender;
- (void)cut:(nullable id)sender;
- (void)delete:(nullable id)sender;
- (void)sizeToFit;
- (void)replaceCharactersInRange:(NSRange)range withRTFD:(NSData *)rtfdData;
- (nullable NSData *)RTFDFromRange:(NSRange)range;
- (BOOL)writeRTFDToFile:(NSString *)path atomically:(BOOL)flag;
- (BOOL)readRTFDFromFile:(NSString *)path;
/* Only takes effect on rich text, since pictures cannot sit in a plain string. */
@property BOOL importsGraphics;
@property (getter=isRulerVisible, readonly) BOOL rulerVisible;
@property NSWritingDirection baseWritingDirection;
- (void)copyFont:(nullable id)sender;
- (void)copyRuler:(nullable id)sender;
- (void)pasteFont:(nullable id)sender;
- (void)pasteRuler:(nullable id)sender;
- (void)changeFont:(nullable id)sender;
- (void)alignLeft:(nullable id)sender;
- (void)alignRight:(nullable id)sender;
- (void)alignCenter:(nullable id)sender;
- (void)subscript:(nullable id)sender;
- (void)superscript:(nullable id)sender;
- (void)unscript:(nullable id)sender;
- (void)showGuessPanel:(nullable id)sender;
- (void)checkSpelling:(nullable id)sender;
- (void)toggleRuler:(nullable id)sender;
/* This is weak; the owner must keep the delegate alive. */
@property (nullable, weak) id<NSTextDelegate> delegate;
@property NSTextAlignment alignment;
@property (getter=isHorizontallyResizable) BOOL horizontallyResizable;
/* Growth in each direction stays within minSize and maxSize. */
@property (getter=isVerticallyResizable) BOOL verticallyResizable;
@property NSSize maxSize;
@property NSSize minSize;
- (void)setTextColor:(nullable NSColor *)color range:(NSRange)range;
- (void)setFont:(NSFont *)font range:(NSRange)range;
- (void)replaceCharactersInRange:(NSRange)range withRTF:(NSData *)rtfData;
- (nullable NSData *)RTFFromRange:(NSRange)range;
- (void)underline:(nullable id)sender;
@end

@protocol NSTextDelegate <NSObject>
@optional
- (BOOL)textShouldBeginEditing:(NSText *)textObject;
- (BOOL)textShouldEndEditing:(NSText *)textObject;
- (void)textDidBeginEditing:(NSNotification *)notification;
- (void)textDidEndEditing:(NSNotification *)notification;
- (void)textDidChange:(NSNotification *)notification;
@end

APPKIT_EXTERN NSNotificationName NSTextDidBeginEditingNotification;
APPKIT_EXTERN NSNotificationName NSTextDidEndEditingNotification;
APPKIT_EXTERN NSNotificationName NSTextDidChangeNotification;

/* These deprecated names equal the NSTextAlignment values, so old and new code compare equal. */
enum {
    NSLeftTextAlignment API_DEPRECATED_WITH_REPLACEMENT("NSTextAlignmentLeft", macos(10.0, 10.14)) = NSTextAlignmentLeft,
    NSRightTextAlignment API_DEPRECATED_WITH_REPLACEMENT("NSTextAlignmentRight", macos(10.0, 10.14)) = NSTextAlignmentRight,
    NSCenterTextAlignment API_DEPRECATED_WITH_REPLACEMENT("NSTextAlignmentCenter", macos(10.0, 10.14)) = NSTextAlignmentCenter,
    NSJustifiedTextAlignment API_DEPRECATED_WITH_REPLACEMENT("NSTextAlignmentJustified", macos(10.0, 10.14)) = NSTextAlignmentJustified,
    NSNaturalTextAlignment API_DEPRECATED_WITH_REPLACEMENT("NSTextAlignmentNatural", macos(10.0, 10.14)) = NSTextAlignmentNatural
};

/* Code points for special keys and separators; 0x2028 and 0x2029 are the Unicode line and
   paragraph separators. */
enum {
    NSEnterCharacter = 0x0003,
    NSBackspaceCharacter = 0x0008,
    NSTabCharacter = 0x0009,
    NSNewlineCharacter = 0x000a,
    NSFormFeedCharacter = 0x000c,
    NSCarriageReturnCharacter = 0x000d,
    NSBackTabCharacter = 0x0019,
    NSDeleteCharacter = 0x007f,
    NSLineSeparatorCharacter = 0x2028,
    NSParagraphSeparatorCharacter = 0x2029
};

/* Return through Cancel run consecutively from 0x10 to 0x17, and Other is 0 for an end of editing
   with no key movement. */
typedef NS_ENUM(NSInteger, NSTextMovement) {
    NSTextMovementReturn = 0x10,
    NSTextMovementTab = 0x11,
    NSTextMovementBacktab = 0x12,
    NSTextMovementLeft = 0x13,
    NSTextMovementRight = 0x14,
    NSTextMovementUp = 0x15,
    NSTextMovementDown = 0x16,
    NSTextMovementCancel = 0x17,
    NSTextMovementOther = 0
} API_AVAILABLE(macos(10.13));

/* The key of a text-did-end-editing notification's user info that holds the movement that ended it. */
APPKIT_EXTERN NSString *const NSTextMovementUserInfoKey API_AVAILABLE(macos(10.13));

/* These older constants share the NSTextMovement values, and Illegal and Other are both 0, so the
   two cannot be told apart. */
enum {
    NSIllegalTextMovement = 0,
    NSReturnTextMovement = 0x10,
    NSTabTextMovement = 0x11,
    NSBacktabTextMovement = 0x12,
    NSLeftTextMovement = 0x13,
    NSRightTextMovement = 0x14,
    NSUpTextMovement = 0x15,
    NSDownTextMovement = 0x16,
    NSCancelTextMovement = 0x17,
    NSOtherTextMovement = 0
};

NS_ASSUME_NONNULL_END
