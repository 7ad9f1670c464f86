/* gl.h: OpenGL ES 3.0 on iOS and tvOS: the constants and functions of ES 2.0 and those 3.0 adds. */
#ifndef __gl_es30_h_
#define __gl_es30_h_

#include <OpenGLES/ES2/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Defined to 1 so code can test with #ifdef whether these ES 3.0 declarations, layered on the ES
   2.0 ones included above, are present. */
#define GL_ES_VERSION_3_0                                  1
/* Separate read and draw framebuffer targets: reads and the source of glBlitFramebuffer use the
   first, while rendering and the blit destination use the second. */
#define GL_READ_FRAMEBUFFER                                0x8CA8
#define GL_DRAW_FRAMEBUFFER                                0x8CA9
#define GL_READ_FRAMEBUFFER_BINDING                        0x8CAA
#define GL_DRAW_FRAMEBUFFER_BINDING                        0x8CA6
/* GL_MAX_SAMPLES caps the samples argument of glRenderbufferStorageMultisample, and
   GL_RENDERBUFFER_SAMPLES reads back the count a renderbuffer received. */
#define GL_RENDERBUFFER_SAMPLES                            0x8CAB
#define GL_MAX_SAMPLES                                     0x8D57
/* Extra attachments for multiple render targets, routed by glDrawBuffers and limited to
   GL_MAX_COLOR_ATTACHMENTS of them. */
#define GL_MAX_COLOR_ATTACHMENTS                           0x8CDF
#define GL_COLOR_ATTACHMENT1                               0x8CE1
#define GL_COLOR_ATTACHMENT2                               0x8CE2
#define GL_COLOR_ATTACHMENT3                               0x8CE3
/* One packed depth-stencil buffer uses GL_DEPTH24_STENCIL8 storage, is uploaded as
   GL_DEPTH_STENCIL with GL_UNSIGNED_INT_24_8, and is attached once at GL_DEPTH_STENCIL_ATTACHMENT. */
#define GL_DEPTH_STENCIL_ATTACHMENT                        0x821A
#define GL_DEPTH_STENCIL                                   0x84F9
#define GL_UNSIGNED_INT_24_8                               0x84FA
#define GL_DEPTH24_STENCIL8                                0x88F0
#define GL_DEPTH_COMPONENT24                               0x81A6
/* Sized formats name their channels and bits, so GL_RG16F stores two 16-bit floats per texel,
   uploaded with type GL_HALF_FLOAT. */
#define GL_RED                                             0x1903
#define GL_RG                                              0x8227
#define GL_R8                                              0x8229
#define GL_RG8                                             0x822B
#define GL_R16F                                            0x822D
#define GL_R32F                                            0x822E
#define GL_RG16F                                           0x822F
#define GL_RG32F                                           0x8230
#define GL_RGB8                                            0x8051
#define GL_RGBA8                                           0x8058
#define GL_RGBA16F                                         0x881A
#define GL_RGB16F                                          0x881B
#define GL_RGBA32F                                         0x8814
#define GL_RGB32F                                          0x8815
#define GL_SRGB8_ALPHA8                                    0x8C43
#define GL_HALF_FLOAT                                      0x140B
#define GL_RED_INTEGER                                     0x8D94
#define GL_RGBA_INTEGER                                    0x8D99
/* Textures addressed by a third coordinate, whose wrap mode is GL_TEXTURE_WRAP_R; glTexImage3D and
   glTexSubImage3D fill them. */
#define GL_TEXTURE_3D                                      0x806F
#define GL_TEXTURE_2D_ARRAY                                0x8C1A
#define GL_TEXTURE_WRAP_R                                  0x8072
/* Limits which mip levels are used, e.g. base 2 and max 4 sample only levels 2 to 4. */
#define GL_TEXTURE_BASE_LEVEL                              0x813C
#define GL_TEXTURE_MAX_LEVEL                               0x813D
/* These remap the channels a shader reads, e.g. G and B set to GL_RED make a GL_R8 texture read as
   gray. */
