/* SKAttribute.h: a named value that a shader reads, set per node: the attribute a shader declares, and the value a
 * node gives it. */
#import <SpriteKit/SpriteKitBase.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKAttributeType) {
    /* SKAttributeTypeNone is pinned to 0, and each later member counts up by one, so
       SKAttributeTypeFloat is 1, SKAttributeTypeVectorFloat2 is 2 and
       SKAttributeTypeVectorHalfFloat4 is 8. */
    SKAttributeTypeNone = 0,
    SKAttributeTypeFloat,
    SKAttributeTypeVectorFloat2,
    SKAttributeTypeVectorFloat3,
    SKAttributeTypeVectorFloat4,
    SKAttributeTypeHalfFloat,
    SKAttributeTypeVectorHalfFloat2,
    SKAttributeTypeVectorHalfFloat3,
    SKAttributeTypeVectorHalfFloat4
} API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));

/* An SKAttribute carries only a name and a type and holds no value. The value for each node is an
   SKAttributeValue stored in that node's attributeValues dictionary. */
API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0))
@interface SKAttribute : NSObject <NSSecureCoding>
+ (instancetype)attributeWithName:(NSString *)name type:(SKAttributeType)type;
- (instancetype)initWithName:(NSString *)name type:(SKAttributeType)type;
/* Fixed at initialisation because the property is readonly. It is the key a node looks up with
   valueForAttributeNamed: and sets with setValue:forAttributeNamed:. */
@property (nonatomic, readonly) NSString *name;
@property (nonatomic, readonly) SKAttributeType type;
@end

API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0))
@interface SKAttributeValue : NSObject <NSSecureCoding>
+ (instancetype)valueWithFloat:(float)value;
+ (instancetype)valueWithVectorFloat2:(vector_float2)value;
+ (instancetype)valueWithVectorFloat3:(vector_float3)value;
+ (instancetype)valueWithVectorFloat4:(vector_float4)value;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
/* The four value properties are read-write, so a value built by one of the factory methods can be
   changed later without making a new object. */
@property (nonatomic) float floatValue;
@property (nonatomic) vector_float2 vectorFloat2Value;
@property (nonatomic) vector_float3 vectorFloat3Value;
@property (nonatomic) vector_float4 vectorFloat4Value;
@end

NS_ASSUME_NONNULL_END
