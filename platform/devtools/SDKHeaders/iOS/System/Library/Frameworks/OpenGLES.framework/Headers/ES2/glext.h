/* glext.h: the OpenGL ES 2.0 extensions of iOS and tvOS: Apple's multisampling, sync objects and BGRA textures,
   debug labels and markers, framebuffer discards, buffer mapping, red-green, half-float and float textures, and
   vertex array objects. */
#ifndef __gl_es20ext_h_
#define __gl_es20ext_h_

#include <OpenGLES/OpenGLESAvailability.h>
#include <OpenGLES/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Declares, for C and C++ callers, the OpenGL ES 2.0 extension tokens and entry points offered by
   the platform. Each feature macro set to 1 lets code guard extension use with #if or #ifdef at
   compile time. The token values are passed to core GL calls or to the functions declared below.
   Several features need paired calls, such as fence then wait then delete, map then unmap, and
   push then pop. Every function carries the availability macro's deprecation mark, so builds
   targeting later systems get warnings. */
#define GL_APPLE_framebuffer_multisample                   1
#define GL_APPLE_rgb_422                                   1
#define GL_APPLE_texture_format_BGRA8888                   1
#define GL_APPLE_texture_max_level                         1
#define GL_APPLE_sync                                      1
#define GL_EXT_blend_minmax                                1
#define GL_EXT_color_buffer_half_float                     1
#define GL_EXT_debug_label                                 1
#define GL_EXT_debug_marker                                1
#define GL_EXT_discard_framebuffer                         1
#define GL_EXT_map_buffer_range                            1
#define GL_EXT_read_format_bgra                            1
#define GL_EXT_shader_framebuffer_fetch                    1
#define GL_EXT_texture_filter_anisotropic                  1
#define GL_EXT_texture_rg                                  1
#define GL_OES_depth24                                     1
#define GL_OES_element_index_uint                          1
#define GL_OES_mapbuffer                                   1
#define GL_OES_packed_depth_stencil                        1
#define GL_OES_rgb8_rgba8                                  1
#define GL_OES_standard_derivatives                        1
#define GL_OES_texture_float                               1
#define GL_OES_texture_half_float                          1
#define GL_OES_vertex_array_object                         1
/* These multisample tokens work together: bind the multisampled framebuffer to the read target and
   a single-sample one to the draw target, then call glResolveMultisampleFramebufferAPPLE, which
   takes no arguments and resolves between those two bindings. */
#define GL_RENDERBUFFER_SAMPLES_APPLE                      0x8CAB
#define GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE_APPLE        0x8D56
#define GL_MAX_SAMPLES_APPLE                               0x8D57
#define GL_READ_FRAMEBUFFER_APPLE                          0x8CA8
#define GL_DRAW_FRAMEBUFFER_APPLE                          0x8CA9
#define GL_DRAW_FRAMEBUFFER_BINDING_APPLE                  0x8CA6
#define GL_READ_FRAMEBUFFER_BINDING_APPLE                  0x8CAA
#define GL_RGB_422_APPLE                                   0x8A1F
#define GL_UNSIGNED_SHORT_8_8_APPLE                        0x85BA
#define GL_UNSIGNED_SHORT_8_8_REV_APPLE                    0x85BB
#define GL_BGRA_EXT                                        0x80E1
#define GL_BGRA8_EXT                                       0x93A1
/* Shares its value with GL_BGRA_EXT, so either spelling selects the same pixel format. */
#define GL_BGRA                                            0x80E1
#define GL_TEXTURE_MAX_LEVEL_APPLE                         0x813D
/* This is the only condition accepted by glFenceSyncAPPLE, and the flush bit is the only flag bit
   defined here for glClientWaitSyncAPPLE. */
#define GL_SYNC_GPU_COMMANDS_COMPLETE_APPLE                0x9117
#define GL_SYNC_FLUSH_COMMANDS_BIT_APPLE                   0x00000001
/* All 64 bits are set, and the ull suffix keeps the constant from being truncated when it is
   passed as a GLuint64 timeout. */
#define GL_TIMEOUT_IGNORED_APPLE                           0xFFFFFFFFFFFFFFFFull
/* These four values are the possible results of glClientWaitSyncAPPLE. Only the first two mean the
   fence was reached, and an expired timeout leaves the sync object usable for another wait. */
#define GL_ALREADY_SIGNALED_APPLE                          0x911A
#define GL_TIMEOUT_EXPIRED_APPLE                           0x911B
#define GL_CONDITION_SATISFIED_APPLE                       0x911C
#define GL_WAIT_FAILED_APPLE                               0x911D
/* Blend equations that keep the per-channel minimum or maximum of source and destination, ignoring
   the blend factors. */
#define GL_MIN_EXT                                         0x8007
#define GL_MAX_EXT                                         0x8008
#define GL_RGBA16F_EXT                                     0x881A
#define GL_RGB16F_EXT                                      0x881B
#define GL_RG16F_EXT                                       0x822F
#define GL_R16F_EXT                                        0x822D
/* Object kinds for the type argument of glLabelObjectEXT and glGetObjectLabelEXT. */
#define GL_BUFFER_OBJECT_EXT                               0x9151
#define GL_PROGRAM_OBJECT_EXT                              0x8B40
#define GL_SHADER_OBJECT_EXT                               0x8B48
#define GL_VERTEX_ARRAY_OBJECT_EXT                         0x9154
/* Attachment names for glDiscardFramebufferEXT when the default framebuffer is bound. Application
   framebuffers use the core attachment tokens instead. */
