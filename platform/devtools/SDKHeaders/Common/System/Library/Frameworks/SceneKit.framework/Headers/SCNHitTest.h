/* SCNHitTest.h: the results of hit tests in a scene, and the options that direct the tests. */
#import <SceneKit/SceneKitTypes.h>

/* Forward declaration is enough because SCNHitTestResult only holds a pointer to the node. */
@class SCNNode;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *SCNHitTestOption NS_STRING_ENUM;
/* These keys go into the options dictionary of hitTest:options: and
   hitTestWithSegmentFromPoint:toPoint:options:; dictionary values must be objects, so flags and
   numbers are wrapped in NSNumber. */
SCN_EXTERN SCNHitTestOption const SCNHitTestClipToZRangeKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestBackFaceCullingKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestBoundingBoxOnlyKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestIgnoreChildNodesKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestRootNodeKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestIgnoreHiddenNodesKey API_AVAILABLE(macos(10.9), ios(8.0));
/* This key and the search-mode key below need macOS 10.13 / iOS 11, later than the other keys. */
SCN_EXTERN SCNHitTestOption const SCNHitTestOptionCategoryBitMask API_AVAILABLE(macos(10.13), ios(11.0));
SCN_EXTERN SCNHitTestOption const SCNHitTestOptionSearchMode API_AVAILABLE(macos(10.13), ios(11.0));
SCN_EXTERN SCNHitTestOption const SCNHitTestFirstFoundOnlyKey;
SCN_EXTERN SCNHitTestOption const SCNHitTestSortResultsKey;

/* Passed as the value for SCNHitTestOptionSearchMode, wrapped in NSNumber; explicit values are
   Closest 0, All 1, Any 2. */
typedef NS_ENUM(NSInteger, SCNHitTestSearchMode) {
    SCNHitTestSearchModeClosest = 0,
    SCNHitTestSearchModeAll = 1,
    SCNHitTestSearchModeAny = 2
} API_AVAILABLE(macos(10.13), ios(11.0));

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNHitTestResult : NSObject
@property (nonatomic, readonly) SCNNode *node;
@property (nonatomic, readonly) NSInteger geometryIndex;
@property (nonatomic, readonly) NSInteger faceIndex;
/* Each point and normal comes twice: local values are in the hit node's space, world values in the
   scene's; modelTransform relates the two. */
@property (nonatomic, readonly) SCNVector3 localCoordinates;
@property (nonatomic, readonly) SCNVector3 worldCoordinates;
@property (nonatomic, readonly) SCNVector3 localNormal;
@property (nonatomic, readonly) SCNVector3 worldNormal;
@property (nonatomic, readonly) SCNMatrix4 modelTransform;
- (CGPoint)textureCoordinatesWithMappingChannel:(NSInteger)channel;
@end

NS_ASSUME_NONNULL_END
