/* GLKEffectPropertyTexture.h: one texture of an effect: the OpenGL texture it names, its target, and how its colours
 * combine with the lit colour. */
#import <GLKit/GLKEffectProperty.h>

typedef NS_ENUM(GLenum, GLKTextureTarget) {
    GLKTextureTarget2D = GL_TEXTURE_2D,
    GLKTextureTargetCubeMap = GL_TEXTURE_CUBE_MAP,
    GLKTextureTargetCt = 2,
} GLK_DEPRECATED;

typedef NS_ENUM(GLint, GLKTextureEnvMode) {
    GLKTextureEnvModeReplace,
    GLKTextureEnvModeModulate,
    GLKTextureEnvModeDecal,
} GLK_DEPRECATED;

GLK_DEPRECATED
@interface GLKEffectPropertyTexture : GLKEffectProperty
@property (nonatomic, assign) GLboolean enabled;
@property (nonatomic, assign) GLuint name;
@property (nonatomic, assign) GLKTextureTarget target;
@property (nonatomic, assign) GLKTextureEnvMode envMode;
@end
