/* NSCollectionView.h: collection views: items in sections, laid out by a layout, filled by a data source or by
   content bindings, with selection, drag and drop, and their items (view controllers). */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSViewController.h>
#import <AppKit/NSDragging.h>
#import <AppKit/NSCollectionViewLayout.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>

@class NSButton, NSCollectionView, NSDraggingSession, NSImage, NSImageView, NSIndexSet, NSNib, NSTextField,
    NSPasteboard, NSEvent, NSDraggingImageComponent;
@protocol NSPasteboardWriting;

/* From here on, pointers are nonnull unless marked nullable. For example,
   makeItemWithIdentifier:forIndexPath: is declared to return an item, never nil, while
   itemAtIndexPath: may return nil for an item that is not currently instantiated. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSCollectionViewDropOperation) {
    /* DropOn means onto the item at the proposed index, and DropBefore means into the gap before
       it. A drop after the last of 3 items in a section is index 3 with DropBefore, since there is
       no item 3 to drop on. */
    NSCollectionViewDropOn = 0,
    NSCollectionViewDropBefore = 1,
} API_AVAILABLE(macos(10.6));

/* Transient feedback shown before anything is committed: while the mouse is down over items that
   would be selected or deselected, or while a drag hovers over a drop target. The delegate's
   highlight methods can filter and observe these changes. */
typedef NS_ENUM(NSInteger, NSCollectionViewItemHighlightState) {
    NSCollectionViewItemHighlightNone = 0,
    NSCollectionViewItemHighlightForSelection = 1,
    NSCollectionViewItemHighlightForDeselection = 2,
    NSCollectionViewItemHighlightAsDropTarget = 3,
} API_AVAILABLE(macos(10.11));

/* Each value is its own bit, so one vertical choice and one horizontal choice can be ORed
   together: Top | Left is 1 | 8 = 9, and None (0) sets no bit. */
typedef NS_OPTIONS(NSUInteger, NSCollectionViewScrollPosition) {
    NSCollectionViewScrollPositionNone = 0,
    NSCollectionViewScrollPositionTop = 1 << 0,
    NSCollectionViewScrollPositionCenteredVertically = 1 << 1,
    NSCollectionViewScrollPositionBottom = 1 << 2,
    NSCollectionViewScrollPositionNearestHorizontalEdge = 1 << 9,
    NSCollectionViewScrollPositionLeft = 1 << 3,
    NSCollectionViewScrollPositionCenteredHorizontally = 1 << 4,
    NSCollectionViewScrollPositionRight = 1 << 5,
    NSCollectionViewScrollPositionLeadingEdge = 1 << 6,
    NSCollectionViewScrollPositionTrailingEdge = 1 << 7,
    NSCollectionViewScrollPositionNearestVerticalEdge = 1 << 8
} API_AVAILABLE(macos(10.11));

/* Optional hooks shared by items and supplementary views. prepareForReuse runs before a recycled
   element is handed out again and applyLayoutAttributes: before it is placed. The transition pair
   brackets a layout change, and preferredLayoutAttributesFittingAttributes: lets an element return
   attributes with its own size for layouts that ask for it. */
@protocol NSCollectionViewElement <NSObject, NSUserInterfaceItemIdentification>
@optional
- (void)prepareForReuse API_AVAILABLE(macos(10.11));
- (void)applyLayoutAttributes:(NSCollectionViewLayoutAttributes *)layoutAttributes API_AVAILABLE(macos(10.11));
- (void)willTransitionFromLayout:(NSCollectionViewLayout *)oldLayout toLayout:(NSCollectionViewLayout *)newLayout API_AVAILABLE(macos(10.11));
- (void)didTransitionFromLayout:(NSCollectionViewLayout *)oldLayout toLayout:(NSCollectionViewLayout *)newLayout API_AVAILABLE(macos(10.11));
- (NSCollectionViewLayoutAttributes *)preferredLayoutAttributesFittingAttributes:(NSCollectionViewLayoutAttributes *)layoutAttributes API_AVAILABLE(macos(10.11));
@end

