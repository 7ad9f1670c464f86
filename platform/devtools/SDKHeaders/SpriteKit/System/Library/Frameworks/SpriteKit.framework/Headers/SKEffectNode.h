/* SKEffectNode.h: a node that renders its children into a buffer of its own, through a Core Image filter or a
 * shader, blended into its parent, optionally cached and warped. */
#import <SpriteKit/SKNode.h>
#import <SpriteKit/SKWarpGeometry.h>

@class CIFilter, SKShader;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKEffectNode : SKNode <SKWarpable>
@property (nonatomic, retain, nullable) CIFilter *filter API_UNAVAILABLE(watchos);
@property (nonatomic) BOOL shouldCenterFilter;
@property (nonatomic) BOOL shouldEnableEffects;
@property (nonatomic) BOOL shouldRasterize;
@property (nonatomic) SKBlendMode blendMode;
@property (nonatomic, retain, nullable) SKShader *shader API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
