/*
 * UIDiffableDataSource.h: snapshots of sections and items by identifier, and the table and collection view data
 * sources that apply them with animated differences.
 */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UITableView.h>
#import <UIKit/UICollectionView.h>

@class UITableViewCell, UICollectionViewCell, UICollectionReusableView;

NS_ASSUME_NONNULL_BEGIN

UIKIT_EXTERN API_AVAILABLE(ios(13.0), tvos(13.0))
@interface NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> : NSObject <NSCopying>

@property (nonatomic, readonly) NSInteger numberOfItems;
/* numberOfItems counts items across all sections, while numberOfItemsInSection counts one section.
   A snapshot is edited on its own and changes the view only when passed to applySnapshot. */
@property (nonatomic, readonly) NSInteger numberOfSections;
/* Order here is display order: section i in the view is sectionIdentifiers[i], and itemIdentifiers
   lists the items section by section. */
@property (nonatomic, readonly) NSArray<SectionIdentifierType> *sectionIdentifiers;
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *itemIdentifiers;
/* These list the identifiers marked by reloadItemsWithIdentifiers, reconfigureItemsWithIdentifiers
   and reloadSectionsWithIdentifiers, whose cells are refreshed on apply even though the
   identifiers themselves did not change. */
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *reloadedItemIdentifiers API_AVAILABLE(ios(15.0), tvos(15.0));
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *reconfiguredItemIdentifiers API_AVAILABLE(ios(15.0), tvos(15.0));
@property (nonatomic, readonly) NSArray<SectionIdentifierType> *reloadedSectionIdentifiers API_AVAILABLE(ios(15.0), tvos(15.0));

- (NSInteger)numberOfItemsInSection:(SectionIdentifierType)sectionIdentifier;
- (NSArray<ItemIdentifierType> *)itemIdentifiersInSectionWithIdentifier:(SectionIdentifierType)sectionIdentifier;
- (nullable SectionIdentifierType)sectionIdentifierForSectionContainingItemIdentifier:(ItemIdentifierType)itemIdentifier;
- (NSInteger)indexOfItemIdentifier:(ItemIdentifierType)itemIdentifier;
- (NSInteger)indexOfSectionIdentifier:(SectionIdentifierType)sectionIdentifier;

- (void)appendItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers;
- (void)appendItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers intoSectionWithIdentifier:(SectionIdentifierType)sectionIdentifier;
- (void)insertItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers beforeItemWithIdentifier:(ItemIdentifierType)itemIdentifier;
- (void)insertItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers afterItemWithIdentifier:(ItemIdentifierType)itemIdentifier;
- (void)deleteItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers;
- (void)deleteAllItems;
- (void)moveItemWithIdentifier:(ItemIdentifierType)fromIdentifier beforeItemWithIdentifier:(ItemIdentifierType)toIdentifier;
- (void)moveItemWithIdentifier:(ItemIdentifierType)fromIdentifier afterItemWithIdentifier:(ItemIdentifierType)toIdentifier;
- (void)reloadItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers;
- (void)reconfigureItemsWithIdentifiers:(NSArray<ItemIdentifierType> *)identifiers API_AVAILABLE(ios(15.0), tvos(15.0));

- (void)appendSectionsWithIdentifiers:(NSArray<SectionIdentifierType> *)sectionIdentifiers;
- (void)insertSectionsWithIdentifiers:(NSArray<SectionIdentifierType> *)sectionIdentifiers beforeSectionWithIdentifier:(SectionIdentifierType)toSectionIdentifier;
- (void)insertSectionsWithIdentifiers:(NSArray<SectionIdentifierType> *)sectionIdentifiers afterSectionWithIdentifier:(SectionIdentifierType)toSectionIdentifier;
- (void)deleteSectionsWithIdentifiers:(NSArray<SectionIdentifierType> *)sectionIdentifiers;
- (void)moveSectionWithIdentifier:(SectionIdentifierType)fromSectionIdentifier beforeSectionWithIdentifier:(SectionIdentifierType)toSectionIdentifier;
- (void)moveSectionWithIdentifier:(SectionIdentifierType)fromSectionIdentifier afterSectionWithIdentifier:(SectionIdentifierType)toSectionIdentifier;
- (void)reloadSectionsWithIdentifiers:(NSArray<SectionIdentifierType> *)sectionIdentifiers;

