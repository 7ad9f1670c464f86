/* NSControl.h: controls: values, target-action, enabled state, alignment and font. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSFont.h>

@class NSFont, NSFormatter, NSCell, NSText;

/* Unmarked pointers up to NS_ASSUME_NONNULL_END are non-null; target, action, font, formatter,
   cell, cellClass and the sender parameters are the ones marked as possibly nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSWritingDirection) {
    /* Natural is -1, set apart from the explicit directions left-to-right 0 and right-to-left 1. */
    NSWritingDirectionNatural = -1,
    NSWritingDirectionLeftToRight = 0,
    NSWritingDirectionRightToLeft = 1
};

typedef NS_ENUM(NSInteger, NSTextAlignment) {
    /* Natural is 4 rather than 0, so an alignment left at zero is Left, not the natural alignment
       of the writing direction. */
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
    NSTextAlignmentJustified = 3,
    NSTextAlignmentNatural = 4
} API_AVAILABLE(macos(10.0));

typedef NS_ENUM(NSUInteger, NSControlSize) {
    /* Regular is 0, so a control size left at zero is regular; Large is 3 and exists only from
       macOS 11. */
    NSControlSizeRegular = 0,
    NSControlSizeSmall = 1,
    NSControlSizeMini = 2,
    NSControlSizeLarge API_AVAILABLE(macos(11.0)) = 3
};
/* Each deprecated name is a static constant equal to its replacement, so old and new spellings
   compare equal and can be mixed in a switch only once each. */
static const NSControlSize NSRegularControlSize API_DEPRECATED_WITH_REPLACEMENT("NSControlSizeRegular", macos(10.0, 10.12)) = NSControlSizeRegular;
static const NSControlSize NSSmallControlSize API_DEPRECATED_WITH_REPLACEMENT("NSControlSizeSmall", macos(10.0, 10.12)) = NSControlSizeSmall;
static const NSControlSize NSMiniControlSize API_DEPRECATED_WITH_REPLACEMENT("NSControlSizeMini", macos(10.0, 10.12)) = NSControlSizeMini;

/* The state type is a plain NSInteger marked extensible, so these are named values rather than the
   only ones it can hold: Mixed -1, Off 0, On 1. */
typedef NSInteger NSControlStateValue NS_TYPED_EXTENSIBLE_ENUM;
static const NSControlStateValue NSControlStateValueMixed = -1;
static const NSControlStateValue NSControlStateValueOff = 0;
static const NSControlStateValue NSControlStateValueOn = 1;
/* The deprecated state names keep the same numbers as their replacements: NSOnState 1, NSOffState
   0 and NSMixedState -1. */
static const NSControlStateValue NSOnState
    API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueOn", macos(10.0, API_TO_BE_DEPRECATED)) = 1;
static const NSControlStateValue NSOffState
    API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueOff", macos(10.0, API_TO_BE_DEPRECATED)) = 0;
static const NSControlStateValue NSMixedState
    API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValueMixed", macos(10.0, API_TO_BE_DEPRECATED)) = -1;

typedef NS_ENUM(NSUInteger, NSLineBreakMode) {
    /* Modes count up one by one from WordWrapping = 0 to TruncatingMiddle = 5. */
    NSLineBreakByWordWrapping = 0,
    NSLineBreakByCharWrapping,
    NSLineBreakByClipping,
    NSLineBreakByTruncatingHead,
    NSLineBreakByTruncatingTail,
    NSLineBreakByTruncatingMiddle
} API_AVAILABLE(macos(10.0));

/* initWithFrame: and initWithCoder: are the designated initializers, so any initializer a subclass
   adds has to reach one of them through super. */
@interface NSControl : NSView

- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* The control does not retain the target. */
@property (nullable, weak) id target;
/* The action is a nullable selector; sendAction:to: below takes its own selector and target as
   parameters, both nullable as well. */
@property (nullable) SEL action;
@property NSInteger tag;
@property (getter=isEnabled) BOOL enabled;
@property (getter=isContinuous) BOOL continuous;
@property (getter=isHighlighted) BOOL highlighted;
@property NSTextAlignment alignment;
@property NSLineBreakMode lineBreakMode API_AVAILABLE(macos(10.10));
@property NSWritingDirection baseWritingDirection;
@property NSControlSize controlSize API_AVAILABLE(macos(10.10));
@property (nullable, strong) NSFont *font;
/* __kindof lets the getter's result be assigned to a pointer of an NSFormatter subclass without a
   cast; the cell property below works the same way. */
@property (nullable, strong) __kindof NSFormatter *formatter;
@property BOOL usesSingleLineMode API_AVAILABLE(macos(10.10));

