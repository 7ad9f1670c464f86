/* SceneKitTypes.h: SceneKit's vectors, quaternions and matrices (of CGFloat on macOS and of float elsewhere), their
   constructors and comparisons, and the errors of the framework. */
#import <SceneKit/SceneKitAvailability.h>
#import <QuartzCore/QuartzCore.h>
#import <Foundation/Foundation.h>
#include <simd/simd.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#elif !TARGET_OS_WATCH
#import <UIKit/UIKit.h>
#endif

/* Every pointer declared between here and NS_ASSUME_NONNULL_END counts as nonnull unless it is
   marked otherwise. So the NSValue factory methods are declared never to return nil, and
   SCNErrorDomain is declared never to be NULL. */
NS_ASSUME_NONNULL_BEGIN

#if TARGET_OS_OSX
typedef CGFloat SCNFloat;
#else
/* Outside macOS every component is a 4-byte float, so an SCNVector3 there is 12 bytes. On macOS
   the components are CGFloat, which is a double on 64-bit Macs. Code that moves vectors between
   platforms must not assume one size. */
typedef float SCNFloat;
#endif

typedef struct SCNVector3 {
    SCNFloat x, y, z;
} SCNVector3;

typedef struct SCNVector4 {
    SCNFloat x, y, z, w;
} SCNVector4;

/* A quaternion uses the same four-field struct, so any SCNVector4 helper accepts it. The vector
   part sits in x, y and z, and the scalar part sits in w. */
typedef SCNVector4 SCNQuaternion;

/* The matrix is Core Animation's CATransform3D, so its fields are named m11 to m44 and a value
   passes to layer transforms without conversion. */
typedef CATransform3D SCNMatrix4;

SCN_EXTERN const SCNMatrix4 SCNMatrix4Identity API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN const SCNVector3 SCNVector3Zero API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN const SCNVector4 SCNVector4Zero API_AVAILABLE(macos(10.10), ios(8.0));

SCN_EXTERN bool SCNVector3EqualToVector3(SCNVector3 a, SCNVector3 b) API_AVAILABLE(macos(10.8), ios(8.0));
SCN_EXTERN bool SCNVector4EqualToVector4(SCNVector4 a, SCNVector4 b) API_AVAILABLE(macos(10.8), ios(8.0));

NS_INLINE SCNVector3 SCNVector3Make(SCNFloat x, SCNFloat y, SCNFloat z) {
    SCNVector3 v = {x, y, z};
    return v;
}

NS_INLINE SCNVector4 SCNVector4Make(SCNFloat x, SCNFloat y, SCNFloat z, SCNFloat w) {
    SCNVector4 v = {x, y, z, w};
    return v;
}

/* The translation goes into the fourth row (m41, m42, m43), which is the row-vector convention.
   For tx=1, ty=2, tz=3, the point (5,5,5,1) times this matrix gives (6,7,8,1). */
NS_INLINE SCNMatrix4 SCNMatrix4MakeTranslation(SCNFloat tx, SCNFloat ty, SCNFloat tz) {
    /* Starting from the identity keeps every other entry, including m44 = 1, so the result only
       moves points. The identity constant is exported by the framework, so this inline function
       still needs SceneKit linked. */
    SCNMatrix4 m = SCNMatrix4Identity;
    m.m41 = tx;
    m.m42 = ty;
    m.m43 = tz;
    return m;
}

SCN_EXTERN SCNMatrix4 SCNMatrix4MakeRotation(SCNFloat angle, SCNFloat x, SCNFloat y, SCNFloat z) API_AVAILABLE(macos(10.10), ios(8.0));
/* Only the diagonal changes. SCNMatrix4MakeScale(2,3,1) turns (1,1,1,1) into (2,3,1,1), and m44
   stays 1 so w is left alone. */
NS_INLINE SCNMatrix4 SCNMatrix4MakeScale(SCNFloat sx, SCNFloat sy, SCNFloat sz) {
    SCNMatrix4 m = SCNMatrix4Identity;
    m.m11 = sx;
    m.m22 = sy;
    m.m33 = sz;
    return m;
}
SCN_EXTERN SCNMatrix4 SCNMatrix4Translate(SCNMatrix4 m, SCNFloat tx, SCNFloat ty, SCNFloat tz) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN SCNMatrix4 SCNMatrix4Rotate(SCNMatrix4 m, SCNFloat angle, SCNFloat x, SCNFloat y, SCNFloat z) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN SCNMatrix4 SCNMatrix4Scale(SCNMatrix4 m, SCNFloat sx, SCNFloat sy, SCNFloat sz) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN SCNMatrix4 SCNMatrix4Invert(SCNMatrix4 m) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN SCNMatrix4 SCNMatrix4Mult(SCNMatrix4 a, SCNMatrix4 b) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN bool SCNMatrix4IsIdentity(SCNMatrix4 m) API_AVAILABLE(macos(10.10), ios(8.0));
SCN_EXTERN bool SCNMatrix4EqualToMatrix4(SCNMatrix4 a, SCNMatrix4 b) API_AVAILABLE(macos(10.10), ios(8.0));

/* Each component is cast to float. On macOS this narrows a double and can lose precision, so
   converting to simd and back may not give an equal vector. */
NS_INLINE simd_float3 SCNVector3ToFloat3(SCNVector3 v) { return simd_make_float3((float)v.x, (float)v.y, (float)v.z); }
/* The float components widen to SCNFloat through SCNVector3Make, and that widening is exact. */
NS_INLINE SCNVector3 SCNVector3FromFloat3(simd_float3 v) { return SCNVector3Make(v.x, v.y, v.z); }

/* These boxes let the structs travel where objects are required, such as collections and key-value
   coding. Each valueWith... method pairs with the read-only property of the same type. */
@interface NSValue (SceneKitAdditions)
+ (NSValue *)valueWithSCNVector3:(SCNVector3)v;
+ (NSValue *)valueWithSCNVector4:(SCNVector4)v;
+ (NSValue *)valueWithSCNMatrix4:(SCNMatrix4)v API_AVAILABLE(macos(10.10), ios(8.0));
@property (nonatomic, readonly) SCNVector3 SCNVector3Value;
@property (nonatomic, readonly) SCNVector4 SCNVector4Value;
@property (nonatomic, readonly) SCNMatrix4 SCNMatrix4Value API_AVAILABLE(macos(10.10), ios(8.0));
@end

SCN_EXTERN NSString *const SCNErrorDomain;

NS_ASSUME_NONNULL_END