/* Items can go only into a section that exists, so sections are appended first;
   appendItemsWithIdentifiers without a section adds to the last one. The data source matches items
   across snapshots by identifier, so each identifier should name exactly one item. */
@end

UIKIT_EXTERN API_AVAILABLE(ios(14.0), tvos(14.0))
@interface NSDiffableDataSourceSectionSnapshot<ItemIdentifierType> : NSObject <NSCopying>

- (void)appendItems:(NSArray<ItemIdentifierType> *)items;
- (void)appendItems:(NSArray<ItemIdentifierType> *)items intoParentItem:(nullable ItemIdentifierType)parentItem;
- (void)insertItems:(NSArray<ItemIdentifierType> *)items beforeItem:(ItemIdentifierType)beforeIdentifier;
- (void)insertItems:(NSArray<ItemIdentifierType> *)items afterItem:(ItemIdentifierType)afterIdentifier;
- (void)deleteItems:(NSArray<ItemIdentifierType> *)items;
- (void)deleteAllItems;
- (void)expandItems:(NSArray<ItemIdentifierType> *)items;
- (void)collapseItems:(NSArray<ItemIdentifierType> *)items;
- (BOOL)isExpanded:(ItemIdentifierType)item;
- (BOOL)isVisible:(ItemIdentifierType)item;
- (BOOL)containsItem:(ItemIdentifierType)item;
- (NSInteger)levelOfItem:(ItemIdentifierType)item;
- (NSInteger)indexOfItem:(ItemIdentifierType)item;
- (nullable ItemIdentifierType)parentOfChildItem:(ItemIdentifierType)childItem;
- (NSDiffableDataSourceSectionSnapshot<ItemIdentifierType> *)snapshotOfParentItem:(ItemIdentifierType)parentItem;

/* items lists every item in the hierarchy, with parents before their children. rootItems holds
   only the top level, and visibleItems skips children of collapsed parents. For example, with A
   holding child B, collapsing A gives visibleItems [A] while items stays [A, B]; levelOfItem
   reports 0 for A and 1 for B. */
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *items;
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *rootItems;
@property (nonatomic, readonly) NSArray<ItemIdentifierType> *visibleItems;

@end

typedef UITableViewCell * _Nullable (^UITableViewDiffableDataSourceCellProvider)(UITableView *tableView, NSIndexPath *indexPath, id itemIdentifier) API_AVAILABLE(ios(13.0), tvos(13.0));

/* Acts as the table's data source once created with initWithTableView:cellProvider:, and the cell
   provider is called with each index path and the item identifier found there. applySnapshot
   compares the new snapshot with the current one and animates inserts, deletes and moves when
   animatingDifferences is YES. applySnapshotUsingReloadData replaces everything without diffing. */
UIKIT_EXTERN API_AVAILABLE(ios(13.0), tvos(13.0))
@interface UITableViewDiffableDataSource<SectionIdentifierType, ItemIdentifierType> : NSObject <UITableViewDataSource>

- (instancetype)initWithTableView:(UITableView *)tableView cellProvider:(UITableViewDiffableDataSourceCellProvider)cellProvider;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;

