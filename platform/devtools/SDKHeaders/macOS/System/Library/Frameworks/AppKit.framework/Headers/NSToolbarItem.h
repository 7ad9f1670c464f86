/* NSToolbarItem.h: the items of a toolbar: a label, an image or view, an action and validation. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSMenuItem.h>

NS_ASSUME_NONNULL_BEGIN

@class NSToolbar, NSImage;

/* A typed extensible enum: identifiers are strings, the constants at the end of this header are
   predefined ones, and apps may define more of their own. */
typedef NSString *NSToolbarItemIdentifier NS_TYPED_EXTENSIBLE_ENUM;
/* Also extensible, so any integer is a valid priority. The constants below are spaced apart
   (-1000, 0, 1000, 2000) and leave room between them, so 500, for example, ranks between standard
   and high. */
typedef NSInteger NSToolbarItemVisibilityPriority NS_TYPED_EXTENSIBLE_ENUM;
static const NSToolbarItemVisibilityPriority NSToolbarItemVisibilityPriorityStandard API_AVAILABLE(macos(10.7)) = 0;
static const NSToolbarItemVisibilityPriority NSToolbarItemVisibilityPriorityLow API_AVAILABLE(macos(10.7)) = -1000;
static const NSToolbarItemVisibilityPriority NSToolbarItemVisibilityPriorityHigh API_AVAILABLE(macos(10.7)) = 1000;
static const NSToolbarItemVisibilityPriority NSToolbarItemVisibilityPriorityUser API_AVAILABLE(macos(10.7)) = 2000;

/* Copyable, and an NSValidatedUserInterfaceItem, so it supplies the action and tag that validation
   code inspects. */
@interface NSToolbarItem : NSObject <NSCopying, NSValidatedUserInterfaceItem>
- (instancetype)initWithItemIdentifier:(NSToolbarItemIdentifier)itemIdentifier NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSToolbarItemIdentifier itemIdentifier;
/* A weak back-reference: the item does not keep its toolbar alive, and the property reads nil once
   the toolbar is gone. */
@property (nullable, readonly, weak) NSToolbar *toolbar;
@property (copy) NSString *label;
@property (copy) NSString *paletteLabel;
@property (nullable, copy) NSString *toolTip;
@property (nullable, strong) NSMenuItem *menuFormRepresentation;
@property NSInteger tag;
/* Weak, so the item never retains its target. The target may also be nil. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property (getter=isEnabled) BOOL enabled;
@property (nullable, strong) NSImage *image;
@property (nullable, strong) NSView *view;
@property NSSize minSize API_DEPRECATED("", macos(10.0, 12.0));
@property NSSize maxSize API_DEPRECATED("", macos(10.0, 12.0));
@property NSToolbarItemVisibilityPriority visibilityPriority API_AVAILABLE(macos(10.7));
@property BOOL bordered API_AVAILABLE(macos(10.15));
/* autovalidates is a flag, while validate can be sent directly. validateToolbarItem: below is what
   an object implements to answer for an item. */
@property BOOL autovalidates API_AVAILABLE(macos(10.5));
@property BOOL allowsDuplicatesInToolbar;
- (void)validate;
@property (copy) NSString *title API_AVAILABLE(macos(10.15));
@property (getter=isNavigational) BOOL navigational API_AVAILABLE(macos(11.0));
@property (readonly, getter=isVisible) BOOL visible API_AVAILABLE(macos(12.0));
@property (copy) NSSet<NSString *> *possibleLabels API_AVAILABLE(macos(13.0));
@end

@protocol NSToolbarItemValidation <NSObject>
- (BOOL)validateToolbarItem:(NSToolbarItem *)item;
@end

@interface NSObject (NSToolbarItemValidation)
- (BOOL)validateToolbarItem:(NSToolbarItem *)item;
/* The same method is also declared on NSObject, so the compiler accepts it being sent to any
   object, even one that does not adopt NSToolbarItemValidation. */
@end

APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarSeparatorItemIdentifier API_DEPRECATED("", macos(10.0, 10.15));
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarSpaceItemIdentifier;
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarFlexibleSpaceItemIdentifier;
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarShowColorsItemIdentifier;
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarShowFontsItemIdentifier;
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarCustomizeToolbarItemIdentifier API_DEPRECATED("", macos(10.0, 10.15));
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarPrintItemIdentifier;
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarToggleSidebarItemIdentifier API_AVAILABLE(macos(10.11));
/* A separator that follows the divider of the window's sidebar, dividing the toolbar above it. */
APPKIT_EXTERN NSToolbarItemIdentifier const NSToolbarSidebarTrackingSeparatorItemIdentifier API_AVAILABLE(macos(11.0));

NS_ASSUME_NONNULL_END
