/* SKShader.h: a fragment shader that sprites, shapes, emitters, effect nodes and tile maps draw with: its source
 * (given or from a file of the bundle), uniforms and attributes. */
#import <SpriteKit/SKUniform.h>
#import <SpriteKit/SKAttribute.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKShader : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithSource:(NSString *)source;
- (instancetype)initWithSource:(NSString *)source uniforms:(nullable NSArray<SKUniform *> *)uniforms;
+ (instancetype)shader;
+ (instancetype)shaderWithSource:(NSString *)source;
+ (instancetype)shaderWithSource:(NSString *)source uniforms:(nullable NSArray<SKUniform *> *)uniforms;
+ (instancetype)shaderWithFileNamed:(NSString *)name;
@property (nonatomic, copy, nullable) NSString *source;
@property (nonatomic, copy) NSArray<SKUniform *> *uniforms;
@property (nonatomic, copy) NSArray<SKAttribute *> *attributes
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
- (void)addUniform:(SKUniform *)uniform;
- (nullable SKUniform *)uniformNamed:(NSString *)name;
- (void)removeUniformNamed:(NSString *)name;
@end

NS_ASSUME_NONNULL_END
