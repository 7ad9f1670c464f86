/* NSBezierPath.h: paths of lines, curves, rectangles, ovals and arcs, and their stroking, filling and clipping. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSFont.h>

/* A forward declaration is enough because the class only passes NSAffineTransform pointers, to
   transformUsingAffineTransform:. */
@class NSAffineTransform;

/* Only the dash pattern pointers and the associated points arrays are marked nullable below; every
   other pointer, including fonts and glyph arrays, must be non-nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSLineCapStyle) {
    /* Butt is 0 and ends the line flush at its end point; Square extends the line past it by half
       the line width, and Round adds a half circle of that radius. */
    NSLineCapStyleButt = 0,
    NSLineCapStyleRound = 1,
    NSLineCapStyleSquare = 2,
} API_AVAILABLE(macos(10.0));

typedef NS_ENUM(NSUInteger, NSLineJoinStyle) {
    /* A miter join becomes a bevel when the ratio of miter length to line width exceeds
       miterLimit, which keeps sharp corners from spiking far past the path. */
    NSLineJoinStyleMiter = 0,
    NSLineJoinStyleRound = 1,
    NSLineJoinStyleBevel = 2,
} API_AVAILABLE(macos(10.0));

typedef NS_ENUM(NSUInteger, NSWindingRule) {
    /* Example: two nested rectangles drawn in the same direction give the inner area a winding
       count of 2, so NonZero fills it while EvenOdd leaves it as a hole. */
    NSWindingRuleNonZero = 0,
    NSWindingRuleEvenOdd = 1,
} API_AVAILABLE(macos(10.0));

typedef NS_ENUM(NSUInteger, NSBezierPathElement) {
    /* The values run MoveTo 0, LineTo 1, CubicCurveTo 2, ClosePath 3, QuadraticCurveTo 4; CurveTo
       is pinned to 2, equal to CubicCurveTo, so a switch cannot list both as separate cases. */
    NSBezierPathElementMoveTo,
    NSBezierPathElementLineTo,
    NSBezierPathElementCubicCurveTo API_AVAILABLE(macos(14.0)),
    NSBezierPathElementClosePath,
    NSBezierPathElementQuadraticCurveTo API_AVAILABLE(macos(14.0)),
    NSBezierPathElementCurveTo API_DEPRECATED_WITH_REPLACEMENT("NSBezierPathElementCubicCurveTo", macos(10.0, 14.0)) = 2,
};
/* Each alias holds exactly the value of the enum member it names, so old and new names compare
   equal. */
static const NSBezierPathElement NSMoveToBezierPathElement
    API_DEPRECATED_WITH_REPLACEMENT("NSBezierPathElementMoveTo", macos(10.0, API_TO_BE_DEPRECATED)) =
        NSBezierPathElementMoveTo;
static const NSBezierPathElement NSLineToBezierPathElement
    API_DEPRECATED_WITH_REPLACEMENT("NSBezierPathElementLineTo", macos(10.0, API_TO_BE_DEPRECATED)) =
        NSBezierPathElementLineTo;
static const NSBezierPathElement NSCurveToBezierPathElement
    API_DEPRECATED_WITH_REPLACEMENT("NSBezierPathElementCubicCurveTo", macos(10.0, API_TO_BE_DEPRECATED)) =
        NSBezierPathElementCurveTo;
static const NSBezierPathElement NSClosePathBezierPathElement
    API_DEPRECATED_WITH_REPLACEMENT("NSBezierPathElementClosePath", macos(10.0, API_TO_BE_DEPRECATED)) =
        NSBezierPathElementClosePath;

@interface NSBezierPath : NSObject <NSCopying, NSSecureCoding>
+ (NSBezierPath *)bezierPath;
+ (NSBezierPath *)bezierPathWithRect:(NSRect)rect;
+ (NSBezierPath *)bezierPathWithOvalInRect:(NSRect)rect;
+ (NSBezierPath *)bezierPathWithRoundedRect:(NSRect)rect xRadius:(CGFloat)xRadius yRadius:(CGFloat)yRadius
    API_AVAILABLE(macos(10.5));