@protocol NSCollectionViewSectionHeaderView <NSCollectionViewElement>
@optional
@property (nullable, strong) IBOutlet NSButton *sectionCollapseButton API_AVAILABLE(macos(10.12));
@end

@interface NSCollectionViewItem : NSViewController <NSCopying, NSCollectionViewElement>
@property (nullable, readonly, weak) NSCollectionView *collectionView;
/* Set by the collection view as its selection changes, so an item can draw its selected look from
   it. */
@property (getter=isSelected) BOOL selected;
/* Interim state during a click or drag, kept apart from selected; it goes back to None once the
   interaction ends. */
@property NSCollectionViewItemHighlightState highlightState API_AVAILABLE(macos(10.11));
/* Weak because the item's view, which holds these subviews, owns them. Both stay nil unless
   connected, for example in a nib. */
@property (nullable, weak) IBOutlet NSImageView *imageView;
@property (nullable, weak) IBOutlet NSTextField *textField;
/* Pieces composited into this item's drag image; by default they are built from imageView and
   textField. */
@property (readonly, copy) NSArray<NSDraggingImageComponent *> *draggingImageComponents;
@end

@protocol NSCollectionViewDataSource, NSCollectionViewDelegate, NSCollectionViewPrefetching;

/* Two item models: a dataSource that answers counts and items per section by index path, or the
   content array with itemPrototype, one item per object in a single section. The NSUInteger index
   methods such as itemAtIndex: and selectionIndexes address that single section. */
@interface NSCollectionView : NSView <NSDraggingSource, NSDraggingDestination>
@property (nullable, weak) id<NSCollectionViewDataSource> dataSource API_AVAILABLE(macos(10.11));
/* Weak. It is told ahead of display which index paths are coming, so it can start loading their
   data. */
@property (nullable, weak) id<NSCollectionViewPrefetching> prefetchDataSource API_AVAILABLE(macos(10.13));
/* Copied on assignment: later edits to a mutable array that was passed in are not seen until
   content is set again. */
@property (copy) NSArray<id> *content;
- (void)reloadData API_AVAILABLE(macos(10.11));
/* Weak like dataSource; the collection view does not keep it alive. */
@property (nullable, weak) IBOutlet id<NSCollectionViewDelegate> delegate;
/* Drawn behind every item. backgroundViewScrollsWithContent decides whether it moves with the
   items or stays fixed in the visible area. */
@property (nullable, strong) NSView *backgroundView API_AVAILABLE(macos(10.11));
@property BOOL backgroundViewScrollsWithContent API_AVAILABLE(macos(10.12));
/* Computes the frames of items and supplementary views; the layoutAttributesFor... methods below
   return its answers. */
@property (nullable, strong) NSCollectionViewLayout *collectionViewLayout API_AVAILABLE(macos(10.11));
- (nullable NSCollectionViewLayoutAttributes *)layoutAttributesForItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (nullable NSCollectionViewLayoutAttributes *)layoutAttributesForSupplementaryElementOfKind:(NSCollectionViewSupplementaryElementKind)kind atIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (NSRect)frameForItemAtIndex:(NSUInteger)index API_AVAILABLE(macos(10.5));
- (NSRect)frameForItemAtIndex:(NSUInteger)index withNumberOfItems:(NSUInteger)numberOfItems API_AVAILABLE(macos(10.7));
@property (copy) NSArray<NSColor *> *backgroundColors;
/* Taken from numberOfSectionsInCollectionView:, or 1 when the data source leaves that optional
   method out. */
@property (readonly) NSInteger numberOfSections API_AVAILABLE(macos(10.11));
- (NSInteger)numberOfItemsInSection:(NSInteger)section API_AVAILABLE(macos(10.11));
@property (readonly, getter=isFirstResponder) BOOL firstResponder;
/* When NO, the user cannot select items by clicking or with the keyboard. */
@property (getter=isSelectable) BOOL selectable;
/* When NO, the user cannot deselect the last selected item, so a non-empty selection stays
   non-empty. */
