/* SKUniform.h: a named value that a shader reads, the same for every pixel: a texture, a float, a vector or a
 * matrix. */
#import <SpriteKit/SpriteKitBase.h>

/* Only pointers to SKTexture appear in this header, so a forward declaration is enough for the
   texture initializers and textureValue, and SKTexture's header does not have to be imported. */
@class SKTexture;

/* Inside this region every pointer not marked nullable is non-null. Every name argument must
   therefore be non-nil, while the texture argument and textureValue, which are explicitly
   nullable, may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKUniformType) {
    /* The cases count up from zero in declaration order, so Float is 1, FloatVector2 is 2 and
       Texture is 8; uniformType reports one of them. */
    SKUniformTypeNone,
    SKUniformTypeFloat,
    SKUniformTypeFloatVector2,
    SKUniformTypeFloatVector3,
    SKUniformTypeFloatVector4,
    SKUniformTypeFloatMatrix2,
    SKUniformTypeFloatMatrix3,
    SKUniformTypeFloatMatrix4,
    SKUniformTypeTexture
} API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

/* The class conforms to NSCopying and NSSecureCoding, so a uniform can be copied and archived. The
   vector and matrix initializers and properties carry a later availability than the class itself,
   so code that targets the class's earliest releases can use only the name, texture and float
   forms. */
API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKUniform : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)uniformWithName:(NSString *)name;
+ (instancetype)uniformWithName:(NSString *)name texture:(nullable SKTexture *)texture;
+ (instancetype)uniformWithName:(NSString *)name float:(float)value;
+ (instancetype)uniformWithName:(NSString *)name vectorFloat2:(vector_float2)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (instancetype)uniformWithName:(NSString *)name vectorFloat3:(vector_float3)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (instancetype)uniformWithName:(NSString *)name vectorFloat4:(vector_float4)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (instancetype)uniformWithName:(NSString *)name matrixFloat2x2:(matrix_float2x2)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (instancetype)uniformWithName:(NSString *)name matrixFloat3x3:(matrix_float3x3)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (instancetype)uniformWithName:(NSString *)name matrixFloat4x4:(matrix_float4x4)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name;
- (instancetype)initWithName:(NSString *)name texture:(nullable SKTexture *)texture;
- (instancetype)initWithName:(NSString *)name float:(float)value;
- (instancetype)initWithName:(NSString *)name vectorFloat2:(vector_float2)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name vectorFloat3:(vector_float3)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name vectorFloat4:(vector_float4)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name matrixFloat2x2:(matrix_float2x2)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name matrixFloat3x3:(matrix_float3x3)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (instancetype)initWithName:(NSString *)name matrixFloat4x4:(matrix_float4x4)value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
/* Name is readonly, so the initializer that supplied it fixes it for the uniform's whole life. */
@property (nonatomic, readonly) NSString *name;
/* Uniform type is readonly: callers can read which kind of value the uniform holds but cannot
   assign it directly. Only the value properties below take writes. */
@property (nonatomic, readonly) SKUniformType uniformType;
/* This property is retained and nullable, so the uniform keeps a strong reference to its texture
   and accepts nil, matching the nullable texture initializer. */
@property (nonatomic, retain, nullable) SKTexture *textureValue;
@property (nonatomic) float floatValue;
/* This property and the five simd-typed ones below are stored as value types and carry the later
   availability of their matching initializers, so each use must be guarded on earlier releases. */
@property (nonatomic) vector_float2 vectorFloat2Value API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@property (nonatomic) vector_float3 vectorFloat3Value API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@property (nonatomic) vector_float4 vectorFloat4Value API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
/* A matrix_float2x2 holds two column vectors of two floats, so a matrix is read by columns, not
   rows. */
@property (nonatomic) matrix_float2x2 matrixFloat2x2Value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@property (nonatomic) matrix_float3x3 matrixFloat3x3Value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@property (nonatomic) matrix_float4x4 matrixFloat4x4Value
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
