/* GLKNamedEffect.h: the vertex attributes GLKit's effects read, and the protocol of an effect that binds its shaders
 * before drawing. */
#import <Foundation/Foundation.h>
#include <GLKit/GLKitBase.h>

typedef NS_ENUM(GLint, GLKVertexAttrib) {
    GLKVertexAttribPosition,
    GLKVertexAttribNormal,
    GLKVertexAttribColor,
    GLKVertexAttribTexCoord0,
    GLKVertexAttribTexCoord1,
} GLK_DEPRECATED;

GLK_DEPRECATED
@protocol GLKNamedEffect
@required
- (void)prepareToDraw;
@end
