/* gl.h: OpenGL ES 2.0 on iOS and tvOS: its constants and functions. */
#ifndef __gl_es20_h_
#define __gl_es20_h_

#include <OpenGLES/OpenGLESAvailability.h>
#include <OpenGLES/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The buffer bits are distinct powers of two that are ORed into the mask for glClear. Clearing
   colour and depth passes 0x4000 | 0x0100 = 0x4100. The clear values come from glClearColor,
   glClearDepthf and glClearStencil. */
#define GL_DEPTH_BUFFER_BIT                                0x00000100
#define GL_STENCIL_BUFFER_BIT                              0x00000400
#define GL_COLOR_BUFFER_BIT                                0x00004000
/* GLboolean parameters, such as the glColorMask channels, the glDepthMask flag and the normalized
   flag of glVertexAttribPointer, take these two values. */
#define GL_FALSE                                           0
#define GL_TRUE                                            1
/* Primitive modes for glDrawArrays and glDrawElements. Given n vertices, GL_TRIANGLES draws n/3
   separate triangles, while GL_TRIANGLE_STRIP and GL_TRIANGLE_FAN draw n-2 triangles that share
   vertices. So 6 vertices give 2 triangles in the first mode and 4 in the others. */
#define GL_POINTS                                          0x0000
#define GL_LINES                                           0x0001
#define GL_LINE_LOOP                                       0x0002
#define GL_LINE_STRIP                                      0x0003
#define GL_TRIANGLES                                       0x0004
#define GL_TRIANGLE_STRIP                                  0x0005
#define GL_TRIANGLE_FAN                                    0x0006
/* Blend factors for glBlendFunc and glBlendFuncSeparate; GL_ZERO and GL_ONE reuse the literals 0
   and 1. The usual alpha blend is GL_SRC_ALPHA with GL_ONE_MINUS_SRC_ALPHA, so a source alpha of
   0.25 keeps 25% of the fragment and 75% of the stored colour. GL_SRC_ALPHA_SATURATE is accepted
   only as a source factor. */
#define GL_ZERO                                            0
#define GL_ONE                                             1
#define GL_SRC_COLOR                                       0x0300
#define GL_ONE_MINUS_SRC_COLOR                             0x0301
#define GL_SRC_ALPHA                                       0x0302
#define GL_ONE_MINUS_SRC_ALPHA                             0x0303
#define GL_DST_ALPHA                                       0x0304
#define GL_ONE_MINUS_DST_ALPHA                             0x0305
#define GL_DST_COLOR                                       0x0306
#define GL_ONE_MINUS_DST_COLOR                             0x0307
#define GL_SRC_ALPHA_SATURATE                              0x0308
/* GL_BLEND_EQUATION and GL_BLEND_EQUATION_RGB share 0x8009, so querying either one returns the RGB
   equation. The alpha equation set by glBlendEquationSeparate is read back through
   GL_BLEND_EQUATION_ALPHA. */
#define GL_FUNC_ADD                                        0x8006
#define GL_BLEND_EQUATION                                  0x8009
#define GL_BLEND_EQUATION_RGB                              0x8009
#define GL_BLEND_EQUATION_ALPHA                            0x883D
#define GL_FUNC_SUBTRACT                                   0x800A
#define GL_FUNC_REVERSE_SUBTRACT                           0x800B
#define GL_BLEND_DST_RGB                                   0x80C8
#define GL_BLEND_SRC_RGB                                   0x80C9
#define GL_BLEND_DST_ALPHA                                 0x80CA
#define GL_BLEND_SRC_ALPHA                                 0x80CB
/* The constant factors take their colour from glBlendColor rather than from the fragment or the
   framebuffer. GL_BLEND_COLOR reads that colour back. */
#define GL_CONSTANT_COLOR                                  0x8001
#define GL_ONE_MINUS_CONSTANT_COLOR                        0x8002
#define GL_CONSTANT_ALPHA                                  0x8003
#define GL_ONE_MINUS_CONSTANT_ALPHA                        0x8004
#define GL_BLEND_COLOR                                     0x8005
/* Buffer targets for glBindBuffer. While a buffer is bound to GL_ARRAY_BUFFER, the pointer
   argument of glVertexAttribPointer is read as a byte offset into that buffer. While one is bound
   to GL_ELEMENT_ARRAY_BUFFER, the indices argument of glDrawElements is an offset too. */
#define GL_ARRAY_BUFFER                                    0x8892
#define GL_ELEMENT_ARRAY_BUFFER                            0x8893
#define GL_ARRAY_BUFFER_BINDING                            0x8894
#define GL_ELEMENT_ARRAY_BUFFER_BINDING                    0x8895
/* Usage hints for glBufferData. Stream suits data written once and drawn a few times, static suits
   data written once and drawn many times, and dynamic suits data rewritten repeatedly. They guide
   where storage is placed but do not forbid any later update. */
