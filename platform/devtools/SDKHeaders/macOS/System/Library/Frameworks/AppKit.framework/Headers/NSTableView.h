/* NSTableView.h: tables of rows and columns, filled by a data source and managed by a delegate. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSDragging.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>

#import <AppKit/NSTableHeaderView.h>
/* Forward declarations let this header name these classes without importing their headers. */
@class NSTableColumn, NSTableRowView, NSTableHeaderView, NSCell, NSPasteboard, NSColor, NSImage, NSNib, NSEvent, NSIndexSet, NSText;
/* The two protocols are only declared further down, so they must be named here before the
   dataSource and delegate properties can use them. */
@protocol NSTableViewDataSource, NSTableViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSTableViewAnimationOptions) {
    /* Effects sit in the low nibble and slide directions in the next one. The slide values are
       numbers rather than independent bits: SlideLeft, 0x30, is SlideUp | SlideDown. Combine one
       effect with one slide, for example Fade | SlideUp = 0x11. */
    NSTableViewAnimationEffectNone = 0x0,
    NSTableViewAnimationEffectFade = 0x1,
    NSTableViewAnimationEffectGap = 0x2,
    NSTableViewAnimationSlideUp = 0x10,
    NSTableViewAnimationSlideDown = 0x20,
    NSTableViewAnimationSlideLeft = 0x30,
    NSTableViewAnimationSlideRight = 0x40,
} API_AVAILABLE(macos(10.7));

/* The values are unnumbered, so they run from 0 (no autoresizing) to 5 (first column only), in the
   order written. */
typedef NS_ENUM(NSUInteger, NSTableViewColumnAutoresizingStyle) {
    NSTableViewNoColumnAutoresizing = 0,
    NSTableViewUniformColumnAutoresizingStyle,
    NSTableViewSequentialColumnAutoresizingStyle,
    NSTableViewReverseSequentialColumnAutoresizingStyle,
    NSTableViewLastColumnOnlyAutoresizingStyle,
    NSTableViewFirstColumnOnlyAutoresizingStyle
};

/* Flags for gridStyleMask. Bit 2 (value 4) is unused, so solid vertical plus dashed horizontal is
   1 | 8 = 9. */
typedef NS_OPTIONS(NSUInteger, NSTableViewGridLineStyle) {
    NSTableViewGridNone = 0,
    NSTableViewSolidVerticalGridLineMask = 1 << 0,
    NSTableViewSolidHorizontalGridLineMask = 1 << 1,
    NSTableViewDashedHorizontalGridLineMask API_AVAILABLE(macos(10.7)) = 1 << 3,
};

/* Default is -1, below Custom at 0, so the fixed sizes Small, Medium and Large run from 1 to 3. */
typedef NS_ENUM(NSInteger, NSTableViewRowSizeStyle) {
    NSTableViewRowSizeStyleDefault = -1,
    NSTableViewRowSizeStyleCustom = 0,
    NSTableViewRowSizeStyleSmall = 1,
    NSTableViewRowSizeStyleMedium = 2,
    NSTableViewRowSizeStyleLarge = 3,
} API_AVAILABLE(macos(10.7));

/* Values run 0 to 4 in order, and the type exists only from macOS 11. Code that sets style on
   older systems must check availability first. */
typedef NS_ENUM(NSInteger, NSTableViewStyle) {
    NSTableViewStyleAutomatic,
    NSTableViewStyleFullWidth,
    NSTableViewStyleInset,
    NSTableViewStyleSourceList,
    NSTableViewStylePlain
} API_AVAILABLE(macos(11.0));

/* None, at -1, is only available from 10.6, while Regular and SourceList carry no such mark. */
typedef NS_ENUM(NSInteger, NSTableViewSelectionHighlightStyle) {
    NSTableViewSelectionHighlightStyleNone API_AVAILABLE(macos(10.6)) = -1,
    NSTableViewSelectionHighlightStyleRegular = 0,
    NSTableViewSelectionHighlightStyleSourceList = 1,
};

/* Gap, value 2, is only available from 10.9, which is later than the rest of the type. */
typedef NS_ENUM(NSInteger, NSTableViewDraggingDestinationFeedbackStyle) {
    NSTableViewDraggingDestinationFeedbackStyleNone = -1,
    NSTableViewDraggingDestinationFeedbackStyleRegular = 0,
    NSTableViewDraggingDestinationFeedbackStyleSourceList = 1,
    NSTableViewDraggingDestinationFeedbackStyleGap API_AVAILABLE(macos(10.9)) = 2,
} API_AVAILABLE(macos(10.6));

