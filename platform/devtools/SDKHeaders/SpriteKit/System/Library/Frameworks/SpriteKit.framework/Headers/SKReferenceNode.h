/* SKReferenceNode.h: a node whose children are loaded from a scene file archived elsewhere, by name or by URL. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0))
@interface SKReferenceNode : SKNode
- (instancetype)initWithURL:(nullable NSURL *)url NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFileNamed:(nullable NSString *)fileName NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
+ (instancetype)referenceNodeWithFileNamed:(NSString *)fileName;
+ (instancetype)referenceNodeWithURL:(NSURL *)referenceURL;
- (void)didLoadReferenceNode:(nullable SKNode *)node;
- (void)resolveReferenceNode;
@end

NS_ASSUME_NONNULL_END
