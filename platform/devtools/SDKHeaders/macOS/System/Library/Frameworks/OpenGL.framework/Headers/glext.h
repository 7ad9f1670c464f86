/* glext.h: the OpenGL extensions of macOS's legacy profile: framebuffer objects (ARB and EXT), rectangle, float
   and red-green textures, synchronisation objects, shader and program objects with vertex and fragment shaders
   (ARB), and Apple's vertex array objects, fences, client storage, texture ranges, YCbCr formats and render
   flushing. */
#ifndef __glext_h_
#define __glext_h_

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A plain integer, so preprocessor #if tests can compare against it. */
#define GL_GLEXT_VERSION 20080522

/* Each extension macro is defined to 1 so code can guard its use of that extension's tokens and
   functions with #ifdef or #if. It states only that this header declares them; whether the current
   renderer supports the extension is still found at run time from the extension string. */
#define GL_ARB_framebuffer_object                          1
#define GL_ARB_texture_rectangle                           1
#define GL_ARB_texture_float                               1
#define GL_ARB_texture_rg                                  1
#define GL_ARB_pixel_buffer_object                         1
#define GL_ARB_sync                                        1
#define GL_ARB_half_float_pixel                            1
#define GL_ARB_shader_objects                              1
#define GL_ARB_vertex_shader                               1
#define GL_ARB_fragment_shader                             1
#define GL_EXT_framebuffer_object                          1
#define GL_EXT_framebuffer_blit                            1
#define GL_EXT_framebuffer_multisample                     1
#define GL_EXT_packed_depth_stencil                        1
#define GL_EXT_texture_rectangle                           1
#define GL_EXT_texture_filter_anisotropic                  1
#define GL_EXT_bgra                                        1
#define GL_APPLE_vertex_array_object                       1
#define GL_APPLE_client_storage                            1
#define GL_APPLE_texture_range                             1
#define GL_APPLE_ycbcr_422                                 1
#define GL_APPLE_rgb_422                                   1
#define GL_APPLE_fence                                     1
#define GL_APPLE_flush_buffer_range                        1
#define GL_APPLE_pixel_buffer                              1
#define GL_APPLE_flush_render                              1
/* Error code reported by glGetError when something tries to draw to, or read from, a framebuffer
   that is not complete. */
#define GL_INVALID_FRAMEBUFFER_OPERATION                   0x0506
#define GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING           0x8210
#define GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE           0x8211
#define GL_FRAMEBUFFER_DEFAULT                             0x8218
#define GL_FRAMEBUFFER_UNDEFINED                           0x8219
/* Attaching to GL_DEPTH_STENCIL_ATTACHMENT puts one image on both the depth and the stencil
   points, which needs a packed format such as GL_DEPTH24_STENCIL8. */
#define GL_DEPTH_STENCIL_ATTACHMENT                        0x821A
#define GL_MAX_RENDERBUFFER_SIZE                           0x84E8
#define GL_DEPTH_STENCIL                                   0x84F9
/* GL_UNSIGNED_INT_24_8 packs 24 bits of depth above 8 bits of stencil in each 32-bit value, and is
   the pixel type used with the GL_DEPTH_STENCIL format. */
#define GL_UNSIGNED_INT_24_8                               0x84FA
#define GL_DEPTH24_STENCIL8                                0x88F0
#define GL_TEXTURE_STENCIL_SIZE                            0x88F1
#define GL_FRAMEBUFFER_BINDING                             0x8CA6
/* GL_DRAW_FRAMEBUFFER_BINDING has the same value as GL_FRAMEBUFFER_BINDING, so a query with either
   returns the draw binding; the read binding has its own token below. */
#define GL_DRAW_FRAMEBUFFER_BINDING                        0x8CA6
#define GL_RENDERBUFFER_BINDING                            0x8CA7
/* Binding to GL_READ_FRAMEBUFFER or GL_DRAW_FRAMEBUFFER sets only that binding, while
   GL_FRAMEBUFFER sets both. glBlitFramebuffer copies from the read binding to the draw binding. */