/* On is 0 and Above is 1. The data source receives one of these in validateDrop and acceptDrop,
   and setDropRow:dropOperation: can retarget it. */
typedef NS_ENUM(NSUInteger, NSTableViewDropOperation) {
    NSTableViewDropOn,
    NSTableViewDropAbove
};

/* Leading is 0 and Trailing is 1, naming the row side that actions are attached to. */
typedef NS_ENUM(NSInteger, NSTableRowActionEdge) {
    NSTableRowActionEdgeLeading,
    NSTableRowActionEdgeTrailing,
} API_AVAILABLE(macos(10.11));

/* Rows come from the data source, either as object values or as views made by the delegate. The
   delegate is also asked about selection, editing and heights. Because the table acts as its field
   editor's delegate, subclasses that override the text methods must call super. */
@interface NSTableView : NSControl
/* The table view is the delegate of its field editor while a cell is edited; subclasses call these on super. */
- (BOOL)textShouldBeginEditing:(NSText *)textObject;
- (BOOL)textShouldEndEditing:(NSText *)textObject;
- (void)textDidBeginEditing:(NSNotification *)notification;
- (void)textDidEndEditing:(NSNotification *)notification;
- (void)textDidChange:(NSNotification *)notification;
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Both links are weak, so the table never keeps its data source or delegate alive; the owner must
   hold them for as long as the table can ask them anything. */
@property (nullable, weak) id<NSTableViewDataSource> dataSource;
@property (nullable, weak) id<NSTableViewDelegate> delegate;
/* This single height applies to rows unless the delegate's heightOfRow: or usesAutomaticRowHeights
   supplies a height instead. */
@property CGFloat rowHeight;
@property BOOL usesAlternatingRowBackgroundColors;
@property BOOL allowsMultipleSelection;
@property BOOL allowsEmptySelection;
/* This is the count taken from the data source's numberOfRowsInTableView:, refreshed through
   reloadData or noteNumberOfRowsChanged. */
@property (readonly) NSInteger numberOfRows;
@property (readonly) NSInteger numberOfColumns;
@property (readonly, copy) NSArray<NSTableColumn *> *tableColumns;
/* This is -1 when nothing is selected. With several rows selected, use selectedRowIndexes rather
   than relying on this single index. */
@property (readonly) NSInteger selectedRow;
@property (readonly, copy) NSIndexSet *selectedRowIndexes;
/* This is -1 when the last click hit no row, so it must be checked before being used as an index. */
@property (readonly) NSInteger clickedRow;
- (void)reloadData;
- (void)reloadDataForRowIndexes:(NSIndexSet *)rowIndexes columnIndexes:(NSIndexSet *)columnIndexes
    API_AVAILABLE(macos(10.6));
- (void)selectRowIndexes:(NSIndexSet *)indexes byExtendingSelection:(BOOL)extend API_AVAILABLE(macos(10.3));
- (void)deselectAll:(nullable id)sender;
- (void)scrollRowToVisible:(NSInteger)row;
- (NSInteger)rowForView:(NSView *)view API_AVAILABLE(macos(10.7));
- (nullable __kindof NSView *)viewAtColumn:(NSInteger)column
                                       row:(NSInteger)row
                           makeIfNecessary:(BOOL)makeIfNecessary API_AVAILABLE(macos(10.7));
- (nullable __kindof NSView *)makeViewWithIdentifier:(NSUserInterfaceItemIdentifier)identifier
                                               owner:(nullable id)owner API_AVAILABLE(macos(10.7));
- (void)beginUpdates API_AVAILABLE(macos(10.7));
- (void)endUpdates API_AVAILABLE(macos(10.7));
- (void)insertRowsAtIndexes:(NSIndexSet *)indexes
              withAnimation:(NSTableViewAnimationOptions)animationOptions API_AVAILABLE(macos(10.7));
- (void)removeRowsAtIndexes:(NSIndexSet *)indexes
              withAnimation:(NSTableViewAnimationOptions)animationOptions API_AVAILABLE(macos(10.7));
