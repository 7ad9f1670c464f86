/* NSOutlineView.h: outline views: tables of expandable items, with their data source and delegate. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSTableView.h>

NS_ASSUME_NONNULL_BEGIN

@protocol NSOutlineViewDelegate, NSOutlineViewDataSource;

/* -1 can never be a child index, since children count from 0, so it marks a drop on an item itself
   rather than between its children: setDropItem:dropChildIndex: takes it, and
   validateDrop:proposedItem:proposedChildIndex: and acceptDrop:item:childIndex: may receive it.
   For example setDropItem:folder dropChildIndex:NSOutlineViewDropOnItemIndex retargets the drop
   onto folder, while index 0 would insert before its first child. */
enum { NSOutlineViewDropOnItemIndex = -1 };

/* Items are the data source's own objects, and nil stands for the root: numberOfChildrenOfItem:
   and child:ofItem: called with nil give the top-level items. Only visible items have rows, so
   itemAtRow: and rowForItem: shift whenever an item above is expanded or collapsed, and
   rowForItem: gives -1 for an item inside a collapsed parent. levelForItem: and levelForRow: count
   depth from 0 at the top level. The expand, collapse and reload methods with a children flag also
   act on the whole subtree when it is YES; the one-argument forms act on the item alone. */
@interface NSOutlineView : NSTableView
/* The delegate of a subclass adopts a protocol of its own. */
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wincompatible-property-type"
@property (nullable, weak) id<NSOutlineViewDelegate> delegate;
#pragma clang diagnostic pop
/* The delegate of a subclass adopts a protocol of its own. */
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wincompatible-property-type"
@property (nullable, weak) id<NSOutlineViewDataSource> dataSource;
#pragma clang diagnostic pop
/* unsafe_unretained, so the view neither keeps this column alive nor clears the property when the
   column is freed; the column must outlive this setting. */
@property (nullable, unsafe_unretained) NSTableColumn *outlineTableColumn;
- (BOOL)isExpandable:(nullable id)item;
- (NSInteger)numberOfChildrenOfItem:(nullable id)item API_AVAILABLE(macos(10.10));
- (nullable id)child:(NSInteger)index ofItem:(nullable id)item API_AVAILABLE(macos(10.10));
- (void)expandItem:(nullable id)item expandChildren:(BOOL)expandChildren;
- (void)expandItem:(nullable id)item;
- (void)collapseItem:(nullable id)item collapseChildren:(BOOL)collapseChildren;
- (void)collapseItem:(nullable id)item;
- (void)reloadItem:(nullable id)item reloadChildren:(BOOL)reloadChildren;
- (void)reloadItem:(nullable id)item;
- (nullable id)parentForItem:(nullable id)item;
- (NSInteger)childIndexForItem:(id)item API_AVAILABLE(macos(10.11));
- (nullable id)itemAtRow:(NSInteger)row;
- (NSInteger)rowForItem:(nullable id)item;
- (NSInteger)levelForItem:(nullable id)item;
- (NSInteger)levelForRow:(NSInteger)row;
- (BOOL)isItemExpanded:(nullable id)item;
/* Indentation grows linearly with levelForRow:, so with 16 points per level a row at level 2 is
   indented 32 points beyond a top-level row. */
@property CGFloat indentationPerLevel;
@property BOOL indentationMarkerFollowsCell;
@property BOOL autoresizesOutlineColumn;
- (NSRect)frameOfOutlineCellAtRow:(NSInteger)row API_AVAILABLE(macos(10.5));
- (void)setDropItem:(nullable id)item dropChildIndex:(NSInteger)index;
- (BOOL)shouldCollapseAutoExpandedItemsForDeposited:(BOOL)deposited;
/* Saving expanded items goes through the data source: outlineView:persistentObjectForItem: turns
   each expanded item into an object that can be stored, and outlineView:itemForPersistentObject:
   turns it back when the state is restored, so both are needed for this to have an effect. */
