/* UIGeometry.h: edge insets and offsets, and conversions of geometry values to strings and boxed values. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* Only the string parsers and boxing methods below take pointers; the structs and inline functions
   work by value. */
NS_ASSUME_NONNULL_BEGIN

typedef struct UIKIT_BOXABLE UIEdgeInsets {
    /* Fields run top, left, bottom, right, matching UIEdgeInsetsMake. Positive values shrink a
       rect in UIEdgeInsetsInsetRect, and negative values grow it. */
    CGFloat top, left, bottom, right;
} UIEdgeInsets;

/* leading and trailing are resolved against layout direction: leading is the left edge in
   left-to-right text and the right edge in right-to-left text. */
typedef struct UIKIT_BOXABLE NSDirectionalEdgeInsets {
    CGFloat top, leading, bottom, trailing;
} NSDirectionalEdgeInsets API_AVAILABLE(ios(11.0), tvos(11.0), watchos(4.0));

/* UIOffset holds a signed displacement of horizontal and vertical points. */
typedef struct UIKIT_BOXABLE UIOffset {
    CGFloat horizontal, vertical;
} UIOffset;

/* The edges are single bits combined with |. UIRectEdgeTop | UIRectEdgeBottom is 1 | 4 = 5, and
   UIRectEdgeAll is 15. */
typedef NS_OPTIONS(NSUInteger, UIRectEdge) {
    UIRectEdgeNone = 0,
    UIRectEdgeTop = 1 << 0,
    UIRectEdgeLeft = 1 << 1,
    UIRectEdgeBottom = 1 << 2,
    UIRectEdgeRight = 1 << 3,
    UIRectEdgeAll = UIRectEdgeTop | UIRectEdgeLeft | UIRectEdgeBottom | UIRectEdgeRight
};

/* The bits are the same as in UIRectEdge, with leading and trailing in place of left and right, so
   bit 2 means leading here but left there. */
typedef NS_OPTIONS(NSUInteger, NSDirectionalRectEdge) {
    NSDirectionalRectEdgeNone = 0,
    NSDirectionalRectEdgeTop = 1 << 0,
    NSDirectionalRectEdgeLeading = 1 << 1,
    NSDirectionalRectEdgeBottom = 1 << 2,
    NSDirectionalRectEdgeTrailing = 1 << 3,
    NSDirectionalRectEdgeAll = NSDirectionalRectEdgeTop | NSDirectionalRectEdgeLeading | NSDirectionalRectEdgeBottom |
                               NSDirectionalRectEdgeTrailing
} API_AVAILABLE(ios(13.0), tvos(13.0), watchos(6.0));

/* The deprecated type keeps NSDirectionalRectEdge's bit values, so a cast between the two
   preserves meaning. Referencing it gives a warning pointing to NSDirectionalRectEdge. */
typedef NS_ENUM(NSUInteger, UIDirectionalRectEdge) {
    UIDirectionalRectEdgeNone = 0,
    UIDirectionalRectEdgeTop = 1 << 0,
    UIDirectionalRectEdgeLeading = 1 << 1,
    UIDirectionalRectEdgeBottom = 1 << 2,
    UIDirectionalRectEdgeTrailing = 1 << 3,
    UIDirectionalRectEdgeAll = UIDirectionalRectEdgeTop | UIDirectionalRectEdgeLeading | UIDirectionalRectEdgeBottom |
                               UIDirectionalRectEdgeTrailing
} API_DEPRECATED_WITH_REPLACEMENT("NSDirectionalRectEdge", ios(13.0, 13.0), tvos(13.0, 13.0), watchos(6.0, 6.0));

/* UIRectCornerAllCorners is ~0UL, which sets every bit including those above the four corners.
   Test corners with & rather than comparing against 15; TopLeft | TopRight is 3. */
typedef NS_OPTIONS(NSUInteger, UIRectCorner) {
    UIRectCornerTopLeft = 1 << 0,
    UIRectCornerTopRight = 1 << 1,
    UIRectCornerBottomLeft = 1 << 2,
    UIRectCornerBottomRight = 1 << 3,
    UIRectCornerAllCorners = ~0UL
};

/* The function copies the four values in argument order without checking or clamping them. */
UIKIT_STATIC_INLINE UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
    UIEdgeInsets insets = {top, left, bottom, right};
    return insets;
}

/* The availability attribute binds to the inline function that follows, so calling it on older
   systems warns like any other iOS 11 API. */
API_AVAILABLE(ios(11.0), tvos(11.0), watchos(4.0))
UIKIT_STATIC_INLINE NSDirectionalEdgeInsets NSDirectionalEdgeInsetsMake(CGFloat top, CGFloat leading, CGFloat bottom,
                                                                        CGFloat trailing) {
    NSDirectionalEdgeInsets insets = {top, leading, bottom, trailing};
    return insets;
}

/* The function moves the origin by the left and top insets and shrinks the size by each pair's
   sum. For rect (0, 0, 100, 50) and insets top 10, left 5, bottom 10, right 5, the result is
   origin (5, 10) and size 90 by 30. Nothing clamps the size, so insets wider than the rect produce
   a negative width. */
UIKIT_STATIC_INLINE CGRect UIEdgeInsetsInsetRect(CGRect rect, UIEdgeInsets insets) {
    rect.origin.x += insets.left;
    rect.origin.y += insets.top;
    rect.size.width -= (insets.left + insets.right);
    rect.size.height -= (insets.top + insets.bottom);
    return rect;
}

