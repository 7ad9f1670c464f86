/* SKCropNode.h: a node that shows its children only where its mask node draws. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKCropNode : SKNode
@property (nonatomic, retain, nullable) SKNode *maskNode;
@end

NS_ASSUME_NONNULL_END
