/* NSAffineTransform.h: affine transformations of the plane (translation, rotation, scaling) and their matrices. */
#import <Foundation/NSGeometry.h>
#import <Foundation/NSObject.h>
#import <CoreGraphics/CGAffineTransform.h>

NS_ASSUME_NONNULL_BEGIN

typedef struct {
    /* m11, m12, m21 and m22 form the linear part and tX, tY the translation, so (x, y) maps to
       (x*m11 + y*m21 + tX, x*m12 + y*m22 + tY); with a scale of 2 and tX 5, the point (1, 1)
       becomes (7, 2). */
    CGFloat m11, m12, m21, m22;
    CGFloat tX, tY;
} NSAffineTransformStruct;

@interface NSAffineTransform : NSObject <NSCopying, NSSecureCoding>
+ (NSAffineTransform *)transform;
- (instancetype)initWithTransform:(NSAffineTransform *)transform;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (void)translateXBy:(CGFloat)deltaX yBy:(CGFloat)deltaY;
- (void)rotateByDegrees:(CGFloat)angle;
- (void)rotateByRadians:(CGFloat)angle;
- (void)scaleBy:(CGFloat)scale;
- (void)scaleXBy:(CGFloat)scaleX yBy:(CGFloat)scaleY;
- (void)invert;
- (void)appendTransform:(NSAffineTransform *)transform;
- (void)prependTransform:(NSAffineTransform *)transform;
- (NSPoint)transformPoint:(NSPoint)aPoint;
- (NSSize)transformSize:(NSSize)aSize;
/* Setting transformStruct replaces the whole matrix at once, discarding every earlier translate,
   rotate and scale step. */
@property NSAffineTransformStruct transformStruct;
@end

NS_ASSUME_NONNULL_END
