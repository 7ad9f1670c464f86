/* SKShapeNode.h: a node that draws a Core Graphics path (rectangles, rounded rectangles, circles, ellipses, lines
 * through points, splines), filled and stroked with colours, textures or shaders. */
#import <SpriteKit/SKNode.h>

/* Only the class names are declared, because the node refers to textures and shaders through
   pointers alone. */
@class SKTexture, SKShader;

/* Every pointer below is nonnull unless marked nullable, so the colours must be set to real
   objects, while the path, textures and shaders may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKShapeNode : SKNode
+ (instancetype)shapeNodeWithPath:(CGPathRef)path API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithPath:(CGPathRef)path centered:(BOOL)centered
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithRect:(CGRect)rect API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithRectOfSize:(CGSize)size API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithRect:(CGRect)rect cornerRadius:(CGFloat)cornerRadius
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithRectOfSize:(CGSize)size cornerRadius:(CGFloat)cornerRadius
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithCircleOfRadius:(CGFloat)radius
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithEllipseInRect:(CGRect)rect API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithEllipseOfSize:(CGSize)size API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithPoints:(CGPoint *)points count:(size_t)numPoints
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (instancetype)shapeNodeWithSplinePoints:(CGPoint *)points count:(size_t)numPoints
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

/* Each class method above builds this path from its arguments: for example,
   shapeNodeWithCircleOfRadius: 10 gives a circle 20 points across. */
@property (nonatomic, nullable) CGPathRef path;
@property (nonatomic, retain) SKColor *strokeColor;
@property (nonatomic, retain) SKColor *fillColor;
@property (nonatomic) SKBlendMode blendMode;
/* The getter is renamed, so Objective-C code reads the flag with isAntialiased. */
@property (nonatomic, getter=isAntialiased) BOOL antialiased;
/* The stroke's width in points. */
@property (nonatomic) CGFloat lineWidth;
@property (nonatomic) CGFloat glowWidth;
/* The cap, join and miter limit are Core Graphics stroke settings, and the miter limit matters
   only when the join is a miter. */
@property (nonatomic) CGLineCap lineCap API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) CGLineJoin lineJoin API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) CGFloat miterLimit API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Read-only, because it is measured from the current path and cannot be set directly. */
@property (nonatomic, readonly) CGFloat lineLength API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* The fill and the stroke each take an optional texture and an optional shader, set independently
   of each other. */
@property (nonatomic, retain, nullable) SKTexture *fillTexture
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic, retain, nullable) SKShader *fillShader
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic, retain, nullable) SKTexture *strokeTexture
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic, retain, nullable) SKShader *strokeShader
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
