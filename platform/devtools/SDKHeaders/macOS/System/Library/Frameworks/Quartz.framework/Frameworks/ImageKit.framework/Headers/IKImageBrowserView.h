/* IKImageBrowserView.h: views that show a grid of images, with their data source, items, delegate, appearance,
   layout, selection, groups and drag and drop. */
#import <AppKit/AppKit.h>

/* Forward declarations are enough here because these types only appear as pointers. */
@class IKImageBrowserCell, CALayer;

NS_ASSUME_NONNULL_BEGIN

/* The parts of a cell that -setCellsStyleMask: shows. */
enum {
    /* Each style is a separate bit, so styles combine with |: IKCellsStyleShadowed |
       IKCellsStyleTitled is 1 | 4 = 5, and IKCellsStyleNone (0) selects none. */
    IKCellsStyleNone = 0,
    IKCellsStyleShadowed = 1,
    IKCellsStyleOutlined = 2,
    IKCellsStyleTitled = 4,
    IKCellsStyleSubtitled = 8,
};

/* How a group of items (IKImageBrowserGroupStyleKey) is drawn. */
enum {
    /* Put into a group dictionary as an NSNumber, since dictionary values must be objects. */
    IKGroupBezelStyle = 0,
    IKGroupDisclosureStyle,
};

/* Returned by -dropOperation and set with -setDropIndex:dropOperation:; DropOn aims at the item at
   the drop index, DropBefore at the gap ahead of it. */
typedef enum {
    IKImageBrowserDropOn = 0,
    IKImageBrowserDropBefore = 1,
} IKImageBrowserDropOperation;

/* Lets the protocols below name the view as an argument type before its @interface. */
@class IKImageBrowserView;

/* The items a data source hands out answer these (an informal protocol). */
@interface NSObject (IKImageBrowserItem)
- (NSString *)imageUID;
- (NSString *)imageRepresentationType;
- (nullable id)imageRepresentation;
- (NSUInteger)imageVersion;
- (nullable NSString *)imageTitle;
- (nullable NSString *)imageSubtitle;
- (BOOL)isSelectable;
/* As a category on NSObject these methods are declared on every object, so the compiler cannot
   check which of them an item really implements; imageRepresentationType should name one of the
   representation types at the end of this file. */
@end

@protocol IKImageBrowserDataSource <NSObject>
- (NSUInteger)numberOfItemsInImageBrowser:(IKImageBrowserView *)aBrowser;
- (id)imageBrowser:(IKImageBrowserView *)aBrowser itemAtIndex:(NSUInteger)index;
/* The two methods above are required; items are fetched by index, so valid indexes run from 0 to
   one less than the count. */
@optional
- (void)imageBrowser:(IKImageBrowserView *)aBrowser removeItemsAtIndexes:(NSIndexSet *)indexes;
- (BOOL)imageBrowser:(IKImageBrowserView *)aBrowser
    moveItemsAtIndexes:(NSIndexSet *)indexes
               toIndex:(NSUInteger)destinationIndex;
- (NSUInteger)imageBrowser:(IKImageBrowserView *)aBrowser
       writeItemsAtIndexes:(NSIndexSet *)itemIndexes
              toPasteboard:(NSPasteboard *)pasteboard;
- (NSUInteger)numberOfGroupsInImageBrowser:(IKImageBrowserView *)aBrowser;
- (NSDictionary *)imageBrowser:(IKImageBrowserView *)aBrowser groupAtIndex:(NSUInteger)index;
/* Each dictionary from -imageBrowser:groupAtIndex: uses the group keys declared near the end of
   this file. */
@end

@protocol IKImageBrowserDelegate <NSObject>
@optional
- (void)imageBrowserSelectionDidChange:(IKImageBrowserView *)aBrowser;
- (void)imageBrowser:(IKImageBrowserView *)aBrowser cellWasDoubleClickedAtIndex:(NSUInteger)index;
- (void)imageBrowser:(IKImageBrowserView *)aBrowser
    cellWasRightClickedAtIndex:(NSUInteger)index
                     withEvent:(NSEvent *)event;
- (void)imageBrowser:(IKImageBrowserView *)aBrowser backgroundWasRightClickedWithEvent:(NSEvent *)event;
@end

@interface IKImageBrowserView : NSView <NSDraggingSource>
- (instancetype)initWithFrame:(NSRect)frame;
@property (nullable, assign) IBOutlet id<IKImageBrowserDataSource> dataSource;
/* Both outlets are assign, so the view does not retain them; the owner must keep the data source
   and delegate alive, or clear these properties, for as long as the view lives. */
@property (nullable, assign) IBOutlet id<IKImageBrowserDelegate> delegate;
- (void)reloadData;
/* -reloadData makes the view ask its data source again, so call it after the items change. */
@end

@interface IKImageBrowserView (IKAppearance)
- (void)setCellsStyleMask:(NSUInteger)mask;
- (NSUInteger)cellsStyleMask;
- (void)setConstrainsToOriginalSize:(BOOL)flag;
- (BOOL)constrainsToOriginalSize;
- (void)setBackgroundLayer:(nullable CALayer *)aLayer API_AVAILABLE(macos(10.6));
- (nullable CALayer *)backgroundLayer API_AVAILABLE(macos(10.6));
- (void)setForegroundLayer:(nullable CALayer *)aLayer API_AVAILABLE(macos(10.6));
- (nullable CALayer *)foregroundLayer API_AVAILABLE(macos(10.6));
- (IKImageBrowserCell *)newCellForRepresentedItem:(id)anItem API_AVAILABLE(macos(10.6));
- (nullable IKImageBrowserCell *)cellForItemAtIndex:(NSUInteger)index API_AVAILABLE(macos(10.6));
/* By Cocoa naming, the result of -newCellForRepresentedItem: is owned by the caller;
   -cellForItemAtIndex: may return nil. */