@property BOOL allowsEmptySelection API_AVAILABLE(macos(10.11));
@property BOOL allowsMultipleSelection;
/* Flat indexes into the single section of the content model; setting this replaces the whole
   selection. */
@property (copy) NSIndexSet *selectionIndexes;
/* A set, so each index path appears once. Assigning it, like
   selectItemsAtIndexPaths:scrollPosition:, changes the selection in code without the delegate's
   should and did selection calls. */
@property (copy) NSSet<NSIndexPath *> *selectionIndexPaths API_AVAILABLE(macos(10.11));
- (void)selectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths scrollPosition:(NSCollectionViewScrollPosition)scrollPosition API_AVAILABLE(macos(10.11));
- (void)deselectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (IBAction)selectAll:(nullable id)sender API_AVAILABLE(macos(10.11));
- (IBAction)deselectAll:(nullable id)sender API_AVAILABLE(macos(10.11));
- (void)registerClass:(nullable Class)itemClass forItemWithIdentifier:(NSUserInterfaceItemIdentifier)identifier API_AVAILABLE(macos(10.11));
- (void)registerNib:(nullable NSNib *)nib forItemWithIdentifier:(NSUserInterfaceItemIdentifier)identifier API_AVAILABLE(macos(10.11));
- (void)registerClass:(nullable Class)viewClass forSupplementaryViewOfKind:(NSCollectionViewSupplementaryElementKind)kind withIdentifier:(NSUserInterfaceItemIdentifier)identifier API_AVAILABLE(macos(10.11));
- (void)registerNib:(nullable NSNib *)nib forSupplementaryViewOfKind:(NSCollectionViewSupplementaryElementKind)kind withIdentifier:(NSUserInterfaceItemIdentifier)identifier API_AVAILABLE(macos(10.11));
- (__kindof NSCollectionViewItem *)makeItemWithIdentifier:(NSUserInterfaceItemIdentifier)identifier forIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (__kindof NSView *)makeSupplementaryViewOfKind:(NSCollectionViewSupplementaryElementKind)elementKind withIdentifier:(NSUserInterfaceItemIdentifier)identifier forIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (nullable NSCollectionViewItem *)itemAtIndex:(NSUInteger)index API_AVAILABLE(macos(10.6));
- (nullable NSCollectionViewItem *)itemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (NSArray<NSCollectionViewItem *> *)visibleItems API_AVAILABLE(macos(10.11));
- (NSSet<NSIndexPath *> *)indexPathsForVisibleItems API_AVAILABLE(macos(10.11));
- (nullable NSIndexPath *)indexPathForItem:(NSCollectionViewItem *)item API_AVAILABLE(macos(10.11));
- (nullable NSIndexPath *)indexPathForItemAtPoint:(NSPoint)point API_AVAILABLE(macos(10.11));
- (void)insertItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)deleteItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)reloadItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)moveItemAtIndexPath:(NSIndexPath *)indexPath toIndexPath:(NSIndexPath *)newIndexPath API_AVAILABLE(macos(10.11));
- (void)insertSections:(NSIndexSet *)sections API_AVAILABLE(macos(10.11));
- (void)deleteSections:(NSIndexSet *)sections API_AVAILABLE(macos(10.11));
- (void)reloadSections:(NSIndexSet *)sections API_AVAILABLE(macos(10.11));
- (void)performBatchUpdates:(void (NS_NOESCAPE ^_Nullable)(void))updates completionHandler:(void (^_Nullable)(BOOL finished))completionHandler API_AVAILABLE(macos(10.11));
- (void)scrollToItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths scrollPosition:(NSCollectionViewScrollPosition)scrollPosition API_AVAILABLE(macos(10.11));
- (NSCollectionViewItem *)newItemForRepresentedObject:(id)object;
/* Template for the content model: newItemForRepresentedObject: copies it once per object, relying
   on the item's NSCopying. */