#define GL_TEXTURE_SWIZZLE_R                               0x8E42
#define GL_TEXTURE_SWIZZLE_G                               0x8E43
#define GL_TEXTURE_SWIZZLE_B                               0x8E44
#define GL_TEXTURE_SWIZZLE_A                               0x8E45
/* While a buffer is bound here, the pointer argument of glReadPixels (pack) or of texture uploads
   (unpack) becomes a byte offset into that buffer. */
#define GL_PIXEL_PACK_BUFFER                               0x88EB
#define GL_PIXEL_UNPACK_BUFFER                             0x88EC
/* Bound per index with glBindBufferBase or glBindBufferRange, then tied to a shader's blocks by
   glUniformBlockBinding. */
#define GL_UNIFORM_BUFFER                                  0x8A11
/* Neutral targets for glCopyBufferSubData, so a copy disturbs no other binding. */
#define GL_COPY_READ_BUFFER                                0x8F36
#define GL_COPY_WRITE_BUFFER                               0x8F37
#define GL_STREAM_READ                                     0x88E1
#define GL_STREAM_COPY                                     0x88E2
#define GL_STATIC_READ                                     0x88E5
#define GL_STATIC_COPY                                     0x88E6
#define GL_DYNAMIC_READ                                    0x88E9
#define GL_DYNAMIC_COPY                                    0x88EA
/* Access bits for glMapBufferRange, ORed together: GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT
   is 0x0006, a write map whose old range contents may be dropped; with GL_MAP_FLUSH_EXPLICIT_BIT,
   each written part must be passed to glFlushMappedBufferRange. */
#define GL_MAP_READ_BIT                                    0x0001
#define GL_MAP_WRITE_BIT                                   0x0002
#define GL_MAP_INVALIDATE_RANGE_BIT                        0x0004
#define GL_MAP_INVALIDATE_BUFFER_BIT                       0x0008
#define GL_MAP_FLUSH_EXPLICIT_BIT                          0x0010
#define GL_MAP_UNSYNCHRONIZED_BIT                          0x0020
#define GL_VERTEX_ARRAY_BINDING                            0x85B5
/* GL_NUM_EXTENSIONS gives the count N for walking glGetStringi(GL_EXTENSIONS, i) with i from 0 to
   N-1. */
#define GL_MAJOR_VERSION                                   0x821B
#define GL_MINOR_VERSION                                   0x821C
#define GL_NUM_EXTENSIONS                                  0x821D
#define GL_MIN                                             0x8007
#define GL_MAX                                             0x8008
#define GL_SYNC_GPU_COMMANDS_COMPLETE                      0x9117
#define GL_SYNC_FLUSH_COMMANDS_BIT                         0x00000001
/* All 64 bits set, with the ull suffix so it matches the GLuint64 timeout parameter; glWaitSync
   takes this as its timeout. */
#define GL_TIMEOUT_IGNORED                                 0xFFFFFFFFFFFFFFFFull
/* The four results glClientWaitSync can return. */
#define GL_ALREADY_SIGNALED                                0x911A
#define GL_TIMEOUT_EXPIRED                                 0x911B
#define GL_CONDITION_SATISFIED                             0x911C
#define GL_WAIT_FAILED                                     0x911D
/* All 32 bits set; glGetUniformBlockIndex returns it when the program has no block of that name. */
#define GL_INVALID_INDEX                                   0xFFFFFFFFu

/* OPENGLES_DEPRECATED on each declaration becomes a deprecation warning from iOS and tvOS 12
   unless GLES_SILENCE_DEPRECATION is defined before inclusion. */
GL_API void GL_APIENTRY glReadBuffer(GLenum mode) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* start and end promise the smallest and largest index used, e.g. 0 and 99 when the indices
   address a 100-vertex range. */
GL_API void GL_APIENTRY glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void *indices) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexImage3D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const void *pixels) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void *pixels) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* A query runs glGenQueries, glBeginQuery, the measured commands, glEndQuery, glGetQueryObjectuiv,
   and finally glDeleteQueries. */