UIKIT_STATIC_INLINE UIOffset UIOffsetMake(CGFloat horizontal, CGFloat vertical) {
    UIOffset offset = {horizontal, vertical};
    return offset;
}

/* The comparison uses exact floating-point equality, so insets computed as 0.1 + 0.2 and written
   as 0.3 compare unequal. */
UIKIT_STATIC_INLINE BOOL UIEdgeInsetsEqualToEdgeInsets(UIEdgeInsets insets1, UIEdgeInsets insets2) {
    return insets1.left == insets2.left && insets1.top == insets2.top && insets1.right == insets2.right &&
           insets1.bottom == insets2.bottom;
}

/* Like the insets comparison, this is exact equality on both fields with no tolerance. */
UIKIT_STATIC_INLINE BOOL UIOffsetEqualToOffset(UIOffset offset1, UIOffset offset2) {
    return offset1.horizontal == offset2.horizontal && offset1.vertical == offset2.vertical;
}

/* The zero constants are extern and defined by UIKit; each equals the struct with every field
   zero. */
UIKIT_EXTERN const UIEdgeInsets UIEdgeInsetsZero;
UIKIT_EXTERN const NSDirectionalEdgeInsets NSDirectionalEdgeInsetsZero API_AVAILABLE(ios(11.0));
UIKIT_EXTERN const UIOffset UIOffsetZero;

/* These produce brace-delimited text such as {x, y} for a point. The matching FromString parsers
   below read that form back, so the strings round-trip within these functions. */
UIKIT_EXTERN NSString *NSStringFromCGPoint(CGPoint point);
UIKIT_EXTERN NSString *NSStringFromCGVector(CGVector vector);
UIKIT_EXTERN NSString *NSStringFromCGSize(CGSize size);
UIKIT_EXTERN NSString *NSStringFromCGRect(CGRect rect);
UIKIT_EXTERN NSString *NSStringFromCGAffineTransform(CGAffineTransform transform);
UIKIT_EXTERN NSString *NSStringFromUIEdgeInsets(UIEdgeInsets insets);
UIKIT_EXTERN NSString *NSStringFromUIOffset(UIOffset offset);
/* Each parser expects the format written by its NSStringFrom counterpart for the same type. */
UIKIT_EXTERN CGPoint CGPointFromString(NSString *string);
UIKIT_EXTERN CGVector CGVectorFromString(NSString *string);
UIKIT_EXTERN CGSize CGSizeFromString(NSString *string);
UIKIT_EXTERN CGRect CGRectFromString(NSString *string);
UIKIT_EXTERN CGAffineTransform CGAffineTransformFromString(NSString *string);
UIKIT_EXTERN UIEdgeInsets UIEdgeInsetsFromString(NSString *string);
UIKIT_EXTERN UIOffset UIOffsetFromString(NSString *string);

/* Besides these factories, the UIKIT_BOXABLE marking on the structs lets boxed expressions such as
   @(insets) create NSValue objects directly. */
@interface NSValue (NSValueUIGeometryExtensions)
+ (NSValue *)valueWithCGPoint:(CGPoint)point;
+ (NSValue *)valueWithCGVector:(CGVector)vector;
+ (NSValue *)valueWithCGSize:(CGSize)size;
+ (NSValue *)valueWithCGRect:(CGRect)rect;
+ (NSValue *)valueWithCGAffineTransform:(CGAffineTransform)transform;
+ (NSValue *)valueWithUIEdgeInsets:(UIEdgeInsets)insets;
+ (NSValue *)valueWithUIOffset:(UIOffset)insets;
/* Read back a boxed struct with the accessor for the type it was boxed from, for example
   CGRectValue for a value made by valueWithCGRect:. */
@property (nonatomic, readonly) CGPoint CGPointValue;
@property (nonatomic, readonly) CGVector CGVectorValue;
@property (nonatomic, readonly) CGSize CGSizeValue;
@property (nonatomic, readonly) CGRect CGRectValue;
@property (nonatomic, readonly) CGAffineTransform CGAffineTransformValue;
@property (nonatomic, readonly) UIEdgeInsets UIEdgeInsetsValue;
@property (nonatomic, readonly) UIOffset UIOffsetValue;
@end

@interface NSCoder (UIGeometryKeyedCoding)
- (void)encodeCGPoint:(CGPoint)point forKey:(NSString *)key;
- (void)encodeCGSize:(CGSize)size forKey:(NSString *)key;
- (void)encodeCGRect:(CGRect)rect forKey:(NSString *)key;
- (void)encodeUIEdgeInsets:(UIEdgeInsets)insets forKey:(NSString *)key;
- (CGPoint)decodeCGPointForKey:(NSString *)key;
- (CGSize)decodeCGSizeForKey:(NSString *)key;
- (CGRect)decodeCGRectForKey:(NSString *)key;
- (UIEdgeInsets)decodeUIEdgeInsetsForKey:(NSString *)key;
/* Each keyed decode expects a key that was written by the matching encode method for the same
   struct type. */
@end

/* The axes of a layout or a pointer's movement. */
typedef NS_OPTIONS(NSUInteger, UIAxis) {
    /* The axes are bits, so UIAxisBoth is 1 | 2 = 3 and UIAxisNeither, 0, has no bit set. */
    UIAxisNeither = 0,
    UIAxisHorizontal = 1 << 0,
    UIAxisVertical = 1 << 1,
    UIAxisBoth = (UIAxisHorizontal | UIAxisVertical)
} API_AVAILABLE(ios(13.4), watchos(6.2));

NS_ASSUME_NONNULL_END
