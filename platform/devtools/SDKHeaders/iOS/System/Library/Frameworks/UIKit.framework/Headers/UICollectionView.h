/* UICollectionView.h: collection views: items in sections, laid out by a layout, with data source, delegate and
 * prefetching data source. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIScrollView.h>
#import <UIKit/UICollectionViewCell.h>
#import <UIKit/UICollectionViewLayout.h>
#import <UIKit/NSIndexPath+UIKitAdditions.h>

/* Forward declarations let the signatures below use these classes and the commit-animating
   protocol as pointer types without importing their headers. */
@class UICollectionView, UICollectionViewTransitionLayout, UINib, UIContextMenuConfiguration, UITargetedPreview;
@protocol UIContextMenuInteractionCommitAnimating;

/* Until NS_ASSUME_NONNULL_END, every object pointer not marked nullable is nonnull, so index paths
   and collection view arguments here must never be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, UICollectionViewScrollPosition) {
    /* Each position is a single bit, so one vertical and one horizontal choice can be ORed into a
       mask: Top (1) with Left (8) gives 9, and CenteredVertically (2) with CenteredHorizontally
       (16) gives 18, while None (0) sets no bit. selectItemAtIndexPath and scrollToItemAtIndexPath
       both take this mask. */
    UICollectionViewScrollPositionNone = 0,
    UICollectionViewScrollPositionTop = 1 << 0,
    UICollectionViewScrollPositionCenteredVertically = 1 << 1,
    UICollectionViewScrollPositionBottom = 1 << 2,
    UICollectionViewScrollPositionLeft = 1 << 3,
    UICollectionViewScrollPositionCenteredHorizontally = 1 << 4,
    UICollectionViewScrollPositionRight = 1 << 5
};

/* Type of the block given to startInteractiveTransitionToCollectionViewLayout; it runs when the
   transition is ended by finishInteractiveTransition or cancelInteractiveTransition, and it
   receives two flags, completed and finished. */
typedef void (^UICollectionViewLayoutInteractiveTransitionCompletion)(BOOL completed, BOOL finished);

/* Supplies content by index path: the view asks it for the item count of each section and for each
   cell. The cell should come from dequeueReusableCellWithReuseIdentifier:forIndexPath: with an
   identifier registered earlier through registerClass or registerNib. Only these two methods are
   required. */
@protocol UICollectionViewDataSource <NSObject>
@required
- (NSInteger)collectionView:(UICollectionView *)collectionView numberOfItemsInSection:(NSInteger)section;
- (__kindof UICollectionViewCell *)collectionView:(UICollectionView *)collectionView
                           cellForItemAtIndexPath:(NSIndexPath *)indexPath;
/* When numberOfSectionsInCollectionView is absent, the view uses one section. The supplementary
   method answers each element kind the layout asks for. The two move methods serve interactive
   movement: canMove can refuse an item, and moveItemAtIndexPath reports the final source and
   destination so that the model can be reordered to match what the view already shows. */
@optional
- (NSInteger)numberOfSectionsInCollectionView:(UICollectionView *)collectionView;
- (UICollectionReusableView *)collectionView:(UICollectionView *)collectionView
           viewForSupplementaryElementOfKind:(NSString *)kind
                                 atIndexPath:(NSIndexPath *)indexPath;
- (BOOL)collectionView:(UICollectionView *)collectionView
    canMoveItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(9.0));
- (void)collectionView:(UICollectionView *)collectionView
    moveItemAtIndexPath:(NSIndexPath *)sourceIndexPath
            toIndexPath:(NSIndexPath *)destinationIndexPath API_AVAILABLE(ios(9.0));
@end

@protocol UICollectionViewDataSourcePrefetching <NSObject>
@required
- (void)collectionView:(UICollectionView *)collectionView
    prefetchItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths API_AVAILABLE(ios(10.0));
/* Prefetch calls arrive ahead of cellForItemAtIndexPath, so slow work such as loading data can
   start early; they do not replace that method, which still builds each cell. Cancelling is
   optional and lists the paths that are no longer expected soon. */
@optional
- (void)collectionView:(UICollectionView *)collectionView
    cancelPrefetchingForItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths API_AVAILABLE(ios(10.0));
@end

@protocol UICollectionViewDelegate <UIScrollViewDelegate>
@optional
- (BOOL)collectionView:(UICollectionView *)collectionView shouldHighlightItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView didHighlightItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView didUnhighlightItemAtIndexPath:(NSIndexPath *)indexPath;
- (BOOL)collectionView:(UICollectionView *)collectionView shouldSelectItemAtIndexPath:(NSIndexPath *)indexPath;
- (BOOL)collectionView:(UICollectionView *)collectionView shouldDeselectItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView didSelectItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView didDeselectItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView
       willDisplayCell:(UICollectionViewCell *)cell
    forItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(8.0));