GL_API void GL_APIENTRY glGenQueries(GLsizei n, GLuint *ids) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteQueries(GLsizei n, const GLuint *ids) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBeginQuery(GLenum target, GLuint id) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glEndQuery(GLenum target) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint *params) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* GL_FALSE means the data was lost while mapped and must be uploaded again; the mapped pointer is
   invalid after this call either way. */
GL_API GLboolean GL_APIENTRY glUnmapBuffer(GLenum target) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDrawBuffers(GLsizei n, const GLenum *bufs) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Copies, and scales if sizes differ, a rectangle from the read to the draw framebuffer, also
   resolving a multisample source. */
GL_API void GL_APIENTRY glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFramebufferTextureLayer(GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Returns a pointer to length bytes starting at offset, or NULL on error; glUnmapBuffer must
   follow before GL uses the buffer. */
GL_API GLvoid *GL_APIENTRY glMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFlushMappedBufferRange(GLenum target, GLintptr offset, GLsizeiptr length) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* A vertex array object records attribute pointers, enables and the element buffer, so binding it
   restores them in one call; 0 binds the default. */
GL_API void GL_APIENTRY glBindVertexArray(GLuint array) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteVertexArrays(GLsizei n, const GLuint *arrays) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenVertexArrays(GLsizei n, GLuint *arrays) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsVertexArray(GLuint array) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Range exposes size bytes from offset, which must be a multiple of
   GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT; Base exposes the whole buffer. */
GL_API void GL_APIENTRY glBindBufferRange(GLenum target, GLuint index, GLuint buffer, GLintptr offset, GLsizeiptr size) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindBufferBase(GLenum target, GLuint index, GLuint buffer) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Keeps integer attributes as integers for int and uint shader inputs instead of converting them
   to float. */
GL_API void GL_APIENTRY glVertexAttribIPointer(GLuint index, GLint size, GLenum type, GLsizei stride, const void *pointer) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform1ui(GLint location, GLuint v0) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API GLint GL_APIENTRY glGetFragDataLocation(GLuint program, const GLchar *name) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearBufferfv(GLenum buffer, GLint drawbuffer, const GLfloat *value) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API const GLubyte *GL_APIENTRY glGetStringi(GLenum name, GLuint index) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCopyBufferSubData(GLenum readTarget, GLenum writeTarget, GLintptr readOffset, GLintptr writeOffset, GLsizeiptr size) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API GLuint GL_APIENTRY glGetUniformBlockIndex(GLuint program, const GLchar *uniformBlockName) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniformBlockBinding(GLuint program, GLuint uniformBlockIndex, GLuint uniformBlockBinding) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Repeats the draw instancecount times; glVertexAttribDivisor decides which attributes change per
   instance. */
GL_API void GL_APIENTRY glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instancecount) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instancecount) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* flags must be 0; the fence signals once all earlier commands finish, and glDeleteSync frees it. */
GL_API GLsync GL_APIENTRY glFenceSync(GLenum condition, GLbitfield flags) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsSync(GLsync sync) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteSync(GLsync sync) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Blocks the caller for up to timeout nanoseconds; GL_SYNC_FLUSH_COMMANDS_BIT submits pending
   commands so the fence can signal in time. */
GL_API GLenum GL_APIENTRY glClientWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetInteger64v(GLenum pname, GLint64 *params) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetSynciv(GLsync sync, GLenum pname, GLsizei bufSize, GLsizei *length, GLint *values) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* A sampler bound to a unit overrides the filtering and wrap parameters of whatever texture is on
   that unit. */
GL_API void GL_APIENTRY glGenSamplers(GLsizei count, GLuint *samplers) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteSamplers(GLsizei count, const GLuint *samplers) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindSampler(GLuint unit, GLuint sampler) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glSamplerParameteri(GLuint sampler, GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));
/* Divisor 0 advances per vertex; divisor 2 with 10 instances reads 5 values, each shared by two
   consecutive instances. */
GL_API void GL_APIENTRY glVertexAttribDivisor(GLuint index, GLuint divisor) OPENGLES_DEPRECATED(ios(7.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es30_h_ */