+ (NSBezierPath *)bezierPathWithCGPath:(CGPathRef)cgPath API_AVAILABLE(macos(14.0));
/* Gives the path as a Core Graphics path, the counterpart of bezierPathWithCGPath: above. */
@property (readonly) CGPathRef CGPath API_AVAILABLE(macos(14.0));
+ (void)fillRect:(NSRect)rect;
+ (void)strokeRect:(NSRect)rect;
+ (void)clipRect:(NSRect)rect;
+ (void)strokeLineFromPoint:(NSPoint)point1 toPoint:(NSPoint)point2;
/* Class properties set on NSBezierPath itself, kept separate from each instance's lineWidth,
   lineCapStyle and related properties below. */
@property (class) CGFloat defaultMiterLimit;
@property (class) CGFloat defaultFlatness;
@property (class) NSWindingRule defaultWindingRule;
@property (class) NSLineCapStyle defaultLineCapStyle;
@property (class) NSLineJoinStyle defaultLineJoinStyle;
@property (class) CGFloat defaultLineWidth;
- (void)moveToPoint:(NSPoint)point;
- (void)lineToPoint:(NSPoint)point;
- (void)curveToPoint:(NSPoint)endPoint controlPoint1:(NSPoint)controlPoint1 controlPoint2:(NSPoint)controlPoint2;
- (void)curveToPoint:(NSPoint)endPoint controlPoint:(NSPoint)controlPoint API_AVAILABLE(macos(14.0));
- (void)closePath;
- (void)removeAllPoints;
- (void)relativeMoveToPoint:(NSPoint)point;
- (void)relativeLineToPoint:(NSPoint)point;
- (void)relativeCurveToPoint:(NSPoint)endPoint
               controlPoint1:(NSPoint)controlPoint1
               controlPoint2:(NSPoint)controlPoint2;
/* The stroke is centred on the path, so a width of 4 reaches 2 units to each side of it. */
@property CGFloat lineWidth;
@property NSLineCapStyle lineCapStyle;
@property NSLineJoinStyle lineJoinStyle;
@property NSWindingRule windingRule;
@property CGFloat miterLimit;
/* The largest error allowed when curves are approximated by straight segments; a smaller value
   yields more segments and a smoother result. */
@property CGFloat flatness;
- (void)getLineDash:(nullable CGFloat *)pattern count:(nullable NSInteger *)count phase:(nullable CGFloat *)phase;
- (void)setLineDash:(nullable const CGFloat *)pattern count:(NSInteger)count phase:(CGFloat)phase;
- (void)stroke;
- (void)fill;
- (void)addClip;
- (void)setClip;
/* Uses flatness to replace every curve with line segments, so the resulting path holds only move,
   line and close elements. */
@property (readonly, copy) NSBezierPath *bezierPathByFlatteningPath;
@property (readonly, copy) NSBezierPath *bezierPathByReversingPath;
- (void)transformUsingAffineTransform:(NSAffineTransform *)transform;
@property (readonly, getter=isEmpty) BOOL empty;
@property (readonly) NSPoint currentPoint;
/* Includes the off-curve control points, so it can exceed bounds: a curve from (0,0) to (10,0)
   with control points (0,10) and (10,10) peaks at y = 30 × 0.5 × 0.5 = 7.5, giving bounds 7.5 high
   but control point bounds 10 high. */
@property (readonly) NSRect controlPointBounds;
@property (readonly) NSRect bounds;
/* Valid indexes for elementAtIndex: run from 0 to elementCount - 1, and a points array passed
   there needs room for three points, the most a cubic curve element carries. */
