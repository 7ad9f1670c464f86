/* NSPersistentContainer.h: a model, a store coordinator and a main-queue context set up together. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSManagedObjectModel, NSManagedObjectContext, NSPersistentStoreCoordinator, NSPersistentStoreDescription;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12), ios(10.0))
@interface NSPersistentContainer : NSObject
+ (instancetype)persistentContainerWithName:(NSString *)name;
+ (instancetype)persistentContainerWithName:(NSString *)name managedObjectModel:(NSManagedObjectModel *)model;
+ (NSURL *)defaultDirectoryURL;
- (instancetype)initWithName:(NSString *)name;
- (instancetype)initWithName:(NSString *)name managedObjectModel:(NSManagedObjectModel *)model NS_DESIGNATED_INITIALIZER;
/* The container uses its name to find a model of the same name when none is given and to name the
   default store. */
@property (copy, readonly) NSString *name;
/* A main-queue context bound to the container's coordinator, meant for use on the main thread. */
@property (strong, readonly) NSManagedObjectContext *viewContext;
@property (strong, readonly) NSManagedObjectModel *managedObjectModel;
@property (strong, readonly) NSPersistentStoreCoordinator *persistentStoreCoordinator;
/* Set these before calling loadPersistentStoresWithCompletionHandler:. The handler runs once per
   description, with a non-nil error when that store fails to load. newBackgroundContext returns a
   new private-queue context, retained for the caller. performBackgroundTask: runs its block on a
   new private-queue context. */
@property (copy) NSArray<NSPersistentStoreDescription *> *persistentStoreDescriptions;
- (void)loadPersistentStoresWithCompletionHandler:(void (^)(NSPersistentStoreDescription *description, NSError *_Nullable error))block;
- (NSManagedObjectContext *)newBackgroundContext NS_RETURNS_RETAINED;
- (void)performBackgroundTask:(void (^)(NSManagedObjectContext *context))block;
@end

NS_ASSUME_NONNULL_END
