/* GLKBaseEffect.h: the effect that draws as OpenGL ES 1's fixed function pipeline did: transformed vertices, up to
 * three lights, a material, two textures, fog or one constant colour; prepareToDraw binds its shaders. */
#import <GLKit/GLKNamedEffect.h>
#import <GLKit/GLKEffectPropertyTransform.h>
#import <GLKit/GLKEffectPropertyLight.h>
#import <GLKit/GLKEffectPropertyMaterial.h>
#import <GLKit/GLKEffectPropertyTexture.h>
#import <GLKit/GLKEffectPropertyFog.h>

NS_ASSUME_NONNULL_BEGIN

GLK_DEPRECATED
@interface GLKBaseEffect : NSObject <GLKNamedEffect>
- (void)prepareToDraw;
@property (nonatomic, assign) GLboolean colorMaterialEnabled;
@property (nonatomic, assign) GLboolean lightModelTwoSided;
@property (nonatomic, assign) GLboolean useConstantColor;
@property (nonatomic, readonly) GLKEffectPropertyTransform *transform;
@property (nonatomic, readonly) GLKEffectPropertyLight *light0;
@property (nonatomic, readonly) GLKEffectPropertyLight *light1;
@property (nonatomic, readonly) GLKEffectPropertyLight *light2;
@property (nonatomic, assign) GLKLightingType lightingType;
@property (nonatomic, assign) GLKVector4 lightModelAmbientColor;
@property (nonatomic, readonly) GLKEffectPropertyMaterial *material;
@property (nonatomic, readonly) GLKEffectPropertyTexture *texture2d0;
@property (nonatomic, readonly) GLKEffectPropertyTexture *texture2d1;
@property (nullable, nonatomic, copy) NSArray<GLKEffectPropertyTexture *> *textureOrder;
@property (nonatomic, assign) GLKVector4 constantColor;
@property (nonatomic, readonly) GLKEffectPropertyFog *fog;
@property (nullable, nonatomic, copy) NSString *label;
@end

NS_ASSUME_NONNULL_END