#define GL_STREAM_DRAW                                     0x88E0
#define GL_STATIC_DRAW                                     0x88E4
#define GL_DYNAMIC_DRAW                                    0x88E8
/* Read with glGetBufferParameteriv on the bound target. GL_BUFFER_SIZE is the byte count allocated
   by the last glBufferData. A glBufferSubData call whose offset plus size exceeds it fails with
   GL_INVALID_VALUE. */
#define GL_BUFFER_SIZE                                     0x8764
#define GL_BUFFER_USAGE                                    0x8765
#define GL_CURRENT_VERTEX_ATTRIB                           0x8626
/* Face selectors for glCullFace and the Separate stencil calls. Which winding counts as front is
   set by glFrontFace with GL_CW or GL_CCW; the default is GL_CCW, and culling defaults to GL_BACK. */
#define GL_FRONT                                           0x0404
#define GL_BACK                                            0x0405
#define GL_FRONT_AND_BACK                                  0x0408
/* Capabilities switched with glEnable and glDisable and read with glIsEnabled. All of them start
   disabled except GL_DITHER. Depth testing therefore has no effect until GL_DEPTH_TEST is enabled
   and the framebuffer has a depth attachment. */
#define GL_TEXTURE_2D                                      0x0DE1
#define GL_CULL_FACE                                       0x0B44
#define GL_BLEND                                           0x0BE2
#define GL_DITHER                                          0x0BD0
#define GL_STENCIL_TEST                                    0x0B90
#define GL_DEPTH_TEST                                      0x0B71
#define GL_SCISSOR_TEST                                    0x0C11
#define GL_POLYGON_OFFSET_FILL                             0x8037
#define GL_SAMPLE_ALPHA_TO_COVERAGE                        0x809E
/* Codes returned by glGetError. A recorded error stays until it is read, so call glGetError in a
   loop until it returns GL_NO_ERROR to drain stale errors before checking a call. A failing call
   otherwise has no effect, except GL_OUT_OF_MEMORY, which leaves state undefined. */
#define GL_NO_ERROR                                        0
#define GL_INVALID_ENUM                                    0x0500
#define GL_INVALID_VALUE                                   0x0501
#define GL_INVALID_OPERATION                               0x0502
#define GL_OUT_OF_MEMORY                                   0x0505
#define GL_CW                                              0x0900
#define GL_CCW                                             0x0901
/* State names for the glGet calls, each writing a fixed number of values into params. GL_VIEWPORT
   and GL_SCISSOR_BOX write four integers (x, y, width, height), GL_DEPTH_RANGE writes two floats
   and GL_COLOR_WRITEMASK writes four booleans, so the array must be at least that large. */
#define GL_LINE_WIDTH                                      0x0B21
#define GL_CULL_FACE_MODE                                  0x0B45
#define GL_FRONT_FACE                                      0x0B46
#define GL_DEPTH_RANGE                                     0x0B70
#define GL_DEPTH_WRITEMASK                                 0x0B72
#define GL_DEPTH_CLEAR_VALUE                               0x0B73
#define GL_DEPTH_FUNC                                      0x0B74
#define GL_STENCIL_CLEAR_VALUE                             0x0B91
#define GL_STENCIL_FUNC                                    0x0B92
#define GL_STENCIL_BACK_FUNC                               0x8800
#define GL_STENCIL_BACK_FAIL                               0x8801
#define GL_STENCIL_BACK_PASS_DEPTH_FAIL                    0x8802
#define GL_STENCIL_BACK_PASS_DEPTH_PASS                    0x8803
#define GL_STENCIL_BACK_REF                                0x8CA3
#define GL_STENCIL_BACK_VALUE_MASK                         0x8CA4
#define GL_STENCIL_BACK_WRITEMASK                          0x8CA5
#define GL_VIEWPORT                                        0x0BA2
#define GL_SCISSOR_BOX                                     0x0C10
#define GL_COLOR_CLEAR_VALUE                               0x0C22
#define GL_COLOR_WRITEMASK                                 0x0C23
/* glPixelStorei alignment accepts 1, 2, 4 or 8 and defaults to 4, and each pixel row starts on
   that boundary. A 3-pixel-wide GL_RGB image of GL_UNSIGNED_BYTE has 9 bytes of data per row but
   is read with a 12-byte stride unless the alignment is set to 1. */
