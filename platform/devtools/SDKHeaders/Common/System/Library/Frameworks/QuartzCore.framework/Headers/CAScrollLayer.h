/* CAScrollLayer.h: a layer that shows a scrolled part of its sublayers, and the layer methods that scroll it. */
#import <QuartzCore/CALayer.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CAScrollLayerScrollMode NS_TYPED_ENUM;

API_AVAILABLE(macos(10.5), ios(2.0))
@interface CAScrollLayer : CALayer
- (void)scrollToPoint:(CGPoint)p;
- (void)scrollToRect:(CGRect)r;
@property (copy) CAScrollLayerScrollMode scrollMode;
@end

@interface CALayer (CALayerScrolling)
- (void)scrollPoint:(CGPoint)p;
- (void)scrollRectToVisible:(CGRect)r;
@property (readonly) CGRect visibleRect;
@end

CA_EXTERN CAScrollLayerScrollMode const kCAScrollNone API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAScrollLayerScrollMode const kCAScrollVertically API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAScrollLayerScrollMode const kCAScrollHorizontally API_AVAILABLE(macos(10.5), ios(2.0));
CA_EXTERN CAScrollLayerScrollMode const kCAScrollBoth API_AVAILABLE(macos(10.5), ios(2.0));

NS_ASSUME_NONNULL_END
