/* CAConstraintLayoutManager.h: macOS's layout of sublayers by constraints between their edges and centres. */
#import <QuartzCore/CALayer.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(int, CAConstraintAttribute) {
    /* Four per axis, minimum edge, centre, maximum edge and size; the X ones are 0 to 3 and the Y
       ones 4 to 7. */
    kCAConstraintMinX,
    kCAConstraintMidX,
    kCAConstraintMaxX,
    kCAConstraintWidth,
    kCAConstraintMinY,
    kCAConstraintMidY,
    kCAConstraintMaxY,
    kCAConstraintHeight,
};

@class CAConstraint;

/* Constraints only take effect when the superlayer's layoutManager is a CAConstraintLayoutManager;
   -addConstraint: appends to the copied constraints array. */
@interface CALayer (CAConstraintLayoutManager)
@property (nullable, copy) NSArray<CAConstraint *> *constraints;
- (void)addConstraint:(CAConstraint *)c;
@end

API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos, watchos)
@interface CAConstraintLayoutManager : NSObject <CALayoutManager>
+ (instancetype)layoutManager;
@end

API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos, watchos)
@interface CAConstraint : NSObject <NSSecureCoding>
+ (instancetype)constraintWithAttribute:(CAConstraintAttribute)attr
                             relativeTo:(NSString *)srcId
                              attribute:(CAConstraintAttribute)srcAttr
                                  scale:(CGFloat)m
                                 offset:(CGFloat)c;
+ (instancetype)constraintWithAttribute:(CAConstraintAttribute)attr
                             relativeTo:(NSString *)srcId
                              attribute:(CAConstraintAttribute)srcAttr
                                 offset:(CGFloat)c;
+ (instancetype)constraintWithAttribute:(CAConstraintAttribute)attr
                             relativeTo:(NSString *)srcId
                              attribute:(CAConstraintAttribute)srcAttr;
- (instancetype)initWithAttribute:(CAConstraintAttribute)attr
                       relativeTo:(NSString *)srcId
                        attribute:(CAConstraintAttribute)srcAttr
                            scale:(CGFloat)m
                           offset:(CGFloat)c NS_DESIGNATED_INITIALIZER;
/* A constraint sets attribute to scale × the source's sourceAttribute + offset: MinX relative to a
   layer's MaxX with scale 1 and offset 10 puts the left edge 10 points past that layer's right
   edge. */
@property (readonly) CAConstraintAttribute attribute;
/* The name of a sibling layer, or superlayer to mean the superlayer. */
@property (readonly) NSString *sourceName;
@property (readonly) CAConstraintAttribute sourceAttribute;
/* The shorter constructors use scale 1 and, where no offset is given, offset 0. */
@property (readonly) CGFloat scale;
@property (readonly) CGFloat offset;
@end

NS_ASSUME_NONNULL_END
