/* NSGridView.h: a view that lays out its content views in rows and columns, with per-row, per-column and per-cell
   placement. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSLayoutConstraint.h>

/* Forward declarations let NSGridView declare methods that return rows, columns and cells before
   those three classes are declared further down. */
@class NSGridRow, NSGridColumn, NSGridCell;

/* From here to the matching END every object pointer is nonnull unless marked nullable, so
   rowAtIndex:, columnAtIndex: and cellAtColumnIndex:rowIndex: are declared never to return nil,
   while cellForView: may return nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSGridCellPlacement) {
    /* Inherited is 0. Top is an alias of Leading and Bottom of Trailing, so one enum serves both
       axes: None is 1, Top and Leading are both 2, Trailing and Bottom both 3, Center 4 and Fill
       5. A switch cannot hold separate cases for an aliased pair. */
    NSGridCellPlacementInherited = 0,
    NSGridCellPlacementNone,
    NSGridCellPlacementLeading,
    NSGridCellPlacementTop = NSGridCellPlacementLeading,
    NSGridCellPlacementTrailing,
    NSGridCellPlacementBottom = NSGridCellPlacementTrailing,
    NSGridCellPlacementCenter,
    NSGridCellPlacementFill
} API_AVAILABLE(macos(10.12));

/* Row alignment also keeps 0 for Inherited; None is 1, FirstBaseline 2 and LastBaseline 3. */
typedef NS_ENUM(NSInteger, NSGridRowAlignment) {
    NSGridRowAlignmentInherited = 0,
    NSGridRowAlignmentNone,
    NSGridRowAlignmentFirstBaseline,
    NSGridRowAlignmentLastBaseline
} API_AVAILABLE(macos(10.12));

/* The size of a row or column that its content decides. */
APPKIT_EXTERN const CGFloat NSGridViewSizeForContent API_AVAILABLE(macos(10.12));

/* Both initializers are designated, so a subclass that adds its own designated initializer must
   override initWithFrame: and initWithCoder:. In gridViewWithViews: the outer array is the rows
   and each inner array is that row's views. */
API_AVAILABLE(macos(10.12))
@interface NSGridView : NSView
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
+ (instancetype)gridViewWithNumberOfColumns:(NSInteger)columnCount rows:(NSInteger)rowCount;
+ (instancetype)gridViewWithViews:(NSArray<NSArray<NSView *> *> *)rows;

/* Both counts are readonly; they change through the add, insert and remove methods below. */
@property (readonly) NSInteger numberOfRows;
@property (readonly) NSInteger numberOfColumns;
- (NSGridRow *)rowAtIndex:(NSInteger)index;
- (NSInteger)indexOfRow:(NSGridRow *)row;
- (NSGridColumn *)columnAtIndex:(NSInteger)index;
- (NSInteger)indexOfColumn:(NSGridColumn *)column;
- (NSGridCell *)cellAtColumnIndex:(NSInteger)columnIndex rowIndex:(NSInteger)rowIndex;
- (nullable NSGridCell *)cellForView:(NSView *)view;

- (NSGridRow *)addRowWithViews:(NSArray<NSView *> *)views;
- (NSGridRow *)insertRowAtIndex:(NSInteger)index withViews:(NSArray<NSView *> *)views;
- (void)moveRowAtIndex:(NSInteger)fromIndex toIndex:(NSInteger)toIndex;
- (void)removeRowAtIndex:(NSInteger)index;
- (NSGridColumn *)addColumnWithViews:(NSArray<NSView *> *)views;
- (NSGridColumn *)insertColumnAtIndex:(NSInteger)index withViews:(NSArray<NSView *> *)views;
- (void)moveColumnAtIndex:(NSInteger)fromIndex toIndex:(NSInteger)toIndex;
- (void)removeColumnAtIndex:(NSInteger)index;

/* Grid-wide placement and alignment; rows, columns and cells declare the same kinds of property,
   whose enums put Inherited at 0. */
@property NSGridCellPlacement xPlacement;
@property NSGridCellPlacement yPlacement;
@property NSGridRowAlignment rowAlignment;
@property CGFloat rowSpacing;
@property CGFloat columnSpacing;
- (void)mergeCellsInHorizontalRange:(NSRange)hRange verticalRange:(NSRange)vRange;
@end

API_AVAILABLE(macos(10.12))
@interface NSGridRow : NSObject <NSCoding>
@property (readonly, weak) NSGridView *gridView;
/* Counts the cells along this row; cellAtIndex: takes an index below this count. */
@property (readonly) NSInteger numberOfCells;
- (NSGridCell *)cellAtIndex:(NSInteger)index;
@property NSGridCellPlacement yPlacement;
@property NSGridRowAlignment rowAlignment;
/* Height is a CGFloat, the same type as NSGridViewSizeForContent, so that constant can be assigned
   here. */
@property CGFloat height;
@property CGFloat topPadding;
@property CGFloat bottomPadding;
/* The getter is isHidden and the setter setHidden:. */
@property (getter=isHidden) BOOL hidden;
- (void)mergeCellsInRange:(NSRange)range;
@end

API_AVAILABLE(macos(10.12))
@interface NSGridColumn : NSObject <NSCoding>
@property (readonly, weak) NSGridView *gridView;
@property (readonly) NSInteger numberOfCells;
- (NSGridCell *)cellAtIndex:(NSInteger)index;
@property NSGridCellPlacement xPlacement;
@property CGFloat width;
@property CGFloat leadingPadding;
@property CGFloat trailingPadding;
@property (getter=isHidden) BOOL hidden;
- (void)mergeCellsInRange:(NSRange)range;
@end

API_AVAILABLE(macos(10.12))
@interface NSGridCell : NSObject <NSCoding>
@property (nullable, strong) __kindof NSView *contentView;
/* A class property, read on NSGridCell itself rather than on a cell; contentView, by contrast, is
   per cell and nullable. */
@property (class, readonly, strong) NSView *emptyContentView;
/* Row and column are weak and readonly, so a cell does not keep them alive and each reads nil once
   its row or column is deallocated. */
@property (readonly, weak) NSGridRow *row;
@property (readonly, weak) NSGridColumn *column;
@property NSGridCellPlacement xPlacement;
@property NSGridCellPlacement yPlacement;
@property NSGridRowAlignment rowAlignment;
/* Copied on set, so a mutable array passed in and changed afterwards does not alter the cell's
   constraints. */
@property (copy) NSArray<NSLayoutConstraint *> *customPlacementConstraints;
@end

NS_ASSUME_NONNULL_END
