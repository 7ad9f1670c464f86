/* NSComboButton.h: a button with a primary action and a menu of further actions, split or unified. */
#import <AppKit/NSControl.h>
#import <AppKit/NSCell.h>
#import <AppKit/NSMenu.h>

@class NSImage;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSComboButtonStyle) {
    /* Split is 0 and Unified is 1, so a style left at zero is Split; the style property below
       takes these values. */
    NSComboButtonStyleSplit = 0,
    NSComboButtonStyleUnified = 1
} API_AVAILABLE(macos(13.0));

/* The three factories differ only in whether the button starts with a title, an image or both; in
   each of them the menu, target and action may be nil. */
API_AVAILABLE(macos(13.0))
@interface NSComboButton : NSControl
+ (instancetype)comboButtonWithTitle:(NSString *)title menu:(nullable NSMenu *)menu target:(nullable id)target action:(nullable SEL)action;
+ (instancetype)comboButtonWithImage:(NSImage *)image menu:(nullable NSMenu *)menu target:(nullable id)target action:(nullable SEL)action;
+ (instancetype)comboButtonWithTitle:(NSString *)title image:(NSImage *)image menu:(nullable NSMenu *)menu target:(nullable id)target action:(nullable SEL)action;
@property (copy) NSString *title;
@property (nullable, strong) NSImage *image;
@property NSImageScaling imageScaling;
@property (strong) NSMenu *menu;
@property NSComboButtonStyle style;
@end

NS_ASSUME_NONNULL_END
