/* SKTransformNode.h: a node that rotates its children about the x and y axes in 3D, by angles, Euler angles, a
 * rotation matrix or a quaternion. */
#import <SpriteKit/SKNode.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0))
@interface SKTransformNode : SKNode
@property (nonatomic) CGFloat xRotation;
@property (nonatomic) CGFloat yRotation;
- (void)setEulerAngles:(vector_float3)euler;
- (vector_float3)eulerAngles;
- (void)setRotationMatrix:(matrix_float3x3)rotationMatrix;
- (matrix_float3x3)rotationMatrix;
- (void)setQuaternion:(simd_quatf)quaternion;
- (simd_quatf)quaternion;
@end

NS_ASSUME_NONNULL_END
