/* NSCell.h: cells: the lightweight objects that draw and track the content of controls. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSText.h>
#import <AppKit/NSEvent.h>

/* These forward declarations let the cell API name these classes as pointer types only. */
@class NSImage, NSFont, NSView, NSText, NSEvent, NSMenu, NSColor, NSFormatter;

NS_ASSUME_NONNULL_BEGIN

typedef NSControlStateValue NSCellStateValue API_DEPRECATED_WITH_REPLACEMENT("NSControlStateValue", macos(10.0, 10.14));

/* NSNullCellType (0), NSTextCellType (1) and NSImageCellType (2) are the three values the type
   property can hold. */
typedef NS_ENUM(NSUInteger, NSCellType) {
    NSNullCellType = 0,
    NSTextCellType = 1,
    NSImageCellType = 2
};

/* The values run 0 to 8 without gaps. NSImageLeading (7) and NSImageTrailing (8) are available
   only from 10.12. */
typedef NS_ENUM(NSUInteger, NSCellImagePosition) {
    NSNoImage = 0,
    NSImageOnly = 1,
    NSImageLeft = 2,
    NSImageRight = 3,
    NSImageBelow = 4,
    NSImageAbove = 5,
    NSImageOverlaps = 6,
    NSImageLeading API_AVAILABLE(macos(10.12)) = 7,
    NSImageTrailing API_AVAILABLE(macos(10.12)) = 8
};

/* NSScaleProportionally is reset to 0, so the two implicit names after it become 1 and 2. This
   makes NSScaleToFit equal NSImageScaleAxesIndependently and NSScaleNone equal NSImageScaleNone.
   The availability attribute applies to the whole enum. */
typedef NS_ENUM(NSUInteger, NSImageScaling) {
    NSImageScaleProportionallyDown = 0,
    NSImageScaleAxesIndependently,
    NSImageScaleNone,
    NSImageScaleProportionallyUpOrDown,
    NSScaleProportionally API_DEPRECATED("Use NSImageScaleProportionallyDown instead", macos(10.0, 10.10)) = 0,
    NSScaleToFit API_DEPRECATED("Use NSImageScaleAxesIndependently instead", macos(10.0, 10.10)),
    NSScaleNone API_DEPRECATED("Use NSImageScaleNone instead", macos(10.0, 10.10))
} API_AVAILABLE(macos(10.5));

/* These are sequential indexes from 0 to 16, not bits, so they must not be combined with |.
   cellAttribute: and setCellAttribute:to: take one at a time. */
typedef NS_ENUM(NSUInteger, NSCellAttribute) {
    NSCellDisabled = 0,
    NSCellState = 1,
    NSPushInCell = 2,
    NSCellEditable = 3,
    NSChangeGrayCell = 4,
    NSCellHighlighted = 5,
    NSCellLightsByContents = 6,
    NSCellLightsByGray = 7,
    NSChangeBackgroundCell = 8,
    NSCellLightsByBackground = 9,
    NSCellIsBordered = 10,
    NSCellHasOverlappingImage = 11,
    NSCellHasImageHorizontal = 12,
    NSCellHasImageOnLeftOrBottom = 13,
    NSCellChangesContents = 14,
    NSCellIsInsetButton = 15,
    NSCellAllowsMixedState = 16
};

/* Each value is a single bit, so masks combine. For example, NSContentsCellMask |
   NSChangeBackgroundCellMask is 9. */
typedef NS_OPTIONS(NSUInteger, NSCellStyleMask) {
    NSNoCellMask = 0,
    NSContentsCellMask = 1,
    NSPushInCellMask = 2,
    NSChangeGrayCellMask = 4,
    NSChangeBackgroundCellMask = 8
};

/* hitTestForEvent:inRect:ofView: returns a combination of these bits. NSCellHitNone (0) means none
   are set, so test a result with & and not with ==. */
typedef NS_OPTIONS(NSUInteger, NSCellHitResult) {
    NSCellHitNone = 0,
    NSCellHitContentArea = 1 << 0,
    NSCellHitEditableTextArea = 1 << 1,
    NSCellHitTrackableArea = 1 << 2
} API_AVAILABLE(macos(10.5));

/* Four initializers are marked designated, and the cell adopts NSCopying and NSCoding, so a
   subclass overrides those initializers to stay correctly initialized when copied or archived. */
@interface NSCell : NSObject <NSCopying, NSCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initTextCell:(NSString *)string NS_DESIGNATED_INITIALIZER;
- (instancetype)initImageCell:(nullable NSImage *)image NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* The reference to controlView is assign, not weak, so the cell neither retains the view nor has
   the reference cleared when the view is freed. */