@property (nullable, strong) NSCollectionViewItem *itemPrototype;
/* 0 means unlimited. With maxNumberOfColumns 3, 10 objects need at least 4 rows (3 + 3 + 3 + 1). */
@property NSUInteger maxNumberOfRows;
@property NSUInteger maxNumberOfColumns;
/* Bounds on item size in the content-model grid; a max of {0, 0} leaves the size unbounded. */
@property NSSize minItemSize;
@property NSSize maxItemSize;
- (void)setDraggingSourceOperationMask:(NSDragOperation)dragOperationMask forLocal:(BOOL)localDestination;
- (NSImage *)draggingImageForItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths withEvent:(NSEvent *)event offset:(NSPointPointer)dragImageOffset API_AVAILABLE(macos(10.11));
@end

@protocol NSCollectionViewDataSource <NSObject>
@required
- (NSInteger)collectionView:(NSCollectionView *)collectionView numberOfItemsInSection:(NSInteger)section API_AVAILABLE(macos(10.11));
- (NSCollectionViewItem *)collectionView:(NSCollectionView *)collectionView itemForRepresentedObjectAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
/* Without numberOfSectionsInCollectionView: there is one section. The supplementary-view method is
   asked for only when the layout places headers, footers or other supplementary kinds. */
@optional
- (NSInteger)numberOfSectionsInCollectionView:(NSCollectionView *)collectionView API_AVAILABLE(macos(10.11));
- (NSView *)collectionView:(NSCollectionView *)collectionView viewForSupplementaryElementOfKind:(NSCollectionViewSupplementaryElementKind)kind atIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
@end

@protocol NSCollectionViewPrefetching <NSObject>
@required
- (void)collectionView:(NSCollectionView *)collectionView prefetchItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.13));
/* Cancellation arrives for index paths that were prefetched but left the area of interest before
   display, so pending loads can be dropped. */
@optional
- (void)collectionView:(NSCollectionView *)collectionView cancelPrefetchingForItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.13));
@end