#define GL_COLOR_EXT                                       0x1800
#define GL_DEPTH_EXT                                       0x1801
#define GL_STENCIL_EXT                                     0x1802
/* Bits ORed into the access argument of glMapBufferRangeEXT. With the flush-explicit bit, changes
   reach the buffer only through glFlushMappedBufferRangeEXT, and the offsets given to it are
   relative to the start of the mapped range. */
#define GL_MAP_READ_BIT_EXT                                0x0001
#define GL_MAP_WRITE_BIT_EXT                               0x0002
#define GL_MAP_INVALIDATE_RANGE_BIT_EXT                    0x0004
#define GL_MAP_INVALIDATE_BUFFER_BIT_EXT                   0x0008
#define GL_MAP_FLUSH_EXPLICIT_BIT_EXT                      0x0010
#define GL_MAP_UNSYNCHRONIZED_BIT_EXT                      0x0020
#define GL_FRAGMENT_SHADER_DISCARDS_SAMPLES_EXT            0x8A52
#define GL_TEXTURE_MAX_ANISOTROPY_EXT                      0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT                  0x84FF
#define GL_RED_EXT                                         0x1903
#define GL_RG_EXT                                          0x8227
#define GL_R8_EXT                                          0x8229
#define GL_RG8_EXT                                         0x822B
#define GL_DEPTH_COMPONENT24_OES                           0x81A6
/* The access argument of glMapBufferOES, which only grants writing. */
#define GL_WRITE_ONLY_OES                                  0x88B9
#define GL_BUFFER_ACCESS_OES                               0x88BB
#define GL_BUFFER_MAPPED_OES                               0x88BC
#define GL_BUFFER_MAP_POINTER_OES                          0x88BD
/* Format and type for packed depth-stencil uploads; 24_8 stores 24 depth bits and 8 stencil bits
   in each 32-bit word. */
#define GL_DEPTH_STENCIL_OES                               0x84F9
#define GL_UNSIGNED_INT_24_8_OES                           0x84FA
#define GL_DEPTH24_STENCIL8_OES                            0x88F0
#define GL_RGB8_OES                                        0x8051
#define GL_RGBA8_OES                                       0x8058
#define GL_FRAGMENT_SHADER_DERIVATIVE_HINT_OES             0x8B8B
/* Pixel type for half-float texture data, using two bytes per component. */
#define GL_HALF_FLOAT_OES                                  0x8D61
#define GL_VERTEX_ARRAY_BINDING_OES                        0x85B5

/* The samples count must not exceed the value queried with GL_MAX_SAMPLES_APPLE. */
GL_API void GL_APIENTRY glRenderbufferStorageMultisampleAPPLE(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glResolveMultisampleFramebufferAPPLE(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Flags must be zero. The returned handle stays valid until glDeleteSyncAPPLE. */
GL_API GLsync GL_APIENTRY glFenceSyncAPPLE(GLenum condition, GLbitfield flags) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsSyncAPPLE(GLsync sync) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteSyncAPPLE(GLsync sync) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Blocks the CPU up to timeout nanoseconds. Passing GL_SYNC_FLUSH_COMMANDS_BIT_APPLE submits
   pending commands so the fence can be reached. */
GL_API GLenum GL_APIENTRY glClientWaitSyncAPPLE(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Makes the GPU, not the caller, wait. Flags must be zero and timeout must be
   GL_TIMEOUT_IGNORED_APPLE. */
GL_API void GL_APIENTRY glWaitSyncAPPLE(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* A length of zero means the label is read as a null-terminated string. */
GL_API void GL_APIENTRY glLabelObjectEXT(GLenum type, GLuint object, GLsizei length, const GLchar *label) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetObjectLabelEXT(GLenum type, GLuint object, GLsizei bufSize, GLsizei *length, GLchar *label) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glInsertEventMarkerEXT(GLsizei length, const GLchar *marker) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each push must be matched by a glPopGroupMarkerEXT so that nested groups close in order. */
GL_API void GL_APIENTRY glPushGroupMarkerEXT(GLsizei length, const GLchar *marker) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPopGroupMarkerEXT(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Tells the driver that the listed attachments' contents are no longer needed. This lets tile
   memory skip storing them back. */
GL_API void GL_APIENTRY glDiscardFramebufferEXT(GLenum target, GLsizei numAttachments, const GLenum *attachments) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The returned pointer stays valid only until glUnmapBufferOES is called on the same target. */
GL_API GLvoid *GL_APIENTRY glMapBufferRangeEXT(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFlushMappedBufferRangeEXT(GLenum target, GLintptr offset, GLsizeiptr length) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLvoid *GL_APIENTRY glMapBufferOES(GLenum target, GLenum access) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Returns GL_FALSE if the buffer's data became undefined while mapped, in which case it must be
   uploaded again. */
GL_API GLboolean GL_APIENTRY glUnmapBufferOES(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetBufferPointervOES(GLenum target, GLenum pname, GLvoid **params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Binding zero restores the default vertex array state. */
GL_API void GL_APIENTRY glBindVertexArrayOES(GLuint array) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteVertexArraysOES(GLsizei n, const GLuint *arrays) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Fills arrays with n unused names. The objects are created on their first bind. */
GL_API void GL_APIENTRY glGenVertexArraysOES(GLsizei n, GLuint *arrays) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsVertexArrayOES(GLuint array) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es20ext_h_ */
