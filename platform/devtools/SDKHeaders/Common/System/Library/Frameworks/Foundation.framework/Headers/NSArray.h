/*
 * NSArray.h: ordered collections of objects, immutable and mutable: creation (also from literals @[...]), access
 * (also by subscript), searching, sorting, enumeration and derivation of new arrays.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSEnumerator.h>
#import <Foundation/NSRange.h>
#import <Foundation/NSObjCRuntime.h>
#import <Foundation/NSOrderedCollectionDifference.h>

/* Forward declarations let the methods below name these classes as pointer types without importing
   their headers. */
@class NSData, NSIndexSet, NSString, NSURL, NSError;

/* Within this region an object pointer without an annotation is nonnull; results that can be nil,
   such as firstObject, are marked nullable one by one. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSBinarySearchingOptions) {
    /* Option bits, starting at bit 8 (256, 512, 1024), for
       indexOfObject:inSortedRange:options:usingComparator:, whose range must already be sorted by
       the same comparator. FirstEqual and LastEqual choose which of several equal elements is
       reported; InsertionIndex asks instead where the object would go to keep the order. Searching
       5 in [1, 5, 5, 9]: FirstEqual gives 1, LastEqual gives 2, InsertionIndex with LastEqual
       gives 3; searching 7 gives NSNotFound without InsertionIndex and 3 with it. FirstEqual and
       LastEqual together raise an exception. */
    NSBinarySearchingFirstEqual = (1UL << 8),
    NSBinarySearchingLastEqual = (1UL << 9),
    NSBinarySearchingInsertionIndex = (1UL << 10),
};

/* ObjectType is covariant, so an NSArray<NSString *> * may be assigned to an NSArray<id> *
   variable, which fits because an NSArray's contents cannot change. count and objectAtIndex: are
   the primitives of this class cluster: a subclass that overrides them and the designated
   initializers gets the category methods below, which build on those two. objectAtIndex: raises
   NSRangeException for any index >= count. */
@interface NSArray<__covariant ObjectType> : NSObject <NSCopying, NSMutableCopying, NSSecureCoding, NSFastEnumeration>

@property (readonly) NSUInteger count;
- (ObjectType)objectAtIndex:(NSUInteger)index;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithObjects:(const ObjectType _Nonnull[_Nullable])objects
                          count:(NSUInteger)cnt NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

@end

@interface NSArray<ObjectType> (NSExtendedArray)

- (NSArray<ObjectType> *)arrayByAddingObject:(ObjectType)anObject;
- (NSArray<ObjectType> *)arrayByAddingObjectsFromArray:(NSArray<ObjectType> *)otherArray;
- (NSString *)componentsJoinedByString:(NSString *)separator;
- (BOOL)containsObject:(ObjectType)anObject;
/* containsObject: and indexOfObject: compare with isEqual:, the IdenticalTo variants compare
   pointers, and a miss gives NSNotFound. description renders the elements as property-list style
   text; the locale variants format each element for that locale, and indent adds level steps of
   indentation. */
@property (readonly, copy) NSString *description;
- (NSString *)descriptionWithLocale:(nullable id)locale;
- (nullable ObjectType)firstObjectCommonWithArray:(NSArray<ObjectType> *)otherArray;
- (void)getObjects:(ObjectType _Nonnull __unsafe_unretained[_Nonnull])objects range:(NSRange)range;
- (void)getObjects:(ObjectType _Nonnull __unsafe_unretained[_Nonnull])objects
    API_DEPRECATED("Use -getObjects:range: instead", macos(10.0, 10.13), ios(2.0, 11.0), watchos(2.0, 4.0),
                   tvos(9.0, 11.0));