#define GL_UNPACK_ALIGNMENT                                0x0CF5
#define GL_PACK_ALIGNMENT                                  0x0D05
/* Limits read with glGetIntegerv. GL_MAX_VIEWPORT_DIMS writes two integers. A texture larger than
   GL_MAX_TEXTURE_SIZE, or a renderbuffer larger than GL_MAX_RENDERBUFFER_SIZE, is rejected with
   GL_INVALID_VALUE. */
#define GL_MAX_TEXTURE_SIZE                                0x0D33
#define GL_MAX_VIEWPORT_DIMS                               0x0D3A
#define GL_SUBPIXEL_BITS                                   0x0D50
#define GL_RED_BITS                                        0x0D52
#define GL_GREEN_BITS                                      0x0D53
#define GL_BLUE_BITS                                       0x0D54
#define GL_ALPHA_BITS                                      0x0D55
#define GL_DEPTH_BITS                                      0x0D56
#define GL_STENCIL_BITS                                    0x0D57
#define GL_POLYGON_OFFSET_UNITS                            0x2A00
#define GL_POLYGON_OFFSET_FACTOR                           0x8038
#define GL_TEXTURE_BINDING_2D                              0x8069
#define GL_SAMPLE_BUFFERS                                  0x80A8
#define GL_SAMPLES                                         0x80A9
/* Modes for glHint. GL_GENERATE_MIPMAP_HINT is the only hint target defined here, and it only
   steers how glGenerateMipmap trades quality for speed. */
#define GL_DONT_CARE                                       0x1100
#define GL_FASTEST                                         0x1101
#define GL_NICEST                                          0x1102
#define GL_GENERATE_MIPMAP_HINT                            0x8192
/* Component types for vertex attributes, pixel transfers and indices. In core ES 2.0,
   glDrawElements takes only GL_UNSIGNED_BYTE or GL_UNSIGNED_SHORT indices, so a mesh that needs an
   index above 65535 must be split unless 32-bit indices are available. */
#define GL_BYTE                                            0x1400
#define GL_UNSIGNED_BYTE                                   0x1401
#define GL_SHORT                                           0x1402
#define GL_UNSIGNED_SHORT                                  0x1403
#define GL_INT                                             0x1404
#define GL_UNSIGNED_INT                                    0x1405
#define GL_FLOAT                                           0x1406
/* Pixel formats. With GL_UNSIGNED_BYTE each component takes one byte, so GL_RGBA uses 4 bytes per
   pixel and GL_LUMINANCE_ALPHA uses 2. A 64x64 GL_RGBA level is therefore 16384 bytes. */
#define GL_DEPTH_COMPONENT                                 0x1902
#define GL_ALPHA                                           0x1906
#define GL_RGB                                             0x1907
#define GL_RGBA                                            0x1908
#define GL_LUMINANCE                                       0x1909
#define GL_LUMINANCE_ALPHA                                 0x190A
/* Each packed type fits a whole pixel into 16 bits and must be paired with one format: 4_4_4_4 and
   5_5_5_1 with GL_RGBA, and 5_6_5 with GL_RGB. This halves the size of an 8-bit RGBA upload. */
#define GL_UNSIGNED_SHORT_4_4_4_4                          0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1                          0x8034
#define GL_UNSIGNED_SHORT_5_6_5                            0x8363
/* Shader kinds for glCreateShader, which returns 0 if it cannot create the shader. */
#define GL_FRAGMENT_SHADER                                 0x8B30
#define GL_VERTEX_SHADER                                   0x8B31
/* GL_MAX_VERTEX_ATTRIBS bounds the index argument of glVertexAttribPointer, glVertexAttrib*, the
   array enable calls and glBindAttribLocation. Valid indices run from 0 to the limit minus one. */
#define GL_MAX_VERTEX_ATTRIBS                              0x8869
#define GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS                0x8B4D
#define GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS                  0x8B4C
#define GL_MAX_TEXTURE_IMAGE_UNITS                         0x8872
/* Program queries for glGetProgramiv. Active uniforms are enumerated with glGetActiveUniform for
   indices 0 through GL_ACTIVE_UNIFORMS minus one, into a buffer sized by
   GL_ACTIVE_UNIFORM_MAX_LENGTH, which counts the terminating null. Attributes are enumerated the
   same way with the attribute pair. */