#define GL_READ_FRAMEBUFFER                                0x8CA8
#define GL_DRAW_FRAMEBUFFER                                0x8CA9
#define GL_READ_FRAMEBUFFER_BINDING                        0x8CAA
#define GL_RENDERBUFFER_SAMPLES                            0x8CAB
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE              0x8CD0
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME              0x8CD1
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL            0x8CD2
/* glCheckFramebufferStatus returns GL_FRAMEBUFFER_COMPLETE only when rendering can proceed.
   Otherwise it returns one of the incomplete codes that follow, or GL_FRAMEBUFFER_UNSUPPORTED when
   the attachments are each valid but the implementation rejects their combination. */
#define GL_FRAMEBUFFER_COMPLETE                            0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT               0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT       0x8CD7
#define GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER              0x8CDB
#define GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER              0x8CDC
#define GL_FRAMEBUFFER_UNSUPPORTED                         0x8CDD
#define GL_MAX_COLOR_ATTACHMENTS                           0x8CDF
/* Only four colour attachment tokens are named here. Their values are consecutive, so
   GL_COLOR_ATTACHMENT0 + i addresses attachment i for any i below the GL_MAX_COLOR_ATTACHMENTS
   query. For example, GL_COLOR_ATTACHMENT0 + 2 is 0x8CE2, which is GL_COLOR_ATTACHMENT2. */
#define GL_COLOR_ATTACHMENT0                               0x8CE0
#define GL_COLOR_ATTACHMENT1                               0x8CE1
#define GL_COLOR_ATTACHMENT2                               0x8CE2
#define GL_COLOR_ATTACHMENT3                               0x8CE3
#define GL_DEPTH_ATTACHMENT                                0x8D00
#define GL_STENCIL_ATTACHMENT                              0x8D20
#define GL_FRAMEBUFFER                                     0x8D40
#define GL_RENDERBUFFER                                    0x8D41
#define GL_RENDERBUFFER_WIDTH                              0x8D42
#define GL_RENDERBUFFER_HEIGHT                             0x8D43
#define GL_RENDERBUFFER_INTERNAL_FORMAT                    0x8D44
#define GL_STENCIL_INDEX8                                  0x8D48
#define GL_RENDERBUFFER_RED_SIZE                           0x8D50
#define GL_RENDERBUFFER_ALPHA_SIZE                         0x8D53
#define GL_RENDERBUFFER_DEPTH_SIZE                         0x8D54
#define GL_RENDERBUFFER_STENCIL_SIZE                       0x8D55
#define GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE              0x8D56
/* Upper limit for the samples argument of glRenderbufferStorageMultisample; a request above it is
   an error. */
#define GL_MAX_SAMPLES                                     0x8D57
/* Each EXT token has the same value as its core name above, so a value read back under one
   spelling compares equal to the other. Only GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT and
   GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT have no core twin in this header. */
#define GL_FRAMEBUFFER_EXT                                 0x8D40
#define GL_RENDERBUFFER_EXT                                0x8D41
#define GL_FRAMEBUFFER_BINDING_EXT                         0x8CA6
#define GL_RENDERBUFFER_BINDING_EXT                        0x8CA7
#define GL_FRAMEBUFFER_COMPLETE_EXT                        0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT           0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_EXT   0x8CD7
#define GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT           0x8CD9
#define GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT              0x8CDA
#define GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT          0x8CDB
#define GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT          0x8CDC
#define GL_FRAMEBUFFER_UNSUPPORTED_EXT                     0x8CDD
#define GL_COLOR_ATTACHMENT0_EXT                           0x8CE0
#define GL_DEPTH_ATTACHMENT_EXT                            0x8D00
#define GL_STENCIL_ATTACHMENT_EXT                          0x8D20
#define GL_READ_FRAMEBUFFER_EXT                            0x8CA8
#define GL_DRAW_FRAMEBUFFER_EXT                            0x8CA9
#define GL_DRAW_FRAMEBUFFER_BINDING_EXT                    0x8CA6
#define GL_READ_FRAMEBUFFER_BINDING_EXT                    0x8CAA
#define GL_RENDERBUFFER_SAMPLES_EXT                        0x8CAB
#define GL_MAX_SAMPLES_EXT                                 0x8D57
#define GL_DEPTH_STENCIL_EXT                               0x84F9
#define GL_UNSIGNED_INT_24_8_EXT                           0x84FA
#define GL_DEPTH24_STENCIL8_EXT                            0x88F0
/* The ARB and EXT rectangle tokens share values. Rectangle textures may have any width and height
   up to GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB, are addressed in texel coordinates rather than 0 to 1,
   and have no mipmaps. */
