/* GLKView.h: a UIKit view that draws with OpenGL ES into a framebuffer it makes and keeps for its context, and the
 * delegate that draws its contents. */
#import <UIKit/UIKit.h>
#import <OpenGLES/EAGL.h>
#include <GLKit/GLKitBase.h>

/* Object pointers in this region are nonnull unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(GLint, GLKViewDrawableColorFormat) {
    /* Each drawable enum begins at 0 with its first value, and the later values count up by one. */
    GLKViewDrawableColorFormatRGBA8888 = 0,
    GLKViewDrawableColorFormatRGB565,
    GLKViewDrawableColorFormatSRGBA8888,
} OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0));

/* The depth format decides whether the view makes a depth buffer for its drawable and how many
   bits it has. */
typedef NS_ENUM(GLint, GLKViewDrawableDepthFormat) {
    /* None is 0, so no depth buffer is made. */
    GLKViewDrawableDepthFormatNone = 0,
    GLKViewDrawableDepthFormat16,
    GLKViewDrawableDepthFormat24,
} OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0));

typedef NS_ENUM(GLint, GLKViewDrawableStencilFormat) {
    /* None is 0, so no stencil buffer is made. */
    GLKViewDrawableStencilFormatNone = 0,
    GLKViewDrawableStencilFormat8,
} OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0));

typedef NS_ENUM(GLint, GLKViewDrawableMultisample) {
    /* None is 0, so the drawable is not multisampled. */
    GLKViewDrawableMultisampleNone = 0,
    GLKViewDrawableMultisample4X,
} OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0));

/* This forward declaration lets the delegate property name the protocol before it is declared at
   the end of the file. */
@protocol GLKViewDelegate;

OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0))
@interface GLKView : UIView <NSCoding>
- (instancetype)initWithFrame:(CGRect)frame context:(EAGLContext *)context;
/* With assign the view does not retain its delegate, so the delegate must outlive the view or be
   cleared first. */
@property (nullable, nonatomic, assign) IBOutlet id<GLKViewDelegate> delegate;
/* With retain the view keeps its context alive for as long as it holds it. */
@property (nonatomic, retain) EAGLContext *context;
/* The drawable's width and height are read-only because they report the framebuffer the view made,
   and the caller cannot set them. */
@property (nonatomic, readonly) NSInteger drawableWidth;
@property (nonatomic, readonly) NSInteger drawableHeight;
/* These four format properties together choose the buffers that the view's framebuffer contains. */
@property (nonatomic) GLKViewDrawableColorFormat drawableColorFormat;
@property (nonatomic) GLKViewDrawableDepthFormat drawableDepthFormat;
@property (nonatomic) GLKViewDrawableStencilFormat drawableStencilFormat;
@property (nonatomic) GLKViewDrawableMultisample drawableMultisample;
- (void)bindDrawable;
- (void)deleteDrawable;
/* The snapshot is read-only and returned strong, so the caller gets a UIImage it can keep. */
@property (readonly, strong) UIImage *snapshot;
@property (nonatomic) BOOL enableSetNeedsDisplay;
- (void)display;
@end

OPENGLES_DEPRECATED(ios(5.0, 12.0), tvos(9.0, 12.0))
@protocol GLKViewDelegate <NSObject>
@required
- (void)glkView:(GLKView *)view drawInRect:(CGRect)rect;
/* The delegate has one required method, which receives the view and the rectangle to draw into. */
@end

NS_ASSUME_NONNULL_END
