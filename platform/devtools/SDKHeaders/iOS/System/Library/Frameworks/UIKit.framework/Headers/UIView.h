/*
 * UIView.h: views: geometry, hierarchy, drawing, layout (autoresizing and Auto Layout), appearance, gestures and
 * block-based animation.
 */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <QuartzCore/QuartzCore.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIResponder.h>
#import <UIKit/UIApplication.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIAppearance.h>
#import <UIKit/UITraitCollection.h>
#import <UIKit/NSLayoutConstraint.h>
#import <UIKit/NSLayoutAnchor.h>
#import <UIKit/UIDynamicBehavior.h>

/* These forward declarations let the view header name the classes as pointers without importing
   their headers. */
@class UIColor, UIWindow, UIViewController, UIGestureRecognizer, UILayoutGuide, UIImage, UIMotionEffect;

/* Opens the nonnull region for every declaration that follows; it closes at the end of the file. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIViewAnimationCurve) {
    /* The four curves are numbered 0 to 3, the same numbers that UIViewAnimationOptions stores
       shifted left by 16 bits. A curve therefore converts to its option as curve << 16; for
       example, Linear is 3 and becomes 3 << 16 = 196608. */
    UIViewAnimationCurveEaseInOut,
    UIViewAnimationCurveEaseIn,
    UIViewAnimationCurveEaseOut,
    UIViewAnimationCurveLinear,
};

typedef NS_ENUM(NSInteger, UIViewAnimationTransition) {
    /* None to CurlDown are numbered 0 to 4, matching the transition field of
       UIViewAnimationOptions at bit 20. For example, FlipFromLeft is 1 here and 1 << 20 there. The
       options add CrossDissolve and the two vertical flips, which have no counterpart in this
       enum. */
    UIViewAnimationTransitionNone,
    UIViewAnimationTransitionFlipFromLeft,
    UIViewAnimationTransitionFlipFromRight,
    UIViewAnimationTransitionCurlUp,
    UIViewAnimationTransitionCurlDown,
};

typedef NS_ENUM(NSInteger, UIViewContentMode) {
    /* There are thirteen modes, numbered 0 to 12: the three scaling modes come first, then Redraw
       at 3, then Center at 4, and then the eight edge and corner alignments up to BottomRight at
       12. */
    UIViewContentModeScaleToFill,
    UIViewContentModeScaleAspectFit,
    UIViewContentModeScaleAspectFill,
    UIViewContentModeRedraw,
    UIViewContentModeCenter,
    UIViewContentModeTop,
    UIViewContentModeBottom,
    UIViewContentModeLeft,
    UIViewContentModeRight,
    UIViewContentModeTopLeft,
    UIViewContentModeTopRight,
    UIViewContentModeBottomLeft,
    UIViewContentModeBottomRight,
};

typedef NS_OPTIONS(NSUInteger, UIViewAutoresizing) {
    /* Each flexibility is its own bit, so masks are combined with |. For example, FlexibleWidth |
       FlexibleHeight is 2 | 16 = 18. None is 0 and sets no bit, so the view keeps its size and its
       offset from the superview's top-left corner when the superview resizes. */
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5
};

typedef NS_ENUM(NSInteger, UIViewTintAdjustmentMode) {
    /* Automatic, which is 0, takes the mode from the superview chain. Normal and Dimmed set the
       mode explicitly for this view and the views below it that are left on Automatic. */
    UIViewTintAdjustmentModeAutomatic,
    UIViewTintAdjustmentModeNormal,
    UIViewTintAdjustmentModeDimmed,
} API_AVAILABLE(ios(7.0));