@property BOOL autosaveExpandedItems;
- (void)insertItemsAtIndexes:(NSIndexSet *)indexes inParent:(nullable id)parent withAnimation:(NSTableViewAnimationOptions)animationOptions API_AVAILABLE(macos(10.7));
- (void)removeItemsAtIndexes:(NSIndexSet *)indexes inParent:(nullable id)parent withAnimation:(NSTableViewAnimationOptions)animationOptions API_AVAILABLE(macos(10.7));
- (void)moveItemAtIndex:(NSInteger)fromIndex inParent:(nullable id)oldParent toIndex:(NSInteger)toIndex inParent:(nullable id)newParent API_AVAILABLE(macos(10.7));
/* When YES, the view holds the items it gets from the data source strongly; when NO, the data
   source must keep each item alive for as long as the view may use it. */
@property BOOL stronglyReferencesItems API_AVAILABLE(macos(10.12));
@end

@protocol NSOutlineViewDataSource <NSObject>
@optional
- (NSInteger)outlineView:(NSOutlineView *)outlineView numberOfChildrenOfItem:(nullable id)item;
- (id)outlineView:(NSOutlineView *)outlineView child:(NSInteger)index ofItem:(nullable id)item;
- (BOOL)outlineView:(NSOutlineView *)outlineView isItemExpandable:(id)item;
- (void)outlineView:(NSOutlineView *)outlineView updateDraggingItemsForDrag:(id<NSDraggingInfo>)draggingInfo API_AVAILABLE(macos(10.7));
- (nullable id)outlineView:(NSOutlineView *)outlineView objectValueForTableColumn:(nullable NSTableColumn *)tableColumn byItem:(nullable id)item;
- (void)outlineView:(NSOutlineView *)outlineView setObjectValue:(nullable id)object forTableColumn:(nullable NSTableColumn *)tableColumn byItem:(nullable id)item;
- (nullable id)outlineView:(NSOutlineView *)outlineView itemForPersistentObject:(id)object;
- (nullable id)outlineView:(NSOutlineView *)outlineView persistentObjectForItem:(nullable id)item;
- (void)outlineView:(NSOutlineView *)outlineView sortDescriptorsDidChange:(NSArray<NSSortDescriptor *> *)oldDescriptors;
- (nullable id<NSPasteboardWriting>)outlineView:(NSOutlineView *)outlineView pasteboardWriterForItem:(id)item API_AVAILABLE(macos(10.7));
- (void)outlineView:(NSOutlineView *)outlineView draggingSession:(NSDraggingSession *)session willBeginAtPoint:(NSPoint)screenPoint forItems:(NSArray *)draggedItems API_AVAILABLE(macos(10.7));
- (void)outlineView:(NSOutlineView *)outlineView draggingSession:(NSDraggingSession *)session endedAtPoint:(NSPoint)screenPoint operation:(NSDragOperation)operation API_AVAILABLE(macos(10.7));
- (BOOL)outlineView:(NSOutlineView *)outlineView writeItems:(NSArray *)items toPasteboard:(NSPasteboard *)pasteboard API_DEPRECATED("Use -outlineView:pasteboardWriterForItem: instead", macos(10.0, 10.15));
- (NSDragOperation)outlineView:(NSOutlineView *)outlineView validateDrop:(id<NSDraggingInfo>)info proposedItem:(nullable id)item proposedChildIndex:(NSInteger)index;
- (BOOL)outlineView:(NSOutlineView *)outlineView acceptDrop:(id<NSDraggingInfo>)info item:(nullable id)item childIndex:(NSInteger)index;
@end

