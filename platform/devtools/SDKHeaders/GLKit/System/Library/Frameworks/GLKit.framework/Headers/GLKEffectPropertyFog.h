/* GLKEffectPropertyFog.h: the fog of an effect: how it thickens with distance, its colour and its range. */
#import <GLKit/GLKEffectProperty.h>
#include <GLKit/GLKMath.h>

typedef NS_ENUM(GLint, GLKFogMode) {
    GLKFogModeExp = 0,
    GLKFogModeExp2,
    GLKFogModeLinear,
} GLK_DEPRECATED;

GLK_DEPRECATED
@interface GLKEffectPropertyFog : GLKEffectProperty
@property (nonatomic, assign) GLboolean enabled;
@property (nonatomic, assign) GLint mode;
@property (nonatomic, assign) GLKVector4 color;
@property (nonatomic, assign) GLfloat density;
@property (nonatomic, assign) GLfloat start;
@property (nonatomic, assign) GLfloat end;
@end