typedef NS_OPTIONS(NSUInteger, UIViewAnimationOptions) {
    /* The word packs several fields. Bits 0 to 9 are independent flags; from bit 16 the curve is
       stored as a small number, from bit 20 the transition, and from bit 24 the preferred frame
       rate. Because these fields hold numbers rather than flags, OR-ing two values produces a
       third: CurveEaseIn (1 << 16) | CurveEaseOut (2 << 16) is 3 << 16, which is CurveLinear.
       CurveEaseInOut, TransitionNone and PreferredFramesPerSecondDefault are all 0, so they are
       what an unset field reads as, and testing for one of them with & is always false. */
    UIViewAnimationOptionLayoutSubviews = 1 << 0,
    UIViewAnimationOptionAllowUserInteraction = 1 << 1,
    UIViewAnimationOptionBeginFromCurrentState = 1 << 2,
    UIViewAnimationOptionRepeat = 1 << 3,
    UIViewAnimationOptionAutoreverse = 1 << 4,
    UIViewAnimationOptionOverrideInheritedDuration = 1 << 5,
    UIViewAnimationOptionOverrideInheritedCurve = 1 << 6,
    UIViewAnimationOptionAllowAnimatedContent = 1 << 7,
    UIViewAnimationOptionShowHideTransitionViews = 1 << 8,
    UIViewAnimationOptionOverrideInheritedOptions = 1 << 9,
    UIViewAnimationOptionCurveEaseInOut = 0 << 16,
    UIViewAnimationOptionCurveEaseIn = 1 << 16,
    UIViewAnimationOptionCurveEaseOut = 2 << 16,
    UIViewAnimationOptionCurveLinear = 3 << 16,
    UIViewAnimationOptionTransitionNone = 0 << 20,
    UIViewAnimationOptionTransitionFlipFromLeft = 1 << 20,
    UIViewAnimationOptionTransitionFlipFromRight = 2 << 20,
    UIViewAnimationOptionTransitionCurlUp = 3 << 20,
    UIViewAnimationOptionTransitionCurlDown = 4 << 20,
    UIViewAnimationOptionTransitionCrossDissolve = 5 << 20,
    UIViewAnimationOptionTransitionFlipFromTop = 6 << 20,
    UIViewAnimationOptionTransitionFlipFromBottom = 7 << 20,
    UIViewAnimationOptionPreferredFramesPerSecondDefault = 0 << 24,
    UIViewAnimationOptionPreferredFramesPerSecond60 = 3 << 24,
    UIViewAnimationOptionPreferredFramesPerSecond30 = 7 << 24,
} API_AVAILABLE(ios(4.0));

/* The options of keyframe animations: those of view animations, and how the keyframes are interpolated. */
typedef NS_OPTIONS(NSUInteger, UIViewKeyframeAnimationOptions) {
    /* The seven flags shown here share the bit values of their view-animation counterparts; for
       example, LayoutSubviews is 1 in both. OverrideInheritedCurve, AllowAnimatedContent and
       ShowHideTransitionViews have no keyframe names. The calculation mode is a number stored from
       bit 10, in bits that the view animation options leave unused, so OR-ing two modes gives a
       third: Discrete (1 << 10) | Paced (2 << 10) is 3 << 10, which is Cubic. */
    UIViewKeyframeAnimationOptionLayoutSubviews = UIViewAnimationOptionLayoutSubviews,
    UIViewKeyframeAnimationOptionAllowUserInteraction = UIViewAnimationOptionAllowUserInteraction,
    UIViewKeyframeAnimationOptionBeginFromCurrentState = UIViewAnimationOptionBeginFromCurrentState,
    UIViewKeyframeAnimationOptionRepeat = UIViewAnimationOptionRepeat,
    UIViewKeyframeAnimationOptionAutoreverse = UIViewAnimationOptionAutoreverse,
    UIViewKeyframeAnimationOptionOverrideInheritedDuration = UIViewAnimationOptionOverrideInheritedDuration,
    UIViewKeyframeAnimationOptionOverrideInheritedOptions = UIViewAnimationOptionOverrideInheritedOptions,
    UIViewKeyframeAnimationOptionCalculationModeLinear = 0 << 10,
    UIViewKeyframeAnimationOptionCalculationModeDiscrete = 1 << 10,
    UIViewKeyframeAnimationOptionCalculationModePaced = 2 << 10,
    UIViewKeyframeAnimationOptionCalculationModeCubic = 3 << 10,
    UIViewKeyframeAnimationOptionCalculationModeCubicPaced = 4 << 10
} API_AVAILABLE(ios(7.0));

typedef NS_ENUM(NSUInteger, UISystemAnimation) {
    /* Delete is the only case and is 0. Unlike the NSInteger-based enums around it, this type is
       based on NSUInteger. Its value is passed to performSystemAnimation:onViews:. */
    UISystemAnimationDelete,
} API_AVAILABLE(ios(7.0));

typedef NS_ENUM(NSInteger, UISemanticContentAttribute) {
    /* Unspecified is 0 and the other cases follow as 1 to 4. The two class methods below map any
       of these values to a concrete layout direction; the second method does so relative to a
       direction that the caller supplies. */
    UISemanticContentAttributeUnspecified = 0,
    UISemanticContentAttributePlayback,
    UISemanticContentAttributeSpatial,
    UISemanticContentAttributeForceLeftToRight,
    UISemanticContentAttributeForceRightToLeft
} API_AVAILABLE(ios(9.0));

