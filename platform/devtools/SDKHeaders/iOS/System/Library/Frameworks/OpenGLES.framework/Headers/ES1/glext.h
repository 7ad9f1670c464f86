/* glext.h: the OpenGL ES 1.1 extensions of iOS and tvOS: framebuffer and renderbuffer objects, buffer mapping,
   32-bit indices, packed depth and stencil, and blend equations. */
#ifndef __gl_es11ext_h_
#define __gl_es11ext_h_

#include <OpenGLES/OpenGLESAvailability.h>
#include <OpenGLES/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each extension macro is defined to 1 so code can test it with #ifdef or #if before using that
   extension's tokens and entry points. Together they cover framebuffer objects, 32-bit element
   indices, buffer mapping, packed depth-stencil storage, 8-bit RGB and RGBA renderbuffers,
   subtractive blending and 24-bit depth. */
#define GL_OES_framebuffer_object                          1
#define GL_OES_element_index_uint                          1
#define GL_OES_mapbuffer                                   1
#define GL_OES_packed_depth_stencil                        1
#define GL_OES_rgb8_rgba8                                  1
#define GL_OES_blend_subtract                              1
#define GL_OES_depth24                                     1
/* These framebuffer and renderbuffer tokens have the same values as the ES 2.0 core names. For
   example, GL_FRAMEBUFFER_OES and GL_FRAMEBUFFER are both 0x8D40, so the same numbers mean the
   same thing under either API. */
#define GL_FRAMEBUFFER_OES                                 0x8D40
#define GL_RENDERBUFFER_OES                                0x8D41
#define GL_RGBA4_OES                                       0x8056
#define GL_RGB5_A1_OES                                     0x8057
#define GL_RGB565_OES                                      0x8D62
#define GL_RGB8_OES                                        0x8051
#define GL_RGBA8_OES                                       0x8058
#define GL_DEPTH_COMPONENT16_OES                           0x81A5
#define GL_DEPTH_COMPONENT24_OES                           0x81A6
/* GL_DEPTH24_STENCIL8_OES allocates depth and stencil in one renderbuffer through
   glRenderbufferStorageOES. That one renderbuffer is then attached both as GL_DEPTH_ATTACHMENT_OES
   and as GL_STENCIL_ATTACHMENT_OES. */
#define GL_DEPTH24_STENCIL8_OES                            0x88F0
#define GL_STENCIL_INDEX8_OES                              0x8D48
#define GL_RENDERBUFFER_WIDTH_OES                          0x8D42
#define GL_RENDERBUFFER_HEIGHT_OES                         0x8D43
#define GL_RENDERBUFFER_INTERNAL_FORMAT_OES                0x8D44
#define GL_COLOR_ATTACHMENT0_OES                           0x8CE0
#define GL_DEPTH_ATTACHMENT_OES                            0x8D00
#define GL_STENCIL_ATTACHMENT_OES                          0x8D20
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_OES          0x8CD0
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_OES          0x8CD1
/* glCheckFramebufferStatusOES returns either GL_FRAMEBUFFER_COMPLETE_OES or one of the incomplete
   or unsupported codes below. Drawing or reading while the bound framebuffer is not complete makes
   glGetError report GL_INVALID_FRAMEBUFFER_OPERATION_OES. */
#define GL_FRAMEBUFFER_COMPLETE_OES                        0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_OES           0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_OES   0x8CD7
#define GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_OES           0x8CD9
#define GL_FRAMEBUFFER_INCOMPLETE_FORMATS_OES              0x8CDA
#define GL_FRAMEBUFFER_UNSUPPORTED_OES                     0x8CDD
#define GL_FRAMEBUFFER_BINDING_OES                         0x8CA6
#define GL_RENDERBUFFER_BINDING_OES                        0x8CA7
#define GL_MAX_RENDERBUFFER_SIZE_OES                       0x84E8
#define GL_INVALID_FRAMEBUFFER_OPERATION_OES               0x0506
/* Passed as the type of glDrawElements, GL_UNSIGNED_INT_OES allows index values above 65535, which
   GL_UNSIGNED_SHORT cannot hold. */
#define GL_UNSIGNED_INT_OES                                0x1405
/* GL_WRITE_ONLY_OES is the only access token defined here for glMapBufferOES. While the buffer is
   mapped, GL_BUFFER_MAPPED_OES reads true, and the pointer can be fetched again through
   glGetBufferPointervOES with GL_BUFFER_MAP_POINTER_OES. */
#define GL_WRITE_ONLY_OES                                  0x88B9
#define GL_BUFFER_ACCESS_OES                               0x88BB
#define GL_BUFFER_MAPPED_OES                               0x88BC
#define GL_BUFFER_MAP_POINTER_OES                          0x88BD
/* Equations for glBlendEquationOES. Subtract gives source times its factor minus destination times
   its factor; reverse subtract swaps the two terms. Results clamp at zero, so a brighter
   destination under GL_FUNC_SUBTRACT_OES yields black. */
#define GL_FUNC_ADD_OES                                    0x8006
#define GL_FUNC_SUBTRACT_OES                               0x800A
#define GL_FUNC_REVERSE_SUBTRACT_OES                       0x800B

/* Renderbuffer calls act on whatever is bound to the target, not on a name. The order is
   therefore: generate a name, bind it with glBindRenderbufferOES, then size it with
   glRenderbufferStorageOES. Parameter queries likewise report on the bound renderbuffer. */
GL_API GLboolean GL_APIENTRY glIsRenderbufferOES(GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindRenderbufferOES(GLenum target, GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteRenderbuffersOES(GLsizei n, const GLuint *renderbuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenRenderbuffersOES(GLsizei n, GLuint *renderbuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glRenderbufferStorageOES(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetRenderbufferParameterivOES(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* A framebuffer is used by generating it, binding it, attaching renderbuffers or texture levels,
   and checking its status before drawing. Deleting the bound framebuffer reverts the binding to 0. */
GL_API GLboolean GL_APIENTRY glIsFramebufferOES(GLuint framebuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindFramebufferOES(GLenum target, GLuint framebuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteFramebuffersOES(GLsizei n, const GLuint *framebuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenFramebuffersOES(GLsizei n, GLuint *framebuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLenum GL_APIENTRY glCheckFramebufferStatusOES(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFramebufferRenderbufferOES(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFramebufferTexture2DOES(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetFramebufferAttachmentParameterivOES(GLenum target, GLenum attachment, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenerateMipmapOES(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glMapBufferOES returns a pointer into the buffer bound to target, or NULL on failure. The buffer
   must be unmapped before it is drawn from. If glUnmapBufferOES returns GL_FALSE, the contents
   have become undefined and must be written again. */
GL_API GLvoid *GL_APIENTRY glMapBufferOES(GLenum target, GLenum access) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glUnmapBufferOES(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetBufferPointervOES(GLenum target, GLenum pname, GLvoid **params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendEquationOES(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es11ext_h_ */
