/* GLKEffectPropertyMaterial.h: the colours and shininess of the surface an effect lights. */
#import <GLKit/GLKEffectProperty.h>
#include <GLKit/GLKMath.h>

GLK_DEPRECATED
@interface GLKEffectPropertyMaterial : GLKEffectProperty
@property (nonatomic, assign) GLKVector4 ambientColor;
@property (nonatomic, assign) GLKVector4 diffuseColor;
@property (nonatomic, assign) GLKVector4 specularColor;
@property (nonatomic, assign) GLKVector4 emissiveColor;
@property (nonatomic, assign) GLfloat shininess;
@end
