/* NSFileProviderEnumerating.h: how an extension lists the items of a container to the system, page by page, and
 * the changes since a point it marked with a sync anchor. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>
#import <FileProvider/NSFileProviderItem.h>

NS_ASSUME_NONNULL_BEGIN

/* Opaque marks the extension chooses: where the next page of items starts, and up to which change it reported. */
typedef NSData *NSFileProviderPage NS_TYPED_EXTENSIBLE_ENUM;
typedef NSData *NSFileProviderSyncAnchor NS_TYPED_EXTENSIBLE_ENUM;

/* The first page of an enumeration, as the system asks for it, in the order it would like. */
FOUNDATION_EXPORT NSFileProviderPage const NSFileProviderInitialPageSortedByDate FILEPROVIDER_API_AVAILABILITY_V2;
FOUNDATION_EXPORT NSFileProviderPage const NSFileProviderInitialPageSortedByName FILEPROVIDER_API_AVAILABILITY_V2;

FILEPROVIDER_API_AVAILABILITY_V2
@protocol NSFileProviderEnumerationObserver <NSObject>
- (void)didEnumerateItems:(NSArray<id<NSFileProviderItem>> *)updatedItems;
/* Ends this page; a nil page ends the enumeration. */
- (void)finishEnumeratingUpToPage:(nullable NSFileProviderPage)nextPage;
- (void)finishEnumeratingWithError:(NSError *)error;
@optional
@property (nonatomic, readonly) NSInteger suggestedPageSize API_AVAILABLE(ios(16.0), macos(11.0));
@end

FILEPROVIDER_API_AVAILABILITY_V2
@protocol NSFileProviderChangeObserver <NSObject>
- (void)didUpdateItems:(NSArray<id<NSFileProviderItem>> *)updatedItems;
- (void)didDeleteItemsWithIdentifiers:(NSArray<NSFileProviderItemIdentifier> *)deletedItemIdentifiers;
- (void)finishEnumeratingChangesUpToSyncAnchor:(NSFileProviderSyncAnchor)anchor moreComing:(BOOL)moreComing;
- (void)finishEnumeratingWithError:(NSError *)error;
@optional
@property (nonatomic, readonly) NSInteger suggestedBatchSize API_AVAILABLE(ios(16.0), macos(11.0));
@end

/* What the extension gives the system for one container: it lists the items, and optionally the changes. */
FILEPROVIDER_API_AVAILABILITY_V2
@protocol NSFileProviderEnumerator <NSObject>
- (void)invalidate;
- (void)enumerateItemsForObserver:(id<NSFileProviderEnumerationObserver>)observer
                   startingAtPage:(NSFileProviderPage)page;
@optional
- (void)enumerateChangesForObserver:(id<NSFileProviderChangeObserver>)observer
                     fromSyncAnchor:(NSFileProviderSyncAnchor)syncAnchor;
- (void)currentSyncAnchorWithCompletionHandler:(void (^)(_Nullable NSFileProviderSyncAnchor currentAnchor))completionHandler;
@end

NS_ASSUME_NONNULL_END
