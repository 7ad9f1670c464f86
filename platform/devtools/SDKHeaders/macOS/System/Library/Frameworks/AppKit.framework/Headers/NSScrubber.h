/* NSScrubber.h: the scrubber of the Touch Bar: a row of items from a data source, laid out by a layout, with its
   delegate told of selection, highlighting and scrolling, and the styles that mark the selected item. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSUserInterfaceItemIdentification.h>

/* NSScrubberItemView.h and NSScrubberLayout.h are imported only at the end of this header, after
   NSScrubber is declared. Until then these forward declarations let the protocols and properties
   below name those classes as pointer types. */
@class NSScrubber, NSScrubberItemView, NSScrubberLayout, NSScrubberSelectionView, NSColor, NSNib, NSTouchBarItem;

/* Any pointer below that is not marked nullable is taken as nonnull. For example, the data
   source's view method has to return a real item view for each index it is asked about. */
NS_ASSUME_NONNULL_BEGIN

@protocol NSScrubberDataSource <NSObject>
@required
- (NSInteger)numberOfItemsForScrubber:(NSScrubber *)scrubber API_AVAILABLE(macos(10.12.2));
- (__kindof NSScrubberItemView *)scrubber:(NSScrubber *)scrubber
                       viewForItemAtIndex:(NSInteger)index API_AVAILABLE(macos(10.12.2));
@end

@protocol NSScrubberDelegate <NSObject>
@optional
- (void)scrubber:(NSScrubber *)scrubber didSelectItemAtIndex:(NSInteger)selectedIndex API_AVAILABLE(macos(10.12.2));
- (void)scrubber:(NSScrubber *)scrubber didHighlightItemAtIndex:(NSInteger)highlightedIndex
    API_AVAILABLE(macos(10.12.2));
- (void)scrubber:(NSScrubber *)scrubber didChangeVisibleRange:(NSRange)visibleRange API_AVAILABLE(macos(10.12.2));
- (void)didBeginInteractingWithScrubber:(NSScrubber *)scrubber API_AVAILABLE(macos(10.12.2));
- (void)didFinishInteractingWithScrubber:(NSScrubber *)scrubber API_AVAILABLE(macos(10.12.2));
- (void)didCancelInteractingWithScrubber:(NSScrubber *)scrubber API_AVAILABLE(macos(10.12.2));
@end

typedef NS_ENUM(NSInteger, NSScrubberMode) {
    /* Fixed has the explicit value 0, so a zeroed NSScrubberMode reads as Fixed, and Free follows
       as 1. */
    NSScrubberModeFixed = 0,
    NSScrubberModeFree,
} API_AVAILABLE(macos(10.12.2));

typedef NS_ENUM(NSInteger, NSScrubberAlignment) {
    /* None is 0, and the rest count up by one in order: Leading 1, Trailing 2, Center 3. The same
       type is what scrollItemAtIndex:toAlignment: takes. */
    NSScrubberAlignmentNone = 0,
    NSScrubberAlignmentLeading,
    NSScrubberAlignmentTrailing,
    NSScrubberAlignmentCenter,
} API_AVAILABLE(macos(10.12.2));

/* The class, like the protocols and enums above it, is marked available from macOS 10.12.2. Code
   built for earlier systems needs an availability check before touching it. */
API_AVAILABLE(macos(10.12.2))
@interface NSScrubberSelectionStyle : NSObject <NSCoding>
@property (class, strong, readonly) NSScrubberSelectionStyle *outlineOverlayStyle;
/* Both styles are class properties, strong and readonly. They are read from the class and cannot
   be replaced by callers. */
@property (class, strong, readonly) NSScrubberSelectionStyle *roundedBackgroundStyle;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (nullable __kindof NSScrubberSelectionView *)makeSelectionView;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubber : NSView
@property (weak, nullable) id<NSScrubberDataSource> dataSource;
/* Both the data source and the delegate are weak, so the scrubber never keeps them alive. Under
   ARC each reads as nil once its object is freed, which is why both are nullable. */
@property (weak, nullable) id<NSScrubberDelegate> delegate;
/* The layout is held strongly and is nonnull. The layout points back at its scrubber only weakly,
   so the pair forms no retain cycle. */
@property (strong) NSScrubberLayout *scrubberLayout;
/* The item count and the highlighted index are readonly. Only the selected index below can be set
   directly. */
@property (readonly) NSInteger numberOfItems;
@property (readonly) NSInteger highlightedIndex;
/* The selected index is a signed NSInteger, like every item index in this class. */
@property NSInteger selectedIndex;
@property NSScrubberMode mode;
@property NSScrubberAlignment itemAlignment;
/* The getter is renamed, so Objective-C reads this flag as isContinuous while the setter stays
   setContinuous:. */
@property (getter=isContinuous) BOOL continuous;
@property BOOL floatsSelectionViews;
/* Background and overlay are two separate nullable slots. Either can be nil, or both can hold a
   style at once. */
@property (strong, nullable) NSScrubberSelectionStyle *selectionBackgroundStyle;
@property (strong, nullable) NSScrubberSelectionStyle *selectionOverlayStyle;
@property BOOL showsArrowButtons;
@property BOOL showsAdditionalContentIndicators;
/* The color is copied, so later changes to a color object passed in do not reach the scrubber. The
   background view, by contrast, is held strongly as given. */
@property (copy, nullable) NSColor *backgroundColor;
@property (strong, nullable) NSView *backgroundView;
- (instancetype)initWithFrame:(NSRect)frameRect NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (void)reloadData;
- (void)performSequentialBatchUpdates:(void(NS_NOESCAPE ^)(void))updateBlock;
- (void)insertItemsAtIndexes:(NSIndexSet *)indexes;
- (void)removeItemsAtIndexes:(NSIndexSet *)indexes;
- (void)reloadItemsAtIndexes:(NSIndexSet *)indexes;
- (void)moveItemAtIndex:(NSInteger)oldIndex toIndex:(NSInteger)newIndex;
- (void)scrollItemAtIndex:(NSInteger)index toAlignment:(NSScrubberAlignment)alignment;
- (nullable __kindof NSScrubberItemView *)itemViewForItemAtIndex:(NSInteger)index;
- (void)registerClass:(nullable Class)itemViewClass forItemIdentifier:(NSUserInterfaceItemIdentifier)itemIdentifier;
- (void)registerNib:(nullable NSNib *)nib forItemIdentifier:(NSUserInterfaceItemIdentifier)itemIdentifier;
- (nullable __kindof NSScrubberItemView *)makeItemWithIdentifier:(NSUserInterfaceItemIdentifier)itemIdentifier
                                                           owner:(nullable id)owner;
@end

NS_ASSUME_NONNULL_END

#import <AppKit/NSScrubberItemView.h>
#import <AppKit/NSScrubberLayout.h>