@property (nullable, assign) NSView *controlView;
@property NSCellType type;
@property NSInteger state;
/* Unlike controlView, the target is weak and reads nil once the target object is freed. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property NSInteger tag;
@property (copy) NSString *title;
@property (getter=isEnabled) BOOL enabled;
@property (getter=isBordered) BOOL bordered;
@property (getter=isEditable) BOOL editable;
@property (getter=isSelectable) BOOL selectable;
@property (getter=isHighlighted) BOOL highlighted;
@property NSTextAlignment alignment;
@property (nullable, strong) NSFont *font;
@property (nullable, strong) NSImage *image;
/* objectValue is copied on set, so the value passed in must support copying. */
@property (copy) id objectValue;
@property (copy) NSString *stringValue;
@property NSControlSize controlSize;
/* This is read-only. cellSizeForBounds: gives the size for a given rectangle. */
@property (readonly) NSSize cellSize;
- (NSRect)imageRectForBounds:(NSRect)rect;
- (NSRect)titleRectForBounds:(NSRect)rect;
- (NSRect)drawingRectForBounds:(NSRect)rect;
- (void)drawWithFrame:(NSRect)cellFrame inView:(NSView *)controlView;
- (void)drawInteriorWithFrame:(NSRect)cellFrame inView:(NSView *)controlView;
- (void)highlight:(BOOL)flag withFrame:(NSRect)cellFrame inView:(NSView *)controlView;
- (NSText *)setUpFieldEditorAttributes:(NSText *)textObj;
@property (class, readonly) BOOL prefersTrackingUntilMouseUp;
@property (readonly, getter=isOpaque) BOOL opaque;
- (NSInteger)sendActionOn:(NSEventMask)mask;
@property (getter=isContinuous) BOOL continuous;
@property (getter=isBezeled) BOOL bezeled;
@property (readonly, copy) NSString *keyEquivalent;
/* __kindof lets this property be assigned to a variable of an NSFormatter subclass type without a
   cast. */
@property (nullable, strong) __kindof NSFormatter *formatter;
@property (readonly) BOOL hasValidObjectValue;
- (NSComparisonResult)compare:(id)otherCell;
/* intValue is a C int, which is 32 bits, while integerValue is NSInteger, which is 64 bits on
   64-bit macOS. A value such as 3,000,000,000 fits integerValue but not intValue. */
@property int intValue;
@property float floatValue;
@property double doubleValue;
@property NSInteger integerValue API_AVAILABLE(macos(10.5));
- (void)takeIntValueFrom:(nullable id)sender;
- (void)takeFloatValueFrom:(nullable id)sender;
- (void)takeDoubleValueFrom:(nullable id)sender;
- (void)takeStringValueFrom:(nullable id)sender;
- (void)takeObjectValueFrom:(nullable id)sender;
- (void)takeIntegerValueFrom:(nullable id)sender API_AVAILABLE(macos(10.5));
/* representedObject is a strong reference, so the cell keeps the associated object alive. */
@property (nullable, strong) id representedObject;
- (NSInteger)cellAttribute:(NSCellAttribute)parameter;
- (void)setCellAttribute:(NSCellAttribute)parameter to:(NSInteger)value;
- (nullable NSColor *)highlightColorWithFrame:(NSRect)cellFrame inView:(NSView *)controlView;
- (void)calcDrawInfo:(NSRect)rect;
@property (readonly) NSInteger mouseDownFlags;
- (void)getPeriodicDelay:(float *)delay interval:(float *)interval;
- (BOOL)startTrackingAt:(NSPoint)startPoint inView:(NSView *)controlView;
- (BOOL)continueTracking:(NSPoint)lastPoint at:(NSPoint)currentPoint inView:(NSView *)controlView;
- (void)stopTracking:(NSPoint)lastPoint at:(NSPoint)stopPoint inView:(NSView *)controlView mouseIsUp:(BOOL)flag;
- (BOOL)trackMouse:(NSEvent *)event inRect:(NSRect)cellFrame ofView:(NSView *)controlView untilMouseUp:(BOOL)flag;
- (void)resetCursorRect:(NSRect)cellFrame inView:(NSView *)controlView;
/* menu is a strong, nullable menu per cell. The defaultMenu class property and
   menuForEvent:inRect:ofView: are the other menu entry points. */
