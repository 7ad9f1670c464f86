/* NSTextRange.h (UIKit): TextKit 2's locations in a document and the ranges between them. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

/* Unmarked pointers are nonnull, so location is required in both initializers and only endLocation
   is nullable. The initializers themselves may return nil, so callers check the result. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(15.0), tvos(15.0))
@protocol NSTextLocation <NSObject>
- (NSComparisonResult)compare:(id<NSTextLocation>)location;
/* compare: returns an NSComparisonResult: ascending (−1), same (0) or descending (1). */
@end

API_AVAILABLE(ios(15.0), tvos(15.0))
@interface NSTextRange : NSObject
- (nullable instancetype)initWithLocation:(id<NSTextLocation>)location
                              endLocation:(nullable id<NSTextLocation>)endLocation NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithLocation:(id<NSTextLocation>)location;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@property (readonly, getter=isEmpty) BOOL empty;
@property (readonly, strong) id<NSTextLocation> location;
/* endLocation is nonnull here even though the designated initializer accepts nil for it. */
@property (readonly, strong) id<NSTextLocation> endLocation;
- (BOOL)isEqualToTextRange:(NSTextRange *)textRange;
- (BOOL)containsLocation:(id<NSTextLocation>)location;
- (BOOL)containsRange:(NSTextRange *)textRange;
- (BOOL)intersectsWithTextRange:(NSTextRange *)textRange;
- (nullable NSTextRange *)textRangeByIntersectingWithTextRange:(NSTextRange *)textRange;
- (NSTextRange *)textRangeByFormingUnionWithTextRange:(NSTextRange *)textRange;
/* Intersection returns a nullable range, since two ranges may not overlap, while union always
   returns a range. */
@end

NS_ASSUME_NONNULL_END
