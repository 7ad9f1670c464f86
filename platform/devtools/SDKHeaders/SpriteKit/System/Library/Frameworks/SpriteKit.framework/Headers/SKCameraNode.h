/* SKCameraNode.h: the node from whose position, rotation and scale a scene is shown, and what it sees. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0))
@interface SKCameraNode : SKNode
- (BOOL)containsNode:(SKNode *)node;
- (NSSet<SKNode *> *)containedNodeSet;
@end

NS_ASSUME_NONNULL_END
