/* NSPersistentStoreCoordinator.h: the coordinator between a model and its persistent stores: adding, removing and
   migrating stores, their types and options, and the notifications of their changes. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

/* Forward declarations: the methods below use these classes only as pointer types, so their
   headers are not imported here. */
@class NSManagedObjectModel, NSManagedObjectID, NSPersistentStore, NSPersistentStoreRequest, NSManagedObjectContext;

/* Until the matching END, any pointer not marked nullable is nonnull. For example, the storeType
   of addPersistentStoreWithType:... must not be nil, while its configuration, URL and options may
   be. */
NS_ASSUME_NONNULL_BEGIN

COREDATA_EXTERN NSString *const NSSQLiteStoreType API_AVAILABLE(macos(10.4), ios(3.0));
/* Only on macOS; any use on iOS, tvOS or watchOS is a compile error. */
COREDATA_EXTERN NSString *const NSXMLStoreType API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, tvos, watchos);
COREDATA_EXTERN NSString *const NSBinaryStoreType API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSInMemoryStoreType API_AVAILABLE(macos(10.4), ios(3.0));

/* Keys in the dictionaries returned by the metadata methods below, holding the store's type and
   its UUID. */
COREDATA_EXTERN NSString *const NSStoreTypeKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSStoreUUIDKey API_AVAILABLE(macos(10.4), ios(3.0));
/* Keys of the options dictionary passed to addPersistentStoreWithType:... or
   migratePersistentStore:...; the SQLite ones apply to NSSQLiteStoreType stores. */
COREDATA_EXTERN NSString *const NSReadOnlyPersistentStoreOption API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSPersistentStoreTimeoutOption API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSSQLitePragmasOption API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSSQLiteAnalyzeOption API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSSQLiteManualVacuumOption API_AVAILABLE(macos(10.6), ios(3.0));
COREDATA_EXTERN NSString *const NSIgnorePersistentStoreVersioningOption API_AVAILABLE(macos(10.5), ios(3.0));
/* With this set to YES, a store made with an older version of the model is migrated while it is
   added; with the next key also YES, the mapping model is inferred when none is found. */
COREDATA_EXTERN NSString *const NSMigratePersistentStoresAutomaticallyOption API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSInferMappingModelAutomaticallyOption API_AVAILABLE(macos(10.6), ios(3.0));
COREDATA_EXTERN NSString *const NSPersistentStoreFileProtectionKey API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
COREDATA_EXTERN NSString *const NSPersistentHistoryTrackingKey API_AVAILABLE(macos(10.13), ios(11.0));
COREDATA_EXTERN NSString *const NSPersistentStoreRemoteChangeNotificationPostOptionKey API_AVAILABLE(macos(10.15), ios(13.0));
/* Deprecated ubiquitous keys; the compiler warns on their use past the last system versions named. */
COREDATA_EXTERN NSString *const NSPersistentStoreUbiquitousContentNameKey API_DEPRECATED("CloudKit", macos(10.7, 10.12), ios(5.0, 10.0));
COREDATA_EXTERN NSString *const NSPersistentStoreUbiquitousContentURLKey API_DEPRECATED("CloudKit", macos(10.7, 10.12), ios(5.0, 10.0));

/* Posted by the coordinator around changes to its set of stores; in the did-change notification,
   NSAddedPersistentStoresKey and NSRemovedPersistentStoresKey map to arrays of the stores
   involved. */
COREDATA_EXTERN NSString *const NSPersistentStoreCoordinatorStoresWillChangeNotification API_AVAILABLE(macos(10.9), ios(7.0));
COREDATA_EXTERN NSString *const NSPersistentStoreCoordinatorStoresDidChangeNotification API_AVAILABLE(macos(10.4), ios(3.0));
/* Posted before a store is removed, with that store as the notification's object, so observers can
   still use it. */
COREDATA_EXTERN NSString *const NSPersistentStoreCoordinatorWillRemoveStoreNotification API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSPersistentStoreDidImportUbiquitousContentChangesNotification
    API_DEPRECATED("CloudKit", macos(10.7, 10.12), ios(5.0, 10.0));
