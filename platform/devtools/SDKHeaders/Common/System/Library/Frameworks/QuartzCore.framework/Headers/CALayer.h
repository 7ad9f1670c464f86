/* CALayer.h: layers: the rendered, animatable content behind views: geometry, appearance, sublayers, animations. */
#import <QuartzCore/CABase.h>
#import <QuartzCore/CAMediaTiming.h>
#import <QuartzCore/CATransform3D.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSArray.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSNull.h>

@class NSEnumerator, CAAnimation, NSString;
@protocol CAAction, CALayerDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CALayerContentsGravity NS_TYPED_ENUM;
typedef NSString *CALayerCornerCurve NS_TYPED_ENUM;
typedef NSString *CALayerContentsFilter NS_TYPED_ENUM;
typedef NSString *CALayerContentsFormat NS_TYPED_ENUM;

/* One bit per edge, combined with OR: left and top give 1 | 8 = 9. */
typedef NS_OPTIONS(unsigned int, CAEdgeAntialiasingMask) {
    kCALayerLeftEdge = 1U << 0,
    kCALayerRightEdge = 1U << 1,
    kCALayerBottomEdge = 1U << 2,
    kCALayerTopEdge = 1U << 3,
};

/* Set bits mark which margins and dimensions flex when the superlayer resizes; zero keeps all
   fixed, and width plus height sizable is 2 | 16 = 18. */
typedef NS_OPTIONS(unsigned int, CAAutoresizingMask) {
    kCALayerNotSizable = 0,
    kCALayerMinXMargin = 1U << 0,
    kCALayerWidthSizable = 1U << 1,
    kCALayerMaxXMargin = 1U << 2,
    kCALayerMinYMargin = 1U << 3,
    kCALayerHeightSizable = 1U << 4,
    kCALayerMaxYMargin = 1U << 5
};

/* Selects the corners maskedCorners rounds; all four together are 15. */
typedef NS_OPTIONS(NSUInteger, CACornerMask) {
    kCALayerMinXMinYCorner = 1U << 0,
    kCALayerMaxXMinYCorner = 1U << 1,
    kCALayerMinXMaxYCorner = 1U << 2,
    kCALayerMaxXMaxYCorner = 1U << 3,
};

/* Properties set here form the model; presentationLayer returns a copy showing in-flight
   animations, or nil before the layer has been committed, and modelLayer leads back. */
API_AVAILABLE(macos(10.5), ios(2.0))
@interface CALayer : NSObject <NSSecureCoding, CAMediaTiming>

+ (instancetype)layer;
- (instancetype)init;
- (instancetype)initWithLayer:(id)layer;
- (nullable instancetype)presentationLayer;
- (instancetype)modelLayer;

+ (nullable id)defaultValueForKey:(NSString *)key;
+ (BOOL)needsDisplayForKey:(NSString *)key;

@property CGRect bounds;
@property CGPoint position;
@property CGFloat zPosition;
/* In unit coordinates of bounds, (0.5, 0.5) being the centre; position places this point in the
   superlayer and transform turns about it, so changing it alone moves the layer. */
@property CGPoint anchorPoint;
@property CGFloat anchorPointZ;
@property CATransform3D transform;
- (CGAffineTransform)affineTransform;
- (void)setAffineTransform:(CGAffineTransform)m;
/* Derived, not stored: bounds size 100×50, anchorPoint (0.5, 0.5) and position (200, 100) give
   frame (150, 75, 100, 50) with an identity transform; setting it writes position and bounds size,
   and it is only well defined while transform is the identity. */
@property CGRect frame;
@property (getter=isHidden) BOOL hidden;
@property (getter=isDoubleSided) BOOL doubleSided;
@property (getter=isGeometryFlipped) BOOL geometryFlipped;
- (BOOL)contentsAreFlipped;

@property (nullable, readonly) CALayer *superlayer;
- (void)removeFromSuperlayer;
/* Adding a layer that already has a superlayer first removes it from there, so a layer sits in one
   tree at a time. */
@property (nullable, copy) NSArray<__kindof CALayer *> *sublayers;
- (void)addSublayer:(CALayer *)layer;
- (void)insertSublayer:(CALayer *)layer atIndex:(unsigned)idx;
- (void)insertSublayer:(CALayer *)layer below:(nullable CALayer *)sibling;
- (void)insertSublayer:(CALayer *)layer above:(nullable CALayer *)sibling;
- (void)replaceSublayer:(CALayer *)oldLayer with:(CALayer *)newLayer;
/* Applied to the sublayers only, not to this layer itself, which makes it the place for a
   perspective shared by the sublayers. */