- (NSInteger)focusedColumn API_AVAILABLE(macos(10.5));
- (void)setFocusedColumn:(NSInteger)focusedColumn API_AVAILABLE(macos(10.5));
/* Setting nil removes the column header. */
@property (nullable, strong) NSTableHeaderView *headerView;
@property (nullable, strong) NSView *cornerView;
@property BOOL allowsColumnReordering;
@property BOOL allowsColumnResizing;
@property BOOL allowsColumnSelection;
@property BOOL allowsTypeSelect API_AVAILABLE(macos(10.5));
@property NSTableViewColumnAutoresizingStyle columnAutoresizingStyle API_AVAILABLE(macos(10.4));
/* Takes the NSTableViewGridLineStyle bits declared above, combined with bitwise OR. */
@property NSTableViewGridLineStyle gridStyleMask;
@property NSSize intercellSpacing;
@property (copy) NSColor *backgroundColor;
@property (copy) NSColor *gridColor;
@property NSTableViewSelectionHighlightStyle selectionHighlightStyle API_AVAILABLE(macos(10.5));
@property NSTableViewStyle style API_AVAILABLE(macos(11.0));
/* When YES, each row's height comes from the layout of its views rather than from rowHeight. */
@property BOOL usesAutomaticRowHeights API_AVAILABLE(macos(10.13));
/* A nullable selector, so setting nil turns off the double-click action. */
@property (nullable) SEL doubleAction;
/* Copied on set. When it changes, the data source's tableView:sortDescriptorsDidChange: is told
   the old array, and the data source re-sorts and reloads. */
@property (copy) NSArray<NSSortDescriptor *> *sortDescriptors;
/* Works together with autosaveTableColumns: column state is saved and restored under this name,
   and nil means nothing is saved. */
@property (nullable, copy) NSString *autosaveName;
@property BOOL autosaveTableColumns;
/* This is -1 when the click hit no column, matching clickedRow. */
@property (readonly) NSInteger clickedColumn;
/* Both editedRow and editedColumn read -1 when no cell is being edited. */
@property (readonly) NSInteger editedRow;
@property (readonly) NSInteger editedColumn;
@property (readonly) NSInteger selectedColumn;
/* Counts the entries of selectedRowIndexes, so it is 0 on an empty selection. */
@property (readonly) NSInteger numberOfSelectedRows;
@property (readonly) NSInteger numberOfSelectedColumns;
@property (readonly, copy) NSIndexSet *selectedColumnIndexes;
- (void)addTableColumn:(NSTableColumn *)tableColumn;
- (void)removeTableColumn:(NSTableColumn *)tableColumn;
- (void)moveColumn:(NSInteger)oldIndex toColumn:(NSInteger)newIndex;
- (NSInteger)columnWithIdentifier:(NSUserInterfaceItemIdentifier)identifier;
- (nullable NSTableColumn *)tableColumnWithIdentifier:(NSUserInterfaceItemIdentifier)identifier;
- (void)selectColumnIndexes:(NSIndexSet *)indexes byExtendingSelection:(BOOL)extend;
- (void)selectAll:(nullable id)sender;
- (void)deselectRow:(NSInteger)row;
- (void)deselectColumn:(NSInteger)column;
- (BOOL)isRowSelected:(NSInteger)row;
- (BOOL)isColumnSelected:(NSInteger)column;
- (void)scrollColumnToVisible:(NSInteger)column;
- (NSRect)rectOfRow:(NSInteger)row;
- (NSRect)rectOfColumn:(NSInteger)column;
- (NSRect)frameOfCellAtColumn:(NSInteger)column row:(NSInteger)row;
- (nullable NSCell *)preparedCellAtColumn:(NSInteger)column row:(NSInteger)row API_AVAILABLE(macos(10.5));
- (NSRange)rowsInRect:(NSRect)rect;
- (NSInteger)rowAtPoint:(NSPoint)point;
- (NSInteger)columnAtPoint:(NSPoint)point;
- (NSInteger)columnForView:(NSView *)view API_AVAILABLE(macos(10.7));
- (void)noteNumberOfRowsChanged;
- (void)noteHeightOfRowsWithIndexesChanged:(NSIndexSet *)indexSet;
- (void)tile;
/* The drawing steps of a cell-based table, which subclasses override: the background, the selection's highlight,
 * the grid and each row. */
