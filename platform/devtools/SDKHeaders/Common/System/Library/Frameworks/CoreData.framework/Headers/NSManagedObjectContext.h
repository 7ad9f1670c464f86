/* NSManagedObjectContext.h: a scratch pad of managed objects: fetching, inserting, deleting and saving them. */
#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <CoreData/NSFetchRequest.h>
#import <CoreData/CoreDataDefines.h>
#import <CoreData/NSPersistentStoreResult.h>

@class NSError, NSFetchRequest, NSManagedObject;

NS_ASSUME_NONNULL_BEGIN

@class NSManagedObjectID, NSPersistentStoreCoordinator, NSPersistentStoreRequest, NSUndoManager;

/* These three notifications carry their affected objects in user info sets under the keys declared
   below. */
COREDATA_EXTERN NSString *const NSManagedObjectContextWillSaveNotification API_AVAILABLE(macos(10.5), ios(3.0));
/* Posted after a successful save. Passing it to mergeChangesFromContextDidSaveNotification: on
   another context brings that context up to date. */
COREDATA_EXTERN NSString *const NSManagedObjectContextDidSaveNotification API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSManagedObjectContextObjectsDidChangeNotification API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSInsertedObjectsKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSUpdatedObjectsKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSDeletedObjectsKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSRefreshedObjectsKey API_AVAILABLE(macos(10.5), ios(3.0));
COREDATA_EXTERN NSString *const NSInvalidatedObjectsKey API_AVAILABLE(macos(10.5), ios(3.0));
/* Marks that every object was invalidated, rather than a listed set. */
COREDATA_EXTERN NSString *const NSInvalidatedAllObjectsKey API_AVAILABLE(macos(10.5), ios(3.0));

/* The merge policies, to assign to mergePolicy. */
COREDATA_EXTERN id NSErrorMergePolicy API_AVAILABLE(macos(10.4), ios(3.0));
/* StoreTrump lets stored values win property by property, and ObjectTrump lets in-memory values
   win. Overwrite writes the context's state over the store, and Rollback discards the context's
   conflicting changes. NSErrorMergePolicy makes the save fail with the conflicts reported. */
COREDATA_EXTERN id NSMergeByPropertyStoreTrumpMergePolicy API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN id NSMergeByPropertyObjectTrumpMergePolicy API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN id NSOverwriteMergePolicy API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN id NSRollbackMergePolicy API_AVAILABLE(macos(10.4), ios(3.0));

typedef NS_ENUM(NSUInteger, NSManagedObjectContextConcurrencyType) {
    /* With the private-queue and main-queue types, work on the context goes through performBlock:
       or performBlockAndWait:. Main-queue contexts may also be used directly on the main thread. */
    NSConfinementConcurrencyType API_DEPRECATED("another concurrency type", macos(10.4, 10.11), ios(3.0, 9.0)) = 0x00,
    NSPrivateQueueConcurrencyType = 0x01,
    NSMainQueueConcurrencyType = 0x02
} API_AVAILABLE(macos(10.7), ios(5.0));

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSManagedObjectContext : NSObject <NSCoding>
- (instancetype)initWithConcurrencyType:(NSManagedObjectContextConcurrencyType)ct NS_DESIGNATED_INITIALIZER
    API_AVAILABLE(macos(10.7), ios(5.0));
/* YES while there are unsaved inserts, updates or deletes. */
@property (nonatomic, readonly) BOOL hasChanges;
- (instancetype)init API_DEPRECATED("initWithConcurrencyType:", macos(10.4, 10.11), ios(3.0, 9.0));
@property (nullable, strong) NSPersistentStoreCoordinator *persistentStoreCoordinator;
/* A context uses either a coordinator or a parent context. Saving a child pushes its changes only
   into the parent, and they reach the store when the parent saves. */
@property (nullable, strong) NSManagedObjectContext *parentContext API_AVAILABLE(macos(10.7), ios(5.0));
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.10), ios(8.0));
@property (nullable, nonatomic, strong) NSUndoManager *undoManager;
@property (nonatomic, readonly) NSManagedObjectContextConcurrencyType concurrencyType API_AVAILABLE(macos(10.7), ios(5.0));
/* The policy applied to conflicts at save time, taken from the constants above. */
@property (strong) id mergePolicy;
/* When YES, the context merges changes saved to its parent or coordinator without being asked. */
@property BOOL automaticallyMergesChangesFromParent API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic, readonly, strong) NSMutableDictionary *userInfo API_AVAILABLE(macos(10.7), ios(5.0));
/* The inserted, updated and deleted sets hold pending changes since the last save.
   registeredObjects holds everything the context currently tracks. */
@property (nonatomic, readonly, strong) NSSet<__kindof NSManagedObject *> *insertedObjects;
@property (nonatomic, readonly, strong) NSSet<__kindof NSManagedObject *> *updatedObjects;
@property (nonatomic, readonly, strong) NSSet<__kindof NSManagedObject *> *deletedObjects;
@property (nonatomic, readonly, strong) NSSet<__kindof NSManagedObject *> *registeredObjects;
- (void)performBlock:(void (^)(void))block API_AVAILABLE(macos(10.7), ios(5.0));
- (void)performBlockAndWait:(void (NS_NOESCAPE ^)(void))block API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable __kindof NSManagedObject *)objectRegisteredForID:(NSManagedObjectID *)objectID;
- (__kindof NSManagedObject *)objectWithID:(NSManagedObjectID *)objectID;
- (nullable __kindof NSManagedObject *)existingObjectWithID:(NSManagedObjectID *)objectID error:(NSError **)error API_AVAILABLE(macos(10.6), ios(3.0));
- (nullable __kindof NSPersistentStoreResult *)executeRequest:(NSPersistentStoreRequest *)request error:(NSError **)error API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)obtainPermanentIDsForObjects:(NSArray<NSManagedObject *> *)objects error:(NSError **)error API_AVAILABLE(macos(10.5), ios(3.0));
- (void)refreshObject:(NSManagedObject *)object mergeChanges:(BOOL)flag;
- (void)refreshAllObjects API_AVAILABLE(macos(10.11), ios(8.3));
- (void)mergeChangesFromContextDidSaveNotification:(NSNotification *)notification API_AVAILABLE(macos(10.5), ios(3.0));
- (void)processPendingChanges;
- (void)undo;
- (void)redo;
- (nullable NSArray *)executeFetchRequest:(NSFetchRequest *)request error:(NSError **)error;
- (NSUInteger)countForFetchRequest:(NSFetchRequest *)request error:(NSError **)error API_AVAILABLE(macos(10.5), ios(3.0));
- (void)insertObject:(NSManagedObject *)object;
- (void)deleteObject:(NSManagedObject *)object;
- (BOOL)save:(NSError **)error;
- (void)rollback;
- (void)reset;
@end

NS_ASSUME_NONNULL_END
