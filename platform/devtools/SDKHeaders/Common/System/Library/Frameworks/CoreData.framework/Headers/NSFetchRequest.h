/* NSFetchRequest.h: the criteria by which objects are fetched from a persistent store. */
#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSValue.h>
#import <CoreData/NSManagedObject.h>

@class NSEntityDescription, NSPredicate, NSSortDescriptor, NSString, NSPersistentStore, NSManagedObjectContext;

NS_ASSUME_NONNULL_BEGIN

/* What a fetch request may return: managed objects, object identifiers, dictionaries and numbers. */
API_AVAILABLE(macos(10.4), ios(3.0))
@protocol NSFetchRequestResult <NSObject>
@end
@class NSAsynchronousFetchResult<ResultType : id<NSFetchRequestResult>>;

/* These categories let managed objects, dictionaries and numbers be a fetch's ResultType, matching
   the resultType options below. */
@interface NSManagedObject (NSFetchedResultSupport) <NSFetchRequestResult>
@end
@interface NSDictionary (NSFetchedResultSupport) <NSFetchRequestResult>
@end
@interface NSNumber (NSFetchedResultSupport) <NSFetchRequestResult>
@end

typedef NS_ENUM(NSUInteger, NSPersistentStoreRequestType) {
    /* NSSaveRequestType takes 2 by implicit increment. No case here uses 3 to 5, and the batch
       types are set explicitly to 6, 7 and 8. */
    NSFetchRequestType = 1,
    NSSaveRequestType,
    NSBatchUpdateRequestType API_AVAILABLE(macos(10.10), ios(8.0)) = 6,
    NSBatchDeleteRequestType API_AVAILABLE(macos(10.11), ios(9.0)) = 7,
    NSBatchInsertRequestType API_AVAILABLE(macos(10.15), ios(13.0)) = 8
} API_AVAILABLE(macos(10.7), ios(5.0));

typedef NS_OPTIONS(NSUInteger, NSFetchRequestResultType) {
    /* Declared as options, but a request uses exactly one. Managed objects are 0, so they are the
       default. For example, NSCountResultType (4) returns a single NSNumber rather than objects. */
    NSManagedObjectResultType = 0x00,
    NSManagedObjectIDResultType = 0x01,
    NSDictionaryResultType API_AVAILABLE(macos(10.6), ios(3.0)) = 0x02,
    NSCountResultType API_AVAILABLE(macos(10.6), ios(3.0)) = 0x04
};

API_AVAILABLE(macos(10.7), ios(5.0))
@interface NSPersistentStoreRequest : NSObject <NSCopying>
@property (nullable, strong) NSArray<NSPersistentStore *> *affectedStores;
/* Read-only and fixed by the subclass. An NSFetchRequest reports NSFetchRequestType, which lets a
   store dispatch on it. */
@property (readonly) NSPersistentStoreRequestType requestType;
@end

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSFetchRequest<__covariant ResultType : id<NSFetchRequestResult>> : NSPersistentStoreRequest <NSCoding>
+ (instancetype)fetchRequestWithEntityName:(NSString *)entityName API_AVAILABLE(macos(10.7), ios(4.0));
- (instancetype)init;
- (instancetype)initWithEntityName:(NSString *)entityName API_AVAILABLE(macos(10.7), ios(4.0));
/* Either set the entity directly or build the request with an entity name, which is resolved
   against the model when the request runs. */
@property (nullable, nonatomic, strong) NSEntityDescription *entity;
@property (nullable, nonatomic, readonly, strong) NSString *entityName API_AVAILABLE(macos(10.7), ios(4.0));
/* A nil predicate matches every object of the entity. */
@property (nullable, nonatomic, strong) NSPredicate *predicate;
/* Without sort descriptors the order of results is undefined. */
@property (nullable, nonatomic, strong) NSArray<NSSortDescriptor *> *sortDescriptors;
/* 0 means no limit. */
@property (nonatomic) NSUInteger fetchLimit;
/* 0 turns batching off. With 20, the returned array loads objects 20 at a time as they are
   touched. */
@property (nonatomic) NSUInteger fetchBatchSize API_AVAILABLE(macos(10.6), ios(3.0));
/* The number of leading results skipped. For example, offset 20 with limit 10 returns the 21st
   through 30th matches. */
@property (nonatomic) NSUInteger fetchOffset API_AVAILABLE(macos(10.5), ios(3.0));
@property (nonatomic) NSFetchRequestResultType resultType API_AVAILABLE(macos(10.5), ios(3.0));
/* When YES, instances of subentities match too. */
@property (nonatomic) BOOL includesSubentities API_AVAILABLE(macos(10.5), ios(3.0));
@property (nonatomic) BOOL includesPropertyValues API_AVAILABLE(macos(10.5), ios(3.0));
/* When YES, objects come back as faults whose values load on first access. */
@property (nonatomic) BOOL returnsObjectsAsFaults API_AVAILABLE(macos(10.5), ios(3.0));
@property (nullable, nonatomic, copy) NSArray<NSString *> *relationshipKeyPathsForPrefetching
    API_AVAILABLE(macos(10.5), ios(3.0));
/* When YES, unsaved inserts, updates and deletes in the context are taken into account. */
@property (nonatomic) BOOL includesPendingChanges API_AVAILABLE(macos(10.6), ios(3.0));
/* Applies with NSDictionaryResultType, removing duplicate dictionaries. */
@property (nonatomic) BOOL returnsDistinctResults API_AVAILABLE(macos(10.6), ios(3.0));
/* Entries are property names or property descriptions, such as NSExpressionDescription, and mainly
   matter with dictionary results. */
@property (nullable, nonatomic, copy) NSArray *propertiesToFetch API_AVAILABLE(macos(10.6), ios(3.0));
@property (nonatomic) BOOL shouldRefreshRefetchedObjects API_AVAILABLE(macos(10.7), ios(5.0));
/* Grouping works with NSDictionaryResultType. havingPredicate then filters the grouped rows, as
   SQL's HAVING does. */
@property (nullable, nonatomic, copy) NSArray *propertiesToGroupBy API_AVAILABLE(macos(10.7), ios(5.0));
@property (nullable, nonatomic, strong) NSPredicate *havingPredicate API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable NSArray<ResultType> *)execute:(NSError **)error API_AVAILABLE(macos(10.12), ios(10.0));
@end

typedef void (^NSPersistentStoreAsynchronousFetchResultCompletionBlock)(NSAsynchronousFetchResult *result)
    API_AVAILABLE(macos(10.10), ios(8.0));

API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSAsynchronousFetchRequest<ResultType : id<NSFetchRequestResult>> : NSPersistentStoreRequest
- (instancetype)initWithFetchRequest:(NSFetchRequest<ResultType> *)request
                     completionBlock:(nullable void (^)(NSAsynchronousFetchResult<ResultType> *result))blk;
/* The wrapped request that actually runs. completionBlock receives the result once it finishes. */
@property (strong, readonly) NSFetchRequest<ResultType> *fetchRequest;
@property (nullable, strong, readonly) NSPersistentStoreAsynchronousFetchResultCompletionBlock completionBlock;
/* An estimate of the result count, which a caller can set to help progress reporting. */
@property (nonatomic) NSInteger estimatedResultCount;
@end

NS_ASSUME_NONNULL_END