- (NSUInteger)indexOfObject:(ObjectType)anObject;
- (NSUInteger)indexOfObject:(ObjectType)anObject inRange:(NSRange)range;
- (NSUInteger)indexOfObjectIdenticalTo:(ObjectType)anObject;
- (NSUInteger)indexOfObjectIdenticalTo:(ObjectType)anObject inRange:(NSRange)range;
- (NSString *)descriptionWithLocale:(nullable id)locale indent:(NSUInteger)level;
- (BOOL)isEqualToArray:(NSArray<ObjectType> *)otherArray;
/* firstObject and lastObject give nil on an empty array instead of raising as objectAtIndex:0
   does; with one element both give the same object. */
@property (nullable, nonatomic, readonly) ObjectType firstObject API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, nonatomic, readonly) ObjectType lastObject;
- (NSEnumerator<ObjectType> *)objectEnumerator;
- (NSEnumerator<ObjectType> *)reverseObjectEnumerator;
/* An opaque snapshot of the current order: passing it as hint to
   sortedArrayUsingFunction:context:hint: lets the sort reuse it, which pays off when the array has
   changed only a little since the hint was taken. */
@property (readonly, copy) NSData *sortedArrayHint;
- (NSArray<ObjectType> *)sortedArrayUsingFunction:(NSInteger (*)(ObjectType, ObjectType, void *_Nullable))comparator
                                          context:(nullable void *)context;
- (NSArray<ObjectType> *)sortedArrayUsingFunction:(NSInteger (*)(ObjectType, ObjectType, void *_Nullable))comparator
                                          context:(nullable void *)context
                                             hint:(nullable NSData *)hint;
- (NSArray<ObjectType> *)sortedArrayUsingSelector:(SEL)comparator;
- (NSArray<ObjectType> *)subarrayWithRange:(NSRange)range;
- (BOOL)writeToURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
- (void)makeObjectsPerformSelector:(SEL)aSelector;
- (void)makeObjectsPerformSelector:(SEL)aSelector withObject:(nullable id)argument;
- (NSArray<ObjectType> *)objectsAtIndexes:(NSIndexSet *)indexes;

/* Subscripting: array[index]. */
- (ObjectType)objectAtIndexedSubscript:(NSUInteger)idx API_AVAILABLE(macos(10.8), ios(6.0));

