/* UIPointerInteraction.h: how the pointer of a trackpad or mouse looks over a view (iPadOS): the regions a delegate
 * gives for the pointer's position, the style of each (an effect on a preview, a shape, hidden), and the animations
 * of entering and leaving them. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UICommand.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/UIInteraction.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class UIBezierPath, UIPointerInteraction, UIPointerRegion, UIPointerRegionRequest, UIPointerStyle, UITargetedPreview;
/* An animator's added animations run together with the pointer's own transition into or out of a
   region. Its completions receive whether that transition finished. */
@protocol UIPointerInteractionAnimating;

/* As the pointer moves over the view, the delegate is asked for a region and may return
   defaultRegion, a smaller region, or nil for no custom style. styleForRegion then gives that
   region's look, and willEnter and willExit let the delegate animate alongside the change. */
API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@protocol UIPointerInteractionDelegate <NSObject>
@optional
- (nullable UIPointerRegion *)pointerInteraction:(UIPointerInteraction *)interaction
                                regionForRequest:(UIPointerRegionRequest *)request
                                   defaultRegion:(UIPointerRegion *)defaultRegion;
- (nullable UIPointerStyle *)pointerInteraction:(UIPointerInteraction *)interaction
                                 styleForRegion:(UIPointerRegion *)region;
- (void)pointerInteraction:(UIPointerInteraction *)interaction
            willEnterRegion:(UIPointerRegion *)region
                   animator:(id<UIPointerInteractionAnimating>)animator;
- (void)pointerInteraction:(UIPointerInteraction *)interaction
             willExitRegion:(UIPointerRegion *)region
                   animator:(id<UIPointerInteractionAnimating>)animator;
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@protocol UIPointerInteractionAnimating <NSObject>
- (void)addAnimations:(void (^)(void))animations;
- (void)addCompletion:(void (^)(BOOL finished))completion;
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerInteraction : NSObject <UIInteraction>
@property (nonatomic, weak, readonly, nullable) id<UIPointerInteractionDelegate> delegate;
/* When this is NO, the view shows the system pointer and the delegate is not consulted. invalidate
   makes the interaction ask the delegate again for the current region and style, for when the
   state they depend on changes. */
@property (nonatomic, getter=isEnabled) BOOL enabled;
- (instancetype)initWithDelegate:(nullable id<UIPointerInteractionDelegate>)delegate NS_DESIGNATED_INITIALIZER;
- (void)invalidate;
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerRegionRequest : NSObject
@property (nonatomic, readonly) CGPoint location;
/* These are the modifier keys being held, so a region or style can depend on them, for example a
   different style while Shift is down. */
@property (nonatomic, readonly) UIKeyModifierFlags modifiers API_AVAILABLE(ios(14.0));
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerRegion : NSObject <NSCopying>
@property (nonatomic, readonly) CGRect rect;
/* Regions with equal identifiers count as the same region, so returning a new region object with
   the same identifier as the pointer moves causes no exit and enter animations. */
@property (nonatomic, readonly, nullable) id<NSObject> identifier;
@property (nonatomic) UIAxis latchingAxes API_AVAILABLE(ios(15.0));
+ (instancetype)regionWithRect:(CGRect)rect identifier:(nullable id<NSObject>)identifier;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerEffect : NSObject <NSCopying>
@property (nonatomic, copy, readonly) UITargetedPreview *preview;
+ (instancetype)effectWithPreview:(UITargetedPreview *)preview;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* The preview names the view that the effect is applied to, and the highlight and lift subclasses
   below choose how that view reacts. */
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerHighlightEffect : UIPointerEffect
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerLiftEffect : UIPointerEffect
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerShape : NSObject <NSCopying>
+ (instancetype)shapeWithPath:(UIBezierPath *)path;
+ (instancetype)shapeWithRoundedRect:(CGRect)rect;
+ (instancetype)shapeWithRoundedRect:(CGRect)rect cornerRadius:(CGFloat)cornerRadius;
+ (instancetype)beamWithPreferredLength:(CGFloat)length axis:(UIAxis)axis;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* A beam is a text-cursor style shape of the given length along the given axis. The rounded-rect
   form without a radius uses the system default radius. */
@end

API_AVAILABLE(ios(13.4)) API_UNAVAILABLE(watchos, tvos)
@interface UIPointerStyle : NSObject <NSCopying>
+ (instancetype)styleWithEffect:(UIPointerEffect *)effect shape:(nullable UIPointerShape *)shape;
+ (instancetype)styleWithShape:(UIPointerShape *)shape constrainedAxes:(UIAxis)axes;
+ (instancetype)hiddenPointerStyle;
+ (instancetype)systemPointerStyle API_AVAILABLE(ios(15.0));
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* A style pairs an effect with an optional shape, or uses a shape alone whose movement is limited
   along the given axes. hiddenPointerStyle hides the pointer and systemPointerStyle gives the
   default one. */
@end

NS_ASSUME_NONNULL_END
