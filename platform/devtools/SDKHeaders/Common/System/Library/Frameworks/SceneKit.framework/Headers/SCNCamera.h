/* SCNCamera.h: cameras: the point of view a node gives a scene: projection, clipping planes and focus. */
#import <SceneKit/SceneKitTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNCamera : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)camera;
@property (nonatomic, copy, nullable) NSString *name;
@property (nonatomic) CGFloat fieldOfView API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) double zNear;
@property (nonatomic) double zFar;
@property (nonatomic) BOOL automaticallyAdjustsZRange;
@property (nonatomic) BOOL usesOrthographicProjection;
@property (nonatomic) double orthographicScale;
@property (nonatomic) SCNMatrix4 projectionTransform;
@property (nonatomic) BOOL wantsHDR API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic) NSUInteger categoryBitMask;
@end

NS_ASSUME_NONNULL_END
