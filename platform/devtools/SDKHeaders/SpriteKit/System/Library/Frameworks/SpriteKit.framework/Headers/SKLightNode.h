/* SKLightNode.h: a light that lights and shadows the sprites whose bit masks match its category. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKLightNode : SKNode
@property (nonatomic, getter=isEnabled) BOOL enabled;
@property (nonatomic, retain) SKColor *lightColor;
@property (nonatomic, retain) SKColor *ambientColor;
@property (nonatomic, retain) SKColor *shadowColor;
@property (nonatomic) CGFloat falloff;
@property (nonatomic) uint32_t categoryBitMask;
@end

NS_ASSUME_NONNULL_END
