/* NSToolbarItemGroup.h: a toolbar item made of several items, shown as one control with a selection mode. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSToolbarItem.h>

/* Forward declaration, so the image-based factory can name NSImage without importing its header. */
@class NSImage;

/* Until the matching END, every pointer not marked nullable is nonnull: the factories need a
   non-nil identifier and titles or images array, while labels, target and action may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSToolbarItemGroupSelectionMode) {
    /* SelectOne (0) keeps a single selected segment, so choosing one clears the last; SelectAny
       (1) lets each segment toggle on its own; Momentary (2) keeps no selection and only sends the
       action. */
    NSToolbarItemGroupSelectionModeSelectOne = 0,
    NSToolbarItemGroupSelectionModeSelectAny = 1,
    NSToolbarItemGroupSelectionModeMomentary = 2
} API_AVAILABLE(macos(10.15));

/* Implicit values: Automatic 0, Expanded 1, Collapsed 2. Expanded shows each subitem separately,
   Collapsed folds them into one control, and Automatic leaves the choice to AppKit according to
   the room available. */
typedef NS_ENUM(NSInteger, NSToolbarItemGroupControlRepresentation) {
    NSToolbarItemGroupControlRepresentationAutomatic,
    NSToolbarItemGroupControlRepresentationExpanded,
    NSToolbarItemGroupControlRepresentationCollapsed
} API_AVAILABLE(macos(10.15));

/* A toolbar item whose subitems share one control. The factories build one subitem per title or
   image, name them with labels when given, and send the action to target on a click. */
API_AVAILABLE(macos(10.5))
@interface NSToolbarItemGroup : NSToolbarItem
+ (instancetype)groupWithItemIdentifier:(NSToolbarItemIdentifier)itemIdentifier
                                 titles:(NSArray<NSString *> *)titles
                          selectionMode:(NSToolbarItemGroupSelectionMode)selectionMode
                                 labels:(nullable NSArray<NSString *> *)labels
                                 target:(nullable id)target
                                 action:(nullable SEL)action API_AVAILABLE(macos(10.15));
+ (instancetype)groupWithItemIdentifier:(NSToolbarItemIdentifier)itemIdentifier
                                 images:(NSArray<NSImage *> *)images
                          selectionMode:(NSToolbarItemGroupSelectionMode)selectionMode
                                 labels:(nullable NSArray<NSString *> *)labels
                                 target:(nullable id)target
                                 action:(nullable SEL)action API_AVAILABLE(macos(10.15));
/* Copied on set, so later changes to the caller's array do not reach the group. */
@property (copy) NSArray<__kindof NSToolbarItem *> *subitems;
@property NSToolbarItemGroupControlRepresentation controlRepresentation API_AVAILABLE(macos(10.15));
@property NSToolbarItemGroupSelectionMode selectionMode API_AVAILABLE(macos(10.15));
/* In SelectOne mode this is the one selected segment; in SelectAny several can be on, so query and
   change them per index with the two methods below. */
@property NSInteger selectedIndex API_AVAILABLE(macos(10.15));
- (void)setSelected:(BOOL)selected atIndex:(NSInteger)index API_AVAILABLE(macos(10.15));
- (BOOL)isSelectedAtIndex:(NSInteger)index API_AVAILABLE(macos(10.15));
@end

NS_ASSUME_NONNULL_END