- (void)collectionView:(UICollectionView *)collectionView
    willDisplaySupplementaryView:(UICollectionReusableView *)view
                  forElementKind:(NSString *)elementKind
                     atIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(8.0));
- (void)collectionView:(UICollectionView *)collectionView
    didEndDisplayingCell:(UICollectionViewCell *)cell
      forItemAtIndexPath:(NSIndexPath *)indexPath;
- (void)collectionView:(UICollectionView *)collectionView
    didEndDisplayingSupplementaryView:(UICollectionReusableView *)view
                     forElementOfKind:(NSString *)elementKind
                          atIndexPath:(NSIndexPath *)indexPath;
- (BOOL)collectionView:(UICollectionView *)collectionView
    shouldShowMenuForItemAtIndexPath:(NSIndexPath *)indexPath API_DEPRECATED("", ios(6.0, 13.0));
- (BOOL)collectionView:(UICollectionView *)collectionView
      canPerformAction:(SEL)action
    forItemAtIndexPath:(NSIndexPath *)indexPath
            withSender:(nullable id)sender API_DEPRECATED("", ios(6.0, 13.0));
- (void)collectionView:(UICollectionView *)collectionView
         performAction:(SEL)action
    forItemAtIndexPath:(NSIndexPath *)indexPath
            withSender:(nullable id)sender API_DEPRECATED("", ios(6.0, 13.0));
- (UICollectionViewTransitionLayout *)collectionView:(UICollectionView *)collectionView
                        transitionLayoutForOldLayout:(UICollectionViewLayout *)fromLayout
                                           newLayout:(UICollectionViewLayout *)toLayout;
- (BOOL)collectionView:(UICollectionView *)collectionView
    canFocusItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(9.0));
- (nullable NSIndexPath *)indexPathForPreferredFocusedViewInCollectionView:(UICollectionView *)collectionView
    API_AVAILABLE(ios(9.0));
- (NSIndexPath *)collectionView:(UICollectionView *)collectionView
    targetIndexPathForMoveFromItemAtIndexPath:(NSIndexPath *)originalIndexPath
                          toProposedIndexPath:(NSIndexPath *)proposedIndexPath API_AVAILABLE(ios(9.0));
- (CGPoint)collectionView:(UICollectionView *)collectionView
    targetContentOffsetForProposedContentOffset:(CGPoint)proposedContentOffset API_AVAILABLE(ios(9.0));
- (nullable UIContextMenuConfiguration *)collectionView:(UICollectionView *)collectionView
                 contextMenuConfigurationForItemAtIndexPath:(NSIndexPath *)indexPath
                                                      point:(CGPoint)point API_AVAILABLE(ios(13.0));
- (void)collectionView:(UICollectionView *)collectionView
    willPerformPreviewActionForMenuWithConfiguration:(UIContextMenuConfiguration *)configuration
                                            animator:(id<UIContextMenuInteractionCommitAnimating>)animator
    API_AVAILABLE(ios(13.0));
/* Every delegate method is optional, and the protocol inherits UIScrollViewDelegate, so the same
   object also gets scroll callbacks. The should-methods return NO to refuse highlighting,
   selection or deselection. The three menu methods are deprecated from iOS 13.0. From that
   version, contextMenuConfigurationForItemAtIndexPath returns a configuration, or nil for no menu
   at that point, and willPerformPreviewAction can add animations and completions through its
   animator. */
@end

API_AVAILABLE(ios(7.0))
@interface UICollectionViewTransitionLayout : UICollectionViewLayout
@property (assign, nonatomic) CGFloat transitionProgress;
/* currentLayout and nextLayout are fixed by the designated initializer and are only read
   afterwards. transitionProgress is set by the code driving the interactive transition; it says
   how far items have moved from the current layout to the next, with 0 at the start and 1 at the
   end. */
@property (readonly, nonatomic) UICollectionViewLayout *currentLayout;
@property (readonly, nonatomic) UICollectionViewLayout *nextLayout;
- (instancetype)initWithCurrentLayout:(UICollectionViewLayout *)currentLayout
                           nextLayout:(UICollectionViewLayout *)newLayout NS_DESIGNATED_INITIALIZER;
- (void)updateValue:(CGFloat)value forAnimatedKey:(NSString *)key;
- (CGFloat)valueForAnimatedKey:(NSString *)key;
@end

@protocol UICollectionViewDelegateFlowLayout <UICollectionViewDelegate>
@optional
- (CGSize)collectionView:(UICollectionView *)collectionView
                    layout:(UICollectionViewLayout *)collectionViewLayout
    sizeForItemAtIndexPath:(NSIndexPath *)indexPath;
