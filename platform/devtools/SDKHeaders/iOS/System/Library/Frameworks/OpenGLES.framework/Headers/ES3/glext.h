/* glext.h: the OpenGL ES 3.0 extensions of iOS and tvOS. */
#ifndef __gl_es30ext_h_
#define __gl_es30ext_h_

#include <OpenGLES/OpenGLESAvailability.h>
#include <OpenGLES/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each extension name defined to 1 lets code test with #ifdef that this header declares it. */
#define GL_APPLE_clip_distance                             1
#define GL_APPLE_color_buffer_packed_float                 1
#define GL_APPLE_texture_format_BGRA8888                   1
#define GL_EXT_debug_label                                 1
#define GL_EXT_debug_marker                                1
#define GL_EXT_shader_framebuffer_fetch                    1
#define GL_EXT_texture_filter_anisotropic                  1
/* GL_BGRA_EXT and GL_BGRA share one value, so either spelling works; GL_BGRA8_EXT is the sized
   internal format. */
#define GL_BGRA_EXT                                        0x80E1
#define GL_BGRA8_EXT                                       0x93A1
#define GL_BGRA                                            0x80E1
/* Sets a texture's anisotropy, which should not exceed the value GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
   reports through glGetFloatv. */
#define GL_TEXTURE_MAX_ANISOTROPY_EXT                      0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT                  0x84FF
/* Object types accepted as the type argument of glLabelObjectEXT and glGetObjectLabelEXT. */
#define GL_BUFFER_OBJECT_EXT                               0x9151
#define GL_PROGRAM_OBJECT_EXT                              0x8B40
#define GL_SHADER_OBJECT_EXT                               0x8B48
#define GL_VERTEX_ARRAY_OBJECT_EXT                         0x9154

GL_API void GL_APIENTRY glLabelObjectEXT(GLenum type, GLuint object, GLsizei length, const GLchar *label) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetObjectLabelEXT(GLenum type, GLuint object, GLsizei bufSize, GLsizei *length, GLchar *label) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glInsertEventMarkerEXT(GLsizei length, const GLchar *marker) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Push and pop must pair, nesting the commands between them as a named group for debugging tools;
   glInsertEventMarkerEXT marks a single point. */
GL_API void GL_APIENTRY glPushGroupMarkerEXT(GLsizei length, const GLchar *marker) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPopGroupMarkerEXT(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es30ext_h_ */
