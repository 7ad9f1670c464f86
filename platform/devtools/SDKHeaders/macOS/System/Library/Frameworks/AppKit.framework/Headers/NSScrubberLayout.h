/* NSScrubberLayout.h: how a scrubber places its items: the layout base class with its attributes per item, the flow
   layout (items of their own widths, asked of the delegate) and the proportional layout (a fixed number of items
   across the visible width). */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSScrubber.h>

/* NSScrubberFlowLayout is forward-declared because the flow-layout delegate protocol below names
   it before the class's own @interface appears further down. */
@class NSScrubber, NSScrubberFlowLayout;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberLayoutAttributes : NSObject <NSCopying>
@property NSInteger itemIndex;
/* Each attribute object carries an item index, a frame in NSRect form and a CGFloat alpha. Being
   NSCopying, it can be copied for use elsewhere. */
@property NSRect frame;
@property CGFloat alpha;
+ (instancetype)layoutAttributesForItemAtIndex:(NSInteger)index;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberLayout : NSObject <NSCoding>
@property (class, readonly) Class layoutAttributesClass;
/* The back-pointer is weak, readonly and nullable, while the scrubber holds its layout strongly.
   The layout therefore never keeps its scrubber alive. */
@property (weak, readonly, nullable) NSScrubber *scrubber;
@property (readonly) NSRect visibleRect;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (void)invalidateLayout;
- (void)prepareLayout;
/* The content size is readonly here. It is the one size this base class reports, next to the
   readonly visible rectangle. */
@property (readonly) NSSize scrubberContentSize;
- (nullable __kindof NSScrubberLayoutAttributes *)layoutAttributesForItemAtIndex:(NSInteger)index;
- (NSSet<__kindof NSScrubberLayoutAttributes *> *)layoutAttributesForItemsInRect:(NSRect)rect;
/* Both flags are readonly BOOLs, one for a change of selection and one for a change of highlight. */
@property (readonly) BOOL shouldInvalidateLayoutForSelectionChange;
@property (readonly) BOOL shouldInvalidateLayoutForHighlightChange;
- (BOOL)shouldInvalidateLayoutForChangeFromVisibleRect:(NSRect)fromVisibleRect toVisibleRect:(NSRect)toVisibleRect;
@property (readonly) BOOL automaticallyMirrorsInRightToLeftLayout;
@end

@protocol NSScrubberFlowLayoutDelegate <NSScrubberDelegate>
@optional
- (NSSize)scrubber:(NSScrubber *)scrubber
                layout:(NSScrubberFlowLayout *)layout
    sizeForItemAtIndex:(NSInteger)itemIndex API_AVAILABLE(macos(10.12.2));
/* The size query is optional and sits in a protocol that inherits NSScrubberDelegate. One object
   given to the scrubber as its delegate can therefore also answer item sizes. */
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberFlowLayout : NSScrubberLayout
@property CGFloat itemSpacing;
/* itemSize is an NSSize applied per item, and itemSpacing is a single CGFloat gap. */
@property NSSize itemSize;
- (void)invalidateLayoutForItemsAtIndexes:(NSIndexSet *)invalidItemIndexes;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberProportionalLayout : NSScrubberLayout
- (instancetype)initWithNumberOfVisibleItems:(NSInteger)numberOfVisibleItems NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* The count given to the designated initializer can still be read and changed later through this
   property. */
@property NSInteger numberOfVisibleItems;
@end

NS_ASSUME_NONNULL_END
