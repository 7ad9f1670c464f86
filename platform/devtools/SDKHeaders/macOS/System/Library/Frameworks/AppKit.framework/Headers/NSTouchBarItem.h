/* NSTouchBarItem.h: the items of a Touch Bar: identifiers, visibility priority and the items' view or view
   controller; with the kinds AppKit provides (custom, group, popover, slider, button, colour picker and others). */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSUserInterfaceLayout.h>

@class NSTouchBar, NSView, NSViewController, NSImage, NSString, NSSlider, NSButton, NSColor, NSColorList,
    NSColorSpace, NSSliderAccessory, NSScrubber, NSSegmentedControl, NSGestureRecognizer;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSTouchBarItemIdentifier NS_TYPED_EXTENSIBLE_ENUM;
/* Priorities are plain floats and the type is extensible, so values between or beyond the three
   constants below are accepted. */
typedef float NSTouchBarItemPriority NS_TYPED_EXTENSIBLE_ENUM;

/* When the Touch Bar lacks room, lower-priority items are hidden first: an item at 500 outlasts
   Normal (0) and Low (-1000) items but gives way before High (1000) ones. */
static const NSTouchBarItemPriority NSTouchBarItemPriorityHigh API_AVAILABLE(macos(10.12.2)) = 1000;
static const NSTouchBarItemPriority NSTouchBarItemPriorityNormal API_AVAILABLE(macos(10.12.2)) = 0;
static const NSTouchBarItemPriority NSTouchBarItemPriorityLow API_AVAILABLE(macos(10.12.2)) = -1000;

/* Base of all Touch Bar items. Plain init is unavailable and each designated initializer takes an
   identifier or a coder, so every item has an identifier, which stays fixed since it is readonly
   and copied. */
API_AVAILABLE(macos(10.12.2))
@interface NSTouchBarItem : NSObject <NSCoding>
- (instancetype)initWithIdentifier:(NSTouchBarItemIdentifier)identifier NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@property (readonly, copy) NSTouchBarItemIdentifier identifier;
@property NSTouchBarItemPriority visibilityPriority;
/* Readonly and nullable here; subclasses supply the content, and NSCustomTouchBarItem redeclares
   both as writable. */
@property (readonly, nullable) NSView *view;
@property (readonly, nullable) NSViewController *viewController;
/* Subclasses redeclare this readwrite and null_resettable: assigning nil restores a default label,
   so the getter never returns nil. */
@property (readonly, copy) NSString *customizationLabel;
/* Readonly: AppKit sets it, for instance to NO when the item was hidden for lack of room. */
@property (readonly, getter=isVisible) BOOL visible;
@end

APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierFixedSpaceSmall API_AVAILABLE(macos(10.12.2));
/* Standard identifiers AppKit resolves to built-in items: the fixed and flexible spaces carry no
   content, and the text identifiers give the standard text-editing controls. */
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierFixedSpaceLarge API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierFlexibleSpace API_AVAILABLE(macos(10.12.2));
/* Marks where the items of other responders' Touch Bars are inserted into this one. */
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierOtherItemsProxy API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierCharacterPicker API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierTextColorPicker API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierTextStyle API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierTextAlignment API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierTextList API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierTextFormat API_AVAILABLE(macos(10.12.2));
APPKIT_EXTERN NSTouchBarItemIdentifier const NSTouchBarItemIdentifierCandidateList API_AVAILABLE(macos(10.12.2));

/* Holds the app's own view or view controller; __kindof lets any NSView or NSViewController
   subclass be assigned without a cast, and view is nonnull here though the base declares it
   nullable. */
API_AVAILABLE(macos(10.12.2))
@interface NSCustomTouchBarItem : NSTouchBarItem
@property (readwrite, strong) __kindof NSView *view;
@property (readwrite, strong, nullable) __kindof NSViewController *viewController;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSGroupTouchBarItem : NSTouchBarItem
+ (instancetype)groupItemWithIdentifier:(NSTouchBarItemIdentifier)identifier items:(NSArray<NSTouchBarItem *> *)items;
+ (instancetype)alertStyleGroupItemWithIdentifier:(NSTouchBarItemIdentifier)identifier API_AVAILABLE(macos(10.13));
/* The grouped items live in this nested Touch Bar; groupItemWithIdentifier:items: builds it from
   the given array. */