#if defined(__BLOCKS__)
- (void)enumerateObjectsUsingBlock:(void(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateObjectsWithOptions:(NSEnumerationOptions)opts
                         usingBlock:(void(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateObjectsAtIndexes:(NSIndexSet *)s
                          options:(NSEnumerationOptions)opts
                       usingBlock:(void(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexOfObjectPassingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexOfObjectWithOptions:(NSEnumerationOptions)opts
                           passingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesOfObjectsPassingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx,
                                                                 BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexOfObjectAtIndexes:(NSIndexSet *)s
                             options:(NSEnumerationOptions)opts
                         passingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesOfObjectsWithOptions:(NSEnumerationOptions)opts
                                passingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx,
                                                                 BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesOfObjectsAtIndexes:(NSIndexSet *)s
                                  options:(NSEnumerationOptions)opts
                              passingTest:(BOOL(NS_NOESCAPE ^)(ObjectType obj, NSUInteger idx,
                                                               BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSArray<ObjectType> *)sortedArrayUsingComparator:(NSComparator NS_NOESCAPE)cmptr
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSArray<ObjectType> *)sortedArrayWithOptions:(NSSortOptions)opts
                                usingComparator:(NSComparator NS_NOESCAPE)cmptr API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexOfObject:(ObjectType)obj
              inSortedRange:(NSRange)r
                    options:(NSBinarySearchingOptions)opts
            usingComparator:(NSComparator NS_NOESCAPE)cmp API_AVAILABLE(macos(10.6), ios(4.0));
#endif

/* The block methods above exist only when the compiler defines __BLOCKS__. NS_NOESCAPE says the
   block runs only while the method runs and is not kept; setting *stop to YES ends the pass after
   the current element, and the index-returning tests give NSNotFound when nothing passes. */
@end

@interface NSArray<ObjectType> (NSArrayCreation)

+ (instancetype)array;
+ (instancetype)arrayWithObject:(ObjectType)anObject;
+ (instancetype)arrayWithObjects:(const ObjectType _Nonnull[_Nonnull])objects count:(NSUInteger)cnt;
+ (instancetype)arrayWithObjects:(ObjectType)firstObj, ... NS_REQUIRES_NIL_TERMINATION;
+ (instancetype)arrayWithArray:(NSArray<ObjectType> *)array;
- (instancetype)initWithObjects:(ObjectType)firstObj, ... NS_REQUIRES_NIL_TERMINATION;
- (instancetype)initWithArray:(NSArray<ObjectType> *)array;
- (instancetype)initWithArray:(NSArray<ObjectType> *)array copyItems:(BOOL)flag;
- (nullable NSArray<ObjectType> *)initWithContentsOfURL:(NSURL *)url
                                                  error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable NSArray<ObjectType> *)arrayWithContentsOfURL:(NSURL *)url
                                                   error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));

/* The variadic creation forms above stop at the first nil, so arrayWithObjects:a, nil, b, nil
   yields just [a]. initWithArray:copyItems: with YES sends copyWithZone: to each element instead
   of retaining it. */
@end

@interface NSArray<ObjectType> (NSDeprecated)
+ (nullable NSArray<ObjectType> *)arrayWithContentsOfFile:(NSString *)path;
+ (nullable NSArray<ObjectType> *)arrayWithContentsOfURL:(NSURL *)url;
- (nullable NSArray<ObjectType> *)initWithContentsOfFile:(NSString *)path;
- (nullable NSArray<ObjectType> *)initWithContentsOfURL:(NSURL *)url;
- (BOOL)writeToFile:(NSString *)path atomically:(BOOL)useAuxiliaryFile;
- (BOOL)writeToURL:(NSURL *)url atomically:(BOOL)atomically;
/* These readers return nil when the file is missing or is not a property list whose top level is
   an array. With YES for atomically, the data goes to an auxiliary file that then replaces the
   target, so a failed write leaves the old file intact. */
@end

@interface NSMutableArray<ObjectType> : NSArray<ObjectType>

- (void)addObject:(ObjectType)anObject;
- (void)insertObject:(ObjectType)anObject atIndex:(NSUInteger)index;
- (void)removeLastObject;
- (void)removeObjectAtIndex:(NSUInteger)index;
- (void)replaceObjectAtIndex:(NSUInteger)index withObject:(ObjectType)anObject;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCapacity:(NSUInteger)numItems NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* These five and NSArray's two are the primitives a subclass overrides. insertObject:atIndex:
   accepts index == count and then appends, while removeObjectAtIndex: and replaceObjectAtIndex:
   need index < count and otherwise raise NSRangeException; adding or inserting nil raises
   NSInvalidArgumentException. initWithCapacity: only sizes the initial storage, and count starts
   at 0. */
@end

@interface NSMutableArray<ObjectType> (NSExtendedMutableArray)

- (void)addObjectsFromArray:(NSArray<ObjectType> *)otherArray;
- (void)exchangeObjectAtIndex:(NSUInteger)idx1 withObjectAtIndex:(NSUInteger)idx2;
- (void)removeAllObjects;
- (void)removeObject:(ObjectType)anObject inRange:(NSRange)range;
- (void)removeObject:(ObjectType)anObject;
- (void)removeObjectIdenticalTo:(ObjectType)anObject inRange:(NSRange)range;
- (void)removeObjectIdenticalTo:(ObjectType)anObject;
- (void)removeObjectsFromIndices:(NSUInteger *)indices
                      numIndices:(NSUInteger)cnt API_DEPRECATED("Not supported", macos(10.0, 10.6), ios(2.0, 4.0));
- (void)removeObjectsInArray:(NSArray<ObjectType> *)otherArray;
- (void)removeObjectsInRange:(NSRange)range;
- (void)replaceObjectsInRange:(NSRange)range
          withObjectsFromArray:(NSArray<ObjectType> *)otherArray
                         range:(NSRange)otherRange;
- (void)replaceObjectsInRange:(NSRange)range withObjectsFromArray:(NSArray<ObjectType> *)otherArray;
- (void)setArray:(NSArray<ObjectType> *)otherArray;
- (void)sortUsingFunction:(NSInteger (*)(ObjectType, ObjectType, void *_Nullable))compare
                  context:(nullable void *)context;
- (void)sortUsingSelector:(SEL)comparator;
- (void)insertObjects:(NSArray<ObjectType> *)objects atIndexes:(NSIndexSet *)indexes;
- (void)removeObjectsAtIndexes:(NSIndexSet *)indexes;
- (void)replaceObjectsAtIndexes:(NSIndexSet *)indexes withObjects:(NSArray<ObjectType> *)objects;

/* Subscripting: array[index] = object. */
- (void)setObject:(ObjectType)obj atIndexedSubscript:(NSUInteger)idx API_AVAILABLE(macos(10.8), ios(6.0));

#if defined(__BLOCKS__)
- (void)sortUsingComparator:(NSComparator NS_NOESCAPE)cmptr API_AVAILABLE(macos(10.6), ios(4.0));
- (void)sortWithOptions:(NSSortOptions)opts
        usingComparator:(NSComparator NS_NOESCAPE)cmptr API_AVAILABLE(macos(10.6), ios(4.0));
#endif

/* removeObject: removes every element equal to the object by isEqual:, removeObjectIdenticalTo:
   every element with the same pointer. In insertObjects:atIndexes: the indexes are positions in
   the result: inserting [x, y] at {1, 3} into [a, b, c] gives [a, x, b, y, c].
   setObject:atIndexedSubscript: with idx == count appends instead of replacing. */
@end

@interface NSMutableArray<ObjectType> (NSMutableArrayCreation)
+ (instancetype)arrayWithCapacity:(NSUInteger)numItems;
+ (nullable NSMutableArray<ObjectType> *)arrayWithContentsOfFile:(NSString *)path;
+ (nullable NSMutableArray<ObjectType> *)arrayWithContentsOfURL:(NSURL *)url;
- (nullable NSMutableArray<ObjectType> *)initWithContentsOfFile:(NSString *)path;
- (nullable NSMutableArray<ObjectType> *)initWithContentsOfURL:(NSURL *)url;
/* The readers fail with nil just as NSArray's do, but the top-level array they return is mutable. */
@end

/* The difference between two arrays, and the array that applying a difference gives. */
@interface NSArray<ObjectType> (NSArrayDiffing)
- (NSOrderedCollectionDifference<ObjectType> *)
    differenceFromArray:(NSArray<ObjectType> *)other
            withOptions:(NSOrderedCollectionDifferenceCalculationOptions)options
   usingEquivalenceTest:(BOOL (NS_NOESCAPE ^)(ObjectType obj1, ObjectType obj2))block
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
- (NSOrderedCollectionDifference<ObjectType> *)
    differenceFromArray:(NSArray<ObjectType> *)other
            withOptions:(NSOrderedCollectionDifferenceCalculationOptions)options
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
- (NSOrderedCollectionDifference<ObjectType> *)differenceFromArray:(NSArray<ObjectType> *)other
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
- (nullable NSArray<ObjectType> *)arrayByApplyingDifference:(NSOrderedCollectionDifference<ObjectType> *)difference
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
/* A difference from other describes the insertions and removals that turn other into the receiver,
   so [other arrayByApplyingDifference:diff] gives the receiver back. Without a block, elements are
   compared with isEqual:. arrayByApplyingDifference: returns nil when the difference does not fit
   the array it is applied to. */
@end

@interface NSMutableArray<ObjectType> (NSMutableArrayDiffing)
- (void)applyDifference:(NSOrderedCollectionDifference<ObjectType> *)difference
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
/* The in-place form of arrayByApplyingDifference:. */
@end

NS_ASSUME_NONNULL_END
