/* CGLIOSurface.h: textures whose storage is an IOSurface. */
#ifndef _CGLIOSURFACE_H
#define _CGLIOSURFACE_H

#include <OpenGL/CGLTypes.h>
#include <OpenGL/gltypes.h>
#include <IOSurface/IOSurfaceRef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Uses one plane of ioSurface, chosen by plane, as the image of the texture bound to target in
   ctx. width, height, format and type describe that plane, and the call returns a CGLError. */
extern CGLError CGLTexImageIOSurface2D(CGLContextObj ctx, GLenum target, GLenum internal_format, GLsizei width,
                                       GLsizei height, GLenum format, GLenum type, IOSurfaceRef ioSurface,
                                       GLuint plane) OPENGL_DEPRECATED(10.6, 10.14);

#ifdef __cplusplus
}
#endif

#endif /* _CGLIOSURFACE_H */