@property (readonly) NSInteger elementCount;
- (NSBezierPathElement)elementAtIndex:(NSInteger)index associatedPoints:(nullable NSPointArray)points;
- (NSBezierPathElement)elementAtIndex:(NSInteger)index;
- (void)setAssociatedPoints:(nullable NSPointArray)points atIndex:(NSInteger)index;
- (BOOL)containsPoint:(NSPoint)point;
- (void)appendBezierPath:(NSBezierPath *)path;
- (void)appendBezierPathWithRect:(NSRect)rect;
- (void)appendBezierPathWithPoints:(NSPointArray)points count:(NSInteger)count;
- (void)appendBezierPathWithOvalInRect:(NSRect)rect;
- (void)appendBezierPathWithArcWithCenter:(NSPoint)center
                                   radius:(CGFloat)radius
                               startAngle:(CGFloat)startAngle
                                 endAngle:(CGFloat)endAngle
                                clockwise:(BOOL)clockwise;
- (void)appendBezierPathWithArcWithCenter:(NSPoint)center
                                   radius:(CGFloat)radius
                               startAngle:(CGFloat)startAngle
                                 endAngle:(CGFloat)endAngle;
- (void)appendBezierPathWithArcFromPoint:(NSPoint)point1 toPoint:(NSPoint)point2 radius:(CGFloat)radius;
- (void)appendBezierPathWithRoundedRect:(NSRect)rect xRadius:(CGFloat)xRadius yRadius:(CGFloat)yRadius
    API_AVAILABLE(macos(10.5));
- (void)appendBezierPathWithCGGlyph:(CGGlyph)glyph inFont:(NSFont *)font API_AVAILABLE(macos(10.13));
- (void)appendBezierPathWithCGGlyphs:(const CGGlyph *)glyphs count:(NSInteger)count inFont:(NSFont *)font
    API_AVAILABLE(macos(10.13));
- (void)appendBezierPathWithGlyph:(NSGlyph)glyph inFont:(NSFont *)font
    API_DEPRECATED("Use -appendBezierPathWithCGGlyph:inFont: instead", macos(10.0, 10.13));
- (void)appendBezierPathWithGlyphs:(NSGlyph *)glyphs count:(NSInteger)count inFont:(NSFont *)font
    API_DEPRECATED("Use -appendBezierPathWithCGGlyphs:count:inFont: instead", macos(10.0, 10.13));
- (void)appendBezierPathWithPackedGlyphs:(const char *)packedGlyphs
    API_DEPRECATED("Use -appendBezierPathWithCGGlyphs:count:inFont: instead", macos(10.0, 10.13));
@end

/* The names of the line styles and winding rules before 10.14. */
static const NSLineCapStyle NSButtLineCapStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineCapStyleButt", macos(10.0, 10.14)) = NSLineCapStyleButt;
static const NSLineCapStyle NSRoundLineCapStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineCapStyleRound", macos(10.0, 10.14)) = NSLineCapStyleRound;
static const NSLineCapStyle NSSquareLineCapStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineCapStyleSquare", macos(10.0, 10.14)) = NSLineCapStyleSquare;
static const NSLineJoinStyle NSMiterLineJoinStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineJoinStyleMiter", macos(10.0, 10.14)) = NSLineJoinStyleMiter;
static const NSLineJoinStyle NSRoundLineJoinStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineJoinStyleRound", macos(10.0, 10.14)) = NSLineJoinStyleRound;
static const NSLineJoinStyle NSBevelLineJoinStyle API_DEPRECATED_WITH_REPLACEMENT("NSLineJoinStyleBevel", macos(10.0, 10.14)) = NSLineJoinStyleBevel;
static const NSWindingRule NSNonZeroWindingRule API_DEPRECATED_WITH_REPLACEMENT("NSWindingRuleNonZero", macos(10.0, 10.14)) = NSWindingRuleNonZero;
static const NSWindingRule NSEvenOddWindingRule API_DEPRECATED_WITH_REPLACEMENT("NSWindingRuleEvenOdd", macos(10.0, 10.14)) = NSWindingRuleEvenOdd;

NS_ASSUME_NONNULL_END
