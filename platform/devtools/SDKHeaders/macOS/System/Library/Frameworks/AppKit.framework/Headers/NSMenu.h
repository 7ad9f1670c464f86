/* NSMenu.h: menus: items, submenus, validation and the menu delegate. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

#import <AppKit/NSUserInterfaceLayout.h>

@class NSMenuItem, NSEvent, NSView, NSFont, NSScreen;
@protocol NSMenuDelegate;

/* Unannotated object pointers up to the matching end are nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSMenuProperties) {
    /* These flags name the item properties that a menu update must refresh. They are combined in
       propertiesToUpdate. */
    NSMenuPropertyItemTitle = 1 << 0,
    NSMenuPropertyItemAttributedTitle = 1 << 1,
    NSMenuPropertyItemKeyEquivalent = 1 << 2,
    NSMenuPropertyItemImage = 1 << 3,
    NSMenuPropertyItemEnabled = 1 << 4,
    NSMenuPropertyItemAccessibilityDescription = 1 << 5
} API_AVAILABLE(macos(10.6));

/* A menu owns an ordered list of items. Each item may carry a submenu that links back through its
   supermenu property. Before the menu is shown or a key equivalent is matched, update re-validates
   the items, and the delegate may rebuild or change them. */
@interface NSMenu : NSObject <NSCopying, NSCoding>
- (instancetype)initWithTitle:(NSString *)title NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (copy) NSString *title;
/* Neither retained nor zeroed: the parent item's submenu property holds the strong reference
   downward, so this back link must not outlive the parent. */
@property (nullable, unsafe_unretained) NSMenu *supermenu;
- (void)insertItem:(NSMenuItem *)newItem atIndex:(NSInteger)index;
- (void)addItem:(NSMenuItem *)newItem;
- (NSMenuItem *)insertItemWithTitle:(NSString *)string
                             action:(nullable SEL)selector
                      keyEquivalent:(NSString *)charCode
                            atIndex:(NSInteger)index;
- (NSMenuItem *)addItemWithTitle:(NSString *)string action:(nullable SEL)selector keyEquivalent:(NSString *)charCode;
- (void)removeItemAtIndex:(NSInteger)index;
- (void)removeItem:(NSMenuItem *)item;
- (void)removeAllItems API_AVAILABLE(macos(10.6));
- (void)setSubmenu:(nullable NSMenu *)menu forItem:(NSMenuItem *)item;
/* Assigning a new array replaces every item in the menu at once. */
@property (copy) NSArray<NSMenuItem *> *itemArray;
@property (readonly) NSInteger numberOfItems;
- (nullable NSMenuItem *)itemAtIndex:(NSInteger)index;
- (NSInteger)indexOfItem:(NSMenuItem *)item;
- (NSInteger)indexOfItemWithTitle:(NSString *)title;
- (NSInteger)indexOfItemWithTag:(NSInteger)tag;
- (NSInteger)indexOfItemWithRepresentedObject:(nullable id)object;
- (NSInteger)indexOfItemWithSubmenu:(nullable NSMenu *)submenu;
- (NSInteger)indexOfItemWithTarget:(nullable id)target andAction:(nullable SEL)actionSelector;
- (nullable NSMenuItem *)itemWithTitle:(NSString *)title;
- (nullable NSMenuItem *)itemWithTag:(NSInteger)tag;
/* When set, update asks each item's target, or the responder chain when the target is nil, through
   validateMenuItem, and overwrites the item's enabled flag with the answer; when clear, the
   enabled value is used as set. */
@property BOOL autoenablesItems;
@property BOOL menuChangedMessagesEnabled API_DEPRECATED("It has no effect", macos(10.0, 10.11));
- (void)update;
- (BOOL)performKeyEquivalent:(NSEvent *)event;
- (void)performActionForItemAtIndex:(NSInteger)index API_AVAILABLE(macos(10.6));
/* Held weakly. */
@property (nullable, weak) id<NSMenuDelegate> delegate;
@property (nullable, strong) NSFont *font API_AVAILABLE(macos(10.6));
- (BOOL)popUpMenuPositioningItem:(nullable NSMenuItem *)item
                      atLocation:(NSPoint)location
                          inView:(nullable NSView *)view API_AVAILABLE(macos(10.6));
