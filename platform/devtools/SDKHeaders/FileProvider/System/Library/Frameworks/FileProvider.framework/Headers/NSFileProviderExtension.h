/* NSFileProviderExtension.h: the principal class of a file provider extension on iOS: it maps items to the URLs of
 * their documents, provides the documents when they are opened, and carries out what the user does to items. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>
#import <FileProvider/NSFileProviderItem.h>
#import <FileProvider/NSFileProviderDomain.h>
#import <FileProvider/NSFileProviderEnumerating.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface NSFileProviderExtension : NSObject

- (nullable NSFileProviderItem)itemForIdentifier:(NSFileProviderItemIdentifier)identifier
                                           error:(NSError *_Nullable *)error API_AVAILABLE(ios(11.0));
/* The URL of an item's document, below the document storage; nil for an unknown identifier. */
- (nullable NSURL *)URLForItemWithPersistentIdentifier:(NSFileProviderItemIdentifier)identifier;
- (nullable NSFileProviderItemIdentifier)persistentIdentifierForItemAtURL:(NSURL *)url;

- (void)providePlaceholderAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
/* Makes the document at the URL ready to be opened (downloads it, say), then calls the handler. */
- (void)startProvidingItemAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)stopProvidingItemAtURL:(NSURL *)url;
/* The document at the URL was written by the app that opened it. */
- (void)itemChangedAtURL:(NSURL *)url;

/* The domain the extension serves; nil for the provider without domains. */
@property (nonatomic, readonly, nullable) NSFileProviderDomain *domain API_AVAILABLE(ios(11.0));

/* Of the document picker extensions that came before: placeholders written from a metadata dictionary, and the
 * storage and identifier asked of the extension itself. */
+ (BOOL)writePlaceholderAtURL:(NSURL *)placeholderURL
                 withMetadata:(NSDictionary<NSURLResourceKey, id> *)metadata
                        error:(NSError **)error
    API_DEPRECATED("Use +[NSFileProviderManager writePlaceholderAtURL:withMetadata:error:]", ios(8.0, 11.0));
+ (NSURL *)placeholderURLForURL:(NSURL *)url;
- (NSURL *)documentStorageURL;
- (nullable NSString *)providerIdentifier;
@end

/* What the user does to items in the Files app, carried out by the extension; each handler gets the changed item, or
 * the error that prevented the change. */
@interface NSFileProviderExtension (NSFileProviderActions)
- (void)importDocumentAtURL:(NSURL *)fileURL
     toParentItemIdentifier:(NSFileProviderItemIdentifier)parentItemIdentifier
          completionHandler:(void (^)(NSFileProviderItem _Nullable importedDocumentItem,
                                      NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)createDirectoryWithName:(NSString *)directoryName
         inParentItemIdentifier:(NSFileProviderItemIdentifier)parentItemIdentifier
              completionHandler:(void (^)(NSFileProviderItem _Nullable createdDirectoryItem,
                                          NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)renameItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
                          toName:(NSString *)itemName
               completionHandler:(void (^)(NSFileProviderItem _Nullable renamedItem,
                                           NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)reparentItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
        toParentItemWithIdentifier:(NSFileProviderItemIdentifier)parentItemIdentifier
                           newName:(nullable NSString *)newName
                 completionHandler:(void (^)(NSFileProviderItem _Nullable reparentedItem,
                                             NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)trashItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
              completionHandler:(void (^)(NSFileProviderItem _Nullable trashedItem,
                                          NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)untrashItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
           toParentItemIdentifier:(nullable NSFileProviderItemIdentifier)parentItemIdentifier
                completionHandler:(void (^)(NSFileProviderItem _Nullable untrashedItem,
                                            NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)deleteItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
               completionHandler:(void (^)(NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)setLastUsedDate:(nullable NSDate *)lastUsedDate
      forItemIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
      completionHandler:(void (^)(NSFileProviderItem _Nullable recentlyUsedItem,
                                  NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)setTagData:(nullable NSData *)tagData
    forItemIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
    completionHandler:(void (^)(NSFileProviderItem _Nullable taggedItem,
                                NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
- (void)setFavoriteRank:(nullable NSNumber *)favoriteRank
      forItemIdentifier:(NSFileProviderItemIdentifier)itemIdentifier
      completionHandler:(void (^)(NSFileProviderItem _Nullable favoriteItem,
                                  NSError *_Nullable error))completionHandler API_AVAILABLE(ios(11.0));
@end

@interface NSFileProviderExtension (NSFileProviderEnumeration)
/* The enumerator of a container's items, of the working set, or of a single item (to follow its changes). */
- (nullable id<NSFileProviderEnumerator>)enumeratorForContainerItemIdentifier:
                                              (NSFileProviderItemIdentifier)containerItemIdentifier
                                                                         error:(NSError **)error
    API_AVAILABLE(ios(11.0));
@end

NS_ASSUME_NONNULL_END