@property CATransform3D sublayerTransform;
/* The mask's alpha decides which parts of this layer show; the mask layer must not have a
   superlayer of its own. */
@property (nullable, strong) __kindof CALayer *mask;
/* When YES, contents and sublayers are clipped to bounds, rounded by cornerRadius. */
@property BOOL masksToBounds;

- (CGPoint)convertPoint:(CGPoint)p fromLayer:(nullable CALayer *)l;
- (CGPoint)convertPoint:(CGPoint)p toLayer:(nullable CALayer *)l;
- (CGRect)convertRect:(CGRect)r fromLayer:(nullable CALayer *)l;
- (CGRect)convertRect:(CGRect)r toLayer:(nullable CALayer *)l;
- (CFTimeInterval)convertTime:(CFTimeInterval)t fromLayer:(nullable CALayer *)l;
- (CFTimeInterval)convertTime:(CFTimeInterval)t toLayer:(nullable CALayer *)l;
- (nullable __kindof CALayer *)hitTest:(CGPoint)p;
- (BOOL)containsPoint:(CGPoint)p;

@property (nullable, strong) id contents;
/* A sub-rectangle of contents in unit coordinates, (0, 0, 1, 1) by default; (0, 0, 0.5, 1) shows
   only the left half. */
@property CGRect contentsRect;
@property (copy) CALayerContentsGravity contentsGravity;
/* Pixels per point of the backing store: a layer 100 points wide at scale 2 needs 200 pixels to
   stay sharp. */
@property CGFloat contentsScale API_AVAILABLE(macos(10.7), ios(4.0));
@property BOOL wantsExtendedDynamicRangeContent API_AVAILABLE(macos(14.0), ios(17.0));
/* Nine-part stretching in unit coordinates: with (0.25, 0.25, 0.5, 0.5) only the middle half
   stretches and the outer quarters keep their size. */
@property CGRect contentsCenter;
@property (copy) CALayerContentsFormat contentsFormat API_AVAILABLE(macos(10.12), ios(10.0));
@property (copy) CALayerContentsFilter minificationFilter;
@property (copy) CALayerContentsFilter magnificationFilter;
@property float minificationFilterBias;
@property CAEdgeAntialiasingMask edgeAntialiasingMask;
@property BOOL allowsEdgeAntialiasing API_AVAILABLE(macos(10.10), ios(2.0));
@property unsigned int autoresizingMask API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
@property (nullable, copy) NSArray *filters API_AVAILABLE(macos(10.5));
@property (nullable, strong) id compositingFilter;
@property (nullable, copy) NSArray *backgroundFilters API_AVAILABLE(macos(10.5));

- (void)display;
- (void)setNeedsDisplay;
- (void)setNeedsDisplayInRect:(CGRect)r;
- (BOOL)needsDisplay;
- (void)displayIfNeeded;
/* When YES, a bounds change marks the layer as needing display; setNeedsDisplay only marks it, and
   the redraw through display, the delegate or drawInContext: happens at the next update. */
@property BOOL needsDisplayOnBoundsChange;
@property BOOL drawsAsynchronously API_AVAILABLE(macos(10.8), ios(6.0));
- (void)drawInContext:(CGContextRef)ctx;
- (void)renderInContext:(CGContextRef)ctx;

@property (nullable) CGColorRef backgroundColor;
@property CGFloat cornerRadius;
@property CACornerMask maskedCorners API_AVAILABLE(macos(10.13), ios(11.0));
@property (copy) CALayerCornerCurve cornerCurve API_AVAILABLE(macos(10.15), ios(13.0));
@property CGFloat borderWidth;
@property (nullable) CGColorRef borderColor;
/* From 0 to 1; values outside are clamped. */
@property float opacity;
@property (getter=isOpaque) BOOL opaque;
/* When YES, the layer and its sublayers are composited first and then faded together, so
   overlapping children do not show through one another. */
@property BOOL allowsGroupOpacity API_AVAILABLE(macos(10.10), ios(7.0));
/* Caches the rendered layer as a bitmap at rasterizationScale; a scale below contentsScale makes
   the cache blurry. */
