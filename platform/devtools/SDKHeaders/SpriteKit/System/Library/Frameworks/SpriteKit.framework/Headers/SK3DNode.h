/* SK3DNode.h: a node that renders a SceneKit scene into a SpriteKit scene, from a point of view, with hit testing
 * and the projection of points between the two. */
#import <SpriteKit/SKNode.h>

@class SCNScene, SCNNode, SCNHitTestResult;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0)) API_UNAVAILABLE(watchos)
@interface SK3DNode : SKNode
- (instancetype)initWithViewportSize:(CGSize)viewportSize NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
+ (instancetype)nodeWithViewportSize:(CGSize)viewportSize;
@property (nonatomic) CGSize viewportSize;
@property (nonatomic, retain, nullable) SCNScene *scnScene;
@property (nonatomic) NSTimeInterval sceneTime;
- (NSArray<SCNHitTestResult *> *)hitTest:(CGPoint)point options:(nullable NSDictionary<NSString *, id> *)options;
- (vector_float3)projectPoint:(vector_float3)point;
- (vector_float3)unprojectPoint:(vector_float3)point;
@property (nonatomic, getter=isPlaying) BOOL playing;
@property (nonatomic) BOOL loops;
@property (nonatomic, retain, nullable) SCNNode *pointOfView;
@property (nonatomic) BOOL autoenablesDefaultLighting;
@end

NS_ASSUME_NONNULL_END
