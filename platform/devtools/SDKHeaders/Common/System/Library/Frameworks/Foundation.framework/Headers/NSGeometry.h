/* NSGeometry.h: points, sizes, rectangles and edge insets under their Foundation names (the Core Graphics types). */
#import <Foundation/NSValue.h>
#import <Foundation/NSCoder.h>
#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGGeometry.h>

NS_ASSUME_NONNULL_BEGIN

typedef CGPoint NSPoint;
/* Each Pointer and Array name is the same pointer type; an Array name marks a pointer to the first
   of several structs. */
typedef NSPoint *NSPointPointer;
typedef NSPoint *NSPointArray;
typedef CGSize NSSize;
typedef NSSize *NSSizePointer;
typedef NSSize *NSSizeArray;
typedef CGRect NSRect;
typedef NSRect *NSRectPointer;
typedef NSRect *NSRectArray;

/* Each value equals its CGRectEdge counterpart, so either can be passed; the short NSMin/NSMax
   names are aliases with the same values. */
typedef NS_ENUM(NSUInteger, NSRectEdge) {
    NSRectEdgeMinX = CGRectMinXEdge,
    NSRectEdgeMinY = CGRectMinYEdge,
    NSRectEdgeMaxX = CGRectMaxXEdge,
    NSRectEdgeMaxY = CGRectMaxYEdge,
    NSMinXEdge = NSRectEdgeMinX,
    NSMinYEdge = NSRectEdgeMinY,
    NSMaxXEdge = NSRectEdgeMaxX,
    NSMaxYEdge = NSRectEdgeMaxY,
};

/* Distances inward from each edge, in the same field order that NSEdgeInsetsMake takes. */
typedef struct NSEdgeInsets {
    CGFloat top;
    CGFloat left;
    CGFloat bottom;
    CGFloat right;
} NSEdgeInsets;

/* For each edge or dimension, set one of inward (bits 0–5), outward (8–13) or nearest (16–21).
   NSAlignRectFlipped is bit 63, which needs the 64-bit base type. For example,
   NSAlignAllEdgesInward is 1 | 4 | 2 | 8 = 15. */
typedef NS_OPTIONS(unsigned long long, NSAlignmentOptions) {
    NSAlignMinXInward = 1ULL << 0,
    NSAlignMinYInward = 1ULL << 1,
    NSAlignMaxXInward = 1ULL << 2,
    NSAlignMaxYInward = 1ULL << 3,
    NSAlignWidthInward = 1ULL << 4,
    NSAlignHeightInward = 1ULL << 5,
    NSAlignMinXOutward = 1ULL << 8,
    NSAlignMinYOutward = 1ULL << 9,
    NSAlignMaxXOutward = 1ULL << 10,
    NSAlignMaxYOutward = 1ULL << 11,
    NSAlignWidthOutward = 1ULL << 12,
    NSAlignHeightOutward = 1ULL << 13,
    NSAlignMinXNearest = 1ULL << 16,
    NSAlignMinYNearest = 1ULL << 17,
    NSAlignMaxXNearest = 1ULL << 18,
    NSAlignMaxYNearest = 1ULL << 19,
    NSAlignWidthNearest = 1ULL << 20,
    NSAlignHeightNearest = 1ULL << 21,
    NSAlignRectFlipped = 1ULL << 63,
    NSAlignAllEdgesInward = NSAlignMinXInward | NSAlignMaxXInward | NSAlignMinYInward | NSAlignMaxYInward,
    NSAlignAllEdgesOutward = NSAlignMinXOutward | NSAlignMaxXOutward | NSAlignMinYOutward | NSAlignMaxYOutward,
    NSAlignAllEdgesNearest = NSAlignMinXNearest | NSAlignMaxXNearest | NSAlignMinYNearest | NSAlignMaxYNearest,
};

/* Every field of these values is zero. */
FOUNDATION_EXPORT const NSPoint NSZeroPoint;
FOUNDATION_EXPORT const NSSize NSZeroSize;
FOUNDATION_EXPORT const NSRect NSZeroRect;
FOUNDATION_EXPORT const NSEdgeInsets NSEdgeInsetsZero API_AVAILABLE(macos(10.10), ios(8.0));