@property BOOL shouldRasterize;
@property CGFloat rasterizationScale;
@property (nullable) CGColorRef shadowColor;
@property float shadowOpacity;
@property CGSize shadowOffset;
@property CGFloat shadowRadius;
@property (nullable) CGPathRef shadowPath;

- (CGSize)preferredFrameSize;
- (void)setNeedsLayout;
- (BOOL)needsLayout;
- (void)layoutIfNeeded;
- (void)layoutSublayers;
/* The object that lays out the sublayers on macOS, conforming to CALayoutManager (a CAConstraintLayoutManager). */
@property (nullable, strong) id layoutManager API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos, watchos);
- (void)resizeSublayersWithOldSize:(CGSize)size API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos, watchos);
- (void)resizeWithOldSuperlayerSize:(CGSize)size API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos, watchos);

+ (nullable id<CAAction>)defaultActionForKey:(NSString *)event;
- (nullable id<CAAction>)actionForKey:(NSString *)event;
/* actionForKey: asks the delegate's actionForLayer:forKey:, then this dictionary, then style, then
   defaultActionForKey:, stopping at the first answer; an NSNull answer ends the search with no
   action. addAnimation:forKey: adds a copy, so later changes to the animation object do not reach
   the layer. */
@property (nullable, copy) NSDictionary<NSString *, id<CAAction>> *actions;
- (void)addAnimation:(CAAnimation *)anim forKey:(nullable NSString *)key;
- (void)removeAllAnimations;
- (void)removeAnimationForKey:(NSString *)key;
- (nullable NSArray<NSString *> *)animationKeys;
- (nullable __kindof CAAnimation *)animationForKey:(NSString *)key;

@property (nullable, copy) NSString *name;
/* Weak: the layer does not keep its delegate alive. */
@property (nullable, weak) id<CALayerDelegate> delegate;
/* Consulted for values and actions not set on the layer; it may hold its own style key, searched
   in turn. */
@property (nullable, copy) NSDictionary *style;

@end

@protocol CAAction
- (void)runActionForKey:(NSString *)event object:(id)anObject arguments:(nullable NSDictionary *)dict;
@end

@interface NSNull (CAActionAdditions) <CAAction>
@end

@protocol CALayoutManager <NSObject>
@optional
- (CGSize)preferredSizeOfLayer:(CALayer *)layer;
- (void)invalidateLayoutOfLayer:(CALayer *)layer;
- (void)layoutSublayersOfLayer:(CALayer *)layer;
@end

@protocol CALayerDelegate <NSObject>
@optional
- (void)displayLayer:(CALayer *)layer;
- (void)drawLayer:(CALayer *)layer inContext:(CGContextRef)ctx;
- (void)layerWillDraw:(CALayer *)layer API_AVAILABLE(macos(10.8), ios(10.0));
- (void)layoutSublayersOfLayer:(CALayer *)layer;
- (nullable id<CAAction>)actionForLayer:(CALayer *)layer forKey:(NSString *)event;
@end

CA_EXTERN CALayerContentsGravity const kCAGravityCenter API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityResize API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityResizeAspect API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityResizeAspectFill API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityTop API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityBottom API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityLeft API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityRight API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityTopLeft API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityTopRight API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityBottomLeft API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsGravity const kCAGravityBottomRight API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsFilter const kCAFilterNearest API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsFilter const kCAFilterLinear API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CALayerContentsFilter const kCAFilterTrilinear API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CALayerContentsFormat const kCAContentsFormatRGBA8Uint API_AVAILABLE(macos(10.12), ios(10.0));
CA_EXTERN CALayerContentsFormat const kCAContentsFormatRGBA16Float API_AVAILABLE(macos(10.12), ios(10.0));
CA_EXTERN CALayerContentsFormat const kCAContentsFormatGray8Uint API_AVAILABLE(macos(10.12), ios(10.0));
CA_EXTERN CALayerCornerCurve const kCACornerCurveCircular API_AVAILABLE(macos(10.15), ios(13.0));
CA_EXTERN CALayerCornerCurve const kCACornerCurveContinuous API_AVAILABLE(macos(10.15), ios(13.0));

/* The keys of the actions a layer looks up when it is added to or removed from a layer tree, or replaced. */
CA_EXTERN NSString *const kCAOnOrderIn API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN NSString *const kCAOnOrderOut API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN NSString *const kCATransition API_AVAILABLE(macos(10.5), ios(2.0));

NS_ASSUME_NONNULL_END