- (UIEdgeInsets)collectionView:(UICollectionView *)collectionView
                        layout:(UICollectionViewLayout *)collectionViewLayout
        insetForSectionAtIndex:(NSInteger)section;
- (CGFloat)collectionView:(UICollectionView *)collectionView
                                 layout:(UICollectionViewLayout *)collectionViewLayout
    minimumLineSpacingForSectionAtIndex:(NSInteger)section;
- (CGFloat)collectionView:(UICollectionView *)collectionView
                                      layout:(UICollectionViewLayout *)collectionViewLayout
    minimumInteritemSpacingForSectionAtIndex:(NSInteger)section;
- (CGSize)collectionView:(UICollectionView *)collectionView
                             layout:(UICollectionViewLayout *)collectionViewLayout
    referenceSizeForHeaderInSection:(NSInteger)section;
- (CGSize)collectionView:(UICollectionView *)collectionView
                             layout:(UICollectionViewLayout *)collectionViewLayout
    referenceSizeForFooterInSection:(NSInteger)section;
/* The flow layout queries these per item or per section, so each section can override the layout's
   own size, inset and spacing. The protocol extends UICollectionViewDelegate, so the view's single
   delegate object answers both sets. A header or footer reference size of zero leaves that view
   out of the section. */
@end

API_AVAILABLE(ios(6.0))
@interface UICollectionView : UIScrollView
- (instancetype)initWithFrame:(CGRect)frame
         collectionViewLayout:(UICollectionViewLayout *)layout NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* The view holds its layout strongly. Setting this property swaps the layout without animation.
   setCollectionViewLayout:animated:completion animates the change instead and passes finished to
   its block. */
@property (nonatomic, strong) UICollectionViewLayout *collectionViewLayout;
/* delegate, dataSource and prefetchDataSource are weak: the view never keeps them alive, and ARC
   resets each one to nil when its object is deallocated, after which the view gets no more answers
   from it. The owner must therefore hold a strong reference. */
@property (nonatomic, weak, nullable) id<UICollectionViewDelegate> delegate;
@property (nonatomic, weak, nullable) id<UICollectionViewDataSource> dataSource;
@property (nonatomic, weak, nullable) id<UICollectionViewDataSourcePrefetching> prefetchDataSource
    API_AVAILABLE(ios(10.0));
@property (nonatomic, getter=isPrefetchingEnabled) BOOL prefetchingEnabled API_AVAILABLE(ios(10.0));
@property (nonatomic, strong, nullable) UIView *backgroundView;
- (void)registerClass:(nullable Class)cellClass forCellWithReuseIdentifier:(NSString *)identifier;
- (void)registerNib:(nullable UINib *)nib forCellWithReuseIdentifier:(NSString *)identifier;
- (void)registerClass:(nullable Class)viewClass
    forSupplementaryViewOfKind:(NSString *)elementKind
           withReuseIdentifier:(NSString *)identifier;
- (void)registerNib:(nullable UINib *)nib
    forSupplementaryViewOfKind:(NSString *)kind
           withReuseIdentifier:(NSString *)identifier;
- (__kindof UICollectionViewCell *)dequeueReusableCellWithReuseIdentifier:(NSString *)identifier
                                                             forIndexPath:(NSIndexPath *)indexPath;
- (__kindof UICollectionReusableView *)dequeueReusableSupplementaryViewOfKind:(NSString *)elementKind
                                                          withReuseIdentifier:(NSString *)identifier
                                                                 forIndexPath:(NSIndexPath *)indexPath;
/* When allowsSelection is NO, touches select nothing. When allowsMultipleSelection is YES, each
   tap toggles an item instead of replacing the selection. Selection made through
   selectItemAtIndexPath does not call the delegate. */
@property (nonatomic) BOOL allowsSelection;
@property (nonatomic) BOOL allowsMultipleSelection;
/* While editing is YES, these two take the place of allowsSelection and allowsMultipleSelection,
   so selection can behave differently during editing. */
@property (nonatomic) BOOL allowsSelectionDuringEditing API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL allowsMultipleSelectionDuringEditing API_AVAILABLE(ios(14.0));
@property (nonatomic, getter=isEditing) BOOL editing API_AVAILABLE(ios(14.0));
/* May be nil. selectItemAtIndexPath also accepts a nil path, together with a scroll position mask,
   while deselectItemAtIndexPath needs a path. */
@property (nonatomic, readonly, nullable) NSArray<NSIndexPath *> *indexPathsForSelectedItems;
- (void)selectItemAtIndexPath:(nullable NSIndexPath *)indexPath
                     animated:(BOOL)animated
               scrollPosition:(UICollectionViewScrollPosition)scrollPosition;