/* Any two conforming spaces can convert points and rects into each other's coordinates. UIView
   adopts this protocol below, so a view can be passed wherever a coordinate space is expected. */
@protocol UICoordinateSpace <NSObject>
- (CGPoint)convertPoint:(CGPoint)point toCoordinateSpace:(id<UICoordinateSpace>)coordinateSpace API_AVAILABLE(ios(8.0));
- (CGPoint)convertPoint:(CGPoint)point fromCoordinateSpace:(id<UICoordinateSpace>)coordinateSpace API_AVAILABLE(ios(8.0));
- (CGRect)convertRect:(CGRect)rect toCoordinateSpace:(id<UICoordinateSpace>)coordinateSpace API_AVAILABLE(ios(8.0));
- (CGRect)convertRect:(CGRect)rect fromCoordinateSpace:(id<UICoordinateSpace>)coordinateSpace API_AVAILABLE(ios(8.0));
/* The protocol only needs bounds to be readable; UIView's geometry category redeclares bounds as
   readwrite. */
@property (readonly, nonatomic) CGRect bounds API_AVAILABLE(ios(8.0));
@end

@interface UIView : UIResponder <NSCoding, UIAppearance, UIAppearanceContainer, UIDynamicItem, UITraitEnvironment,
                                 UICoordinateSpace, CALayerDelegate>

@property (class, nonatomic, readonly) Class layerClass;

- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* When this is NO, hit-testing skips this view and its subviews, so they receive no touches. */
@property (nonatomic, getter=isUserInteractionEnabled) BOOL userInteractionEnabled;
/* tag is a plain integer that viewWithTag: matches against. Several views may share a tag, but
   viewWithTag: returns a single view. */
@property (nonatomic) NSInteger tag;
/* The layer is created from the class that +layerClass returns, so a subclass changes its layer
   type by overriding that class property. The layer reference is readonly and cannot be swapped
   afterwards. */
@property (nonatomic, readonly, strong) CALayer *layer;
/* This attribute and the inherited environment direction together produce
   effectiveUserInterfaceLayoutDirection, declared next. */
@property (nonatomic) UISemanticContentAttribute semanticContentAttribute API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly) UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection
    API_AVAILABLE(ios(10.0));
+ (UIUserInterfaceLayoutDirection)userInterfaceLayoutDirectionForSemanticContentAttribute:
    (UISemanticContentAttribute)attribute API_AVAILABLE(ios(9.0));
+ (UIUserInterfaceLayoutDirection)userInterfaceLayoutDirectionForSemanticContentAttribute:
                                      (UISemanticContentAttribute)semanticContentAttribute
                                                                 relativeToLayoutDirection:
                                                                     (UIUserInterfaceLayoutDirection)layoutDirection
    API_AVAILABLE(ios(10.0));
/* Both focus properties are readonly; a subclass changes whether it can take focus by overriding
   the canBecomeFocused getter. */
@property (nonatomic, readonly) BOOL canBecomeFocused API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, getter=isFocused) BOOL focused API_AVAILABLE(ios(9.0));

@end

@interface UIView (UIViewGeometry)
@property (nonatomic) CGRect frame;
/* bounds is redeclared readwrite here, over the readonly declaration in UICoordinateSpace. frame
   is given in superview coordinates and bounds in the view's own coordinates, while center is the
   frame's midpoint in superview coordinates. */
@property (nonatomic) CGRect bounds;
@property (nonatomic) CGPoint center;
/* While transform is not the identity, frame no longer describes the view's position exactly;
   bounds and center still do, so layout code should set those instead. */
@property (nonatomic) CGAffineTransform transform;
@property (nonatomic) CATransform3D transform3D API_AVAILABLE(ios(13.0));
/* The scale is in pixels per point; for example, at 2 a view 100 points wide draws into 200
   pixels. */
@property (nonatomic) CGFloat contentScaleFactor API_AVAILABLE(ios(4.0));
@property (nonatomic, getter=isMultipleTouchEnabled) BOOL multipleTouchEnabled;
/* When exclusiveTouch is YES, a touch held on this view keeps other views in the same window from
   receiving touches at the same time. */