@protocol NSCollectionViewDelegate <NSObject>
@optional
- (BOOL)collectionView:(NSCollectionView *)collectionView canDragItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths withEvent:(NSEvent *)event API_AVAILABLE(macos(10.11));
- (BOOL)collectionView:(NSCollectionView *)collectionView canDragItemsAtIndexes:(NSIndexSet *)indexes withEvent:(NSEvent *)event;
- (BOOL)collectionView:(NSCollectionView *)collectionView writeItemsAtIndexes:(NSIndexSet *)indexes toPasteboard:(NSPasteboard *)pasteboard;
- (nullable id<NSPasteboardWriting>)collectionView:(NSCollectionView *)collectionView pasteboardWriterForItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (nullable id<NSPasteboardWriting>)collectionView:(NSCollectionView *)collectionView pasteboardWriterForItemAtIndex:(NSUInteger)index API_AVAILABLE(macos(10.7));
- (NSDragOperation)collectionView:(NSCollectionView *)collectionView validateDrop:(id<NSDraggingInfo>)draggingInfo proposedIndexPath:(NSIndexPath *_Nonnull *_Nonnull)proposedDropIndexPath dropOperation:(NSCollectionViewDropOperation *)proposedDropOperation API_AVAILABLE(macos(10.11));
- (NSDragOperation)collectionView:(NSCollectionView *)collectionView validateDrop:(id<NSDraggingInfo>)draggingInfo proposedIndex:(NSInteger *)proposedDropIndex dropOperation:(NSCollectionViewDropOperation *)proposedDropOperation;
- (BOOL)collectionView:(NSCollectionView *)collectionView acceptDrop:(id<NSDraggingInfo>)draggingInfo indexPath:(NSIndexPath *)indexPath dropOperation:(NSCollectionViewDropOperation)dropOperation API_AVAILABLE(macos(10.11));
- (BOOL)collectionView:(NSCollectionView *)collectionView acceptDrop:(id<NSDraggingInfo>)draggingInfo index:(NSInteger)index dropOperation:(NSCollectionViewDropOperation)dropOperation;
- (void)collectionView:(NSCollectionView *)collectionView draggingSession:(NSDraggingSession *)session willBeginAtPoint:(NSPoint)screenPoint forItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView draggingSession:(NSDraggingSession *)session endedAtPoint:(NSPoint)screenPoint dragOperation:(NSDragOperation)operation API_AVAILABLE(macos(10.7));
- (NSSet<NSIndexPath *> *)collectionView:(NSCollectionView *)collectionView shouldChangeItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths toHighlightState:(NSCollectionViewItemHighlightState)highlightState API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView didChangeItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths toHighlightState:(NSCollectionViewItemHighlightState)highlightState API_AVAILABLE(macos(10.11));
- (NSSet<NSIndexPath *> *)collectionView:(NSCollectionView *)collectionView shouldSelectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (NSSet<NSIndexPath *> *)collectionView:(NSCollectionView *)collectionView shouldDeselectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView didSelectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView didDeselectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView willDisplayItem:(NSCollectionViewItem *)item forRepresentedObjectAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
- (void)collectionView:(NSCollectionView *)collectionView didEndDisplayingItem:(NSCollectionViewItem *)item forRepresentedObjectAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
/* The should... methods return the subset of index paths actually allowed, and an empty set vetoes
   the change. validateDrop: gets the proposed index path or index and the drop operation by
   pointer, may retarget them, and refuses the drop by returning NSDragOperationNone. The did...
   methods report what happened. */
@end

@protocol NSCollectionViewDelegateFlowLayout <NSCollectionViewDelegate>
@optional
- (NSSize)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout sizeForItemAtIndexPath:(NSIndexPath *)indexPath;
- (NSEdgeInsets)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout insetForSectionAtIndex:(NSInteger)section;
- (CGFloat)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout minimumLineSpacingForSectionAtIndex:(NSInteger)section;
- (CGFloat)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout minimumInteritemSpacingForSectionAtIndex:(NSInteger)section;
- (NSSize)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout referenceSizeForHeaderInSection:(NSInteger)section;
- (NSSize)collectionView:(NSCollectionView *)collectionView layout:(NSCollectionViewLayout *)collectionViewLayout referenceSizeForFooterInSection:(NSInteger)section;
/* Each method overrides, per item or per section, the matching value that a flow layout otherwise
   takes from its own properties. */
@end

@interface NSIndexPath (NSCollectionViewAdditions)
+ (NSIndexPath *)indexPathForItem:(NSInteger)item inSection:(NSInteger)section API_AVAILABLE(macos(10.11));
/* indexPathForItem:inSection: builds a two-level path, section first: item 2 in section 1 is the
   path 1.2, read back as item 2 and section 1. */
@property (readonly) NSInteger item API_AVAILABLE(macos(10.11));
@property (readonly) NSInteger section API_AVAILABLE(macos(10.11));
@end

@interface NSSet (NSCollectionViewAdditions)
+ (instancetype)setWithCollectionViewIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(macos(10.11));
+ (instancetype)setWithCollectionViewIndexPaths:(NSArray<NSIndexPath *> *)indexPaths API_AVAILABLE(macos(10.11));
- (void)enumerateIndexPathsWithOptions:(NSEnumerationOptions)opts usingBlock:(void (NS_NOESCAPE ^)(NSIndexPath *indexPath, BOOL *stop))block API_AVAILABLE(macos(10.11));
/* These sets are built from index paths, so duplicates collapse: setWithCollectionViewIndexPaths:
   given 1.0, 1.0 and 1.2 yields a set of two. */
@end

NS_ASSUME_NONNULL_END
