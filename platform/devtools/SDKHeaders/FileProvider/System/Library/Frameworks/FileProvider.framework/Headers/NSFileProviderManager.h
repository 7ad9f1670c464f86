/* NSFileProviderManager.h: the extension's and its app's link to the system: where the documents are stored, their
 * placeholders, the domains, and the signal that a container's items changed. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>
#import <FileProvider/NSFileProviderItem.h>
#import <FileProvider/NSFileProviderDomain.h>

NS_ASSUME_NONNULL_BEGIN

FILEPROVIDER_API_AVAILABILITY_V2
@interface NSFileProviderManager : NSObject
- (instancetype)init NS_UNAVAILABLE;

/* The manager of the provider without domains. */
@property (class, readonly, strong) NSFileProviderManager *defaultManager API_UNAVAILABLE(macos);
/* The manager of one domain of the provider; nil if the domain was not added. */
+ (nullable instancetype)managerForDomain:(NSFileProviderDomain *)domain;

/* Tells the system that the items of a container (or of the working set) changed, so that it enumerates them again. */
- (void)signalEnumeratorForContainerItemIdentifier:(NSFileProviderItemIdentifier)containerItemIdentifier
                                 completionHandler:(void (^)(NSError *_Nullable error))completion;

/* Writes, at a placeholder URL, what the system shows of an item not downloaded yet. */
+ (BOOL)writePlaceholderAtURL:(NSURL *)placeholderURL
                 withMetadata:(NSFileProviderItem)metadata
                        error:(NSError **)error API_UNAVAILABLE(macos);
/* The placeholder URL of a document's URL. */
+ (NSURL *)placeholderURLForURL:(NSURL *)url API_UNAVAILABLE(macos);

@property (nonatomic, readonly) NSString *providerIdentifier;
/* The folder below which the provider keeps its documents. */
@property (nonatomic, readonly) NSURL *documentStorageURL API_UNAVAILABLE(macos);

/* Lets the system follow a transfer of an item's content, and defer it as it sees fit. */
- (void)registerURLSessionTask:(NSURLSessionTask *)task
         forItemWithIdentifier:(NSFileProviderItemIdentifier)identifier
             completionHandler:(void (^)(NSError *_Nullable error))completion;

+ (void)addDomain:(NSFileProviderDomain *)domain completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
+ (void)removeDomain:(NSFileProviderDomain *)domain
   completionHandler:(void (^)(NSError *_Nullable error))completionHandler;
+ (void)removeAllDomainsWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
+ (void)getDomainsWithCompletionHandler:(void (^)(NSArray<NSFileProviderDomain *> *domains,
                                                  NSError *_Nullable error))completionHandler;
@end

NS_ASSUME_NONNULL_END
