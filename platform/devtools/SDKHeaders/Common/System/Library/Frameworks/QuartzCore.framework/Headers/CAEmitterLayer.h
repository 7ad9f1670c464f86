/* CAEmitterLayer.h: a layer that emits, animates and renders particles of its emitter cells. */
#import <QuartzCore/CALayer.h>

@class CAEmitterCell;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CAEmitterLayerEmitterShape NS_TYPED_ENUM;
typedef NSString *CAEmitterLayerEmitterMode NS_TYPED_ENUM;
typedef NSString *CAEmitterLayerRenderMode NS_TYPED_ENUM;

API_AVAILABLE(macos(10.6), ios(5.0))
@interface CAEmitterLayer : CALayer
@property (nullable, copy) NSArray<CAEmitterCell *> *emitterCells;
/* birthRate, lifetime, velocity, scale and spin on the layer multiply the same values of every
   cell: a layer birthRate of 2 and a cell birthRate of 10 give 20 particles a second, and 0 stops
   new particles while live ones finish their lifetime. */
@property float birthRate;
@property float lifetime;
/* The centre of the emission shape in the layer's coordinates; emitterSize and emitterDepth set
   the shape's extent. */
@property CGPoint emitterPosition;
@property CGFloat emitterZPosition;
@property CGSize emitterSize;
@property CGFloat emitterDepth;
@property (copy) CAEmitterLayerEmitterShape emitterShape;
/* Where on the shape particles start: at points, on the outline, on the surface or through the
   volume. */
@property (copy) CAEmitterLayerEmitterMode emitterMode;
@property (copy) CAEmitterLayerRenderMode renderMode;
/* Unless YES, particles are flattened into the layer's plane. */
@property BOOL preservesDepth;
@property float velocity;
@property float scale;
@property float spin;
/* Seeds the random numbers of emission, so the same seed repeats the same pattern. */
@property unsigned int seed;
@end

CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerPoint API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerLine API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerRectangle API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerCuboid API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerCircle API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterShape const kCAEmitterLayerSphere API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterMode const kCAEmitterLayerPoints API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterMode const kCAEmitterLayerOutline API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterMode const kCAEmitterLayerSurface API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerEmitterMode const kCAEmitterLayerVolume API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerRenderMode const kCAEmitterLayerUnordered API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerRenderMode const kCAEmitterLayerOldestFirst API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerRenderMode const kCAEmitterLayerOldestLast API_AVAILABLE(macos(10.6), ios(5.0));
CA_EXTERN CAEmitterLayerRenderMode const kCAEmitterLayerBackToFront API_AVAILABLE(macos(10.6), ios(5.0));
/* Additive render mode adds particle colours, so overlapping particles brighten. */
CA_EXTERN CAEmitterLayerRenderMode const kCAEmitterLayerAdditive API_AVAILABLE(macos(10.6), ios(5.0));

NS_ASSUME_NONNULL_END
