/* NSButtonCell.h: the cells of buttons: drawing their bezel, image and title. */
#import <AppKit/NSActionCell.h>
#import <AppKit/NSButton.h>

/* These forward declarations cover the types that appear only as pointers in NSButtonCell's
   drawing and title API. */
@class NSAttributedString, NSImage, NSView, NSSound, NSColor, NSFont;

NS_ASSUME_NONNULL_BEGIN

@interface NSButtonCell : NSActionCell
- (instancetype)initTextCell:(NSString *)string NS_DESIGNATED_INITIALIZER;
- (instancetype)initImageCell:(nullable NSImage *)image NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* NSButtonCell repeats several of NSButton's properties, such as title, alternate title, image
   position, bezel style and key equivalent, at the cell level. */
@property (copy) NSString *title;
@property (copy) NSString *alternateTitle;
@property (nullable, strong) NSImage *alternateImage;
@property NSCellImagePosition imagePosition;
- (void)drawImage:(NSImage *)image withFrame:(NSRect)frame inView:(NSView *)controlView;
- (NSRect)drawTitle:(NSAttributedString *)title withFrame:(NSRect)frame inView:(NSView *)controlView;
- (void)drawBezelWithFrame:(NSRect)frame inView:(NSView *)controlView;
- (void)setButtonType:(NSButtonType)type;
@property NSBezelStyle bezelStyle;
/* highlightsBy and showsStateBy are NSCellStyleMask bit sets from NSCell.h and combine with |.
   NSNoCellMask (0) means no effect, and NSPushInCellMask | NSChangeGrayCellMask gives 6. */
@property NSCellStyleMask highlightsBy;
@property NSCellStyleMask showsStateBy;
@property (copy) NSAttributedString *attributedTitle;
@property (copy) NSAttributedString *attributedAlternateTitle;
@property NSImageScaling imageScaling API_AVAILABLE(macos(10.5));
@property (copy) NSString *keyEquivalent;
/* Here the mask is typed NSEventModifierFlags, while NSButton declares the same setting as
   NSUInteger. */
@property NSEventModifierFlags keyEquivalentModifierMask;
@property (getter=isTransparent) BOOL transparent;
@property BOOL imageDimsWhenDisabled;
@property BOOL showsBorderOnlyWhileMouseInside;
@property (nullable, strong) NSSound *sound;
@property (nullable, copy) NSColor *backgroundColor API_AVAILABLE(macos(10.4));
/* setKeyEquivalentFont:size: is the second way to set this font, by font name and point size
   instead of by an NSFont object. */
@property (nullable, strong) NSFont *keyEquivalentFont;
- (void)setKeyEquivalentFont:(NSString *)fontName size:(CGFloat)fontSize;
- (void)setPeriodicDelay:(float)delay interval:(float)interval;
- (void)getPeriodicDelay:(float *)delay interval:(float *)interval;
- (void)performClick:(nullable id)sender;
- (void)mouseEntered:(NSEvent *)event;
- (void)mouseExited:(NSEvent *)event;
@end

enum {
    /* This anonymous enum gives the old bezel names as plain enum constants, each equal to its
       NSBezelStyle value. NSThickSquareBezelStyle (3) and NSThickerSquareBezelStyle (4) fill the
       two values that NSBezelStyle leaves unnamed. */
    NSRoundedBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleRounded", macos(10.0, 10.14)) = NSBezelStyleRounded,
    NSRegularSquareBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleRegularSquare", macos(10.0, 10.14)) = NSBezelStyleRegularSquare,
    NSDisclosureBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleDisclosure", macos(10.0, 10.14)) = NSBezelStyleDisclosure,
    NSShadowlessSquareBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleShadowlessSquare", macos(10.0, 10.14)) = NSBezelStyleShadowlessSquare,
    NSCircularBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleCircular", macos(10.0, 10.14)) = NSBezelStyleCircular,
    NSTexturedSquareBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleTexturedSquare", macos(10.0, 10.14)) = NSBezelStyleTexturedSquare,
    NSHelpButtonBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleHelpButton", macos(10.0, 10.14)) = NSBezelStyleHelpButton,
    NSSmallSquareBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleSmallSquare", macos(10.0, 10.14)) = NSBezelStyleSmallSquare,
    NSTexturedRoundedBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleTexturedRounded", macos(10.0, 10.14)) = NSBezelStyleTexturedRounded,
    NSRoundRectBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleRoundRect", macos(10.0, 10.14)) = NSBezelStyleRoundRect,
    NSRecessedBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleRecessed", macos(10.0, 10.14)) = NSBezelStyleRecessed,
    NSRoundedDisclosureBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleRoundedDisclosure", macos(10.0, 10.14)) = NSBezelStyleRoundedDisclosure,
    NSInlineBezelStyle API_DEPRECATED_WITH_REPLACEMENT("NSBezelStyleInline", macos(10.7, 10.14)) = NSBezelStyleInline,
    NSThickSquareBezelStyle API_DEPRECATED("Use a bezel style that is not deprecated", macos(10.0, 10.12)) = 3,
    NSThickerSquareBezelStyle API_DEPRECATED("Use a bezel style that is not deprecated", macos(10.0, 10.12)) = 4
};
/* The old button type names use literal values 0 to 7 that match NSButtonTypeMomentaryLight
   through NSButtonTypeMomentaryPushIn one for one. The accelerator types 8 and 9 have no old name. */
enum {
    NSMomentaryLightButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeMomentaryLight", macos(10.0, 10.14)) = 0,
    NSPushOnPushOffButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypePushOnPushOff", macos(10.0, 10.14)) = 1,
    NSToggleButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeToggle", macos(10.0, 10.14)) = 2,
    NSSwitchButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeSwitch", macos(10.0, 10.14)) = 3,
    NSRadioButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeRadio", macos(10.0, 10.14)) = 4,
    NSMomentaryChangeButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeMomentaryChange", macos(10.0, 10.14)) = 5,
    NSOnOffButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeOnOff", macos(10.0, 10.14)) = 6,
    NSMomentaryPushInButton API_DEPRECATED_WITH_REPLACEMENT("NSButtonTypeMomentaryPushIn", macos(10.0, 10.14)) = 7
};

NS_ASSUME_NONNULL_END