@protocol NSOutlineViewDelegate <NSControlTextEditingDelegate>
@optional
- (nullable NSView *)outlineView:(NSOutlineView *)outlineView viewForTableColumn:(nullable NSTableColumn *)tableColumn item:(id)item API_AVAILABLE(macos(10.7));
- (nullable NSTableRowView *)outlineView:(NSOutlineView *)outlineView rowViewForItem:(id)item API_AVAILABLE(macos(10.7));
- (void)outlineView:(NSOutlineView *)outlineView didAddRowView:(NSTableRowView *)rowView forRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)outlineView:(NSOutlineView *)outlineView didRemoveRowView:(NSTableRowView *)rowView forRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)outlineView:(NSOutlineView *)outlineView willDisplayCell:(id)cell forTableColumn:(nullable NSTableColumn *)tableColumn item:(id)item;
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldEditTableColumn:(nullable NSTableColumn *)tableColumn item:(id)item;
- (BOOL)selectionShouldChangeInOutlineView:(NSOutlineView *)outlineView;
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldSelectItem:(id)item;
- (NSIndexSet *)outlineView:(NSOutlineView *)outlineView selectionIndexesForProposedSelection:(NSIndexSet *)proposedSelectionIndexes API_AVAILABLE(macos(10.5));
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldSelectTableColumn:(nullable NSTableColumn *)tableColumn;
- (void)outlineView:(NSOutlineView *)outlineView mouseDownInHeaderOfTableColumn:(NSTableColumn *)tableColumn;
- (void)outlineView:(NSOutlineView *)outlineView didClickTableColumn:(NSTableColumn *)tableColumn;
- (void)outlineView:(NSOutlineView *)outlineView didDragTableColumn:(NSTableColumn *)tableColumn;
- (CGFloat)outlineView:(NSOutlineView *)outlineView heightOfRowByItem:(id)item;
- (nullable NSString *)outlineView:(NSOutlineView *)outlineView typeSelectStringForTableColumn:(nullable NSTableColumn *)tableColumn item:(id)item API_AVAILABLE(macos(10.5));
- (BOOL)outlineView:(NSOutlineView *)outlineView isGroupItem:(id)item API_AVAILABLE(macos(10.5));
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldExpandItem:(id)item;
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldCollapseItem:(id)item;
- (void)outlineView:(NSOutlineView *)outlineView willDisplayOutlineCell:(id)cell forTableColumn:(nullable NSTableColumn *)tableColumn item:(id)item;
- (BOOL)outlineView:(NSOutlineView *)outlineView shouldShowOutlineCellForItem:(id)item API_AVAILABLE(macos(10.5));
- (nullable NSString *)outlineView:(NSOutlineView *)outlineView toolTipForCell:(NSCell *)cell rect:(NSRectPointer)rect tableColumn:(nullable NSTableColumn *)tableColumn item:(id)item mouseLocation:(NSPoint)mouseLocation;
- (void)outlineViewSelectionDidChange:(NSNotification *)notification;
- (void)outlineViewColumnDidMove:(NSNotification *)notification;
- (void)outlineViewColumnDidResize:(NSNotification *)notification;
- (void)outlineViewSelectionIsChanging:(NSNotification *)notification;
- (void)outlineViewItemWillExpand:(NSNotification *)notification;
- (void)outlineViewItemDidExpand:(NSNotification *)notification;
- (void)outlineViewItemWillCollapse:(NSNotification *)notification;
- (void)outlineViewItemDidCollapse:(NSNotification *)notification;
@end

APPKIT_EXTERN NSNotificationName NSOutlineViewSelectionDidChangeNotification;
/* Each of these names pairs with the delegate method of the same stem above, e.g.
   NSOutlineViewItemDidExpandNotification with outlineViewItemDidExpand:, which receives the posted
   NSNotification. */
APPKIT_EXTERN NSNotificationName NSOutlineViewColumnDidMoveNotification;
APPKIT_EXTERN NSNotificationName NSOutlineViewColumnDidResizeNotification;
APPKIT_EXTERN NSNotificationName NSOutlineViewSelectionIsChangingNotification;
/* The Will and Did names come in pairs around expanding and collapsing an item. */
APPKIT_EXTERN NSNotificationName NSOutlineViewItemWillExpandNotification;
APPKIT_EXTERN NSNotificationName NSOutlineViewItemDidExpandNotification;
APPKIT_EXTERN NSNotificationName NSOutlineViewItemWillCollapseNotification;
APPKIT_EXTERN NSNotificationName NSOutlineViewItemDidCollapseNotification;

NS_ASSUME_NONNULL_END