#define GL_SHADER_TYPE                                     0x8B4F
#define GL_DELETE_STATUS                                   0x8B80
#define GL_LINK_STATUS                                     0x8B82
#define GL_VALIDATE_STATUS                                 0x8B83
#define GL_ATTACHED_SHADERS                                0x8B85
#define GL_ACTIVE_UNIFORMS                                 0x8B86
#define GL_ACTIVE_UNIFORM_MAX_LENGTH                       0x8B87
#define GL_ACTIVE_ATTRIBUTES                               0x8B89
#define GL_ACTIVE_ATTRIBUTE_MAX_LENGTH                     0x8B8A
#define GL_SHADING_LANGUAGE_VERSION                        0x8B8C
#define GL_CURRENT_PROGRAM                                 0x8B8D
/* Comparison functions for glDepthFunc and glStencilFunc. The depth default is GL_LESS, so a
   fragment exactly as deep as the stored value fails unless GL_LEQUAL is chosen. */
#define GL_NEVER                                           0x0200
#define GL_LESS                                            0x0201
#define GL_EQUAL                                           0x0202
#define GL_LEQUAL                                          0x0203
#define GL_GREATER                                         0x0204
#define GL_NOTEQUAL                                        0x0205
#define GL_GEQUAL                                          0x0206
#define GL_ALWAYS                                          0x0207
/* Stencil actions for glStencilOp. GL_INCR and GL_DECR clamp at 0 and at the largest stencil
   value, while the _WRAP forms wrap around. With 8 stencil bits, GL_INCR leaves 255 at 255 and
   GL_INCR_WRAP turns it into 0. */
#define GL_KEEP                                            0x1E00
#define GL_REPLACE                                         0x1E01
#define GL_INCR                                            0x1E02
#define GL_DECR                                            0x1E03
#define GL_INVERT                                          0x150A
#define GL_INCR_WRAP                                       0x8507
#define GL_DECR_WRAP                                       0x8508
/* Names for glGetString, which returns a null-terminated string owned by the implementation.
   GL_EXTENSIONS gives a single space-separated list, so a search must match a whole name such as
   GL_OES_mapbuffer rather than a prefix of a longer one. */
#define GL_VENDOR                                          0x1F00
#define GL_RENDERER                                        0x1F01
#define GL_VERSION                                         0x1F02
#define GL_EXTENSIONS                                      0x1F03
/* Only GL_NEAREST and GL_LINEAR are accepted for GL_TEXTURE_MAG_FILTER. The mipmap filters apply
   to GL_TEXTURE_MIN_FILTER, whose default is GL_NEAREST_MIPMAP_LINEAR. A texture with only level 0
   therefore samples as black until its minification filter is changed or glGenerateMipmap fills
   the remaining levels. */
#define GL_NEAREST                                         0x2600
#define GL_LINEAR                                          0x2601
#define GL_NEAREST_MIPMAP_NEAREST                          0x2700
#define GL_LINEAR_MIPMAP_NEAREST                           0x2701
#define GL_NEAREST_MIPMAP_LINEAR                           0x2702
#define GL_LINEAR_MIPMAP_LINEAR                            0x2703
#define GL_TEXTURE_MAG_FILTER                              0x2800
#define GL_TEXTURE_MIN_FILTER                              0x2801
#define GL_TEXTURE_WRAP_S                                  0x2802
#define GL_TEXTURE_WRAP_T                                  0x2803
/* The six cube-map faces are consecutive values in the order +X, -X, +Y, -Y, +Z, -Z, so face i is
   GL_TEXTURE_CUBE_MAP_POSITIVE_X + i; for example, 0x8515 + 3 = 0x8518, the -Y face. The faces are
   bound together through GL_TEXTURE_CUBE_MAP but uploaded one at a time with glTexImage2D. */
#define GL_TEXTURE                                         0x1702
#define GL_TEXTURE_CUBE_MAP                                0x8513
#define GL_TEXTURE_BINDING_CUBE_MAP                        0x8514
#define GL_TEXTURE_CUBE_MAP_POSITIVE_X                     0x8515
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_X                     0x8516
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Y                     0x8517
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Y                     0x8518
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Z                     0x8519
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Z                     0x851A
#define GL_MAX_CUBE_MAP_TEXTURE_SIZE                       0x851C
/* Texture units are consecutive, so unit n is GL_TEXTURE0 + n; for example, 0x84C0 + 5 = 0x84C5 =
   GL_TEXTURE5. glActiveTexture takes this enum, but a sampler uniform is set with glUniform1i to
   the plain number n. The real count of usable units is GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, not
   the 32 names listed. */
