/* UIGraphicsRenderer.h: the base classes of the renderers that draw into images and PDF documents. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* Every declaration up to NS_ASSUME_NONNULL_END is nonnull unless it is marked nullable. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0))
@interface UIGraphicsRendererFormat : NSObject <NSCopying>
+ (instancetype)defaultFormat API_DEPRECATED_WITH_REPLACEMENT("+preferredFormat", ios(10.0, 11.0));
+ (instancetype)preferredFormat API_AVAILABLE(ios(11.0));
/* bounds is readonly and is the drawing area a format describes. */
@property (nonatomic, readonly) CGRect bounds;
/* The format conforms to NSCopying, so a renderer can hold a copy of it. */
@end

API_AVAILABLE(ios(10.0))
@interface UIGraphicsRendererContext : NSObject
@property (nonatomic, readonly) CGContextRef CGContext;
/* Because the format is __kindof, a subclass's own format type can be assigned from it without a
   cast. */
@property (nonatomic, readonly) __kindof UIGraphicsRendererFormat *format;
- (void)fillRect:(CGRect)rect;
- (void)fillRect:(CGRect)rect blendMode:(CGBlendMode)blendMode;
- (void)strokeRect:(CGRect)rect;
- (void)strokeRect:(CGRect)rect blendMode:(CGBlendMode)blendMode;
- (void)clipToRect:(CGRect)rect;
/* These drawing methods work on the CGContext of this renderer context. */
@end

API_AVAILABLE(ios(10.0))
@interface UIGraphicsRenderer : NSObject
- (instancetype)initWithBounds:(CGRect)bounds;
- (instancetype)initWithBounds:(CGRect)bounds format:(UIGraphicsRendererFormat *)format NS_DESIGNATED_INITIALIZER;
/* The renderer's format is likewise __kindof, so a subclass's format type can be read without a
   cast. */
@property (nonatomic, readonly) __kindof UIGraphicsRendererFormat *format;
/* allowsImageOutput is readonly. */
@property (nonatomic, readonly) BOOL allowsImageOutput;
@end

#if defined(__BLOCKS__)
typedef void (^UIGraphicsDrawingActions)(__kindof UIGraphicsRendererContext *rendererContext) API_AVAILABLE(ios(10.0));

/* What a subclass of a renderer overrides or calls: its context class, the context it draws into, and the drawing. */
@interface UIGraphicsRenderer (UIGraphicsRendererProtected)
+ (Class)rendererContextClass;
+ (nullable CGContextRef)contextWithFormat:(UIGraphicsRendererFormat *)format CF_RETURNS_RETAINED;
+ (void)prepareCGContext:(CGContextRef)context withRendererContext:(UIGraphicsRendererContext *)rendererContext;
- (BOOL)runDrawingActions:(NS_NOESCAPE UIGraphicsDrawingActions)drawingActions
        completionActions:(nullable NS_NOESCAPE UIGraphicsDrawingActions)completionActions
                    error:(NSError **)error;
/* A subclass overrides rendererContextClass to supply its context type, and contextWithFormat: to
   create the CGContext, which the caller owns and must release (CF_RETURNS_RETAINED).
   prepareCGContext:withRendererContext: receives that context and its renderer context before
   drawing. runDrawingActions:completionActions:error: runs the drawing block and then the optional
   completion block. Both are NS_NOESCAPE, so neither is kept after the call, and a NO result
   reports failure through the error argument. */
@end
#endif

NS_ASSUME_NONNULL_END