#define GL_TEXTURE_RECTANGLE_ARB                           0x84F5
#define GL_TEXTURE_BINDING_RECTANGLE_ARB                   0x84F6
#define GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB                  0x84F8
#define GL_TEXTURE_RECTANGLE_EXT                           0x84F5
#define GL_TEXTURE_BINDING_RECTANGLE_EXT                   0x84F6
#define GL_MAX_RECTANGLE_TEXTURE_SIZE_EXT                  0x84F8
/* Per-texture parameter set with glTexParameterf. Its value runs from 1, which is plain filtering,
   up to the limit read through GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT. */
#define GL_TEXTURE_MAX_ANISOTROPY_EXT                      0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT                  0x84FF
/* Client pixel formats that store blue first, for use in texture uploads and reads. */
#define GL_BGR_EXT                                         0x80E0
#define GL_BGRA_EXT                                        0x80E1
/* Internal formats holding 32-bit or 16-bit floats per component. The 16-bit ones can be filled
   from GLhalfARB data by passing the GL_HALF_FLOAT_ARB type. */
#define GL_RGBA32F_ARB                                     0x8814
#define GL_RGB32F_ARB                                      0x8815
#define GL_RGBA16F_ARB                                     0x881A
#define GL_RGB16F_ARB                                      0x881B
#define GL_HALF_FLOAT_ARB                                  0x140B
/* One- and two-component formats. GL_R8 through GL_RG16 store normalised values, and GL_R16F
   through GL_RG32F store floats. GL_RG is the matching client pixel format, and GL_RG_INTEGER is
   for unnormalised integer data. */
#define GL_RG                                              0x8227
#define GL_RG_INTEGER                                      0x8228
#define GL_R8                                              0x8229
#define GL_R16                                             0x822A
#define GL_RG8                                             0x822B
#define GL_RG16                                            0x822C
#define GL_R16F                                            0x822D
#define GL_R32F                                            0x822E
#define GL_RG16F                                           0x822F
#define GL_RG32F                                           0x8230
/* While a buffer is bound to GL_PIXEL_PACK_BUFFER_ARB, glReadPixels writes into it. While one is
   bound to GL_PIXEL_UNPACK_BUFFER_ARB, texture uploads read from it. In both cases the pointer
   argument of those calls is taken as a byte offset into the buffer. */
#define GL_PIXEL_PACK_BUFFER_ARB                           0x88EB
#define GL_PIXEL_UNPACK_BUFFER_ARB                         0x88EC
/* glGetObjectParameterivARB with GL_OBJECT_TYPE_ARB returns GL_PROGRAM_OBJECT_ARB or
   GL_SHADER_OBJECT_ARB. With GL_OBJECT_SUBTYPE_ARB it returns a shader's stage,
   GL_VERTEX_SHADER_ARB or GL_FRAGMENT_SHADER_ARB. */
#define GL_PROGRAM_OBJECT_ARB                              0x8B40
#define GL_SHADER_OBJECT_ARB                               0x8B48
#define GL_OBJECT_TYPE_ARB                                 0x8B4E
#define GL_OBJECT_SUBTYPE_ARB                              0x8B4F
#define GL_OBJECT_DELETE_STATUS_ARB                        0x8B80
/* The status queries yield 1 after a successful compile, link or validate and 0 otherwise.
   GL_OBJECT_INFO_LOG_LENGTH_ARB counts the terminating null, so it can size the buffer passed to
   glGetInfoLogARB. */
