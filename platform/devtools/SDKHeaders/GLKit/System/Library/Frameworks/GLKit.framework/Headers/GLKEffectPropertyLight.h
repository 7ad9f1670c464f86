/* GLKEffectPropertyLight.h: one light of an effect: its position and colours, a spot light's direction and cone, its
 * attenuation, and the transform its position is given in. */
#import <GLKit/GLKEffectProperty.h>
#import <GLKit/GLKEffectPropertyTransform.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(GLint, GLKLightingType) {
    GLKLightingTypePerVertex,
    GLKLightingTypePerPixel,
} GLK_DEPRECATED;

GLK_DEPRECATED
@interface GLKEffectPropertyLight : GLKEffectProperty
@property (nonatomic, assign) GLboolean enabled;
@property (nonatomic, assign) GLKVector4 position;
@property (nonatomic, assign) GLKVector4 ambientColor;
@property (nonatomic, assign) GLKVector4 diffuseColor;
@property (nonatomic, assign) GLKVector4 specularColor;
@property (nonatomic, assign) GLKVector3 spotDirection;
@property (nonatomic, assign) GLfloat spotExponent;
@property (nonatomic, assign) GLfloat spotCutoff;
@property (nonatomic, assign) GLfloat constantAttenuation;
@property (nonatomic, assign) GLfloat linearAttenuation;
@property (nonatomic, assign) GLfloat quadraticAttenuation;
@property (nonatomic, strong) GLKEffectPropertyTransform *transform;
@end

NS_ASSUME_NONNULL_END
