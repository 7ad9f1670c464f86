/* NSIndexPath.h: paths of indexes into nested collections (sections and rows in UIKit). */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>

/* Until NS_ASSUME_NONNULL_END every pointer without an annotation is nonnull. The index arrays are
   the exception: they are marked _Nullable and read for length entries, so NULL fits a length of
   0. */
NS_ASSUME_NONNULL_BEGIN

@interface NSIndexPath : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)indexPathWithIndex:(NSUInteger)index;
+ (instancetype)indexPathWithIndexes:(const NSUInteger[_Nullable])indexes length:(NSUInteger)length;
- (instancetype)initWithIndexes:(const NSUInteger[_Nullable])indexes length:(NSUInteger)length NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithIndex:(NSUInteger)index;
- (NSIndexPath *)indexPathByAddingIndex:(NSUInteger)index;
- (NSIndexPath *)indexPathByRemovingLastIndex;
- (NSUInteger)indexAtPosition:(NSUInteger)position;
/* Count of indexes in the path. Positions run from 0 to length - 1, so for section 2, row 5 the
   length is 2 and indexAtPosition:1 is 5. */
@property (readonly) NSUInteger length;
- (void)getIndexes:(NSUInteger *)indexes range:(NSRange)positionRange API_AVAILABLE(macos(10.9), ios(7.0));
- (NSComparisonResult)compare:(NSIndexPath *)otherObject;
@end

@interface NSIndexPath (NSDeprecated)
- (void)getIndexes:(NSUInteger *)indexes
    API_DEPRECATED_WITH_REPLACEMENT("getIndexes:range:", macos(10.0, API_TO_BE_DEPRECATED), ios(2.0, API_TO_BE_DEPRECATED),
                                    watchos(2.0, API_TO_BE_DEPRECATED), tvos(9.0, API_TO_BE_DEPRECATED));
@end

NS_ASSUME_NONNULL_END
