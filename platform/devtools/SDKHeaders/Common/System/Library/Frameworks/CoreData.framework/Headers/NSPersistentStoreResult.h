/* NSPersistentStoreResult.h: the results of requests that a context executes: batch updates and deletions. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>
#import <CoreData/NSFetchRequest.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSBatchUpdateRequestResultType) {
    /* Chooses what NSBatchUpdateResult's result holds: a success NSNumber, an array of
       NSManagedObjectIDs, or an NSNumber count of updated objects. */
    NSStatusOnlyResultType = 0x0,
    NSUpdatedObjectIDsResultType = 0x1,
    NSUpdatedObjectsCountResultType = 0x2
} API_AVAILABLE(macos(10.10), ios(8.0));

typedef NS_ENUM(NSUInteger, NSBatchDeleteRequestResultType) {
    /* The same three choices for NSBatchDeleteResult's result, listing or counting deleted
       objects. */
    NSBatchDeleteResultTypeStatusOnly = 0x0,
    NSBatchDeleteResultTypeObjectIDs = 0x1,
    NSBatchDeleteResultTypeCount = 0x2
} API_AVAILABLE(macos(10.11), ios(9.0));

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSPersistentStoreResult : NSObject
@end

@class NSManagedObjectContext;
/* Declared with its generic parameter so NSAsynchronousFetchResult can share the same ResultType. */
@class NSAsynchronousFetchRequest<ResultType : id<NSFetchRequestResult>>;
@protocol NSFetchRequestResult;

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSPersistentStoreAsynchronousResult : NSPersistentStoreResult
@property (strong, readonly) NSManagedObjectContext *managedObjectContext;
/* nil unless the asynchronous operation failed. */
@property (nullable, strong, readonly) NSError *operationError;
/* nil when no progress is being tracked; cancel asks the operation to stop. */
@property (nullable, strong, readonly) NSProgress *progress;
- (void)cancel;
@end

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSAsynchronousFetchResult<ResultType : id<NSFetchRequestResult>> : NSPersistentStoreAsynchronousResult
@property (strong, readonly) NSAsynchronousFetchRequest<ResultType> *fetchRequest;
/* The fetched objects, typed by ResultType; nil when the fetch produced nothing, as after a
   failure or cancel. */
@property (nullable, strong, readonly) NSArray<ResultType> *finalResult;
@end

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSBatchUpdateResult : NSPersistentStoreResult
@property (nullable, strong, readonly) id result;
/* Tells how to read the untyped result above; for example, NSUpdatedObjectsCountResultType means
   result is an NSNumber. */
@property (readonly) NSBatchUpdateRequestResultType resultType;
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@interface NSBatchDeleteResult : NSPersistentStoreResult
@property (nullable, strong, readonly) id result;
@property (readonly) NSBatchDeleteRequestResultType resultType;
@end

NS_ASSUME_NONNULL_END