#define GL_OBJECT_COMPILE_STATUS_ARB                       0x8B81
#define GL_OBJECT_LINK_STATUS_ARB                          0x8B82
#define GL_OBJECT_VALIDATE_STATUS_ARB                      0x8B83
#define GL_OBJECT_INFO_LOG_LENGTH_ARB                      0x8B84
#define GL_OBJECT_ATTACHED_OBJECTS_ARB                     0x8B85
#define GL_OBJECT_ACTIVE_UNIFORMS_ARB                      0x8B86
#define GL_OBJECT_ACTIVE_UNIFORM_MAX_LENGTH_ARB            0x8B87
#define GL_OBJECT_SHADER_SOURCE_LENGTH_ARB                 0x8B88
#define GL_FRAGMENT_SHADER_ARB                             0x8B30
#define GL_VERTEX_SHADER_ARB                               0x8B31
/* Query for the vertex array object bound with glBindVertexArrayAPPLE; it reads 0 when none is
   bound. */
#define GL_VERTEX_ARRAY_BINDING_APPLE                      0x85B5
/* When this is set with glPixelStorei, texture uploads may keep using the caller's memory instead
   of copying it. That memory must then stay valid and unchanged until the texture is deleted or
   respecified. */
#define GL_UNPACK_CLIENT_STORAGE_APPLE                     0x85B2
/* The length and pointer tokens read back the memory block that glTextureRangeAPPLE declared for a
   target. GL_TEXTURE_STORAGE_HINT_APPLE takes one of the private, cached or shared storage values. */
#define GL_TEXTURE_RANGE_LENGTH_APPLE                      0x85B7
#define GL_TEXTURE_RANGE_POINTER_APPLE                     0x85B8
#define GL_TEXTURE_STORAGE_HINT_APPLE                      0x85BC
#define GL_STORAGE_PRIVATE_APPLE                           0x85BD
#define GL_STORAGE_CACHED_APPLE                            0x85BE
#define GL_STORAGE_SHARED_APPLE                            0x85BF
/* The YCbCr 4:2:2 format carries two 8-bit components in each 16-bit value.
   GL_UNSIGNED_SHORT_8_8_APPLE and its _REV form choose the order in which the pair is read. */
#define GL_YCBCR_422_APPLE                                 0x85B9
#define GL_UNSIGNED_SHORT_8_8_APPLE                        0x85BA
#define GL_UNSIGNED_SHORT_8_8_REV_APPLE                    0x85BB
#define GL_RGB_422_APPLE                                   0x8A1F
#define GL_DRAW_PIXELS_APPLE                               0x8A0A
/* Object type that glTestObjectAPPLE and glFinishObjectAPPLE take in order to wait on a fence
   name. */
#define GL_FENCE_APPLE                                     0x8A0B
/* Parameters for glBufferParameteriAPPLE. Setting GL_BUFFER_FLUSHING_UNMAP_APPLE to false stops
   unmapping from flushing the whole buffer, so each changed range must first be passed to
   glFlushMappedBufferRangeAPPLE. Clearing GL_BUFFER_SERIALIZED_MODIFY_APPLE lets a map skip
   waiting for pending GPU use of the buffer. */
#define GL_BUFFER_SERIALIZED_MODIFY_APPLE                  0x8A12
#define GL_BUFFER_FLUSHING_UNMAP_APPLE                     0x8A13
#define GL_MIN_PBUFFER_VIEWPORT_DIMS_APPLE                 0x8A10
/* Longest server-side wait in nanoseconds. It is read with glGetInteger64v because it can exceed a
   GLint. */
#define GL_MAX_SERVER_WAIT_TIMEOUT                         0x9111
/* Query names for glGetSynciv. GL_OBJECT_TYPE yields GL_SYNC_FENCE, GL_SYNC_CONDITION yields
   GL_SYNC_GPU_COMMANDS_COMPLETE, GL_SYNC_STATUS yields GL_SIGNALED or GL_UNSIGNALED, and
   GL_SYNC_FLAGS yields the flags, which are 0 for fences. */
