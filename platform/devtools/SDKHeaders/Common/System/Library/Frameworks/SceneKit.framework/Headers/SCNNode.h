/* SCNNode.h: nodes: the elements of the scene graph, with their transforms, geometry, camera, light and children. */
#import <SceneKit/SceneKitTypes.h>
#import <SceneKit/SCNAction.h>
#import <SceneKit/SCNBoundingVolume.h>

#import <SceneKit/SCNHitTest.h>

/* Forward declarations: these classes' headers are not imported here, so code using their members
   imports them itself. */
@class SCNGeometry, SCNCamera, SCNLight;

NS_ASSUME_NONNULL_BEGIN


API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNNode : NSObject <NSCopying, NSSecureCoding, SCNActionable, SCNBoundingVolume>
+ (instancetype)node;
+ (instancetype)nodeWithGeometry:(nullable SCNGeometry *)geometry;
- (instancetype)clone;
- (instancetype)flattenedClone;

@property (nonatomic, copy, nullable) NSString *name;
/* light, camera and geometry are retained, not copied, so assigning one object to two nodes makes
   both hold the same instance and changes to it show on both; name is copied instead. */
@property (nonatomic, retain, nullable) SCNLight *light;
@property (nonatomic, retain, nullable) SCNCamera *camera;
@property (nonatomic, retain, nullable) SCNGeometry *geometry;

/* transform is settable and local to the node, while worldTransform is readonly; worldPosition,
   unlike it, is settable but needs macOS 10.13 / iOS 11. */
@property (nonatomic) SCNMatrix4 transform;
@property (nonatomic, readonly) SCNMatrix4 worldTransform;
@property (nonatomic) SCNVector3 position;
@property (nonatomic) SCNVector3 worldPosition API_AVAILABLE(macos(10.13), ios(11.0));
/* rotation as an SCNVector4, orientation as a quaternion and eulerAngles as three angles are three
   forms of the node's rotation. */
@property (nonatomic) SCNVector4 rotation;
@property (nonatomic) SCNQuaternion orientation;
@property (nonatomic) SCNVector3 eulerAngles;
@property (nonatomic) SCNVector3 scale;
@property (nonatomic) SCNMatrix4 pivot;
/* Custom getter: read as node.isHidden. */
@property (nonatomic, getter=isHidden) BOOL hidden;
@property (nonatomic) CGFloat opacity;
/* NSInteger, so rendering orders may be negative. */
@property (nonatomic) NSInteger renderingOrder;
@property (nonatomic) BOOL castsShadow;
/* NSUInteger mask of the same type as the categoryBitMask on SCNLight and SCNCamera and as the
   hit-test option of that name. */
@property (nonatomic) NSUInteger categoryBitMask;

/* Readonly and nullable: a node not added to any parent reads nil, and the parent changes only
   through the child-list methods below. */
@property (nonatomic, readonly, nullable) SCNNode *parentNode;
/* Readonly array: edit the children with addChildNode:, insertChildNode:atIndex:,
   replaceChildNode:with: and removeFromParentNode rather than by assignment. */
@property (nonatomic, readonly) NSArray<SCNNode *> *childNodes;
- (void)addChildNode:(SCNNode *)child;
- (void)insertChildNode:(SCNNode *)child atIndex:(NSUInteger)index;
- (void)removeFromParentNode;
- (void)replaceChildNode:(SCNNode *)oldChild with:(SCNNode *)newChild;
- (nullable SCNNode *)childNodeWithName:(NSString *)name recursively:(BOOL)recursively;
- (NSArray<SCNNode *> *)childNodesPassingTest:(BOOL (NS_NOESCAPE ^)(SCNNode *child, BOOL *stop))predicate;
- (void)enumerateChildNodesUsingBlock:(void (NS_NOESCAPE ^)(SCNNode *child, BOOL *stop))block;
- (void)enumerateHierarchyUsingBlock:(void (NS_NOESCAPE ^)(SCNNode *node, BOOL *stop))block API_AVAILABLE(macos(10.10), ios(8.0));

- (SCNVector3)convertPosition:(SCNVector3)position toNode:(nullable SCNNode *)node;
- (SCNVector3)convertPosition:(SCNVector3)position fromNode:(nullable SCNNode *)node;
- (SCNMatrix4)convertTransform:(SCNMatrix4)transform toNode:(nullable SCNNode *)node;
- (SCNMatrix4)convertTransform:(SCNMatrix4)transform fromNode:(nullable SCNNode *)node;
- (NSArray<SCNHitTestResult *> *)hitTestWithSegmentFromPoint:(SCNVector3)pointA toPoint:(SCNVector3)pointB options:(nullable NSDictionary<NSString *, id> *)options API_AVAILABLE(macos(10.9), ios(8.0));
- (void)lookAt:(SCNVector3)worldTarget API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
