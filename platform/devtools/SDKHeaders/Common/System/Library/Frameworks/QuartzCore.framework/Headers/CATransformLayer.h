/* CATransformLayer.h: a layer that renders only its sublayers, in a true three-dimensional hierarchy. */
#import <QuartzCore/CALayer.h>

API_AVAILABLE(macos(10.6), ios(3.0))
@interface CATransformLayer : CALayer
@end