#define GL_OBJECT_TYPE                                     0x9112
#define GL_SYNC_CONDITION                                  0x9113
#define GL_SYNC_STATUS                                     0x9114
#define GL_SYNC_FLAGS                                      0x9115
#define GL_SYNC_FENCE                                      0x9116
#define GL_SYNC_GPU_COMMANDS_COMPLETE                      0x9117
#define GL_UNSIGNALED                                      0x9118
#define GL_SIGNALED                                        0x9119
/* Results of glClientWaitSync. GL_ALREADY_SIGNALED means the fence had signalled before the call.
   GL_CONDITION_SATISFIED means it signalled during the wait. GL_TIMEOUT_EXPIRED means the timeout
   passed first, and GL_WAIT_FAILED means an error. */
#define GL_ALREADY_SIGNALED                                0x911A
#define GL_TIMEOUT_EXPIRED                                 0x911B
#define GL_CONDITION_SATISFIED                             0x911C
#define GL_WAIT_FAILED                                     0x911D
/* Passing this flag to glClientWaitSync flushes queued commands before waiting. Without it, a wait
   on a fence not yet sent to the GPU can run until the timeout. */
#define GL_SYNC_FLUSH_COMMANDS_BIT                         0x00000001
/* All 64 bits are set, and the ull suffix keeps the constant at full width as a GLuint64. It is
   the only timeout glWaitSync accepts. */
#define GL_TIMEOUT_IGNORED                                 0xFFFFFFFFFFFFFFFFull

/* Names come from glGenRenderbuffers and become objects on their first glBindRenderbuffer.
   glIsRenderbuffer is true only for names that have been bound and not deleted. */