@property (nonatomic, getter=isExclusiveTouch) BOOL exclusiveTouch;
- (nullable UIView *)hitTest:(CGPoint)point withEvent:(nullable UIEvent *)event;
- (BOOL)pointInside:(CGPoint)point withEvent:(nullable UIEvent *)event;
- (CGPoint)convertPoint:(CGPoint)point toView:(nullable UIView *)view;
- (CGPoint)convertPoint:(CGPoint)point fromView:(nullable UIView *)view;
- (CGRect)convertRect:(CGRect)rect toView:(nullable UIView *)view;
- (CGRect)convertRect:(CGRect)rect fromView:(nullable UIView *)view;
/* When this is YES, a change to this view's bounds resizes each subview according to that
   subview's autoresizingMask. */
@property (nonatomic) BOOL autoresizesSubviews;
/* The mask applies the rules of UIViewAutoresizing. When translatesAutoresizingMaskIntoConstraints
   is YES, the mask is also expressed as Auto Layout constraints. */
@property (nonatomic) UIViewAutoresizing autoresizingMask;
- (CGSize)sizeThatFits:(CGSize)size;
- (void)sizeToFit;
@end

@interface UIView (UIViewHierarchy)
@property (nullable, nonatomic, readonly) UIView *superview;
/* Subviews are ordered back to front, so the last one draws on top. The indices taken by
   insertSubview:atIndex: and exchangeSubviewAtIndex:withSubviewAtIndex: refer to positions in this
   array. */
@property (nonatomic, readonly, copy) NSArray<__kindof UIView *> *subviews;
/* window is nil while the view is outside any window's hierarchy. willMoveToWindow: and
   didMoveToWindow bracket each change of this value. */
@property (nullable, nonatomic, readonly) UIWindow *window;
- (void)removeFromSuperview;
- (void)insertSubview:(UIView *)view atIndex:(NSInteger)index;
- (void)exchangeSubviewAtIndex:(NSInteger)index1 withSubviewAtIndex:(NSInteger)index2;
- (void)addSubview:(UIView *)view;
- (void)insertSubview:(UIView *)view belowSubview:(UIView *)siblingSubview;
- (void)insertSubview:(UIView *)view aboveSubview:(UIView *)siblingSubview;
- (void)bringSubviewToFront:(UIView *)view;
- (void)sendSubviewToBack:(UIView *)view;
- (void)didAddSubview:(UIView *)subview;
- (void)willRemoveSubview:(UIView *)subview;
- (void)willMoveToSuperview:(nullable UIView *)newSuperview;
- (void)didMoveToSuperview;
- (void)willMoveToWindow:(nullable UIWindow *)newWindow;
- (void)didMoveToWindow;
- (BOOL)isDescendantOfView:(UIView *)view;
- (nullable __kindof UIView *)viewWithTag:(NSInteger)tag;
- (void)setNeedsLayout;
- (void)layoutIfNeeded;
- (void)layoutSubviews;
/* layoutMargins uses left and right, while directionalLayoutMargins uses leading and trailing,
   which swap sides under right-to-left layout. Both properties describe the same margins, so
   setting one changes the other. */
@property (nonatomic) UIEdgeInsets layoutMargins API_AVAILABLE(ios(8.0));
@property (nonatomic) NSDirectionalEdgeInsets directionalLayoutMargins API_AVAILABLE(ios(11.0));
/* When this is YES, this view's margins are widened to at least the superview's margins wherever
   the two views meet. */
@property (nonatomic) BOOL preservesSuperviewLayoutMargins API_AVAILABLE(ios(8.0));
- (void)layoutMarginsDidChange API_AVAILABLE(ios(8.0));
/* When this is YES, the layout margins are measured from the edge of the safe area rather than
   from the edge of the bounds. */
@property (nonatomic) BOOL insetsLayoutMarginsFromSafeArea API_AVAILABLE(ios(11.0));
/* This value is readonly and is computed by UIKit; subclasses react to changes by overriding
   safeAreaInsetsDidChange. */
@property (nonatomic, readonly) UIEdgeInsets safeAreaInsets API_AVAILABLE(ios(11.0));
- (void)safeAreaInsetsDidChange API_AVAILABLE(ios(11.0));
/* The view owns these three guides and they cannot be replaced. Constraints attach to the guides'
   anchors instead of to the view's edges, so content follows the margins, the readable width or
   the safe area. */
@property (nonatomic, readonly, strong) UILayoutGuide *layoutMarginsGuide API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) UILayoutGuide *readableContentGuide API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) UILayoutGuide *safeAreaLayoutGuide API_AVAILABLE(ios(11.0));
@end