/* Fills the struct field by field with no checks, so negative or non-finite values are kept as
   given. */
NS_INLINE NSPoint NSMakePoint(CGFloat x, CGFloat y) {
    NSPoint p;
    p.x = x;
    p.y = y;
    return p;
}

NS_INLINE NSSize NSMakeSize(CGFloat w, CGFloat h) {
    NSSize s;
    s.width = w;
    s.height = h;
    return s;
}

/* For example, NSMakeRect(10, 20, 30, 40) has origin (10, 20) and size 30 × 40. */
NS_INLINE NSRect NSMakeRect(CGFloat x, CGFloat y, CGFloat w, CGFloat h) {
    NSRect r;
    r.origin.x = x;
    r.origin.y = y;
    r.size.width = w;
    r.size.height = h;
    return r;
}

/* For the rect (10, 20, 30, 40): NSMaxX is 40, NSMaxY is 60, NSMidX is 25 and NSMidY is 40.
   Nothing normalizes a negative width, so NSMaxX can fall below NSMinX. */
NS_INLINE CGFloat NSMaxX(NSRect aRect) { return (aRect.origin.x + aRect.size.width); }
NS_INLINE CGFloat NSMaxY(NSRect aRect) { return (aRect.origin.y + aRect.size.height); }
/* The 0.5 is cast so the arithmetic stays in CGFloat, whether CGFloat is float or double. */
NS_INLINE CGFloat NSMidX(NSRect aRect) { return (aRect.origin.x + aRect.size.width * (CGFloat)0.5); }
NS_INLINE CGFloat NSMidY(NSRect aRect) { return (aRect.origin.y + aRect.size.height * (CGFloat)0.5); }
NS_INLINE CGFloat NSMinX(NSRect aRect) { return (aRect.origin.x); }
NS_INLINE CGFloat NSMinY(NSRect aRect) { return (aRect.origin.y); }
NS_INLINE CGFloat NSWidth(NSRect aRect) { return (aRect.size.width); }
NS_INLINE CGFloat NSHeight(NSRect aRect) { return (aRect.size.height); }

/* Arguments run top, left, bottom, right, the same order as the struct fields. */
NS_INLINE NSEdgeInsets NSEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
    NSEdgeInsets e;
    e.top = top;
    e.left = left;
    e.bottom = bottom;
    e.right = right;
    return e;
}

FOUNDATION_EXPORT BOOL NSEqualPoints(NSPoint aPoint, NSPoint bPoint);
FOUNDATION_EXPORT BOOL NSEqualSizes(NSSize aSize, NSSize bSize);
FOUNDATION_EXPORT BOOL NSEqualRects(NSRect aRect, NSRect bRect);
FOUNDATION_EXPORT BOOL NSIsEmptyRect(NSRect aRect);
FOUNDATION_EXPORT NSRect NSInsetRect(NSRect aRect, CGFloat dX, CGFloat dY);
FOUNDATION_EXPORT NSRect NSIntegralRect(NSRect aRect);
FOUNDATION_EXPORT NSRect NSUnionRect(NSRect aRect, NSRect bRect);
FOUNDATION_EXPORT NSRect NSIntersectionRect(NSRect aRect, NSRect bRect);
FOUNDATION_EXPORT NSRect NSOffsetRect(NSRect aRect, CGFloat dX, CGFloat dY);
FOUNDATION_EXPORT BOOL NSPointInRect(NSPoint aPoint, NSRect aRect);
FOUNDATION_EXPORT BOOL NSContainsRect(NSRect aRect, NSRect bRect);
FOUNDATION_EXPORT BOOL NSIntersectsRect(NSRect aRect, NSRect bRect);
FOUNDATION_EXPORT BOOL NSEdgeInsetsEqual(NSEdgeInsets aInsets, NSEdgeInsets bInsets)
    API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSRect NSIntegralRectWithOptions(NSRect aRect, NSAlignmentOptions opts)
    API_AVAILABLE(macos(10.7), ios(7.0));