COREDATA_EXTERN NSString *const NSAddedPersistentStoresKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSRemovedPersistentStoresKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSUUIDChangedPersistentStoresKey API_AVAILABLE(macos(10.4), ios(3.0));

/* Sits between contexts and stores: it owns one model, attaches stores to it through
   addPersistentStoreWithType:..., and runs each context's request against them in
   executeRequest:withContext:error:. Failing calls return nil or NO and set *error. performBlock:
   runs its block asynchronously on the coordinator's queue, and performBlockAndWait: runs it
   before returning; together they take the place of the deprecated lock and unlock of NSLocking.
   On success, migratePersistentStore:toURL:... returns the new store, which replaces the old one
   among persistentStores. */
API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSPersistentStoreCoordinator : NSObject <NSLocking>
- (instancetype)initWithManagedObjectModel:(NSManagedObjectModel *)model NS_DESIGNATED_INITIALIZER;
/* Set once by the designated initializer; stores added later must match it or be migrated with the
   options above. */
@property (readonly, strong) NSManagedObjectModel *managedObjectModel;
/* persistentStoreForURL: looks among these and returns nil when none has that URL;
   removePersistentStore:error: takes one out. */
@property (readonly, strong) NSArray<__kindof NSPersistentStore *> *persistentStores;
/* nil unless set; copied on assignment, so later edits to a mutable string passed in do not reach
   it. */
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.10), ios(8.0));
- (nullable __kindof NSPersistentStore *)persistentStoreForURL:(NSURL *)URL;
- (NSURL *)URLForPersistentStore:(NSPersistentStore *)store;
- (nullable __kindof NSPersistentStore *)addPersistentStoreWithType:(NSString *)storeType
                                                      configuration:(nullable NSString *)configuration
                                                                URL:(nullable NSURL *)storeURL
                                                            options:(nullable NSDictionary *)options
                                                              error:(NSError **)error;
- (BOOL)removePersistentStore:(NSPersistentStore *)store error:(NSError **)error;
- (nullable NSPersistentStore *)migratePersistentStore:(NSPersistentStore *)store
                                                 toURL:(NSURL *)URL
                                               options:(nullable NSDictionary *)options
                                              withType:(NSString *)storeType
                                                 error:(NSError **)error;
- (nullable NSManagedObjectID *)managedObjectIDForURIRepresentation:(NSURL *)url;
- (nullable id)executeRequest:(NSPersistentStoreRequest *)request
                  withContext:(NSManagedObjectContext *)context
                        error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (void)performBlock:(void (^)(void))block API_AVAILABLE(macos(10.10), ios(8.0));
- (void)performBlockAndWait:(void (NS_NOESCAPE ^)(void))block API_AVAILABLE(macos(10.10), ios(8.0));
+ (nullable NSDictionary<NSString *, id> *)metadataForPersistentStoreOfType:(NSString *)storeType
                                                                       URL:(NSURL *)url
                                                                   options:(nullable NSDictionary *)options
                                                                     error:(NSError **)error API_AVAILABLE(macos(10.9), ios(7.0));
+ (nullable NSDictionary<NSString *, id> *)metadataForPersistentStoreOfType:(nullable NSString *)storeType
                                                                       URL:(NSURL *)url
                                                                     error:(NSError **)error API_DEPRECATED("metadataForPersistentStoreOfType:URL:options:error:", macos(10.5, 10.11), ios(3.0, 9.0));
- (NSDictionary<NSString *, id> *)metadataForPersistentStore:(NSPersistentStore *)store;
- (void)setMetadata:(nullable NSDictionary<NSString *, id> *)metadata forPersistentStore:(NSPersistentStore *)store;
- (BOOL)destroyPersistentStoreAtURL:(NSURL *)url withType:(NSString *)storeType options:(nullable NSDictionary *)options error:(NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
- (void)lock API_DEPRECATED("performBlockAndWait:", macos(10.4, 10.10), ios(3.0, 8.0));
- (void)unlock API_DEPRECATED("performBlockAndWait:", macos(10.4, 10.10), ios(3.0, 8.0));
@end

NS_ASSUME_NONNULL_END