@property (strong) NSTouchBar *groupTouchBar;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@property NSUserInterfaceLayoutDirection groupUserInterfaceLayoutDirection API_AVAILABLE(macos(10.13));
/* With prefersEqualWidths set the group gives each item the same width, and preferredItemWidth is
   that width. */
@property BOOL prefersEqualWidths API_AVAILABLE(macos(10.13));
@property CGFloat preferredItemWidth API_AVAILABLE(macos(10.13));
@end

API_AVAILABLE(macos(10.12.2))
@interface NSPopoverTouchBarItem : NSTouchBarItem
@property (strong) NSTouchBar *popoverTouchBar;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
/* The view shown while the popover is closed; the image and label below give its look. */
@property (strong) NSView *collapsedRepresentation;
@property (nullable, strong) NSImage *collapsedRepresentationImage;
@property (copy) NSString *collapsedRepresentationLabel;
/* If set, pressing and holding the collapsed item shows this bar only while the finger stays down. */
@property (nullable, strong) NSTouchBar *pressAndHoldTouchBar;
@property BOOL showsCloseButton;
- (void)showPopover:(nullable id)sender;
- (void)dismissPopover:(nullable id)sender;
- (NSGestureRecognizer *)makeStandardActivatePopoverGestureRecognizer;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSSliderTouchBarItem : NSTouchBarItem
@property (strong) NSSlider *slider;
/* The slider's value; the two widths below bound how narrow or wide the slider may become. */
@property double doubleValue API_AVAILABLE(macos(10.15));
@property CGFloat minimumSliderWidth API_AVAILABLE(macos(10.15));
@property CGFloat maximumSliderWidth API_AVAILABLE(macos(10.15));
@property (nullable, copy) NSString *label;
/* Optional accessories at either end of the slider, each valueAccessoryWidth wide. */
@property (nullable, strong) NSSliderAccessory *minimumValueAccessory;
@property (nullable, strong) NSSliderAccessory *maximumValueAccessory;
@property CGFloat valueAccessoryWidth;
/* Weak: the item does not keep its target alive, so something else must own it; action is sent to
   it when the value changes. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@end

API_AVAILABLE(macos(10.15))
@interface NSButtonTouchBarItem : NSTouchBarItem
+ (instancetype)buttonTouchBarItemWithIdentifier:(NSTouchBarItemIdentifier)identifier
                                           title:(NSString *)title
                                          target:(nullable id)target
                                          action:(nullable SEL)action;
+ (instancetype)buttonTouchBarItemWithIdentifier:(NSTouchBarItemIdentifier)identifier
                                           image:(NSImage *)image
                                          target:(nullable id)target
                                          action:(nullable SEL)action;
/* Set by the title or image factory; bezelColor tints the button, and nil keeps the default look. */
@property (copy) NSString *title;
@property (nullable, strong) NSImage *image;
@property (nullable, copy) NSColor *bezelColor;
/* Weak like the slider's target; action goes to it on a tap while enabled is YES. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property (getter=isEnabled) BOOL enabled;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSColorPickerTouchBarItem : NSTouchBarItem
+ (instancetype)colorPickerWithIdentifier:(NSTouchBarItemIdentifier)identifier;
+ (instancetype)textColorPickerWithIdentifier:(NSTouchBarItemIdentifier)identifier;
+ (instancetype)strokeColorPickerWithIdentifier:(NSTouchBarItemIdentifier)identifier;
/* Copied on set; showsAlpha adds an opacity control to the picker. */
@property (copy) NSColor *color;
@property BOOL showsAlpha;
/* Weak target; action is sent to it when a colour is picked. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property (getter=isEnabled) BOOL enabled;
@property (readwrite, copy, null_resettable) NSString *customizationLabel;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSSharingServicePickerTouchBarItem : NSTouchBarItem
@property (nullable, weak) id delegate;
/* Enables or disables the sharing button; buttonTitle and buttonImage set its look, and the weak
   delegate above supplies the items to share. */
@property (getter=isEnabled) BOOL enabled;
@property (copy) NSString *buttonTitle;
@property (nullable, strong) NSImage *buttonImage;
@end

NS_ASSUME_NONNULL_END