@interface UIView (UIViewRendering)
- (void)drawRect:(CGRect)rect;
- (void)setNeedsDisplay;
- (void)setNeedsDisplayInRect:(CGRect)rect;
/* When this is YES, drawing by this view and its subviews is cut off at the bounds. */
@property (nonatomic) BOOL clipsToBounds;
/* UI_APPEARANCE_SELECTOR allows this property to be set through the class's appearance proxy,
   which applies the value to every instance at once. */
@property (nullable, nonatomic, copy) UIColor *backgroundColor UI_APPEARANCE_SELECTOR;
/* alpha ranges from 0, fully transparent, to 1; the value also applies to every subview drawn
   inside this view. */
@property (nonatomic) CGFloat alpha;
/* YES is a promise to the drawing system that the view fills its whole rect with opaque content;
   it does not make the view opaque by itself. */
@property (nonatomic, getter=isOpaque) BOOL opaque;
/* When this is YES, the area passed to drawRect: is cleared before drawing, so custom drawing does
   not need to erase it first. */
@property (nonatomic) BOOL clearsContextBeforeDrawing;
@property (nonatomic, getter=isHidden) BOOL hidden;
/* contentMode decides how already-drawn content is stretched or placed when the bounds change.
   Redraw, value 3, calls drawRect: again instead. */
@property (nonatomic) UIViewContentMode contentMode;
/* Only the alpha channel of the mask view matters: it decides how much of this view shows at each
   point. */
@property (nullable, nonatomic, strong) UIView *maskView API_AVAILABLE(ios(8.0));
/* Setting nil makes the view inherit the tint color of its superview again; because of
   null_resettable, the getter never returns nil. */
@property (null_resettable, nonatomic, strong) UIColor *tintColor API_AVAILABLE(ios(7.0));
/* When either tintColor or this mode changes in a way that alters the effective tint,
   tintColorDidChange is sent to the affected views. */
@property (nonatomic) UIViewTintAdjustmentMode tintAdjustmentMode API_AVAILABLE(ios(7.0));
- (void)tintColorDidChange API_AVAILABLE(ios(7.0));
@end

@interface UIView (UIViewMotionEffects)
- (void)addMotionEffect:(UIMotionEffect *)effect API_AVAILABLE(ios(7.0));
- (void)removeMotionEffect:(UIMotionEffect *)effect API_AVAILABLE(ios(7.0));
/* These are the motion effects applied to the view; addMotionEffect: and removeMotionEffect: edit
   the same collection one effect at a time. */
@property (copy, nonatomic) NSArray<__kindof UIMotionEffect *> *motionEffects API_AVAILABLE(ios(7.0));
@end

#if defined(__BLOCKS__)
@interface UIView (UIViewKeyframeAnimations)
+ (void)animateKeyframesWithDuration:(NSTimeInterval)duration
                               delay:(NSTimeInterval)delay
                             options:(UIViewKeyframeAnimationOptions)options
                          animations:(void (^)(void))animations
                          completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(7.0));
+ (void)addKeyframeWithRelativeStartTime:(double)frameStartTime
                        relativeDuration:(double)frameDuration
                              animations:(void (^)(void))animations API_AVAILABLE(ios(7.0));
/* The relative start time and duration are fractions of the enclosing keyframe animation's
   duration. For example, in a 2-second animation a keyframe with start 0.5 and duration 0.25 runs
   from 1.0 to 1.5 seconds. addKeyframeWithRelativeStartTime: is called inside the animations block
   of animateKeyframesWithDuration:. */
@end

@interface UIView (UIViewAnimationWithBlocks)
+ (void)animateWithDuration:(NSTimeInterval)duration
                      delay:(NSTimeInterval)delay
                    options:(UIViewAnimationOptions)options
                 animations:(void (^)(void))animations
                 completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(4.0));
+ (void)animateWithDuration:(NSTimeInterval)duration
                 animations:(void (^)(void))animations
                 completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(4.0));
+ (void)animateWithDuration:(NSTimeInterval)duration animations:(void (^)(void))animations API_AVAILABLE(ios(4.0));
+ (void)animateWithDuration:(NSTimeInterval)duration
                      delay:(NSTimeInterval)delay
     usingSpringWithDamping:(CGFloat)dampingRatio
      initialSpringVelocity:(CGFloat)velocity
                    options:(UIViewAnimationOptions)options
                 animations:(void (^)(void))animations
                 completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(7.0));