- (void)deselectItemAtIndexPath:(NSIndexPath *)indexPath animated:(BOOL)animated;
- (void)reloadData;
- (void)setCollectionViewLayout:(UICollectionViewLayout *)layout animated:(BOOL)animated;
- (void)setCollectionViewLayout:(UICollectionViewLayout *)layout
                       animated:(BOOL)animated
                     completion:(void (^_Nullable)(BOOL finished))completion API_AVAILABLE(ios(7.0));
- (UICollectionViewTransitionLayout *)
    startInteractiveTransitionToCollectionViewLayout:(UICollectionViewLayout *)layout
                                          completion:(nullable UICollectionViewLayoutInteractiveTransitionCompletion)
                                                         completion API_AVAILABLE(ios(7.0));
- (void)finishInteractiveTransition API_AVAILABLE(ios(7.0));
- (void)cancelInteractiveTransition API_AVAILABLE(ios(7.0));
/* These counts are the ones the view holds, read from dataSource. After inserts or deletes,
   whether alone or inside performBatchUpdates, the data source must report the old count plus
   inserts minus deletes. For example, a section of 5 items that gets 2 inserts and 1 delete must
   answer 6, or UIKit raises an exception. reloadData rereads everything instead. */
@property (nonatomic, readonly) NSInteger numberOfSections;
- (NSInteger)numberOfItemsInSection:(NSInteger)section;
- (nullable UICollectionViewLayoutAttributes *)layoutAttributesForItemAtIndexPath:(NSIndexPath *)indexPath;
- (nullable UICollectionViewLayoutAttributes *)layoutAttributesForSupplementaryElementOfKind:(NSString *)kind
                                                                                  atIndexPath:(NSIndexPath *)indexPath;
- (nullable NSIndexPath *)indexPathForItemAtPoint:(CGPoint)point;
- (nullable NSIndexPath *)indexPathForCell:(UICollectionViewCell *)cell;
- (nullable UICollectionViewCell *)cellForItemAtIndexPath:(NSIndexPath *)indexPath;
/* visibleCells and indexPathsForVisibleItems cover only items on screen, and
   cellForItemAtIndexPath returns nil for an item that has no cell, so these reach views, not the
   model. */
@property (nonatomic, readonly) NSArray<__kindof UICollectionViewCell *> *visibleCells;
@property (nonatomic, readonly) NSArray<NSIndexPath *> *indexPathsForVisibleItems;
- (nullable UICollectionReusableView *)supplementaryViewForElementKind:(NSString *)elementKind
                                                           atIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(9.0));
- (NSArray<UICollectionReusableView *> *)visibleSupplementaryViewsOfKind:(NSString *)elementKind
    API_AVAILABLE(ios(9.0));
- (NSArray<NSIndexPath *> *)indexPathsForVisibleSupplementaryElementsOfKind:(NSString *)elementKind
    API_AVAILABLE(ios(9.0));
- (void)scrollToItemAtIndexPath:(NSIndexPath *)indexPath
               atScrollPosition:(UICollectionViewScrollPosition)scrollPosition
                       animated:(BOOL)animated;
- (void)insertSections:(NSIndexSet *)sections;
- (void)deleteSections:(NSIndexSet *)sections;
- (void)reloadSections:(NSIndexSet *)sections;
- (void)moveSection:(NSInteger)section toSection:(NSInteger)newSection;
- (void)insertItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths;
- (void)deleteItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths;
- (void)reloadItemsAtIndexPaths:(NSArray<NSIndexPath *> *)indexPaths;
- (void)moveItemAtIndexPath:(NSIndexPath *)indexPath toIndexPath:(NSIndexPath *)newIndexPath;
#if defined(__BLOCKS__)
- (void)performBatchUpdates:(void(NS_NOESCAPE ^ _Nullable)(void))updates
                 completion:(void (^_Nullable)(BOOL finished))completion;
#endif
- (BOOL)beginInteractiveMovementForItemAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(9.0));
- (void)updateInteractiveMovementTargetPosition:(CGPoint)targetPosition API_AVAILABLE(ios(9.0));
- (void)endInteractiveMovement API_AVAILABLE(ios(9.0));
- (void)cancelInteractiveMovement API_AVAILABLE(ios(9.0));
/* When YES, focus entering the view returns to the item focused last instead of asking
   indexPathForPreferredFocusedViewInCollectionView. */
@property (nonatomic) BOOL remembersLastFocusedIndexPath API_AVAILABLE(ios(9.0));
/* Interactive movement starts with beginInteractiveMovementForItemAtIndexPath, which returns NO
   when the move cannot start. Any number of updateInteractiveMovementTargetPosition calls follow.
   Movement then closes with one of two calls: endInteractiveMovement, which reports the move
   through the data source's moveItemAtIndexPath, or cancelInteractiveMovement. */
@end

NS_ASSUME_NONNULL_END