#define GL_TEXTURE0                                        0x84C0
#define GL_TEXTURE1                                        0x84C1
#define GL_TEXTURE2                                        0x84C2
#define GL_TEXTURE3                                        0x84C3
#define GL_TEXTURE4                                        0x84C4
#define GL_TEXTURE5                                        0x84C5
#define GL_TEXTURE6                                        0x84C6
#define GL_TEXTURE7                                        0x84C7
#define GL_TEXTURE8                                        0x84C8
#define GL_TEXTURE9                                        0x84C9
#define GL_TEXTURE10                                       0x84CA
#define GL_TEXTURE11                                       0x84CB
#define GL_TEXTURE12                                       0x84CC
#define GL_TEXTURE13                                       0x84CD
#define GL_TEXTURE14                                       0x84CE
#define GL_TEXTURE15                                       0x84CF
#define GL_TEXTURE16                                       0x84D0
#define GL_TEXTURE17                                       0x84D1
#define GL_TEXTURE18                                       0x84D2
#define GL_TEXTURE19                                       0x84D3
#define GL_TEXTURE20                                       0x84D4
#define GL_TEXTURE21                                       0x84D5
#define GL_TEXTURE22                                       0x84D6
#define GL_TEXTURE23                                       0x84D7
#define GL_TEXTURE24                                       0x84D8
#define GL_TEXTURE25                                       0x84D9
#define GL_TEXTURE26                                       0x84DA
#define GL_TEXTURE27                                       0x84DB
#define GL_TEXTURE28                                       0x84DC
#define GL_TEXTURE29                                       0x84DD
#define GL_TEXTURE30                                       0x84DE
#define GL_TEXTURE31                                       0x84DF
#define GL_ACTIVE_TEXTURE                                  0x84E0
/* Wrap modes for GL_TEXTURE_WRAP_S and GL_TEXTURE_WRAP_T, both defaulting to GL_REPEAT. A
   non-power-of-two texture is complete only with GL_CLAMP_TO_EDGE and a minification filter that
   uses no mipmaps. */
#define GL_REPEAT                                          0x2901
#define GL_CLAMP_TO_EDGE                                   0x812F
#define GL_MIRRORED_REPEAT                                 0x8370
/* Types reported by glGetActiveUniform and glGetActiveAttrib. Sampler uniforms take a texture unit
   number through glUniform1i, and the matrix types are set with the glUniformMatrix*fv call of the
   matching size. */
#define GL_FLOAT_VEC2                                      0x8B50
#define GL_FLOAT_VEC3                                      0x8B51
#define GL_FLOAT_VEC4                                      0x8B52
#define GL_INT_VEC2                                        0x8B53
#define GL_INT_VEC3                                        0x8B54
#define GL_INT_VEC4                                        0x8B55
#define GL_BOOL                                            0x8B56
#define GL_BOOL_VEC2                                       0x8B57
#define GL_BOOL_VEC3                                       0x8B58
#define GL_BOOL_VEC4                                       0x8B59
#define GL_FLOAT_MAT2                                      0x8B5A
#define GL_FLOAT_MAT3                                      0x8B5B
#define GL_FLOAT_MAT4                                      0x8B5C
#define GL_SAMPLER_2D                                      0x8B5E
#define GL_SAMPLER_CUBE                                    0x8B60
/* Per-attribute state read with glGetVertexAttribiv. GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING records
   the buffer that was bound to GL_ARRAY_BUFFER when glVertexAttribPointer was called, so binding a
   different buffer afterwards does not change where that attribute reads. */
#define GL_VERTEX_ATTRIB_ARRAY_ENABLED                     0x8622
#define GL_VERTEX_ATTRIB_ARRAY_SIZE                        0x8623
#define GL_VERTEX_ATTRIB_ARRAY_STRIDE                      0x8624
#define GL_VERTEX_ATTRIB_ARRAY_TYPE                        0x8625
#define GL_VERTEX_ATTRIB_ARRAY_NORMALIZED                  0x886A
#define GL_VERTEX_ATTRIB_ARRAY_POINTER                     0x8645
#define GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING              0x889F
/* After glCompileShader or glLinkProgram, GL_COMPILE_STATUS or GL_LINK_STATUS reports GL_TRUE or
   GL_FALSE. On failure, GL_INFO_LOG_LENGTH (which includes the null) sizes the buffer passed to
   glGetShaderInfoLog or glGetProgramInfoLog. */
#define GL_COMPILE_STATUS                                  0x8B81
#define GL_INFO_LOG_LENGTH                                 0x8B84
#define GL_SHADER_SOURCE_LENGTH                            0x8B88
/* Core framebuffer tokens, with the same values as the ES 1.1 _OES names. The RENDERBUFFER_*_SIZE
   queries report the bits per component of the storage bound to GL_RENDERBUFFER. */