@property (nullable, strong) NSMenu *menu;
- (nullable NSMenu *)menuForEvent:(NSEvent *)event inRect:(NSRect)cellFrame ofView:(NSView *)view;
@property (class, readonly, nullable, strong) NSMenu *defaultMenu;
@property BOOL sendsActionOnEndEditing;
@property NSWritingDirection baseWritingDirection;
@property NSLineBreakMode lineBreakMode;
@property BOOL allowsUndo;
@property NSUserInterfaceLayoutDirection userInterfaceLayoutDirection API_AVAILABLE(macos(10.8));
@property BOOL usesSingleLineMode API_AVAILABLE(macos(10.6));
/* refusesFirstResponder can be set, while acceptsFirstResponder is a read-only query. */
@property BOOL refusesFirstResponder;
@property (readonly) BOOL acceptsFirstResponder;
@property BOOL showsFirstResponder;
- (void)performClick:(nullable id)sender;
@property NSFocusRingType focusRingType;
@property (class, readonly) NSFocusRingType defaultFocusRingType;
- (void)drawFocusRingMaskWithFrame:(NSRect)cellFrame inView:(NSView *)controlView API_AVAILABLE(macos(10.7));
- (NSRect)focusRingMaskBoundsForFrame:(NSRect)cellFrame inView:(NSView *)controlView API_AVAILABLE(macos(10.7));
@property (readonly) BOOL wantsNotificationForMarkedText;
/* allowsMixedState governs whether the mixed state can appear among the state values that
   nextState and setNextState step through. */
@property BOOL allowsMixedState;
@property (readonly) NSInteger nextState;
- (void)setNextState;
@property BOOL importsGraphics;
@property BOOL allowsEditingTextAttributes;
@property (getter=isScrollable) BOOL scrollable;
@property BOOL wraps;
@property BOOL truncatesLastVisibleLine API_AVAILABLE(macos(10.5));
/* attributedStringValue is copied on set, like stringValue and objectValue. */
@property (copy) NSAttributedString *attributedStringValue;
- (void)editWithFrame:(NSRect)rect inView:(NSView *)controlView editor:(NSText *)textObj delegate:(nullable id)delegate event:(nullable NSEvent *)event;
- (void)selectWithFrame:(NSRect)rect inView:(NSView *)controlView editor:(NSText *)textObj delegate:(nullable id)delegate start:(NSInteger)selStart length:(NSInteger)selLength;
- (void)endEditing:(NSText *)textObj;
- (NSText *)fieldEditorForView:(NSView *)controlView API_AVAILABLE(macos(10.6));
- (NSSize)cellSizeForBounds:(NSRect)rect;
@end

@interface NSCell (NSCellHitTest)
- (NSCellHitResult)hitTestForEvent:(NSEvent *)event inRect:(NSRect)cellFrame ofView:(NSView *)controlView
    API_AVAILABLE(macos(10.5));
@end

@interface NSCell (NSCellExpansion)
- (NSRect)expansionFrameWithFrame:(NSRect)cellFrame inView:(NSView *)view API_AVAILABLE(macos(10.5));
- (void)drawWithExpansionFrame:(NSRect)cellFrame inView:(NSView *)view API_AVAILABLE(macos(10.5));
@end

typedef NS_ENUM(NSUInteger, NSControlTint) {
    NSDefaultControlTint = 0,
    NSBlueControlTint = 1,
    NSGraphiteControlTint = 6,
    NSClearControlTint = 7
};

/* NSBackgroundStyle is a signed enum. Raised and Lowered take the implicit values 2 and 3, and the
   deprecated Light and Dark names alias 0 and 1. */
typedef NS_ENUM(NSInteger, NSBackgroundStyle) {
    NSBackgroundStyleNormal = 0,
    NSBackgroundStyleEmphasized,
    NSBackgroundStyleRaised,
    NSBackgroundStyleLowered,
    NSBackgroundStyleLight API_DEPRECATED_WITH_REPLACEMENT("NSBackgroundStyleNormal", macos(10.5, 10.14)) = NSBackgroundStyleNormal,
    NSBackgroundStyleDark API_DEPRECATED_WITH_REPLACEMENT("NSBackgroundStyleEmphasized", macos(10.5, 10.14)) = NSBackgroundStyleEmphasized,
};

@interface NSCell (NSCellBackgroundStyle)
@property NSBackgroundStyle backgroundStyle API_AVAILABLE(macos(10.5));
/* interiorBackgroundStyle is read-only, while backgroundStyle above it can be set. */
@property (readonly) NSBackgroundStyle interiorBackgroundStyle API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