@end

@interface IKImageBrowserView (IKBrowserSizeAndLayout)
- (void)setZoomValue:(float)aValue;
- (float)zoomValue;
- (void)setContentResizingMask:(NSUInteger)mask;
- (NSUInteger)contentResizingMask;
- (void)scrollIndexToVisible:(NSInteger)index;
- (void)setCellSize:(NSSize)size;
- (NSSize)cellSize;
- (NSSize)intercellSpacing;
- (void)setIntercellSpacing:(NSSize)aSize;
- (NSInteger)indexOfItemAtPoint:(NSPoint)point;
- (NSRect)itemFrameAtIndex:(NSInteger)index;
- (NSRect)rectOfColumn:(NSUInteger)columnIndex;
- (NSRect)rectOfRow:(NSUInteger)rowIndex;
- (NSUInteger)numberOfRows;
- (NSUInteger)numberOfColumns;
- (void)setCanControlQuickLookPanel:(BOOL)flag API_AVAILABLE(macos(10.6));
- (BOOL)canControlQuickLookPanel API_AVAILABLE(macos(10.6));
@end

@interface IKImageBrowserView (IKSelectionReorderingAndGrouping)
- (NSIndexSet *)selectionIndexes;
- (void)setSelectionIndexes:(NSIndexSet *)indexes byExtendingSelection:(BOOL)extendSelection;
- (void)setAllowsMultipleSelection:(BOOL)flag;
- (BOOL)allowsMultipleSelection;
- (void)setAllowsEmptySelection:(BOOL)flag;
- (BOOL)allowsEmptySelection;
- (void)setAllowsReordering:(BOOL)flag;
- (BOOL)allowsReordering;
- (void)setAnimates:(BOOL)flag;
- (BOOL)animates;
- (void)expandGroupAtIndex:(NSUInteger)index;
- (void)collapseGroupAtIndex:(NSUInteger)index;
- (BOOL)isGroupExpandedAtIndex:(NSUInteger)index;
/* In -setSelectionIndexes:byExtendingSelection:, NO replaces the current selection and YES adds
   the given indexes to it. */
@end

@interface IKImageBrowserView (IKBrowserDragAndDrop)
- (void)setDraggingDestinationDelegate:(nullable id)delegate;
- (nullable id)draggingDestinationDelegate;
- (NSUInteger)indexAtLocationOfDroppedItem;
- (IKImageBrowserDropOperation)dropOperation;
- (void)setAllowsDroppingOnItems:(BOOL)flag;
- (BOOL)allowsDroppingOnItems;
- (void)setDropIndex:(NSInteger)index dropOperation:(IKImageBrowserDropOperation)operation;
@end

/* The keys of -setValue:forKey: for the browser's appearance. */
APPKIT_EXTERN NSString *const IKImageBrowserBackgroundColorKey;
/* Colors go under the color keys and text attribute dictionaries under the attribute keys. */
APPKIT_EXTERN NSString *const IKImageBrowserSelectionColorKey;
APPKIT_EXTERN NSString *const IKImageBrowserCellsOutlineColorKey;
APPKIT_EXTERN NSString *const IKImageBrowserCellsTitleAttributesKey;
APPKIT_EXTERN NSString *const IKImageBrowserCellsHighlightedTitleAttributesKey;
APPKIT_EXTERN NSString *const IKImageBrowserCellsSubtitleAttributesKey;

/* The keys of the dictionaries a data source returns for its groups. */
APPKIT_EXTERN NSString *const IKImageBrowserGroupRangeKey;
/* The range key gives the items a group covers, and the style key one of IKGroupBezelStyle and
   IKGroupDisclosureStyle. */
APPKIT_EXTERN NSString *const IKImageBrowserGroupBackgroundColorKey;
APPKIT_EXTERN NSString *const IKImageBrowserGroupTitleKey;
APPKIT_EXTERN NSString *const IKImageBrowserGroupStyleKey;
APPKIT_EXTERN NSString *const IKImageBrowserGroupHeaderLayer API_AVAILABLE(macos(10.6));
APPKIT_EXTERN NSString *const IKImageBrowserGroupFooterLayer API_AVAILABLE(macos(10.6));

/* What an item's -imageRepresentation returns. */
APPKIT_EXTERN NSString *const IKImageBrowserPathRepresentationType;
/* The string an item returns from -imageRepresentationType must be one of these, and it tells the
   view how to read the object -imageRepresentation gives. */
APPKIT_EXTERN NSString *const IKImageBrowserNSURLRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserNSImageRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserCGImageRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserCGImageSourceRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserNSDataRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserNSBitmapImageRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserQuickLookPathRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserIconRefPathRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserIconRefRepresentationType;
APPKIT_EXTERN NSString *const IKImageBrowserPDFPageRepresentationType API_AVAILABLE(macos(10.6));

NS_ASSUME_NONNULL_END
