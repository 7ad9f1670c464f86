/* NSTableColumn.h: the columns of a table view: identifier, header, width and sorting. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSTableView.h>

#import <AppKit/NSTableHeaderCell.h>

NS_ASSUME_NONNULL_BEGIN

@class NSCell, NSTableHeaderCell, NSSortDescriptor;

/* These are bit flags that can be combined. Automatic plus user resizing is 1 | 2 = 3, and
   NoResizing is 0, meaning neither flag is set. */
typedef NS_OPTIONS(NSUInteger, NSTableColumnResizingOptions) {
    NSTableColumnNoResizing = 0,
    NSTableColumnAutoresizingMask = (1 << 0),
    NSTableColumnUserResizingMask = (1 << 1),
};

@interface NSTableColumn : NSObject <NSCoding>
- (instancetype)initWithIdentifier:(NSUserInterfaceItemIdentifier)identifier NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Column lookups on the table, such as columnWithIdentifier:, match against this value. The
   property is copied, so changing the caller's string later does not rename the column. */
@property (copy) NSUserInterfaceItemIdentifier identifier;
/* This is weak, so the column never keeps its table alive, and it reads nil once the table is
   gone. */
@property (nullable, weak) NSTableView *tableView;
@property CGFloat width;
@property CGFloat minWidth;
@property CGFloat maxWidth;
@property (copy) NSString *title API_AVAILABLE(macos(10.10));
/* The __kindof type lets a header cell subclass be assigned or read back without a cast. */
@property (strong) __kindof NSTableHeaderCell *headerCell;
@property (getter=isEditable) BOOL editable;
- (void)sizeToFit;
/* Copied on set, so later changes to the original descriptor do not reach the column. */
@property (nullable, copy) NSSortDescriptor *sortDescriptorPrototype;
@property NSTableColumnResizingOptions resizingMask;
@property (nullable, copy) NSString *headerToolTip;
@property (getter=isHidden) BOOL hidden;
@property (strong) id dataCell;
- (id)dataCellForRow:(NSInteger)row;
@end

NS_ASSUME_NONNULL_END
