/* NSButton.h: buttons: push buttons, checkboxes and radio buttons, with title, image and state. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSCell.h>
#import <AppKit/NSUserInterfaceValidation.h>

/* These forward declarations let NSImage, NSColor, NSSound and NSImageSymbolConfiguration appear
   as pointer types without importing their headers. */
@class NSImage, NSColor, NSSound, NSImageSymbolConfiguration;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSButtonType) {
    /* The values run 0 to 9 without gaps. setButtonType: has no getter in this header, so a
       button's type cannot be read back through NSButton. NSButtonCell.h repeats 0 to 7 under
       older names. */
    NSButtonTypeMomentaryLight = 0,
    NSButtonTypePushOnPushOff = 1,
    NSButtonTypeToggle = 2,
    NSButtonTypeSwitch = 3,
    NSButtonTypeRadio = 4,
    NSButtonTypeMomentaryChange = 5,
    NSButtonTypeOnOff = 6,
    NSButtonTypeMomentaryPushIn = 7,
    NSButtonTypeAccelerator API_AVAILABLE(macos(10.10.3)) = 8,
    NSButtonTypeMultiLevelAccelerator API_AVAILABLE(macos(10.10.3)) = 9,
};

/* Several values carry two names, for example 1 as Rounded and as Push, and 11 as TexturedRounded
   and as Toolbar. A switch statement can list only one name per value, because two case labels
   with the same value do not compile. Values 3 and 4 have no name in this enum. */
typedef NS_ENUM(NSUInteger, NSBezelStyle) {
    NSBezelStyleRounded = 1,
    NSBezelStyleRegularSquare = 2,
    NSBezelStyleDisclosure = 5,
    NSBezelStyleShadowlessSquare = 6,
    NSBezelStyleCircular = 7,
    NSBezelStyleTexturedSquare = 8,
    NSBezelStyleHelpButton = 9,
    NSBezelStyleSmallSquare = 10,
    NSBezelStyleTexturedRounded = 11,
    NSBezelStyleRoundRect = 12,
    NSBezelStyleRecessed = 13,
    NSBezelStyleRoundedDisclosure = 14,
    NSBezelStyleInline API_AVAILABLE(macos(10.7)) = 15,
    /* The names the styles have had since macOS 14, for the same values. */
    NSBezelStyleAutomatic API_AVAILABLE(macos(14.0)) = 0,
    NSBezelStylePush = 1,
    NSBezelStyleFlexiblePush = 2,
    NSBezelStyleToolbar = 11,
    NSBezelStyleAccessoryBarAction = 12,
    NSBezelStyleAccessoryBar = 13,
    NSBezelStylePushDisclosure = 14,
    NSBezelStyleBadge API_AVAILABLE(macos(10.7)) = 15,
};

/* NSButton inherits its target, action and value handling from NSControl, and adopts
   NSUserInterfaceValidations so it can take part in user interface validation. */
@interface NSButton : NSControl <NSUserInterfaceValidations>
+ (instancetype)buttonWithTitle:(NSString *)title
                          image:(NSImage *)image
                         target:(nullable id)target
                         action:(nullable SEL)action API_AVAILABLE(macos(10.12));
+ (instancetype)buttonWithTitle:(NSString *)title target:(nullable id)target action:(nullable SEL)action
    API_AVAILABLE(macos(10.12));
+ (instancetype)buttonWithImage:(NSImage *)image target:(nullable id)target action:(nullable SEL)action
    API_AVAILABLE(macos(10.12));
+ (instancetype)checkboxWithTitle:(NSString *)title target:(nullable id)target action:(nullable SEL)action
    API_AVAILABLE(macos(10.12));
+ (instancetype)radioButtonWithTitle:(NSString *)title target:(nullable id)target action:(nullable SEL)action
    API_AVAILABLE(macos(10.12));
- (void)setButtonType:(NSButtonType)type;
/* The title is copied on set, so mutating a mutable string afterwards does not change the button.
   attributedTitle, alternateTitle and attributedAlternateTitle follow the same rule. */
@property (copy) NSString *title;
@property (copy) NSAttributedString *attributedTitle;
@property (copy) NSString *alternateTitle;
@property (nullable, strong) NSImage *image;
@property (nullable, strong) NSImage *alternateImage;
@property NSBezelStyle bezelStyle;
@property (getter=isBordered) BOOL bordered;
@property (getter=isTransparent) BOOL transparent;
/* state holds an NSControlStateValue. Whether setNextState can step into the mixed state depends
   on allowsMixedState. */
@property NSControlStateValue state;
@property BOOL allowsMixedState;
- (void)setNextState;
/* performKeyEquivalent: matches key events against this string together with
   keyEquivalentModifierMask. Here the mask is a plain NSUInteger, while NSButtonCell types it as
   NSEventModifierFlags. */
@property (copy) NSString *keyEquivalent;
@property NSUInteger keyEquivalentModifierMask;
@property (nullable, copy) NSColor *bezelColor API_AVAILABLE(macos(10.12.2));
@property (nullable, copy) NSColor *contentTintColor API_AVAILABLE(macos(10.14));
- (void)highlight:(BOOL)flag;
- (BOOL)performKeyEquivalent:(NSEvent *)key;
@property (copy) NSAttributedString *attributedAlternateTitle;
@property BOOL hasDestructiveAction API_AVAILABLE(macos(11.0));
@property (nullable, strong) NSSound *sound;
@property (getter=isSpringLoaded) BOOL springLoaded API_AVAILABLE(macos(10.10.3));
/* This property sits next to NSButtonTypeMultiLevelAccelerator and is available from the same
   version, 10.10.3. */
@property NSInteger maxAcceleratorLevel API_AVAILABLE(macos(10.10.3));
- (void)setPeriodicDelay:(float)delay interval:(float)interval;
- (void)getPeriodicDelay:(float *)delay interval:(float *)interval;
@property BOOL showsBorderOnlyWhileMouseInside;
@property NSCellImagePosition imagePosition;
@property NSImageScaling imageScaling API_AVAILABLE(macos(10.5));
@property BOOL imageHugsTitle API_AVAILABLE(macos(10.12));
@property (nullable, copy) NSImageSymbolConfiguration *symbolConfiguration API_AVAILABLE(macos(11.0));
@end

@interface NSButton (NSButtonDeprecated)
- (void)setTitleWithMnemonic:(null_unspecified NSString *)stringWithAmpersand
    API_DEPRECATED("Mnemonics are not used on macOS", macos(10.0, 10.8));
@end

NS_ASSUME_NONNULL_END