extern GLboolean glIsRenderbuffer(GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindRenderbuffer(GLenum target, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
/* Deleting a renderbuffer that is attached to the bound framebuffer detaches it first. Zero and
   unused names in the array are ignored. */
extern void glDeleteRenderbuffers(GLsizei n, const GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenRenderbuffers(GLsizei n, GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
/* Reallocates the bound renderbuffer's storage and drops its old contents. Width and height must
   not exceed GL_MAX_RENDERBUFFER_SIZE. */
extern void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetRenderbufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsFramebuffer(GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
/* Binding name 0 returns rendering to the window-system framebuffer. */
extern void glBindFramebuffer(GLenum target, GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteFramebuffers(GLsizei n, const GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenFramebuffers(GLsizei n, GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
/* Call this after changing attachments and before drawing. Drawing to an incomplete framebuffer
   raises GL_INVALID_FRAMEBUFFER_OPERATION. */
extern GLenum glCheckFramebufferStatus(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferTexture1D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGL_DEPRECATED(10.0, 10.14);
/* Attaches one mip level of a texture to the framebuffer bound at target. textarget names the
   texture kind or cube face, and texture 0 detaches. The 3D form picks a slice with zoffset. */
extern void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferTexture3D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level, GLint zoffset) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Builds every lower mip level from the base level of the texture bound to target, as is often
   needed after rendering into that texture. */
extern void glGenerateMipmap(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
/* Copies the source rectangle of the read framebuffer into the destination rectangle of the draw
   framebuffer, scaling when their sizes differ. mask selects colour, depth and stencil, and depth
   or stencil copies need GL_NEAREST. Example: source 0,0 to 256,256 with destination 0,0 to
   512,512 doubles the image. */
extern void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) OPENGL_DEPRECATED(10.0, 10.14);
/* A samples value of 0 behaves like glRenderbufferStorage. Blitting a multisampled buffer into a
   single-sample framebuffer resolves it. */
extern void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* Attaches a single layer of a 3D or array texture. */
extern void glFramebufferTextureLayer(GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer) OPENGL_DEPRECATED(10.0, 10.14);
/* These EXT entry points take the same arguments as the core forms above and pair with the _EXT
   tokens. */
extern GLboolean glIsRenderbufferEXT(GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindRenderbufferEXT(GLenum target, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteRenderbuffersEXT(GLsizei n, const GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenRenderbuffersEXT(GLsizei n, GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glRenderbufferStorageEXT(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetRenderbufferParameterivEXT(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsFramebufferEXT(GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindFramebufferEXT(GLenum target, GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteFramebuffersEXT(GLsizei n, const GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenFramebuffersEXT(GLsizei n, GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern GLenum glCheckFramebufferStatusEXT(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferTexture2DEXT(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferRenderbufferEXT(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenerateMipmapEXT(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlitFramebufferEXT(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) OPENGL_DEPRECATED(10.0, 10.14);
extern void glRenderbufferStorageMultisampleEXT(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* A vertex array object records the vertex array pointers and enables. Binding 0 restores the
   default state. */
extern void glBindVertexArrayAPPLE(GLuint array) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteVertexArraysAPPLE(GLsizei n, const GLuint *arrays) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenVertexArraysAPPLE(GLsizei n, GLuint *arrays) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsVertexArrayAPPLE(GLuint array) OPENGL_DEPRECATED(10.0, 10.14);
/* Declares the memory at pointer, length bytes long, that textures of target will use, so it can
   be mapped once for all of them. It works together with client storage and the storage hint. */
extern void glTextureRangeAPPLE(GLenum target, GLsizei length, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexParameterPointervAPPLE(GLenum target, GLenum pname, GLvoid **params) OPENGL_DEPRECATED(10.0, 10.14);
/* glSetFenceAPPLE places a fence in the command stream. glTestFenceAPPLE reports, without
   blocking, whether the commands before it have completed, and glFinishFenceAPPLE blocks until
   they have. */
extern void glGenFencesAPPLE(GLsizei n, GLuint *fences) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteFencesAPPLE(GLsizei n, const GLuint *fences) OPENGL_DEPRECATED(10.0, 10.14);
extern void glSetFenceAPPLE(GLuint fence) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsFenceAPPLE(GLuint fence) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glTestFenceAPPLE(GLuint fence) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFinishFenceAPPLE(GLuint fence) OPENGL_DEPRECATED(10.0, 10.14);
/* The same test and wait, keyed by an object type and name instead of a fence name. */
extern GLboolean glTestObjectAPPLE(GLenum object, GLuint name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFinishObjectAPPLE(GLenum object, GLint name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBufferParameteriAPPLE(GLenum target, GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
/* offset and size are bytes counted from the start of the mapped buffer. */
extern void glFlushMappedBufferRangeAPPLE(GLenum target, GLintptr offset, GLsizeiptr size) OPENGL_DEPRECATED(10.0, 10.14);
/* glFlushRenderAPPLE sends the queued commands for the current drawable without a swap.
   glFinishRenderAPPLE also waits for them to complete, and glSwapAPPLE swaps the drawable's
   buffers. */
extern void glFlushRenderAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);
extern void glFinishRenderAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);
extern void glSwapAPPLE(void) OPENGL_DEPRECATED(10.2, 10.14);
/* ARB shader objects are addressed by GLhandleARB handles, not GLuint names. Deleting an object
   that is attached or in use is deferred until it is detached or no longer used. */
extern void glDeleteObjectARB(GLhandleARB obj) OPENGL_DEPRECATED(10.0, 10.14);
extern GLhandleARB glGetHandleARB(GLenum pname) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDetachObjectARB(GLhandleARB containerObj, GLhandleARB attachedObj) OPENGL_DEPRECATED(10.0, 10.14);
/* Calls go in this order. Create a vertex or fragment shader, set its source, compile it and check
   GL_OBJECT_COMPILE_STATUS_ARB. Then create a program, attach the shaders, link and check
   GL_OBJECT_LINK_STATUS_ARB, and make the program current with glUseProgramObjectARB. */
extern GLhandleARB glCreateShaderObjectARB(GLenum shaderType) OPENGL_DEPRECATED(10.0, 10.14);
/* Joins count strings into the shader source. A null length array means every string ends in a
   null, and a negative entry marks just that string as null-terminated. Example: count 2 with
   lengths {5, -1} takes five chars of the first string and all of the second. */
extern void glShaderSourceARB(GLhandleARB shaderObj, GLsizei count, const GLcharARB **string, const GLint *length) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCompileShaderARB(GLhandleARB shaderObj) OPENGL_DEPRECATED(10.0, 10.14);
extern GLhandleARB glCreateProgramObjectARB(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glAttachObjectARB(GLhandleARB containerObj, GLhandleARB obj) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLinkProgramARB(GLhandleARB programObj) OPENGL_DEPRECATED(10.0, 10.14);
/* Passing 0 returns drawing to fixed-function processing. */
extern void glUseProgramObjectARB(GLhandleARB programObj) OPENGL_DEPRECATED(10.0, 10.14);
/* Checks the program against the current state. The result goes to GL_OBJECT_VALIDATE_STATUS_ARB
   and the details to the info log. */
extern void glValidateProgramARB(GLhandleARB programObj) OPENGL_DEPRECATED(10.0, 10.14);
/* Uniform setters act on the program made current with glUseProgramObjectARB. A location of -1 is
   silently ignored, and that is the value glGetUniformLocationARB returns for an inactive name. */
extern void glUniform1fARB(GLint location, GLfloat v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2fARB(GLint location, GLfloat v0, GLfloat v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3fARB(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4fARB(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1iARB(GLint location, GLint v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2iARB(GLint location, GLint v0, GLint v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3iARB(GLint location, GLint v0, GLint v1, GLint v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4iARB(GLint location, GLint v0, GLint v1, GLint v2, GLint v3) OPENGL_DEPRECATED(10.0, 10.14);
/* Sets count elements of an array uniform starting at location, reading count times the component
   number of values from value. */
extern void glUniform1fvARB(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2fvARB(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3fvARB(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4fvARB(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1ivARB(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
/* Reads count 4x4 matrices of 16 floats each. Passing GL_TRUE for transpose means value is
   row-major. */
extern void glUniformMatrix4fvARB(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetObjectParameterfvARB(GLhandleARB obj, GLenum pname, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetObjectParameterivARB(GLhandleARB obj, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Writes at most maxLength chars, terminating null included. When length is not null, it receives
   the number written without the null. */
extern void glGetInfoLogARB(GLhandleARB obj, GLsizei maxLength, GLsizei *length, GLcharARB *infoLog) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetAttachedObjectsARB(GLhandleARB containerObj, GLsizei maxCount, GLsizei *count, GLhandleARB *obj) OPENGL_DEPRECATED(10.0, 10.14);
extern GLint glGetUniformLocationARB(GLhandleARB programObj, const GLcharARB *name) OPENGL_DEPRECATED(10.0, 10.14);
/* index runs from 0 to GL_OBJECT_ACTIVE_UNIFORMS_ARB minus one. size receives the array length,
   which is 1 for non-arrays. */
extern void glGetActiveUniformARB(GLhandleARB programObj, GLuint index, GLsizei maxLength, GLsizei *length, GLint *size, GLenum *type, GLcharARB *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformfvARB(GLhandleARB programObj, GLint location, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformivARB(GLhandleARB programObj, GLint location, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderSourceARB(GLhandleARB obj, GLsizei maxLength, GLsizei *length, GLcharARB *source) OPENGL_DEPRECATED(10.0, 10.14);
/* condition must be GL_SYNC_GPU_COMMANDS_COMPLETE and flags must be 0. The fence signals when all
   earlier commands finish, and it must be released with glDeleteSync. */
extern GLsync glFenceSync(GLenum condition, GLbitfield flags) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsSync(GLsync sync) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteSync(GLsync sync) OPENGL_DEPRECATED(10.0, 10.14);
/* Blocks the caller for up to timeout nanoseconds, and a timeout of 0 only tests the state.
   Example: a timeout of 1000000 waits at most one millisecond. */
extern GLenum glClientWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGL_DEPRECATED(10.0, 10.14);
/* Makes the GL server wait instead of the caller. flags must be 0 and timeout must be
   GL_TIMEOUT_IGNORED. */
extern void glWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetInteger64v(GLenum pname, GLint64 *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Writes at most bufSize values. When length is not null, it receives how many values were
   written. */
extern void glGetSynciv(GLsync sync, GLenum pname, GLsizei bufSize, GLsizei *length, GLint *values) OPENGL_DEPRECATED(10.0, 10.14);

#ifdef __cplusplus
}
#endif

#endif /* __glext_h_ */
