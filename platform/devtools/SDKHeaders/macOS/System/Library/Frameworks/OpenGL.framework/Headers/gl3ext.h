/* gl3ext.h: the extensions of the OpenGL core profile on macOS: anisotropic filtering, and Apple's flushing of a
   context's rendering without a swap (for IOSurface-backed framebuffers that other processes read). */
#ifndef __gl3ext_h_
#define __gl3ext_h_

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GL_APPLE_flush_render 1
#define GL_EXT_texture_filter_anisotropic 1
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF

extern void glFlushRenderAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);
extern void glFinishRenderAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);
extern void glSwapAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);

#ifdef __cplusplus
}
#endif

#endif /* __gl3ext_h_ */
