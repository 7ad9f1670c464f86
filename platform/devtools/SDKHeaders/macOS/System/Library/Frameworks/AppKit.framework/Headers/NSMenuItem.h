/* NSMenuItem.h: menu items: title, action, key equivalent, state, submenu and separators. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSMenu.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSEvent.h>
#import <AppKit/NSUserInterfaceValidation.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>

@class NSImage, NSView;

/* Unannotated object pointers up to the matching end are nonnull. */
NS_ASSUME_NONNULL_BEGIN

@interface NSMenuItem : NSObject <NSCopying, NSCoding, NSValidatedUserInterfaceItem, NSUserInterfaceItemIdentification>
+ (NSMenuItem *)separatorItem;
- (instancetype)initWithTitle:(NSString *)string
                       action:(nullable SEL)selector
                keyEquivalent:(NSString *)charCode NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* A back pointer set when the item is added to a menu. It is not retained, and an item belongs to
   one menu at a time. */
@property (nullable, unsafe_unretained) NSMenu *menu;
/* True exactly when the submenu is non-nil. */
@property (readonly) BOOL hasSubmenu;
/* Retained. Setting it also points the submenu's supermenu at this item's menu. */
@property (nullable, strong) NSMenu *submenu;
@property (nullable, readonly, unsafe_unretained) NSMenuItem *parentItem API_AVAILABLE(macos(10.6));
@property (copy) NSString *title;
@property (nullable, copy) NSAttributedString *attributedTitle;
@property (readonly, getter=isSeparatorItem) BOOL separatorItem;
/* An empty string means no key equivalent. The key is combined with the modifier mask below, which
   defaults to Command. */
@property (copy) NSString *keyEquivalent;
@property NSEventModifierFlags keyEquivalentModifierMask;
@property (nullable, strong) NSImage *image;
/* Picks which of the on, off or mixed state images is drawn next to the title. */
@property NSControlStateValue state;
@property (getter=isEnabled) BOOL enabled;
@property (getter=isHidden) BOOL hidden API_AVAILABLE(macos(10.5));
/* Held weakly. When nil, the action is sent along the responder chain. */
@property (nullable, weak) id target;
@property (nullable) SEL action;
@property NSInteger tag;
@property (nullable, strong) id representedObject;
/* When set, this view is drawn in place of the title and image. */
@property (nullable, strong) NSView *view API_AVAILABLE(macos(10.5));
@property (nullable, copy) NSString *toolTip API_AVAILABLE(macos(10.5));
@property (class) BOOL usesUserKeyEquivalents;
@property (readonly, copy) NSString *userKeyEquivalent;
@property BOOL allowsKeyEquivalentWhenHidden API_AVAILABLE(macos(10.13));
@property BOOL allowsAutomaticKeyEquivalentLocalization API_AVAILABLE(macos(12.0));
@property BOOL allowsAutomaticKeyEquivalentMirroring API_AVAILABLE(macos(12.0));
@property (null_resettable, strong) NSImage *onStateImage;
@property (nullable, strong) NSImage *offStateImage;
@property (null_resettable, strong) NSImage *mixedStateImage;
/* An alternate item takes the place of the item before it while its modifier keys are held. For
   this, both items need the same key equivalent and different modifier masks. */
@property (getter=isAlternate) BOOL alternate API_AVAILABLE(macos(10.3));
/* Ranges from 0 to 15. */
@property NSInteger indentationLevel;
@property (readonly, getter=isHighlighted) BOOL highlighted API_AVAILABLE(macos(10.5));
@property (readonly, getter=isHiddenOrHasHiddenAncestor) BOOL hiddenOrHasHiddenAncestor API_AVAILABLE(macos(10.5));
@property (nullable, copy) NSString *subtitle API_AVAILABLE(macos(14.0));
/* True for items made by sectionHeaderWithTitle; such items head a group of items and take no
   action. */
@property (readonly, getter=isSectionHeader) BOOL sectionHeader API_AVAILABLE(macos(14.0));
+ (NSMenuItem *)sectionHeaderWithTitle:(NSString *)title API_AVAILABLE(macos(14.0));
/* Subclasses of NSObject use this type through menus; separatorItem returns an item whose
   isSeparatorItem is true. */
@end

@interface NSView (NSViewEnclosingMenuItem)
@property (nullable, readonly, strong) NSMenuItem *enclosingMenuItem API_AVAILABLE(macos(10.5));
@end

/* The identifier of the menu item that imports pictures and documents from a nearby iPhone or iPad. */
APPKIT_EXTERN NSString *const NSMenuItemImportFromDeviceIdentifier API_AVAILABLE(macos(10.14));

/* Closes the nonnull region opened near the top of the header. */
NS_ASSUME_NONNULL_END
