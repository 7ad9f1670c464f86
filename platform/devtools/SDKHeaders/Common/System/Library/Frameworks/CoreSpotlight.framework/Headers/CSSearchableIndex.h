/* CSSearchableIndex.h: the index an app adds its items to and removes them from, in batches if it likes, and the
 * delegate the system asks to index them again. */
#import <CoreSpotlight/CSSearchableItem.h>

NS_ASSUME_NONNULL_BEGIN

@protocol CSSearchableIndexDelegate;

/* Errors passed to the index completion handlers use this domain with the CSIndexErrorCode values
   below. */
CORESPOTLIGHT_EXPORT NSString *const CSIndexErrorDomain API_AVAILABLE(macos(10.13), ios(9.0))
    API_UNAVAILABLE(tvos, watchos);

/* The codes are -1 for an unknown error and -1000 to -1005 for the named cases. */
typedef NS_ENUM(NSInteger, CSIndexErrorCode) {
    CSIndexErrorCodeUnknownError = -1,
    CSIndexErrorCodeIndexUnavailableError = -1000,
    CSIndexErrorCodeInvalidItemError = -1001,
    CSIndexErrorCodeInvalidClientStateError = -1002,
    CSIndexErrorCodeRemoteConnectionError = -1003,
    CSIndexErrorCodeQuotaExceeded = -1004,
    CSIndexErrorCodeIndexingUnsupported = -1005,
} API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos);

/* indexDelegate is weak, so the index does not keep its delegate alive and the app must hold it
   elsewhere. Every completion handler here is nullable, so a caller that does not need the outcome
   may pass nil. */
API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSSearchableIndex : NSObject
@property (weak, nullable) id<CSSearchableIndexDelegate> indexDelegate;
+ (BOOL)isIndexingAvailable;
+ (instancetype)defaultSearchableIndex;
- (instancetype)initWithName:(NSString *)name;
- (instancetype)initWithName:(NSString *)name
             protectionClass:(nullable NSFileProtectionType)protectionClass API_UNAVAILABLE(macos);
- (void)indexSearchableItems:(NSArray<CSSearchableItem *> *)items
           completionHandler:(void (^_Nullable)(NSError *_Nullable error))completionHandler;
- (void)deleteSearchableItemsWithIdentifiers:(NSArray<NSString *> *)identifiers
                           completionHandler:(void (^_Nullable)(NSError *_Nullable error))completionHandler;
- (void)deleteSearchableItemsWithDomainIdentifiers:(NSArray<NSString *> *)domainIdentifiers
                                 completionHandler:(void (^_Nullable)(NSError *_Nullable error))completionHandler;
- (void)deleteAllSearchableItemsWithCompletionHandler:(void (^_Nullable)(NSError *_Nullable error))completionHandler;
/* Items can be removed by unique identifier, by domain identifier (the domainIdentifier property
   of CSSearchableItem), or all at once. */
@end

@interface CSSearchableIndex (CSOptionalBatchingExtension)
- (void)beginIndexBatch;
- (void)endIndexBatchWithClientState:(NSData *)clientState
                   completionHandler:(void (^_Nullable)(NSError *_Nullable error))completionHandler;
- (void)fetchLastClientStateWithCompletionHandler:(void (^)(NSData *_Nullable clientState,
                                                            NSError *_Nullable error))completionHandler;
/* A batch opens with beginIndexBatch, takes index and delete calls, and closes with
   endIndexBatchWithClientState:. That call stores the app's NSData, which
   fetchLastClientStateWithCompletionHandler hands back, possibly nil, so the app can tell how far
   its indexing got. */
@end

API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@protocol CSSearchableIndexDelegate <NSObject>
@required
- (void)searchableIndex:(CSSearchableIndex *)searchableIndex
    reindexAllSearchableItemsWithAcknowledgementHandler:(void (^)(void))acknowledgementHandler;
- (void)searchableIndex:(CSSearchableIndex *)searchableIndex
    reindexSearchableItemsWithIdentifiers:(NSArray<NSString *> *)identifiers
                   acknowledgementHandler:(void (^)(void))acknowledgementHandler;
/* The two required methods get a non-null acknowledgementHandler block for the delegate to call.
   The optional data and file methods follow the Cocoa error pattern: return nil and fill
   *outError. */
@optional
- (void)searchableIndexDidThrottle:(CSSearchableIndex *)searchableIndex;
- (void)searchableIndexDidFinishThrottle:(CSSearchableIndex *)searchableIndex;
- (nullable NSData *)dataForSearchableIndex:(CSSearchableIndex *)searchableIndex
                             itemIdentifier:(NSString *)itemIdentifier
                             typeIdentifier:(NSString *)typeIdentifier
                                      error:(out NSError **)outError;
- (nullable NSURL *)fileURLForSearchableIndex:(CSSearchableIndex *)searchableIndex
                               itemIdentifier:(NSString *)itemIdentifier
                               typeIdentifier:(NSString *)typeIdentifier
                                      inPlace:(BOOL)inPlace
                                        error:(out NSError **)outError;
/* Because this class adopts CSSearchableIndexDelegate, an extension's subclass supplies the
   reindex methods that the delegate protocol requires. */
@end

/* The principal class of an index extension, which indexes the app's items while the app does not run. */
API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSIndexExtensionRequestHandler : NSObject <NSExtensionRequestHandling, CSSearchableIndexDelegate>
@end

NS_ASSUME_NONNULL_END