#define GL_FRAMEBUFFER                                     0x8D40
#define GL_RENDERBUFFER                                    0x8D41
#define GL_RGBA4                                           0x8056
#define GL_RGB5_A1                                         0x8057
#define GL_DEPTH_COMPONENT16                               0x81A5
#define GL_STENCIL_INDEX8                                  0x8D48
#define GL_RENDERBUFFER_WIDTH                              0x8D42
#define GL_RENDERBUFFER_HEIGHT                             0x8D43
#define GL_RENDERBUFFER_INTERNAL_FORMAT                    0x8D44
#define GL_RENDERBUFFER_RED_SIZE                           0x8D50
#define GL_RENDERBUFFER_ALPHA_SIZE                         0x8D53
#define GL_RENDERBUFFER_DEPTH_SIZE                         0x8D54
#define GL_RENDERBUFFER_STENCIL_SIZE                       0x8D55
/* Attachment queries for glGetFramebufferAttachmentParameteriv. OBJECT_TYPE yields
   GL_RENDERBUFFER, GL_TEXTURE or GL_NONE, and OBJECT_NAME and TEXTURE_LEVEL are meaningful only
   when something is attached. */
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE              0x8CD0
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME              0x8CD1
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL            0x8CD2
#define GL_COLOR_ATTACHMENT0                               0x8CE0
#define GL_DEPTH_ATTACHMENT                                0x8D00
#define GL_STENCIL_ATTACHMENT                              0x8D20
/* GL_NONE shares the value 0 with GL_NO_ERROR, GL_FALSE and GL_ZERO. Which meaning applies depends
   only on the argument or query in which it appears. */
#define GL_NONE                                            0
/* Only GL_FRAMEBUFFER_COMPLETE allows drawing. The other codes name the cause, such as an
   attachment without storage, no attachments at all, or attachments of differing sizes. */
#define GL_FRAMEBUFFER_COMPLETE                            0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT               0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT       0x8CD7
#define GL_FRAMEBUFFER_UNSUPPORTED                         0x8CDD
#define GL_FRAMEBUFFER_BINDING                             0x8CA6
#define GL_RENDERBUFFER_BINDING                            0x8CA7
#define GL_MAX_RENDERBUFFER_SIZE                           0x84E8
#define GL_INVALID_FRAMEBUFFER_OPERATION                   0x0506
/* Defined to 1 so code can check at compile time that ES 2.0 declarations are present. */
#define GL_ES_VERSION_2_0                                  1
/* GL_FIXED is a 16.16 fixed-point attribute type: 65536 stands for 1.0 and 32768 for 0.5. */
#define GL_FIXED                                           0x140C
/* glReadPixels always accepts GL_RGBA with GL_UNSIGNED_BYTE. Beyond that, it accepts the one
   format and type pair reported by these two queries for the current read framebuffer. */
#define GL_IMPLEMENTATION_COLOR_READ_TYPE                  0x8B9A
#define GL_IMPLEMENTATION_COLOR_READ_FORMAT                0x8B9B
/* GL_SHADER_COMPILER tells whether glCompileShader is supported. glShaderBinary accepts only the
   formats listed under GL_SHADER_BINARY_FORMATS, whose length is GL_NUM_SHADER_BINARY_FORMATS. */
#define GL_SHADER_COMPILER                                 0x8DFA
#define GL_SHADER_BINARY_FORMATS                           0x8DF8
#define GL_NUM_SHADER_BINARY_FORMATS                       0x8DF9
/* Precision types for glGetShaderPrecisionFormat, which writes two log2 range bounds and one log2
   precision. For an IEEE single-precision high float these would be range 127, 127 and precision
   23. */
#define GL_LOW_FLOAT                                       0x8DF0
#define GL_MEDIUM_FLOAT                                    0x8DF1
#define GL_HIGH_FLOAT                                      0x8DF2
#define GL_LOW_INT                                         0x8DF3
#define GL_MEDIUM_INT                                      0x8DF4
#define GL_HIGH_INT                                        0x8DF5
/* These limits count four-component vectors, so a mat4 uniform uses 4 of
   GL_MAX_VERTEX_UNIFORM_VECTORS and a vec2 still uses a whole slot. */
#define GL_MAX_VERTEX_UNIFORM_VECTORS                      0x8DFB
#define GL_MAX_VARYING_VECTORS                             0x8DFC
#define GL_MAX_FRAGMENT_UNIFORM_VECTORS                    0x8DFD
/* Read GL_NUM_COMPRESSED_TEXTURE_FORMATS first and size an array from it, because
   GL_COMPRESSED_TEXTURE_FORMATS writes that many enums. */
#define GL_NUM_COMPRESSED_TEXTURE_FORMATS                  0x86A2
#define GL_COMPRESSED_TEXTURE_FORMATS                      0x86A3
#define GL_RGB565                                          0x8D62
#define GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS               0x8CD9

/* glActiveTexture selects the unit that later glBindTexture, glTexParameter* and texture image
   calls act on. */
