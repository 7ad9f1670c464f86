/* PHChange.h: what changed in the photo library, for an object and for the result of a fetch. */
#import <Photos/PHObject.h>
#import <Photos/PHFetchResult.h>

/* Until the matching end below, every unmarked pointer is nonnull, so objectBeforeChanges, both
   fetch results and the three object arrays promise a value, while the pointers marked nullable
   must be tested for nil. */
NS_ASSUME_NONNULL_BEGIN

/* The bound of the classes' type parameter names PHObject before their own availability applies. */
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunguarded-availability-new"

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHObjectChangeDetails<ObjectType : PHObject *> : NSObject
@property (atomic, strong, readonly) ObjectType objectBeforeChanges;
/* Nullable, unlike objectBeforeChanges, so readers must be ready for nil after the change; like
   every property of both classes it is atomic and readonly, so a read gets a whole value but
   nothing in this interface can set it. */
@property (atomic, strong, readonly, nullable) ObjectType objectAfterChanges;
@property (atomic, readonly) BOOL assetContentChanged;
@property (atomic, readonly) BOOL objectWasDeleted;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHFetchResultChangeDetails<ObjectType : PHObject *> : NSObject
@property (atomic, strong, readonly) PHFetchResult<ObjectType> *fetchResultBeforeChanges;
@property (atomic, strong, readonly) PHFetchResult<ObjectType> *fetchResultAfterChanges;
@property (atomic, assign, readonly) BOOL hasIncrementalChanges;
/* Each index set may be nil while its matching object array is nonnull, so test the set before
   enumerating it or using it to index a fetch result. */
@property (atomic, strong, readonly, nullable) NSIndexSet *removedIndexes;
@property (atomic, strong, readonly) NSArray<ObjectType> *removedObjects;
@property (atomic, strong, readonly, nullable) NSIndexSet *insertedIndexes;
@property (atomic, strong, readonly) NSArray<ObjectType> *insertedObjects;
@property (atomic, strong, readonly, nullable) NSIndexSet *changedIndexes;
@property (atomic, strong, readonly) NSArray<ObjectType> *changedObjects;
/* Moves are not exposed as a collection; they come only as from and to index pairs through
   enumerateMovesWithBlock:. */
@property (atomic, assign, readonly) BOOL hasMoves;
- (void)enumerateMovesWithBlock:(void (^)(NSUInteger fromIndex, NSUInteger toIndex))handler;
+ (instancetype)changeDetailsFromFetchResult:(PHFetchResult<ObjectType> *)fromResult
                               toFetchResult:(PHFetchResult<ObjectType> *)toResult
                              changedObjects:(NSArray<ObjectType> *)changedObjects;
@end

API_AVAILABLE(macos(10.13), ios(8), tvos(10))
@interface PHChange : NSObject
- (nullable PHObjectChangeDetails *)changeDetailsForObject:(PHObject *)object;
- (nullable PHFetchResultChangeDetails *)changeDetailsForFetchResult:(PHFetchResult *)object;
@end

#pragma clang diagnostic pop

NS_ASSUME_NONNULL_END
