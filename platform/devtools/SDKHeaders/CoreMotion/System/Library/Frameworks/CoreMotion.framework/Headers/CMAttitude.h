/* CMAttitude.h: the device's orientation relative to a reference frame, as Euler angles, a rotation matrix or a
 * quaternion. */
#import <CoreMotion/CMAvailability.h>

typedef struct {
    double m11, m12, m13;
    double m21, m22, m23;
    double m31, m32, m33;
} CMRotationMatrix;

typedef struct {
    double x, y, z, w;
} CMQuaternion;

typedef NS_OPTIONS(NSUInteger, CMAttitudeReferenceFrame) {
    CMAttitudeReferenceFrameXArbitraryZVertical = 1 << 0,
    CMAttitudeReferenceFrameXArbitraryCorrectedZVertical = 1 << 1,
    CMAttitudeReferenceFrameXMagneticNorthZVertical = 1 << 2,
    CMAttitudeReferenceFrameXTrueNorthZVertical = 1 << 3
};

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.0), watchos(2.0), macos(11.0))
@interface CMAttitude : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic) double roll;
@property (readonly, nonatomic) double pitch;
@property (readonly, nonatomic) double yaw;
@property (readonly, nonatomic) CMRotationMatrix rotationMatrix;
@property (readonly, nonatomic) CMQuaternion quaternion;
/* Makes the attitude relative to the given one. */
- (void)multiplyByInverseOfAttitude:(CMAttitude *)attitude;
@end

NS_ASSUME_NONNULL_END
