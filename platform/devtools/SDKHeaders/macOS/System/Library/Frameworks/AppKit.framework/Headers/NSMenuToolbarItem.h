/* NSMenuToolbarItem.h: a toolbar item that shows a menu, with or without an indicator. */
#import <AppKit/NSToolbarItem.h>
#import <AppKit/NSMenu.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15))
@interface NSMenuToolbarItem : NSToolbarItem
@property (strong) NSMenu *menu;
@property BOOL showsIndicator;
@end

NS_ASSUME_NONNULL_END