GL_API void GL_APIENTRY glActiveTexture(GLenum texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* A program is built in this order: create, source and compile each shader, attach the shaders,
   optionally bind attribute locations, link, then use. glBindAttribLocation takes effect only at
   the next glLinkProgram. */
GL_API void GL_APIENTRY glAttachShader(GLuint program, GLuint shader) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindAttribLocation(GLuint program, GLuint index, const GLchar *name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindBuffer(GLenum target, GLuint buffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindFramebuffer(GLenum target, GLuint framebuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindRenderbuffer(GLenum target, GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendEquation(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendEquationSeparate(GLenum modeRGB, GLenum modeAlpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glBufferData replaces the whole storage of the bound buffer with size bytes; passing NULL data
   allocates without filling. glBufferSubData only rewrites a range inside the existing size. */
GL_API void GL_APIENTRY glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLenum GL_APIENTRY glCheckFramebufferStatus(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClear(GLbitfield mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearStencil(GLint s) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCompileShader(GLuint shader) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* For the compressed uploads, imageSize must equal the byte size that the format implies for the
   given width and height; otherwise the call fails with GL_INVALID_VALUE. */
GL_API void GL_APIENTRY glCompressedTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const void *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCompressedTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const void *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLuint GL_APIENTRY glCreateProgram(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLuint GL_APIENTRY glCreateShader(GLenum type) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCullFace(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The delete calls skip 0 and names that are not objects. Deleting an object that is bound in the
   current context first reverts that binding to 0. */
GL_API void GL_APIENTRY glDeleteBuffers(GLsizei n, const GLuint *buffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteFramebuffers(GLsizei n, const GLuint *framebuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteProgram(GLuint program) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteRenderbuffers(GLsizei n, const GLuint *renderbuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteShader(GLuint shader) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteTextures(GLsizei n, const GLuint *textures) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthFunc(GLenum func) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthMask(GLboolean flag) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDetachShader(GLuint program, GLuint shader) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDisable(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDisableVertexAttribArray(GLuint index) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glDrawArrays reads vertices first through first+count-1 from each enabled attribute array; a
   count of 0 draws nothing, and a negative count gives GL_INVALID_VALUE. glDrawElements reads
   count indices of the given type instead. */
GL_API void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glEnable(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glEnableVertexAttribArray(GLuint index) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glFlush only starts queued commands, whereas glFinish blocks until they have all completed.
   glFinish is therefore the costlier of the two. */
GL_API void GL_APIENTRY glFinish(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFlush(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFrontFace(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each glGen* call writes n unused names into the array and never returns 0. A name becomes an
   object the first time it is bound. */
GL_API void GL_APIENTRY glGenBuffers(GLsizei n, GLuint *buffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenerateMipmap(GLenum target) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenFramebuffers(GLsizei n, GLuint *framebuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenRenderbuffers(GLsizei n, GLuint *renderbuffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenTextures(GLsizei n, GLuint *textures) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* For the name and log queries, bufSize includes the terminating null, while the returned length
   excludes it. A name longer than the buffer is cut short but still null-terminated. */
GL_API void GL_APIENTRY glGetActiveAttrib(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetActiveUniform(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetAttachedShaders(GLuint program, GLsizei maxCount, GLsizei *count, GLuint *obj) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Locations are meaningful only after a successful link. Both location queries return -1 for a
   name that is not active, and glUniform* silently ignores location -1, so a misspelled name fails
   without an error. */
GL_API GLint GL_APIENTRY glGetAttribLocation(GLuint program, const GLchar *name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetBooleanv(GLenum pname, GLboolean *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetBufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLenum GL_APIENTRY glGetError(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetFloatv(GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetIntegerv(GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetProgramiv(GLuint program, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetRenderbufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetShaderiv(GLuint shader, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetShaderSource(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *source) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glGetString returns NULL on an invalid name, so callers should test for NULL before reading the
   string. */
GL_API const GLubyte *GL_APIENTRY glGetString(GLenum name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexParameteriv(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetUniformfv(GLuint program, GLint location, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetUniformiv(GLuint program, GLint location, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLint GL_APIENTRY glGetUniformLocation(GLuint program, const GLchar *name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetVertexAttribiv(GLuint index, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glHint(GLenum target, GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsBuffer(GLuint buffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsEnabled(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsFramebuffer(GLuint framebuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsProgram(GLuint program) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsRenderbuffer(GLuint renderbuffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsShader(GLuint shader) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsTexture(GLuint texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLineWidth(GLfloat width) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLinkProgram(GLuint program) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPixelStorei(GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPolygonOffset(GLfloat factor, GLfloat units) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glReadPixels counts x and y from the lower-left corner of the framebuffer and honours
   GL_PACK_ALIGNMENT. Reading a 3-wide GL_RGB image at alignment 4 therefore needs a buffer with 12
   bytes per row. */
GL_API void GL_APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glSampleCoverage(GLclampf value, GLboolean invert) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glShaderSource joins count strings into one source. A NULL length array, or a negative entry in
   it, means the matching string is null-terminated. */
GL_API void GL_APIENTRY glShaderSource(GLuint shader, GLsizei count, const GLchar *const *string, const GLint *length) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The stencil test compares (ref & mask) against (stored & mask) using func. For example, with
   GL_EQUAL, ref 1 and mask 0xFF, only pixels whose stored stencil is 1 pass. */
GL_API void GL_APIENTRY glStencilFunc(GLenum func, GLint ref, GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilFuncSeparate(GLenum face, GLenum func, GLint ref, GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilMask(GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilMaskSeparate(GLenum face, GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilOpSeparate(GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* In ES 2.0, border must be 0 and internalformat must equal format. A NULL pixels pointer
   allocates the level without filling it, for example so it can be rendered into later. */
GL_API void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameterf(GLenum target, GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameterfv(GLenum target, GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameteri(GLenum target, GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameteriv(GLenum target, GLenum pname, const GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The glUniform* calls act on the program most recently passed to glUseProgram. The call's variant
   must match the declared type of the uniform, or it fails with GL_INVALID_OPERATION. */
GL_API void GL_APIENTRY glUniform1f(GLint location, GLfloat v0) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform1fv(GLint location, GLsizei count, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform1i(GLint location, GLint v0) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform1iv(GLint location, GLsizei count, const GLint *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform2f(GLint location, GLfloat v0, GLfloat v1) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform2fv(GLint location, GLsizei count, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform2i(GLint location, GLint v0, GLint v1) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform2iv(GLint location, GLsizei count, const GLint *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform3fv(GLint location, GLsizei count, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform3i(GLint location, GLint v0, GLint v1, GLint v2) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform3iv(GLint location, GLsizei count, const GLint *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform4fv(GLint location, GLsizei count, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform4i(GLint location, GLint v0, GLint v1, GLint v2, GLint v3) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniform4iv(GLint location, GLsizei count, const GLint *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Matrices are read in column-major order, and in ES 2.0 transpose must be GL_FALSE or the call
   fails with GL_INVALID_VALUE. */
GL_API void GL_APIENTRY glUniformMatrix2fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Passing 0 to glUseProgram leaves no program current, so draw results are undefined until a
   linked program is installed. */
GL_API void GL_APIENTRY glUseProgram(GLuint program) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glValidateProgram(GLuint program) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glVertexAttrib* sets the constant value that an attribute uses while its array is disabled.
   Missing components fill from (0, 0, 0, 1), so glVertexAttrib1f(i, 5) yields (5, 0, 0, 1). */
GL_API void GL_APIENTRY glVertexAttrib1f(GLuint index, GLfloat x) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glVertexAttrib2f(GLuint index, GLfloat x, GLfloat y) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glVertexAttrib3f(GLuint index, GLfloat x, GLfloat y, GLfloat z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glVertexAttrib4fv(GLuint index, const GLfloat *v) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* size must be 1 to 4, and a stride of 0 means the elements are tightly packed. In an interleaved
   layout of three position floats followed by two UV floats, each vertex is 20 bytes: the stride
   is 20 and the UV offset is 12. With normalized set, an unsigned byte of 255 reads as 1.0. */
GL_API void GL_APIENTRY glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glViewport maps normalized device coordinates in the range -1 to 1 onto the given window
   rectangle. A width and height of 320 by 480 map x = 0 to pixel column 160. */
GL_API void GL_APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The clear depth and the depth range values are clamped to the range 0 to 1. */
GL_API void GL_APIENTRY glClearDepthf(GLclampf depth) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthRangef(GLclampf zNear, GLclampf zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetShaderPrecisionFormat(GLenum shadertype, GLenum precisiontype, GLint *range, GLint *precision) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glReleaseShaderCompiler only hints that the compiler's resources may be freed. Later
   glCompileShader calls still work. */
GL_API void GL_APIENTRY glReleaseShaderCompiler(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The binary must be in one of the formats reported under GL_SHADER_BINARY_FORMATS, and length is
   its size in bytes. */
GL_API void GL_APIENTRY glShaderBinary(GLsizei n, const GLuint *shaders, GLenum binaryformat, const GLvoid *binary, GLsizei length) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es20_h_ */