+ (void)popUpContextMenu:(NSMenu *)menu withEvent:(NSEvent *)event forView:(NSView *)view;
+ (void)setMenuZone:(null_unspecified NSZone *)zone API_DEPRECATED("Zones are ignored", macos(10.0, 10.11));
+ (null_unspecified NSZone *)menuZone API_DEPRECATED("Zones are ignored", macos(10.0, 10.11));
+ (void)popUpContextMenu:(NSMenu *)menu
               withEvent:(NSEvent *)event
                 forView:(NSView *)view
                withFont:(nullable NSFont *)font;
- (void)cancelTracking API_AVAILABLE(macos(10.5));
- (void)submenuAction:(nullable id)sender;
- (void)helpRequested:(NSEvent *)eventPtr;
+ (BOOL)menuBarVisible;
+ (void)setMenuBarVisible:(BOOL)visible;
/* Nonzero only for the menu shown in the menu bar. */
@property (readonly) CGFloat menuBarHeight;
/* The menu is drawn at least this wide, even when its items would fit in less. */
@property CGFloat minimumWidth API_AVAILABLE(macos(10.6));
@property (readonly) NSSize size API_AVAILABLE(macos(10.6));
/* Nil while no item is highlighted or the menu is not being tracked. */
@property (nullable, readonly, strong) NSMenuItem *highlightedItem API_AVAILABLE(macos(10.5));
/* When clear, the column that shows item state marks is omitted to save width. */
@property BOOL showsStateColumn API_AVAILABLE(macos(10.5));
@property NSUserInterfaceLayoutDirection userInterfaceLayoutDirection API_AVAILABLE(macos(10.11));
@property BOOL allowsContextMenuPlugIns API_AVAILABLE(macos(10.6));
- (void)itemChanged:(NSMenuItem *)item;
/* Valid during an update. It lets the delegate compute only what is asked for; for example,
   key-equivalent matching needs only the KeyEquivalent bit. */
@property (readonly) NSMenuProperties propertiesToUpdate API_AVAILABLE(macos(10.6));
- (void)cancelTrackingWithoutAnimation API_AVAILABLE(macos(10.6));
@property (readonly, getter=isTornOff) BOOL tornOff API_DEPRECATED("", macos(10.0, 10.6));
@end

@protocol NSMenuItemValidation <NSObject>
- (BOOL)validateMenuItem:(NSMenuItem *)menuItem;
/* Returning NO disables the item when its menu auto-enables items. */
@end

/* The informal form that every responder answers. */
@interface NSObject (NSMenuValidation)
- (BOOL)validateMenuItem:(NSMenuItem *)menuItem;
/* Declared on every object, so any target or responder can be sent this check without adopting the
   protocol. */
@end

@protocol NSMenuDelegate <NSObject>
@optional
- (void)menuNeedsUpdate:(NSMenu *)menu;
- (NSInteger)numberOfItemsInMenu:(NSMenu *)menu;
- (void)menuWillOpen:(NSMenu *)menu API_AVAILABLE(macos(10.5));
- (void)menuDidClose:(NSMenu *)menu API_AVAILABLE(macos(10.5));
- (BOOL)menu:(NSMenu *)menu updateItem:(NSMenuItem *)item atIndex:(NSInteger)index shouldCancel:(BOOL)shouldCancel;
- (BOOL)menuHasKeyEquivalent:(NSMenu *)menu
                    forEvent:(NSEvent *)event
                      target:(id _Nullable *_Nonnull)target
                      action:(SEL _Nullable *_Nonnull)action;
- (void)menu:(NSMenu *)menu willHighlightItem:(nullable NSMenuItem *)item API_AVAILABLE(macos(10.5));
- (NSRect)confinementRectForMenu:(NSMenu *)menu onScreen:(nullable NSScreen *)screen API_AVAILABLE(macos(10.6));
@end

APPKIT_EXTERN NSNotificationName NSMenuWillSendActionNotification;
/* Posted after an item's action has been sent; the will-send notification above is posted before
   it. */
APPKIT_EXTERN NSNotificationName NSMenuDidSendActionNotification;
/* Posted when an item is added. The change and remove notifications report the affected item's
   index in their user info. */
APPKIT_EXTERN NSNotificationName NSMenuDidAddItemNotification;
APPKIT_EXTERN NSNotificationName NSMenuDidRemoveItemNotification;
APPKIT_EXTERN NSNotificationName NSMenuDidChangeItemNotification;
/* Posted when menu tracking begins; the end-tracking notification is posted when it stops. */
APPKIT_EXTERN NSNotificationName NSMenuDidBeginTrackingNotification;
APPKIT_EXTERN NSNotificationName NSMenuDidEndTrackingNotification;

NS_ASSUME_NONNULL_END
