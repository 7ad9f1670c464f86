/* NSSearchToolbarItem.h: the toolbar item that holds a search field and collapses to a button when space is short. */
#import <AppKit/NSToolbarItem.h>
#import <AppKit/NSSearchField.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0))
@interface NSSearchToolbarItem : NSToolbarItem
@property (strong) NSSearchField *searchField;
@property (strong, nullable) NSView *view API_DEPRECATED("This property is no longer used", macos(11.0, 11.0));
@property BOOL resignsFirstResponderWithCancel;
@property CGFloat preferredWidthForSearchField;
- (void)beginSearchInteraction;
- (void)endSearchInteraction;
@end

NS_ASSUME_NONNULL_END