+ (void)transitionWithView:(UIView *)view
                  duration:(NSTimeInterval)duration
                   options:(UIViewAnimationOptions)options
                animations:(void (^__nullable)(void))animations
                completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(4.0));
+ (void)transitionFromView:(UIView *)fromView
                    toView:(UIView *)toView
                  duration:(NSTimeInterval)duration
                   options:(UIViewAnimationOptions)options
                completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(4.0));
+ (void)performSystemAnimation:(UISystemAnimation)animation
                       onViews:(NSArray<__kindof UIView *> *)views
                       options:(UIViewAnimationOptions)options
                    animations:(void (^__nullable)(void))parallelAnimations
                    completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(7.0));
+ (void)performWithoutAnimation:(void(NS_NOESCAPE ^)(void))actionsWithoutAnimation API_AVAILABLE(ios(7.0));
+ (void)modifyAnimationsWithRepeatCount:(CGFloat)count
                           autoreverses:(BOOL)autoreverses
                             animations:(void(NS_NOESCAPE ^)(void))animations API_AVAILABLE(ios(13.0));
+ (void)animateWithSpringDuration:(NSTimeInterval)duration
                           bounce:(CGFloat)bounce
            initialSpringVelocity:(CGFloat)velocity
                            delay:(NSTimeInterval)delay
                          options:(UIViewAnimationOptions)options
                       animations:(void (^)(void))animations
                       completion:(void (^__nullable)(BOOL finished))completion API_AVAILABLE(ios(17.0));
/* Each completion block receives finished, which is NO when the animation stopped before reaching
   its end. performWithoutAnimation: applies its changes at once even inside another animation
   block. modifyAnimationsWithRepeatCount: sets the repeat count and autoreversal for the
   animations created inside its block. */
@end
#endif

@interface UIView (UIViewAnimation)
+ (void)beginAnimations:(nullable NSString *)animationID
                context:(nullable void *)context
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)commitAnimations API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationDelegate:(nullable id)delegate
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationWillStartSelector:(nullable SEL)selector
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationDidStopSelector:(nullable SEL)selector
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationDuration:(NSTimeInterval)duration
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationDelay:(NSTimeInterval)delay
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationStartDate:(NSDate *)startDate
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationCurve:(UIViewAnimationCurve)curve
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationRepeatCount:(float)repeatCount
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationRepeatAutoreverses:(BOOL)repeatAutoreverses
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationBeginsFromCurrentState:(BOOL)fromCurrentState
    API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationTransition:(UIViewAnimationTransition)transition
                       forView:(UIView *)view
                         cache:(BOOL)cache API_DEPRECATED("Use the block-based animation API instead", ios(2.0, 13.0));
+ (void)setAnimationsEnabled:(BOOL)enabled;
/* The property is readonly; its value is changed through setAnimationsEnabled:, the only method in
   this category without a deprecation mark. */
@property (class, nonatomic, readonly) BOOL areAnimationsEnabled;
/* inheritedAnimationDuration reports the duration of the animation block that encloses the current
   code, and 0 outside of one. */
@property (class, nonatomic, readonly) NSTimeInterval inheritedAnimationDuration API_AVAILABLE(ios(9.0));
@end

@interface UIView (UIViewGestureRecognizers)
@property (nullable, nonatomic, copy) NSArray<__kindof UIGestureRecognizer *> *gestureRecognizers API_AVAILABLE(ios(3.2));
- (void)addGestureRecognizer:(UIGestureRecognizer *)gestureRecognizer API_AVAILABLE(ios(3.2));
- (void)removeGestureRecognizer:(UIGestureRecognizer *)gestureRecognizer API_AVAILABLE(ios(3.2));
- (BOOL)gestureRecognizerShouldBegin:(UIGestureRecognizer *)gestureRecognizer API_AVAILABLE(ios(6.0));
/* Returning NO from gestureRecognizerShouldBegin: stops a recognizer attached to this view from
   beginning. */
@end

@interface UIView (UIConstraintBasedLayoutInstallingConstraints)
@property (nonatomic, readonly) NSArray<__kindof NSLayoutConstraint *> *constraints API_AVAILABLE(ios(6.0));
- (void)addConstraint:(NSLayoutConstraint *)constraint API_AVAILABLE(ios(6.0));
- (void)addConstraints:(NSArray<__kindof NSLayoutConstraint *> *)constraints API_AVAILABLE(ios(6.0));
- (void)removeConstraint:(NSLayoutConstraint *)constraint API_AVAILABLE(ios(6.0));
- (void)removeConstraints:(NSArray<__kindof NSLayoutConstraint *> *)constraints API_AVAILABLE(ios(6.0));
/* A constraint added here must involve only this view and views inside its subtree. */
@end