- (NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot;
- (void)applySnapshot:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot animatingDifferences:(BOOL)animatingDifferences;
- (void)applySnapshot:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot animatingDifferences:(BOOL)animatingDifferences completion:(void (^ _Nullable)(void))completion;
- (void)applySnapshotUsingReloadData:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot API_AVAILABLE(ios(15.0), tvos(15.0));
- (void)applySnapshotUsingReloadData:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot completion:(void (^ _Nullable)(void))completion API_AVAILABLE(ios(15.0), tvos(15.0));

- (nullable SectionIdentifierType)sectionIdentifierForIndex:(NSInteger)index API_AVAILABLE(ios(15.0), tvos(15.0));
- (NSInteger)indexForSectionIdentifier:(SectionIdentifierType)identifier API_AVAILABLE(ios(15.0), tvos(15.0));
- (nullable ItemIdentifierType)itemIdentifierForIndexPath:(NSIndexPath *)indexPath;
- (nullable NSIndexPath *)indexPathForItemIdentifier:(ItemIdentifierType)identifier;

/* The row animation used for inserts, deletes and reloads when a snapshot is applied with animated
   differences. */
@property (nonatomic) UITableViewRowAnimation defaultRowAnimation;

@end

typedef UICollectionViewCell * _Nullable (^UICollectionViewDiffableDataSourceCellProvider)(UICollectionView *collectionView, NSIndexPath *indexPath, id itemIdentifier) API_AVAILABLE(ios(13.0), tvos(13.0));
/* Called for each supplementary element the layout requests, with its kind and index path; it
   returns a view, typically one dequeued from the collection view, or nil. */
typedef UICollectionReusableView * _Nullable (^UICollectionViewDiffableDataSourceSupplementaryViewProvider)(UICollectionView *collectionView, NSString *elementKind, NSIndexPath *indexPath) API_AVAILABLE(ios(13.0), tvos(13.0));

/* Works like the table data source: init ties it to the collection view, and cells come from the
   cell provider with the item identifier at each index path. */
UIKIT_EXTERN API_AVAILABLE(ios(13.0), tvos(13.0))
@interface UICollectionViewDiffableDataSource<SectionIdentifierType, ItemIdentifierType> : NSObject <UICollectionViewDataSource>

- (instancetype)initWithCollectionView:(UICollectionView *)collectionView cellProvider:(UICollectionViewDiffableDataSourceCellProvider)cellProvider;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;

/* Copied. Supplementary views come only from this block, so it needs to be set before the layout
   asks for headers or footers. */
@property (nonatomic, copy, nullable) UICollectionViewDiffableDataSourceSupplementaryViewProvider supplementaryViewProvider;

- (NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot;
- (void)applySnapshot:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot animatingDifferences:(BOOL)animatingDifferences;
- (void)applySnapshot:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot animatingDifferences:(BOOL)animatingDifferences completion:(void (^ _Nullable)(void))completion;
- (void)applySnapshotUsingReloadData:(NSDiffableDataSourceSnapshot<SectionIdentifierType, ItemIdentifierType> *)snapshot API_AVAILABLE(ios(15.0), tvos(15.0));
- (void)applySnapshot:(NSDiffableDataSourceSectionSnapshot<ItemIdentifierType> *)snapshot toSection:(SectionIdentifierType)sectionIdentifier animatingDifferences:(BOOL)animatingDifferences API_AVAILABLE(ios(14.0), tvos(14.0));
- (NSDiffableDataSourceSectionSnapshot<ItemIdentifierType> *)snapshotForSection:(SectionIdentifierType)section API_AVAILABLE(ios(14.0), tvos(14.0));

- (nullable SectionIdentifierType)sectionIdentifierForIndex:(NSInteger)index API_AVAILABLE(ios(15.0), tvos(15.0));
- (NSInteger)indexForSectionIdentifier:(SectionIdentifierType)identifier API_AVAILABLE(ios(15.0), tvos(15.0));
- (nullable ItemIdentifierType)itemIdentifierForIndexPath:(NSIndexPath *)indexPath;
- (nullable NSIndexPath *)indexPathForItemIdentifier:(ItemIdentifierType)identifier;

/* applySnapshot:toSection replaces only that section's items, including their hierarchy, and
   snapshotForSection reads them back. itemIdentifierForIndexPath returns nil when the path holds
   no item, and indexPathForItemIdentifier returns nil for an unknown identifier. */
@end

NS_ASSUME_NONNULL_END