- (void)drawBackgroundInClipRect:(NSRect)clipRect;
- (void)highlightSelectionInClipRect:(NSRect)clipRect;
- (void)drawGridInClipRect:(NSRect)clipRect;
- (void)drawRow:(NSInteger)row clipRect:(NSRect)clipRect;
- (void)sizeToFit;
- (void)sizeLastColumnToFit;
- (void)editColumn:(NSInteger)column row:(NSInteger)row withEvent:(nullable NSEvent *)event select:(BOOL)select;
- (nullable __kindof NSTableRowView *)rowViewAtRow:(NSInteger)row makeIfNecessary:(BOOL)makeIfNecessary API_AVAILABLE(macos(10.7));
- (void)moveRowAtIndex:(NSInteger)oldIndex toIndex:(NSInteger)newIndex API_AVAILABLE(macos(10.7));
- (void)hideRowsAtIndexes:(NSIndexSet *)indexes withAnimation:(NSTableViewAnimationOptions)rowAnimation API_AVAILABLE(macos(10.11));
- (void)unhideRowsAtIndexes:(NSIndexSet *)indexes withAnimation:(NSTableViewAnimationOptions)rowAnimation API_AVAILABLE(macos(10.11));
- (void)registerNib:(nullable NSNib *)nib forIdentifier:(NSUserInterfaceItemIdentifier)identifier API_AVAILABLE(macos(10.7));
- (void)enumerateAvailableRowViewsUsingBlock:(void (^)(__kindof NSTableRowView *rowView, NSInteger row))handler API_AVAILABLE(macos(10.7));
- (void)setDraggingSourceOperationMask:(NSDragOperation)mask forLocal:(BOOL)isLocal;
- (NSImage *)dragImageForRowsWithIndexes:(NSIndexSet *)dragRows
                             tableColumns:(NSArray<NSTableColumn *> *)tableColumns
                                    event:(NSEvent *)dragEvent
                                   offset:(NSPointPointer)dragImageOffset API_AVAILABLE(macos(10.4));
- (void)setDropRow:(NSInteger)row dropOperation:(NSTableViewDropOperation)dropOperation;
- (void)setIndicatorImage:(nullable NSImage *)image inTableColumn:(NSTableColumn *)tableColumn;
- (nullable NSImage *)indicatorImageInTableColumn:(NSTableColumn *)tableColumn;
@property (nullable, strong) NSTableColumn *highlightedTableColumn;
/* Affects only the rows that the delegate's tableView:isGroupRow: marks as group rows. */
@property BOOL floatsGroupRows API_AVAILABLE(macos(10.5));
/* Takes the feedback style values above, so -1 draws no drop highlight. */
@property NSTableViewDraggingDestinationFeedbackStyle draggingDestinationFeedbackStyle API_AVAILABLE(macos(10.6));
/* When NO, a vertical mouse drag extends the selection instead of starting a drag. */
@property BOOL verticalMotionCanBeginDrag;
@end

@protocol NSTableViewDelegate <NSObject>
@optional
- (nullable NSView *)tableView:(NSTableView *)tableView
            viewForTableColumn:(nullable NSTableColumn *)tableColumn
                           row:(NSInteger)row API_AVAILABLE(macos(10.7));
- (CGFloat)tableView:(NSTableView *)tableView heightOfRow:(NSInteger)row;
- (BOOL)tableView:(NSTableView *)tableView shouldSelectRow:(NSInteger)row;
- (void)tableViewSelectionDidChange:(NSNotification *)notification;
- (nullable NSTableRowView *)tableView:(NSTableView *)tableView rowViewForRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)tableView:(NSTableView *)tableView didAddRowView:(NSTableRowView *)rowView forRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)tableView:(NSTableView *)tableView didRemoveRowView:(NSTableRowView *)rowView forRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)tableView:(NSTableView *)tableView willDisplayCell:(id)cell forTableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row;
- (BOOL)tableView:(NSTableView *)tableView shouldEditTableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row;
- (NSString *)tableView:(NSTableView *)tableView toolTipForCell:(NSCell *)cell rect:(NSRectPointer)rect tableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row mouseLocation:(NSPoint)mouseLocation;
- (nullable NSCell *)tableView:(NSTableView *)tableView dataCellForTableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row API_AVAILABLE(macos(10.5));
- (BOOL)selectionShouldChangeInTableView:(NSTableView *)tableView;
- (NSIndexSet *)tableView:(NSTableView *)tableView selectionIndexesForProposedSelection:(NSIndexSet *)proposedSelectionIndexes API_AVAILABLE(macos(10.5));
- (BOOL)tableView:(NSTableView *)tableView shouldSelectTableColumn:(nullable NSTableColumn *)tableColumn;
- (void)tableView:(NSTableView *)tableView mouseDownInHeaderOfTableColumn:(NSTableColumn *)tableColumn;
- (void)tableView:(NSTableView *)tableView didClickTableColumn:(NSTableColumn *)tableColumn;
- (void)tableView:(NSTableView *)tableView didDragTableColumn:(NSTableColumn *)tableColumn;
- (BOOL)tableView:(NSTableView *)tableView isGroupRow:(NSInteger)row API_AVAILABLE(macos(10.5));
- (CGFloat)tableView:(NSTableView *)tableView sizeToFitWidthOfColumn:(NSInteger)column API_AVAILABLE(macos(10.6));
- (BOOL)tableView:(NSTableView *)tableView shouldReorderColumn:(NSInteger)columnIndex toColumn:(NSInteger)newColumnIndex API_AVAILABLE(macos(10.6));
- (nullable NSString *)tableView:(NSTableView *)tableView typeSelectStringForTableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row API_AVAILABLE(macos(10.5));
- (void)tableViewSelectionIsChanging:(NSNotification *)notification;
- (void)tableViewColumnDidMove:(NSNotification *)notification;
- (void)tableViewColumnDidResize:(NSNotification *)notification;
@end