@interface UIView (UIConstraintBasedLayoutCoreMethods)
- (void)updateConstraintsIfNeeded API_AVAILABLE(ios(6.0));
- (void)updateConstraints API_AVAILABLE(ios(6.0)) NS_REQUIRES_SUPER;
- (BOOL)needsUpdateConstraints API_AVAILABLE(ios(6.0));
- (void)setNeedsUpdateConstraints API_AVAILABLE(ios(6.0));
/* NS_REQUIRES_SUPER makes the compiler warn about an override of updateConstraints that does not
   call super. setNeedsUpdateConstraints marks the view for an update, and
   updateConstraintsIfNeeded runs a pending update immediately. */
@end

@interface UIView (UIConstraintBasedCompatibility)
@property (nonatomic) BOOL translatesAutoresizingMaskIntoConstraints API_AVAILABLE(ios(6.0));
/* While translatesAutoresizingMaskIntoConstraints is YES, the autoresizing mask is turned into
   constraints that fix the frame. Constraints added by hand then conflict with those, unless this
   property is set to NO. */
@property (class, nonatomic, readonly) BOOL requiresConstraintBasedLayout API_AVAILABLE(ios(6.0));
@end

@interface UIView (UIConstraintBasedLayoutLayering)
@property (nonatomic, readonly) CGSize intrinsicContentSize API_AVAILABLE(ios(6.0));
- (void)invalidateIntrinsicContentSize API_AVAILABLE(ios(6.0));
- (UILayoutPriority)contentHuggingPriorityForAxis:(UILayoutConstraintAxis)axis API_AVAILABLE(ios(6.0));
- (void)setContentHuggingPriority:(UILayoutPriority)priority forAxis:(UILayoutConstraintAxis)axis API_AVAILABLE(ios(6.0));
- (UILayoutPriority)contentCompressionResistancePriorityForAxis:(UILayoutConstraintAxis)axis API_AVAILABLE(ios(6.0));
- (void)setContentCompressionResistancePriority:(UILayoutPriority)priority
                                        forAxis:(UILayoutConstraintAxis)axis API_AVAILABLE(ios(6.0));
- (CGSize)systemLayoutSizeFittingSize:(CGSize)targetSize API_AVAILABLE(ios(6.0));
- (CGSize)systemLayoutSizeFittingSize:(CGSize)targetSize
        withHorizontalFittingPriority:(UILayoutPriority)horizontalFittingPriority
              verticalFittingPriority:(UILayoutPriority)verticalFittingPriority API_AVAILABLE(ios(8.0));
/* Either dimension of intrinsicContentSize may be UIViewNoIntrinsicMetric. When the natural size
   changes, invalidateIntrinsicContentSize makes layout ask again. Hugging priority resists growth
   beyond the intrinsic size, and compression resistance resists shrinking below it. */
@end

@interface UIView (UIConstraintBasedLayoutDebugging)
- (NSArray<__kindof NSLayoutConstraint *> *)constraintsAffectingLayoutForAxis:(UILayoutConstraintAxis)axis
    API_AVAILABLE(ios(6.0));
/* This property and exerciseAmbiguityInLayout are debugging aids: the first reports whether
   constraints leave the frame undetermined, and the second moves the view to another valid
   solution. */
@property (nonatomic, readonly) BOOL hasAmbiguousLayout API_AVAILABLE(ios(6.0));
- (void)exerciseAmbiguityInLayout API_AVAILABLE(ios(6.0));
@end

@interface UIView (UIConstraintBasedLayoutAlignment)
- (CGRect)alignmentRectForFrame:(CGRect)frame API_AVAILABLE(ios(6.0));
- (CGRect)frameForAlignmentRect:(CGRect)alignmentRect API_AVAILABLE(ios(6.0));
/* alignmentRectForFrame: subtracts these insets from the frame, and frameForAlignmentRect: adds
   them back. For example, insets of 2 on every side turn a 100×40 frame into a 96×36 alignment
   rect. */
@property (nonatomic, readonly) UIEdgeInsets alignmentRectInsets API_AVAILABLE(ios(6.0));
- (UIView *)viewForBaselineLayout API_DEPRECATED("Use firstBaselineAnchor or lastBaselineAnchor", ios(6.0, 9.0));
/* Baseline constraints align to the views returned by these two properties, which can be subviews
   rather than the view itself. */