/* The object, string and attributed-string values are declared copy, while the numeric values
   below are plain scalars. */
@property (copy) id objectValue;
@property (copy) NSString *stringValue;
@property (copy) NSAttributedString *attributedStringValue;
/* intValue is a C int while integerValue is an NSInteger, 64 bits wide on 64-bit macOS, so a value
   such as 3000000000 fits integerValue but not intValue. */
@property int intValue;
@property NSInteger integerValue API_AVAILABLE(macos(10.5));
/* A float keeps about seven significant decimal digits and a double about fifteen, so doubleValue
   is the one to read for large or finely divided values. */
@property float floatValue;
@property double doubleValue;

- (void)sizeToFit;
- (BOOL)sendAction:(nullable SEL)action to:(nullable id)target;
- (NSInteger)sendActionOn:(NSEventMask)mask;
- (void)takeStringValueFrom:(nullable id)sender;
/* The class of the cell that -initWithFrame: makes, which a subclass of a control names for its own cells. */
@property (class, nullable) Class cellClass;
- (void)takeIntValueFrom:(nullable id)sender;

/* The class property cellClass declared above names what -initWithFrame: creates here; this getter
   is nullable, so code that reads it must allow nil. */
@property (nullable, strong) __kindof NSCell *cell;
/* Cell-level redrawing and selection of the older control API. */
- (void)selectCell:(NSCell *)cell;
- (void)drawCell:(NSCell *)cell;
- (void)drawCellInside:(NSCell *)cell;
- (void)updateCell:(NSCell *)cell;
- (void)updateCellInside:(NSCell *)cell;
- (BOOL)abortEditing;
- (nullable NSText *)currentEditor;
- (void)validateEditing;
- (void)performClick:(nullable id)sender;
- (void)setNeedsDisplay;
@property BOOL refusesFirstResponder;
@property BOOL allowsExpansionToolTips API_AVAILABLE(macos(10.8));
- (void)takeDoubleValueFrom:(nullable id)sender;
- (void)takeObjectValueFrom:(nullable id)sender;
- (void)takeIntegerValueFrom:(nullable id)sender;
/* Sizes the cell before drawing; from macOS 10.14 a control lays itself out in -layout instead. */
- (void)calcSize API_DEPRECATED("Override -layout instead. This method should never be called", macos(10.0, 10.14));
@end

@class NSText, NSTextView, NSCell;

/* Every method here is optional, so a delegate implements only those it needs; the three
   notification methods match the three NSControlText notification names declared below. */
@protocol NSControlTextEditingDelegate <NSObject>
@optional
- (void)controlTextDidBeginEditing:(NSNotification *)obj;
- (void)controlTextDidEndEditing:(NSNotification *)obj;
- (void)controlTextDidChange:(NSNotification *)obj;
- (BOOL)control:(NSControl *)control textShouldBeginEditing:(NSText *)fieldEditor;
- (BOOL)control:(NSControl *)control textShouldEndEditing:(NSText *)fieldEditor;
- (BOOL)control:(NSControl *)control didFailToFormatString:(NSString *)string errorDescription:(nullable NSString *)error;
- (BOOL)control:(NSControl *)control isValidObject:(nullable id)obj;
- (BOOL)control:(NSControl *)control textView:(NSTextView *)textView doCommandBySelector:(SEL)commandSelector;
- (NSArray<NSString *> *)control:(NSControl *)control textView:(NSTextView *)textView completions:(NSArray<NSString *> *)words forPartialWordRange:(NSRange)charRange indexOfSelectedItem:(NSInteger *)index;
@end

/* The editing notifications a control sends its delegate, declared on every object as well: an object whose
   superclass handles them may pass them on to super. */
@interface NSObject (NSControlSubclassNotifications)
- (void)controlTextDidBeginEditing:(NSNotification *)obj;
- (void)controlTextDidEndEditing:(NSNotification *)obj;
- (void)controlTextDidChange:(NSNotification *)obj;
@end

APPKIT_EXTERN NSNotificationName NSControlTextDidBeginEditingNotification;
APPKIT_EXTERN NSNotificationName NSControlTextDidEndEditingNotification;
APPKIT_EXTERN NSNotificationName NSControlTextDidChangeNotification;

/* Maps an NSControlSize to a point size, so a font can be sized to match a control's controlSize,
   for example NSControlSizeSmall. */
@interface NSFont (NSControlSizeFonts)
+ (CGFloat)systemFontSizeForControlSize:(NSControlSize)controlSize;
@end

NS_ASSUME_NONNULL_END