/* Cuts amount off the given edge into *slice and puts the rest in *rem. For example, (0, 0, 100,
   50) cut by 30 at NSMinXEdge gives slice (0, 0, 30, 50) and rem (30, 0, 70, 50). */
FOUNDATION_EXPORT void NSDivideRect(NSRect inRect, NSRect *slice, NSRect *rem, CGFloat amount, NSRectEdge edge);
/* flipped says whether y grows downward in the rect's coordinate system. */
FOUNDATION_EXPORT BOOL NSMouseInRect(NSPoint aPoint, NSRect aRect, BOOL flipped);

#if TARGET_OS_OSX
/* The Foundation and Core Graphics geometry types are the same types on macOS; these convert in name only. */
NS_INLINE NSRect NSRectFromCGRect(CGRect cgrect) { return cgrect; }
NS_INLINE CGRect NSRectToCGRect(NSRect nsrect) { return nsrect; }
NS_INLINE NSPoint NSPointFromCGPoint(CGPoint cgpoint) { return cgpoint; }
NS_INLINE CGPoint NSPointToCGPoint(NSPoint nspoint) { return nspoint; }
NS_INLINE NSSize NSSizeFromCGSize(CGSize cgsize) { return cgsize; }
NS_INLINE CGSize NSSizeToCGSize(NSSize nssize) { return nssize; }
#endif

/* The text forms round-trip with the FromString functions. For example,
   NSStringFromRect(NSMakeRect(10, 20, 30, 40)) gives {{10, 20}, {30, 40}}, and NSRectFromString
   parses it back. */
FOUNDATION_EXPORT NSString *NSStringFromPoint(NSPoint aPoint);
FOUNDATION_EXPORT NSString *NSStringFromSize(NSSize aSize);
FOUNDATION_EXPORT NSString *NSStringFromRect(NSRect aRect);
FOUNDATION_EXPORT NSPoint NSPointFromString(NSString *aString);
FOUNDATION_EXPORT NSSize NSSizeFromString(NSString *aString);
FOUNDATION_EXPORT NSRect NSRectFromString(NSString *aString);

@interface NSValue (NSValueGeometryExtensions)
+ (NSValue *)valueWithPoint:(NSPoint)point;
+ (NSValue *)valueWithSize:(NSSize)size;
+ (NSValue *)valueWithRect:(NSRect)rect;
+ (NSValue *)valueWithEdgeInsets:(NSEdgeInsets)insets API_AVAILABLE(macos(10.10), ios(8.0));
/* Each property reads back the struct stored by the matching valueWith… factory. */
@property (readonly) NSPoint pointValue;
@property (readonly) NSSize sizeValue;
@property (readonly) NSRect rectValue;
@property (readonly) NSEdgeInsets edgeInsetsValue API_AVAILABLE(macos(10.10), ios(8.0));
@end

#if TARGET_OS_OSX
@interface NSCoder (NSGeometryCoding)
- (void)encodePoint:(NSPoint)point;
- (NSPoint)decodePoint;
- (void)encodeSize:(NSSize)size;
- (NSSize)decodeSize;
- (void)encodeRect:(NSRect)rect;
- (NSRect)decodeRect;
/* Unkeyed coding is positional, so values must be decoded in the same order they were encoded. */
@end

@interface NSCoder (NSGeometryKeyedCoding)
- (void)encodePoint:(NSPoint)point forKey:(NSString *)key;
- (void)encodeSize:(NSSize)size forKey:(NSString *)key;
- (void)encodeRect:(NSRect)rect forKey:(NSString *)key;
- (NSPoint)decodePointForKey:(NSString *)key;
- (NSSize)decodeSizeForKey:(NSString *)key;
- (NSRect)decodeRectForKey:(NSString *)key;
/* Keyed forms look values up by key, so the decoding order need not match the encoding order. */
@end
#endif

NS_ASSUME_NONNULL_END