@property (nonatomic, readonly, strong) UIView *viewForFirstBaselineLayout API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) UIView *viewForLastBaselineLayout API_AVAILABLE(ios(9.0));
@end

UIKIT_EXTERN const CGSize UILayoutFittingCompressedSize API_AVAILABLE(ios(6.0));
/* Passing UILayoutFittingCompressedSize to systemLayoutSizeFittingSize: asks for the smallest size
   the constraints allow, and passing UILayoutFittingExpandedSize asks for the largest. */
UIKIT_EXTERN const CGSize UILayoutFittingExpandedSize API_AVAILABLE(ios(6.0));
/* This value marks a dimension of intrinsicContentSize that has no natural size. */
UIKIT_EXTERN const CGFloat UIViewNoIntrinsicMetric API_AVAILABLE(ios(6.0));

@interface UIView (UIViewLayoutConstraintCreation)
@property (nonatomic, readonly, strong) NSLayoutXAxisAnchor *leadingAnchor API_AVAILABLE(ios(9.0));
/* Leading and trailing follow the layout direction, while left and right are fixed sides. Each
   edge is typed as an x-axis or y-axis anchor, so the compiler rejects a constraint between
   anchors on different axes. */
@property (nonatomic, readonly, strong) NSLayoutXAxisAnchor *trailingAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutXAxisAnchor *leftAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutXAxisAnchor *rightAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutYAxisAnchor *topAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutYAxisAnchor *bottomAnchor API_AVAILABLE(ios(9.0));
/* Width and height anchors are NSLayoutDimension, so they can also be set to constants or to
   multiples of other dimensions. */
@property (nonatomic, readonly, strong) NSLayoutDimension *widthAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutDimension *heightAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutXAxisAnchor *centerXAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutYAxisAnchor *centerYAnchor API_AVAILABLE(ios(9.0));
/* The baseline anchors come from the views that viewForFirstBaselineLayout and
   viewForLastBaselineLayout return. */
@property (nonatomic, readonly, strong) NSLayoutYAxisAnchor *firstBaselineAnchor API_AVAILABLE(ios(9.0));
@property (nonatomic, readonly, strong) NSLayoutYAxisAnchor *lastBaselineAnchor API_AVAILABLE(ios(9.0));
@end

@interface UIView (UILayoutGuideSupport)
@property (nonatomic, readonly, copy) NSArray<__kindof UILayoutGuide *> *layoutGuides API_AVAILABLE(ios(9.0));
- (void)addLayoutGuide:(UILayoutGuide *)layoutGuide API_AVAILABLE(ios(9.0));
- (void)removeLayoutGuide:(UILayoutGuide *)layoutGuide API_AVAILABLE(ios(9.0));
/* A layout guide takes part in Auto Layout like a view but draws nothing and receives no events. */
@end

@interface UIView (UISnapshotting)
- (nullable UIView *)snapshotViewAfterScreenUpdates:(BOOL)afterUpdates API_AVAILABLE(ios(7.0));
- (nullable UIView *)resizableSnapshotViewFromRect:(CGRect)rect
                                afterScreenUpdates:(BOOL)afterUpdates
                                     withCapInsets:(UIEdgeInsets)capInsets API_AVAILABLE(ios(7.0));
- (BOOL)drawViewHierarchyInRect:(CGRect)rect afterScreenUpdates:(BOOL)afterUpdates API_AVAILABLE(ios(7.0));
/* With afterScreenUpdates set to YES, a snapshot waits until pending changes have rendered; with
   NO, it captures what is already on screen. */
@end

@interface UIView (UserInterfaceStyle)
@property (nonatomic) UIUserInterfaceStyle overrideUserInterfaceStyle API_AVAILABLE(ios(13.0));
/* Unspecified (0) means no override, so the view follows its superview's style; Light or Dark
   forces that style on this view and its subviews. */
@end

API_AVAILABLE(ios(17.0), tvos(17.0))
@interface UIView (UITraitChangeObservable) <UITraitChangeObservable>
@end

@interface UIView (UITextField)
- (BOOL)endEditing:(BOOL)force;
/* endEditing: makes this view, or the subview inside it that is editing, resign first responder;
   with force set to YES, it resigns without asking whether it may. */
@end

NS_ASSUME_NONNULL_END
