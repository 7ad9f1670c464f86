/* NSIndexSet.h: sets of unsigned integer indexes, kept as ranges; immutable and mutable. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>

/* getIndexes:maxCount:inIndexRange: copies at most bufferSize indexes in ascending order and
   returns how many it copied. It moves *range past the last one copied, so calling it again
   continues where it stopped. A NULL range, the one nullable pointer here, covers the whole set. */
NS_ASSUME_NONNULL_BEGIN

@interface NSIndexSet : NSObject <NSCopying, NSMutableCopying, NSSecureCoding>

+ (instancetype)indexSet;
+ (instancetype)indexSetWithIndex:(NSUInteger)value;
+ (instancetype)indexSetWithIndexesInRange:(NSRange)range;
- (instancetype)initWithIndexesInRange:(NSRange)range NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithIndexSet:(NSIndexSet *)indexSet NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithIndex:(NSUInteger)value;

- (BOOL)isEqualToIndexSet:(NSIndexSet *)indexSet;
/* Counts indexes, not runs: a set holding 2, 3, 4 and 9 has count 4, though it is kept as two
   ranges. */
@property (readonly) NSUInteger count;
@property (readonly) NSUInteger firstIndex;
/* firstIndex and lastIndex, like the four neighbour queries after them, answer NSNotFound when no
   index qualifies. In {2, 3, 4, 9}, indexGreaterThanIndex:4 is 9 and indexGreaterThanIndex:9 is
   NSNotFound, and an empty set has firstIndex NSNotFound. */
@property (readonly) NSUInteger lastIndex;
- (NSUInteger)indexGreaterThanIndex:(NSUInteger)value;
- (NSUInteger)indexLessThanIndex:(NSUInteger)value;
- (NSUInteger)indexGreaterThanOrEqualToIndex:(NSUInteger)value;
- (NSUInteger)indexLessThanOrEqualToIndex:(NSUInteger)value;
- (NSUInteger)getIndexes:(NSUInteger *)indexBuffer
                maxCount:(NSUInteger)bufferSize
            inIndexRange:(nullable NSRangePointer)range;
- (NSUInteger)countOfIndexesInRange:(NSRange)range API_AVAILABLE(macos(10.5), ios(2.0));
- (BOOL)containsIndex:(NSUInteger)value;
- (BOOL)containsIndexesInRange:(NSRange)range;
- (BOOL)containsIndexes:(NSIndexSet *)indexSet;
- (BOOL)intersectsIndexesInRange:(NSRange)range;
#if defined(__BLOCKS__)
- (void)enumerateIndexesUsingBlock:(void(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateIndexesWithOptions:(NSEnumerationOptions)opts
                         usingBlock:(void(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateIndexesInRange:(NSRange)range
                        options:(NSEnumerationOptions)opts
                     usingBlock:(void(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.6), ios(4.0));
- (void)enumerateRangesUsingBlock:(void(NS_NOESCAPE ^)(NSRange range, BOOL *stop))block
    API_AVAILABLE(macos(10.7), ios(5.0));
- (void)enumerateRangesWithOptions:(NSEnumerationOptions)opts
                        usingBlock:(void(NS_NOESCAPE ^)(NSRange range, BOOL *stop))block
    API_AVAILABLE(macos(10.7), ios(5.0));
- (void)enumerateRangesInRange:(NSRange)range
                       options:(NSEnumerationOptions)opts
                    usingBlock:(void(NS_NOESCAPE ^)(NSRange range, BOOL *stop))block
    API_AVAILABLE(macos(10.7), ios(5.0));
- (NSUInteger)indexWithOptions:(NSEnumerationOptions)opts
                   passingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexInRange:(NSRange)range
                   options:(NSEnumerationOptions)opts
               passingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesWithOptions:(NSEnumerationOptions)opts
                       passingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesInRange:(NSRange)range
                       options:(NSEnumerationOptions)opts
                   passingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSUInteger)indexPassingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSIndexSet *)indexesPassingTest:(BOOL(NS_NOESCAPE ^)(NSUInteger idx, BOOL *stop))predicate
    API_AVAILABLE(macos(10.6), ios(4.0));
#endif

/* In the block methods the block ends the walk by setting *stop to YES, and NSEnumerationReverse
   walks from the highest index down. The range forms hand over runs of consecutive indexes, so {2,
   3, 4, 9} gives (2, 3) then (9, 1). indexPassingTest: returns NSNotFound when nothing passes. */
@end

@interface NSMutableIndexSet : NSIndexSet
- (void)addIndexes:(NSIndexSet *)indexSet;
- (void)removeIndexes:(NSIndexSet *)indexSet;
- (void)removeAllIndexes;
- (void)addIndex:(NSUInteger)value;
- (void)removeIndex:(NSUInteger)value;
- (void)addIndexesInRange:(NSRange)range;
- (void)removeIndexesInRange:(NSRange)range;
- (void)shiftIndexesStartingAtIndex:(NSUInteger)index by:(NSInteger)delta;
/* shiftIndexesStartingAtIndex:by: moves each index at or above the start by delta, so {2, 5, 7}
   shifted from 5 by 3 becomes {2, 8, 10}. Adding 5 to {2, 3, 4} leaves a single run from 2 to 5. */
@end

NS_ASSUME_NONNULL_END
