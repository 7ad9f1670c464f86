/* SCNBoundingVolume.h: the bounding boxes and spheres of nodes and geometries. */
#import <SceneKit/SceneKitTypes.h>

NS_ASSUME_NONNULL_BEGIN

@protocol SCNBoundingVolume <NSObject>
- (BOOL)getBoundingBoxMin:(nullable SCNVector3 *)min max:(nullable SCNVector3 *)max;
- (BOOL)getBoundingSphereCenter:(nullable SCNVector3 *)center radius:(nullable SCNFloat *)radius;
@end

NS_ASSUME_NONNULL_END
