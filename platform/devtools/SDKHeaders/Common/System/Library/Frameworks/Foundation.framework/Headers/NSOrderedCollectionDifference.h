/* NSOrderedCollectionDifference.h: the difference between two ordered collections (arrays, ordered sets): their
   removals and insertions, which applied to the one give the other. */
#import <Foundation/NSObject.h>
#import <Foundation/NSEnumerator.h>
#import <Foundation/NSIndexSet.h>
#import <Foundation/NSOrderedCollectionChange.h>

/* Forward declaring NSArray lets the insertions and removals arrays be typed without importing the
   header. */
@class NSArray<ObjectType>;

/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable is nonnull. Here only the
   insertedObjects and removedObjects arrays are marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSOrderedCollectionDifferenceCalculationOptions) {
    /* These are bit flags that combine with OR; for example, OmitInsertedObjects | InferMoves is 1
       | 4 = 5. The Omit flags leave the object of those changes nil. InferMoves pairs a removal
       with the matching insertion of the same object through associatedIndex. */
    NSOrderedCollectionDifferenceCalculationOmitInsertedObjects = (1 << 0UL),
    NSOrderedCollectionDifferenceCalculationOmitRemovedObjects = (1 << 1UL),
    NSOrderedCollectionDifferenceCalculationInferMoves = (1 << 2UL)
} API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

/* Removal indexes refer to positions in the original collection and insertion indexes to positions
   in the resulting one. For example, turning [a, b] into [b, c] gives a removal of a at 0 and an
   insertion of c at 1. */
API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0))
@interface NSOrderedCollectionDifference<ObjectType> : NSObject <NSFastEnumeration>
- (instancetype)initWithChanges:(NSArray<NSOrderedCollectionChange<ObjectType> *> *)changes;
- (instancetype)initWithInsertIndexes:(NSIndexSet *)inserts
                      insertedObjects:(nullable NSArray<ObjectType> *)insertedObjects
                        removeIndexes:(NSIndexSet *)removes
                       removedObjects:(nullable NSArray<ObjectType> *)removedObjects
                    additionalChanges:(NSArray<NSOrderedCollectionChange<ObjectType> *> *)changes
    NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithInsertIndexes:(NSIndexSet *)inserts
                      insertedObjects:(nullable NSArray<ObjectType> *)insertedObjects
                        removeIndexes:(NSIndexSet *)removes
                       removedObjects:(nullable NSArray<ObjectType> *)removedObjects;
/* This holds only the changes of type NSCollectionChangeInsert. Removals are kept separately in
   the next property. */
@property (strong, readonly) NSArray<NSOrderedCollectionChange<ObjectType> *> *insertions;
@property (strong, readonly) NSArray<NSOrderedCollectionChange<ObjectType> *> *removals;
/* This is NO when both insertions and removals are empty, meaning applying the difference leaves
   the collection unchanged. */
@property (assign, readonly) BOOL hasChanges;
- (NSOrderedCollectionDifference<id> *)differenceByTransformingChangesWithBlock:
    (NSOrderedCollectionChange<id> * (NS_NOESCAPE ^)(NSOrderedCollectionChange<ObjectType> *))block;
/* The difference that undoes this one. */
- (instancetype)inverseDifference;
@end

NS_ASSUME_NONNULL_END
