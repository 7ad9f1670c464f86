/* NSMatrix.h: grids of cells within one control. */
#import <AppKit/NSControl.h>

@class NSCell, NSColor, NSEvent;
@protocol NSMatrixDelegate;

/* Unannotated object pointers up to the matching end are nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSMatrixMode) {
    /* In radio mode exactly one cell stays selected, unless empty selection is allowed. In
       highlight mode a cell highlights while it is tracked. List mode lets a drag select a run of
       cells. Track mode leaves each cell to track the mouse itself and keeps no selection. */
    NSRadioModeMatrix = 0,
    NSHighlightModeMatrix = 1,
    NSListModeMatrix = 2,
    NSTrackModeMatrix = 3
};

/* Holds its cells in a grid addressed by row and column. Methods that grow the grid create new
   cells from the prototype when one is set, and otherwise from the cell class. */
@interface NSMatrix : NSControl
- (instancetype)initWithFrame:(NSRect)frameRect;
/* Setting this to nil restores the default cell class. */
@property (null_resettable, assign) Class cellClass;
/* When set, new cells are copies of this cell, and the prototype takes precedence over the cell
   class. */
@property (nullable, strong) __kindof NSCell *prototype;
- (NSCell *)makeCellAtRow:(NSInteger)row column:(NSInteger)col;
@property NSMatrixMode mode;
@property (readonly) NSInteger numberOfRows;
@property (readonly) NSInteger numberOfColumns;
- (nullable __kindof NSCell *)cellAtRow:(NSInteger)row column:(NSInteger)col;
- (void)mouseDown:(NSEvent *)event;
- (instancetype)initWithFrame:(NSRect)frameRect
                         mode:(NSMatrixMode)mode
                    cellClass:(nullable Class)factoryId
                 numberOfRows:(NSInteger)rowsHigh
              numberOfColumns:(NSInteger)colsWide;
- (instancetype)initWithFrame:(NSRect)frameRect
                         mode:(NSMatrixMode)mode
                    prototype:(NSCell *)cell
                 numberOfRows:(NSInteger)rowsHigh
              numberOfColumns:(NSInteger)colsWide;
/* Lets radio mode end with no cell selected, for example after deselectAllCells. */
@property BOOL allowsEmptySelection;
/* When set, a drag in list mode selects the rectangle between the anchor cell and the current cell
   instead of a run in reading order. */
@property (getter=isSelectionByRect) BOOL selectionByRect;
@property (readonly, copy) NSArray<__kindof NSCell *> *cells;
@property (nullable, readonly, strong) __kindof NSCell *selectedCell;
@property (readonly, copy) NSArray<__kindof NSCell *> *selectedCells;
/* Reads -1 when no cell is selected; selectedColumn works the same way. */
@property (readonly) NSInteger selectedRow;
@property (readonly) NSInteger selectedColumn;
@property (readonly) NSInteger selectedTag;
- (void)selectCellAtRow:(NSInteger)row column:(NSInteger)col;
- (BOOL)selectCellWithTag:(NSInteger)tag;
- (void)selectAll:(nullable id)sender;
- (void)deselectSelectedCell;
- (void)deselectAllCells;
- (void)setSelectionFrom:(NSInteger)startPos to:(NSInteger)endPos anchor:(NSInteger)anchorPos highlight:(BOOL)lit;
- (nullable __kindof NSCell *)cellWithTag:(NSInteger)tag;
- (BOOL)getRow:(NSInteger *)row column:(NSInteger *)col ofCell:(NSCell *)cell;
- (BOOL)getRow:(NSInteger *)row column:(NSInteger *)col forPoint:(NSPoint)point;
- (void)setState:(NSInteger)value atRow:(NSInteger)row column:(NSInteger)col;
- (void)setToolTip:(nullable NSString *)toolTipString forCell:(NSCell *)cell;
- (nullable NSString *)toolTipForCell:(NSCell *)cell;
- (void)addRow;
- (void)addColumn;
- (void)insertRow:(NSInteger)row;
- (void)insertColumn:(NSInteger)column;
- (void)removeRow:(NSInteger)row;
- (void)removeColumn:(NSInteger)col;
- (void)renewRows:(NSInteger)newRows columns:(NSInteger)newCols;
- (void)putCell:(NSCell *)newCell atRow:(NSInteger)row column:(NSInteger)col;
- (NSRect)cellFrameAtRow:(NSInteger)row column:(NSInteger)col;
- (void)sizeToCells;
/* cellFrameAtRow derives each frame from this and the spacing. For example, cells of 100×20 with
   spacing 4×2 put row 2, column 1 at x = 1 × 104 = 104 and y = 2 × 22 = 44. */
@property NSSize cellSize;
@property NSSize intercellSpacing;
/* When set, resizing the matrix resizes the cells to fill it while keeping the spacing fixed. */
@property BOOL autosizesCells;
@property BOOL drawsBackground;
@property (copy) NSColor *backgroundColor;
@property BOOL drawsCellBackground;
@property (copy) NSColor *cellBackgroundColor;
/* When set, Tab moves between text cells instead of leaving the matrix. */
@property BOOL tabKeyTraversesCells;
/* Sent to the target on a double-click, in addition to the single-click action. */
@property (nullable) SEL doubleAction;
/* Held weakly. */
@property (nullable, weak) id<NSMatrixDelegate> delegate;
- (void)setValidateSize:(BOOL)flag;
@end

@protocol NSMatrixDelegate <NSControlTextEditingDelegate>
@end

NS_ASSUME_NONNULL_END