@protocol NSTableViewDataSource <NSObject>
@optional
- (NSInteger)numberOfRowsInTableView:(NSTableView *)tableView;
- (nullable id)tableView:(NSTableView *)tableView
    objectValueForTableColumn:(nullable NSTableColumn *)tableColumn
                          row:(NSInteger)row;
- (void)tableView:(NSTableView *)tableView setObjectValue:(nullable id)object forTableColumn:(nullable NSTableColumn *)tableColumn row:(NSInteger)row;
- (void)tableView:(NSTableView *)tableView sortDescriptorsDidChange:(NSArray<NSSortDescriptor *> *)oldDescriptors;
- (nullable id<NSPasteboardWriting>)tableView:(NSTableView *)tableView pasteboardWriterForRow:(NSInteger)row API_AVAILABLE(macos(10.7));
- (void)tableView:(NSTableView *)tableView draggingSession:(NSDraggingSession *)session willBeginAtPoint:(NSPoint)screenPoint forRowIndexes:(NSIndexSet *)rowIndexes API_AVAILABLE(macos(10.7));
- (void)tableView:(NSTableView *)tableView draggingSession:(NSDraggingSession *)session endedAtPoint:(NSPoint)screenPoint operation:(NSDragOperation)operation API_AVAILABLE(macos(10.7));
- (BOOL)tableView:(NSTableView *)tableView writeRowsWithIndexes:(NSIndexSet *)rowIndexes toPasteboard:(NSPasteboard *)pboard API_DEPRECATED("Use -tableView:pasteboardWriterForRow: instead", macos(10.4, 10.15));
- (NSDragOperation)tableView:(NSTableView *)tableView validateDrop:(id<NSDraggingInfo>)info proposedRow:(NSInteger)row proposedDropOperation:(NSTableViewDropOperation)dropOperation;
- (BOOL)tableView:(NSTableView *)tableView acceptDrop:(id<NSDraggingInfo>)info row:(NSInteger)row dropOperation:(NSTableViewDropOperation)dropOperation;
@end

APPKIT_EXTERN NSNotificationName NSTableViewSelectionDidChangeNotification;
/* The delegate's tableViewColumnDidMove:, tableViewColumnDidResize:, tableViewSelectionIsChanging:
   and tableViewSelectionDidChange: take these notifications as their argument. */
APPKIT_EXTERN NSNotificationName NSTableViewColumnDidMoveNotification;
APPKIT_EXTERN NSNotificationName NSTableViewColumnDidResizeNotification;
/* While the mouse is dragging across rows, this is posted, and the final selection then arrives as
   NSTableViewSelectionDidChangeNotification. */
APPKIT_EXTERN NSNotificationName NSTableViewSelectionIsChangingNotification;
/* Used as the identifier for row views, so makeViewWithIdentifier:owner: can find and reuse them
   like cell views. */
APPKIT_EXTERN NSUserInterfaceItemIdentifier const NSTableViewRowViewKey API_AVAILABLE(macos(10.7));

NS_ASSUME_NONNULL_END
