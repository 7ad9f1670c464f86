/* gl3.h: the OpenGL core profile of macOS (3.2 and later, chosen with kCGLOGLPVersion_3_2_Core): its types,
   constants and functions, without the fixed-function pipeline of the legacy profile. */
#ifndef __gl3_h_
#define __gl3_h_

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Declares, with C linkage, the numeric constants and the entry points of the OpenGL core profile
   that a macOS program calls directly. The scalar types come from the included gltypes.h, and the
   include guard keeps a second inclusion from redefining anything. The constants are passed as
   GLenum or GLbitfield arguments and are never used alone. The usual flow is to reserve object
   names with a glGen* or glCreate* call and bind them to a target with a glBind* call. Calls that
   set state or upload data then act on whatever is currently bound, and draw calls read the bound
   vertex array, program and framebuffer. Because this state is shared, the order of binds and
   calls decides which object each call changes. */
#define GL_FALSE                                           0
#define GL_TRUE                                            1
/* Primitive modes, passed as the mode argument of the draw calls below. Their values run without
   gaps from 0 to 6. A strip of n vertices gives n-2 triangles, so 5 vertices make 3 triangles. A
   line loop also joins the last vertex back to the first. */
#define GL_POINTS                                          0x0000
#define GL_LINES                                           0x0001
#define GL_LINE_LOOP                                       0x0002
#define GL_LINE_STRIP                                      0x0003
#define GL_TRIANGLES                                       0x0004
#define GL_TRIANGLE_STRIP                                  0x0005
#define GL_TRIANGLE_FAN                                    0x0006
/* Single-bit masks that are ORed together for glClear and glBlitFramebuffer. GL_COLOR_BUFFER_BIT |
   GL_DEPTH_BUFFER_BIT is 0x4100, and adding GL_STENCIL_BUFFER_BIT gives 0x4500. */
#define GL_DEPTH_BUFFER_BIT                                0x00000100
#define GL_STENCIL_BUFFER_BIT                              0x00000400
#define GL_COLOR_BUFFER_BIT                                0x00004000
/* Blend factors for glBlendFunc and glBlendFuncSeparate. GL_ZERO and GL_ONE share the values 0 and
   1 with GL_FALSE, GL_TRUE and GL_NONE, so only the parameter they are passed to gives them
   meaning. With GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA and a source alpha of 0.25, the result is
   0.25 times the source plus 0.75 times the destination. The CONSTANT factors read the colour set
   by glBlendColor. */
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
#define GL_CONSTANT_COLOR                                  0x8001
#define GL_ONE_MINUS_CONSTANT_COLOR                        0x8002
#define GL_CONSTANT_ALPHA                                  0x8003
#define GL_ONE_MINUS_CONSTANT_ALPHA                        0x8004
#define GL_BLEND_COLOR                                     0x8005
/* Blend equations for glBlendEquation. GL_FUNC_SUBTRACT computes source times its factor minus
   destination times its factor, and the REVERSE form swaps the two terms. GL_MIN and GL_MAX ignore
   the factors completely. For normalized fixed-point buffers the result is clamped to the range 0
   to 1. */
#define GL_FUNC_ADD                                        0x8006
#define GL_MIN                                             0x8007
#define GL_MAX                                             0x8008
#define GL_BLEND_EQUATION                                  0x8009
#define GL_FUNC_SUBTRACT                                   0x800A
#define GL_FUNC_REVERSE_SUBTRACT                           0x800B
/* Comparison functions used by glDepthFunc, glStencilFunc, glStencilFuncSeparate and
   GL_TEXTURE_COMPARE_FUNC. They form a run of values from 0x0200 to 0x0207. With the default
   GL_LESS and a clear depth of 1.0, the first fragment at any depth below 1 passes. */
#define GL_NEVER                                           0x0200
#define GL_LESS                                            0x0201
#define GL_EQUAL                                           0x0202
#define GL_LEQUAL                                          0x0203
#define GL_GREATER                                         0x0204
#define GL_NOTEQUAL                                        0x0205
#define GL_GEQUAL                                          0x0206
#define GL_ALWAYS                                          0x0207
/* Passing GL_NONE to glDrawBuffer or glReadBuffer leaves the framebuffer with no colour buffer to
   draw to or read from. */
#define GL_NONE                                            0
/* Colour buffer names for glDrawBuffer and glReadBuffer. The FRONT, BACK and FRONT_AND_BACK values
   also pick faces for glCullFace and for the Separate stencil calls. In the core profile,
   glPolygonMode accepts only GL_FRONT_AND_BACK. */
#define GL_FRONT_LEFT                                      0x0400
#define GL_FRONT_RIGHT                                     0x0401
#define GL_BACK_LEFT                                       0x0402
#define GL_BACK_RIGHT                                      0x0403
#define GL_FRONT                                           0x0404
#define GL_BACK                                            0x0405
#define GL_LEFT                                            0x0406
#define GL_RIGHT                                           0x0407
#define GL_FRONT_AND_BACK                                  0x0408
/* Error codes returned by glGetError. Each call returns one recorded error and clears it, so code
   checking for errors should loop until it gets GL_NO_ERROR. GL_INVALID_FRAMEBUFFER_OPERATION,
   defined further down, continues this run at 0x0506. */
#define GL_NO_ERROR                                        0
#define GL_INVALID_ENUM                                    0x0500
#define GL_INVALID_VALUE                                   0x0501
#define GL_INVALID_OPERATION                               0x0502
#define GL_OUT_OF_MEMORY                                   0x0505
/* Winding rule for glFrontFace; the default is GL_CCW. When GL_CULL_FACE is enabled, the faces
   named by glCullFace are dropped, and the default is GL_BACK. */
#define GL_CW                                              0x0900
#define GL_CCW                                             0x0901
/* Capabilities and query names share one range of numbers. Values such as GL_CULL_FACE,
   GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST and GL_DITHER are passed to glEnable, glDisable and
   glIsEnabled. Values such as GL_LINE_WIDTH or GL_DEPTH_FUNC are passed to the glGet* functions to
   read the current setting. */
#define GL_POINT_SIZE                                      0x0B11
#define GL_LINE_SMOOTH                                     0x0B20
#define GL_LINE_WIDTH                                      0x0B21
#define GL_POLYGON_MODE                                    0x0B40
#define GL_POLYGON_SMOOTH                                  0x0B41
#define GL_CULL_FACE                                       0x0B44
#define GL_CULL_FACE_MODE                                  0x0B45
#define GL_FRONT_FACE                                      0x0B46
#define GL_DEPTH_RANGE                                     0x0B70
#define GL_DEPTH_TEST                                      0x0B71
#define GL_DEPTH_WRITEMASK                                 0x0B72
#define GL_DEPTH_CLEAR_VALUE                               0x0B73
#define GL_DEPTH_FUNC                                      0x0B74
#define GL_STENCIL_TEST                                    0x0B90
#define GL_STENCIL_CLEAR_VALUE                             0x0B91
#define GL_STENCIL_FUNC                                    0x0B92
/* Several queries write more than one value, so the destination array must be large enough.
   GL_VIEWPORT and GL_SCISSOR_BOX write four integers (x, y, width, height), GL_DEPTH_RANGE writes
   two, and GL_COLOR_WRITEMASK and GL_COLOR_CLEAR_VALUE write four. */
#define GL_VIEWPORT                                        0x0BA2
#define GL_DITHER                                          0x0BD0
#define GL_BLEND_DST                                       0x0BE0
#define GL_BLEND_SRC                                       0x0BE1
#define GL_BLEND                                           0x0BE2
#define GL_DRAW_BUFFER                                     0x0C01
#define GL_READ_BUFFER                                     0x0C02
#define GL_SCISSOR_BOX                                     0x0C10
#define GL_SCISSOR_TEST                                    0x0C11
#define GL_COLOR_CLEAR_VALUE                               0x0C22
#define GL_COLOR_WRITEMASK                                 0x0C23
#define GL_DOUBLEBUFFER                                    0x0C32
#define GL_LINE_SMOOTH_HINT                                0x0C52
#define GL_POLYGON_SMOOTH_HINT                             0x0C53
/* Pixel store parameters for glPixelStorei. UNPACK settings shape uploads made by glTexImage* and
   glTexSubImage*, and PACK settings shape glReadPixels and glGetTexImage. The default alignment of
   4 means a 5-pixel row of GL_RGB bytes, which is 15 bytes, is padded to 16. Tightly packed data
   therefore needs an alignment of 1. With a row length of 100, 3 skipped rows and 2 skipped pixels
   in RGBA8, reading starts (3*100+2)*4 = 1208 bytes in. */
#define GL_UNPACK_SWAP_BYTES                               0x0CF0
#define GL_UNPACK_LSB_FIRST                                0x0CF1
#define GL_UNPACK_ROW_LENGTH                               0x0CF2
#define GL_UNPACK_SKIP_ROWS                                0x0CF3
#define GL_UNPACK_SKIP_PIXELS                              0x0CF4
#define GL_UNPACK_ALIGNMENT                                0x0CF5
#define GL_PACK_SWAP_BYTES                                 0x0D00
#define GL_PACK_LSB_FIRST                                  0x0D01
#define GL_PACK_ROW_LENGTH                                 0x0D02
#define GL_PACK_SKIP_ROWS                                  0x0D03
#define GL_PACK_SKIP_PIXELS                                0x0D04
#define GL_PACK_ALIGNMENT                                  0x0D05
/* Implementation limits read with glGetIntegerv. GL_MAX_VIEWPORT_DIMS writes two values, the
   largest width and the largest height. */
#define GL_MAX_TEXTURE_SIZE                                0x0D33
#define GL_MAX_VIEWPORT_DIMS                               0x0D3A
#define GL_SUBPIXEL_BITS                                   0x0D50
#define GL_RED_BITS                                        0x0D52
#define GL_GREEN_BITS                                      0x0D53
#define GL_BLUE_BITS                                       0x0D54
#define GL_ALPHA_BITS                                      0x0D55
#define GL_DEPTH_BITS                                      0x0D56
#define GL_STENCIL_BITS                                    0x0D57
/* Texture targets. Each texture unit keeps a separate binding for each target, so binding
   GL_TEXTURE_2D leaves the GL_TEXTURE_3D binding of that unit as it was. A texture name keeps the
   target it was first bound to. */
#define GL_TEXTURE_1D                                      0x0DE0
#define GL_TEXTURE_2D                                      0x0DE1
#define GL_TEXTURE_WIDTH                                   0x1000
#define GL_TEXTURE_HEIGHT                                  0x1001
#define GL_TEXTURE_INTERNAL_FORMAT                         0x1003
#define GL_TEXTURE_BORDER_COLOR                            0x1004
#define GL_DONT_CARE                                       0x1100
#define GL_FASTEST                                         0x1101
#define GL_NICEST                                          0x1102
/* Component types for client data and vertex attributes. GL_BYTE through GL_FLOAT run from 0x1400
   to 0x1406, while GL_DOUBLE and GL_HALF_FLOAT sit at 0x140A and 0x140B. glDrawElements accepts
   only GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT and GL_UNSIGNED_INT as its index type. */
#define GL_BYTE                                            0x1400
#define GL_UNSIGNED_BYTE                                   0x1401
#define GL_SHORT                                           0x1402
#define GL_UNSIGNED_SHORT                                  0x1403
#define GL_INT                                             0x1404
#define GL_UNSIGNED_INT                                    0x1405
#define GL_FLOAT                                           0x1406
#define GL_DOUBLE                                          0x140A
/* Logic operations for glLogicOp. They take effect only while GL_COLOR_LOGIC_OP is enabled, and in
   that case they replace blending for the colour buffers. GL_COPY is the default and writes the
   source colour unchanged. */
#define GL_CLEAR                                           0x1500
#define GL_AND                                             0x1501
#define GL_COPY                                            0x1503
#define GL_NOOP                                            0x1505
#define GL_XOR                                             0x1506
#define GL_OR                                              0x1507
#define GL_INVERT                                          0x150A
#define GL_COLOR_LOGIC_OP                                  0x0BF2
/* GL_COLOR, GL_DEPTH and GL_STENCIL name the buffer cleared by glClearBufferfv. GL_COLOR uses the
   drawbuffer index to pick an output, while GL_DEPTH takes drawbuffer 0 and reads one float. */
#define GL_TEXTURE                                         0x1702
#define GL_COLOR                                           0x1800
#define GL_DEPTH                                           0x1801
#define GL_STENCIL                                         0x1802
/* Pixel formats for client data. The number of components gives the size per pixel when the type
   is GL_UNSIGNED_BYTE: GL_RED is 1 byte, GL_RGB 3 bytes and GL_RGBA 4 bytes. GL_BGR and GL_BGRA
   have the same sizes as GL_RGB and GL_RGBA but store red and blue swapped. */
#define GL_STENCIL_INDEX                                   0x1901
#define GL_DEPTH_COMPONENT                                 0x1902
#define GL_RED                                             0x1903
#define GL_GREEN                                           0x1904
#define GL_BLUE                                            0x1905
#define GL_ALPHA                                           0x1906
#define GL_RGB                                             0x1907
#define GL_RGBA                                            0x1908
/* Rasterisation modes for glPolygonMode. They change how polygons are drawn, and GL_POINT and
   GL_LINE draw only the vertices or the edges. */
#define GL_POINT                                           0x1B00
#define GL_LINE                                            0x1B01
#define GL_FILL                                            0x1B02
/* Stencil actions for glStencilOp. On an 8-bit stencil buffer, GL_INCR leaves 255 at 255 and
   GL_DECR leaves 0 at 0. The WRAP forms defined further down instead turn 255 into 0 and 0 into
   255. */
#define GL_KEEP                                            0x1E00
#define GL_REPLACE                                         0x1E01
#define GL_INCR                                            0x1E02
#define GL_DECR                                            0x1E03
/* Names for glGetString. Under the core profile, the extension list must be read one entry at a
   time with glGetStringi rather than through GL_EXTENSIONS here. */
#define GL_VENDOR                                          0x1F00
#define GL_RENDERER                                        0x1F01
#define GL_VERSION                                         0x1F02
#define GL_EXTENSIONS                                      0x1F03
/* Texture filters. The default GL_TEXTURE_MIN_FILTER is GL_NEAREST_MIPMAP_LINEAR, so a texture
   with only level 0 is incomplete and samples as black. To avoid that, set the minification filter
   to GL_NEAREST or GL_LINEAR, or call glGenerateMipmap. The magnification filter accepts only
   GL_NEAREST or GL_LINEAR. */
#define GL_NEAREST                                         0x2600
#define GL_LINEAR                                          0x2601
#define GL_NEAREST_MIPMAP_NEAREST                          0x2700
#define GL_LINEAR_MIPMAP_NEAREST                           0x2701
#define GL_NEAREST_MIPMAP_LINEAR                           0x2702
#define GL_LINEAR_MIPMAP_LINEAR                            0x2703
#define GL_TEXTURE_MAG_FILTER                              0x2800
#define GL_TEXTURE_MIN_FILTER                              0x2801
/* Wrap modes for texture coordinates outside the range 0 to 1. GL_REPEAT keeps the fraction, so
   1.25 samples at 0.25, and GL_MIRRORED_REPEAT samples 1.25 at 0.75. GL_CLAMP_TO_EDGE stops at the
   centres of the edge texels. */
#define GL_TEXTURE_WRAP_S                                  0x2802
#define GL_TEXTURE_WRAP_T                                  0x2803
#define GL_REPEAT                                          0x2901
/* Polygon offset adds factor times the depth slope plus units times the smallest resolvable depth
   step to each fragment's depth. The offset applies only while GL_POLYGON_OFFSET_FILL, LINE or
   POINT is enabled for the matching polygon mode. */
#define GL_POLYGON_OFFSET_UNITS                            0x2A00
#define GL_POLYGON_OFFSET_POINT                            0x2A01
#define GL_POLYGON_OFFSET_LINE                             0x2A02
#define GL_POLYGON_OFFSET_FILL                             0x8037
#define GL_POLYGON_OFFSET_FACTOR                           0x8038
/* Sized internal formats for texture and renderbuffer storage. GL_RGBA8 takes 4 bytes per texel,
   so level 0 of a 256x256 texture is 262144 bytes, and a full mipmap chain adds about a third
   more. */
#define GL_RGB8                                            0x8051
#define GL_RGB16                                           0x8054
#define GL_RGBA4                                           0x8056
#define GL_RGB5_A1                                         0x8057
#define GL_RGBA8                                           0x8058
#define GL_RGB10_A2                                        0x8059
#define GL_RGBA16                                          0x805B
#define GL_TEXTURE_BINDING_1D                              0x8068
#define GL_TEXTURE_BINDING_2D                              0x8069
#define GL_TEXTURE_BINDING_3D                              0x806A
/* Packed types hold all components of one pixel in a single value of the named width. The plain
   forms fill from the most significant bits and the _REV forms from the least significant. With
   GL_RGB and GL_UNSIGNED_SHORT_5_6_5, red is in bits 15 to 11, so 0xF800 is pure red. */
#define GL_UNSIGNED_BYTE_3_3_2                             0x8032
#define GL_UNSIGNED_SHORT_4_4_4_4                          0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1                          0x8034
#define GL_UNSIGNED_INT_8_8_8_8                            0x8035
#define GL_UNSIGNED_INT_10_10_10_2                         0x8036
#define GL_TEXTURE_3D                                      0x806F
#define GL_TEXTURE_WRAP_R                                  0x8072
#define GL_MAX_3D_TEXTURE_SIZE                             0x8073
#define GL_BGR                                             0x80E0
#define GL_BGRA                                            0x80E1
#define GL_MAX_ELEMENTS_VERTICES                           0x80E8
#define GL_MAX_ELEMENTS_INDICES                            0x80E9
#define GL_CLAMP_TO_EDGE                                   0x812F
#define GL_TEXTURE_MIN_LOD                                 0x813A
#define GL_TEXTURE_MAX_LOD                                 0x813B
#define GL_TEXTURE_BASE_LEVEL                              0x813C
#define GL_TEXTURE_MAX_LEVEL                               0x813D
#define GL_UNSIGNED_BYTE_2_3_3_REV                         0x8362
#define GL_UNSIGNED_SHORT_5_6_5                            0x8363
#define GL_UNSIGNED_SHORT_5_6_5_REV                        0x8364
#define GL_UNSIGNED_SHORT_4_4_4_4_REV                      0x8365
#define GL_UNSIGNED_SHORT_1_5_5_5_REV                      0x8366
#define GL_UNSIGNED_INT_8_8_8_8_REV                        0x8367
#define GL_UNSIGNED_INT_2_10_10_10_REV                     0x8368
/* GL_MULTISAMPLE is a capability for glEnable. GL_SAMPLE_BUFFERS and GL_SAMPLES read the
   multisample setup of the current draw framebuffer. */
#define GL_MULTISAMPLE                                     0x809D
#define GL_SAMPLE_ALPHA_TO_COVERAGE                        0x809E
#define GL_SAMPLE_BUFFERS                                  0x80A8
#define GL_SAMPLES                                         0x80A9
#define GL_CLAMP_TO_BORDER                                 0x812D
/* Depth formats with 16, 24 or 32 bits. GL_DEPTH24_STENCIL8, defined further down, packs 24 bits
   of depth and 8 of stencil into 32 bits. It is uploaded with GL_DEPTH_STENCIL and
   GL_UNSIGNED_INT_24_8. */
#define GL_DEPTH_COMPONENT16                               0x81A5
#define GL_DEPTH_COMPONENT24                               0x81A6
#define GL_DEPTH_COMPONENT32                               0x81A7
#define GL_MIRRORED_REPEAT                                 0x8370
/* Texture unit names form a run without gaps, so GL_TEXTURE0 + i equals GL_TEXTUREi; for example
   0x84C0 + 5 = 0x84C5, which is GL_TEXTURE5. A sampler uniform takes the plain index, as in
   glUniform1i(loc, 5), not the enum value. */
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
/* Querying GL_ACTIVE_TEXTURE returns the enum, such as 0x84C5, not the unit index 5. */
#define GL_ACTIVE_TEXTURE                                  0x84E0
#define GL_COMPRESSED_RGB                                  0x84ED
#define GL_COMPRESSED_RGBA                                 0x84EE
#define GL_TEXTURE_COMPRESSION_HINT                        0x84EF
/* The six cube-map face targets run from POSITIVE_X upward, so POSITIVE_X + 3 = 0x8518, which is
   NEGATIVE_Y. A cube map is bound with GL_TEXTURE_CUBE_MAP but uploaded one face at a time through
   these face targets. */
#define GL_TEXTURE_CUBE_MAP                                0x8513
#define GL_TEXTURE_BINDING_CUBE_MAP                        0x8514
#define GL_TEXTURE_CUBE_MAP_POSITIVE_X                     0x8515
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_X                     0x8516
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Y                     0x8517
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Y                     0x8518
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Z                     0x8519
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Z                     0x851A
#define GL_MAX_CUBE_MAP_TEXTURE_SIZE                       0x851C
#define GL_BLEND_DST_RGB                                   0x80C8
#define GL_BLEND_SRC_RGB                                   0x80C9
#define GL_BLEND_DST_ALPHA                                 0x80CA
#define GL_BLEND_SRC_ALPHA                                 0x80CB
#define GL_POINT_SIZE_MIN                                  0x8126
#define GL_POINT_SIZE_MAX                                  0x8127
#define GL_POINT_FADE_THRESHOLD_SIZE                       0x8128
#define GL_INCR_WRAP                                       0x8507
#define GL_DECR_WRAP                                       0x8508
#define GL_TEXTURE_DEPTH_SIZE                              0x884A
/* When comparison mode is enabled on a depth texture, a shadow sampler such as
   GL_SAMPLER_2D_SHADOW does not return the stored depth. It returns the result of comparing the
   reference value against the texel using GL_TEXTURE_COMPARE_FUNC. */
#define GL_TEXTURE_COMPARE_MODE                            0x884C
#define GL_TEXTURE_COMPARE_FUNC                            0x884D
#define GL_BUFFER_SIZE                                     0x8764
#define GL_BUFFER_USAGE                                    0x8765
/* Query object parameters for glGetQueryObjectuiv. Reading GL_QUERY_RESULT waits until the GPU has
   finished the query. Polling GL_QUERY_RESULT_AVAILABLE first avoids that stall. */
#define GL_QUERY_COUNTER_BITS                              0x8864
#define GL_CURRENT_QUERY                                   0x8865
#define GL_QUERY_RESULT                                    0x8866
#define GL_QUERY_RESULT_AVAILABLE                          0x8867
/* Buffer binding points. The GL_ELEMENT_ARRAY_BUFFER binding is stored in the bound vertex array
   object. The GL_ARRAY_BUFFER binding is not; glVertexAttribPointer copies it into each attribute
   at the moment it is called. */
#define GL_ARRAY_BUFFER                                    0x8892
#define GL_ELEMENT_ARRAY_BUFFER                            0x8893
#define GL_ARRAY_BUFFER_BINDING                            0x8894
#define GL_ELEMENT_ARRAY_BUFFER_BINDING                    0x8895
#define GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING              0x889F
/* Access modes for glMapBuffer. Writing through a pointer mapped GL_READ_ONLY, or reading through
   one mapped GL_WRITE_ONLY, gives undefined results. */
#define GL_READ_ONLY                                       0x88B8
#define GL_WRITE_ONLY                                      0x88B9
#define GL_READ_WRITE                                      0x88BA
#define GL_BUFFER_ACCESS                                   0x88BB
#define GL_BUFFER_MAPPED                                   0x88BC
#define GL_BUFFER_MAP_POINTER                              0x88BD
/* Usage hints follow the pattern 0x88E0 + 4*frequency + nature. Frequency is 0 for STREAM, 1 for
   STATIC and 2 for DYNAMIC, and nature is 0 for DRAW, 1 for READ and 2 for COPY, so DYNAMIC_READ =
   0x88E0 + 8 + 1 = 0x88E9. These values only guide where storage is placed and do not limit how
   the buffer may be used. */
#define GL_STREAM_DRAW                                     0x88E0
#define GL_STREAM_READ                                     0x88E1
#define GL_STREAM_COPY                                     0x88E2
#define GL_STATIC_DRAW                                     0x88E4
#define GL_STATIC_READ                                     0x88E5
#define GL_STATIC_COPY                                     0x88E6
#define GL_DYNAMIC_DRAW                                    0x88E8
#define GL_DYNAMIC_READ                                    0x88E9
#define GL_DYNAMIC_COPY                                    0x88EA
/* An occlusion query target that counts the samples passing the depth and stencil tests between
   glBeginQuery and glEndQuery. */
#define GL_SAMPLES_PASSED                                  0x8914
/* Has the same value as GL_BLEND_EQUATION, so querying either returns the RGB equation. The alpha
   equation is read separately with GL_BLEND_EQUATION_ALPHA. */
#define GL_BLEND_EQUATION_RGB                              0x8009
/* Per-attribute parameters for glGetVertexAttribiv. GL_CURRENT_VERTEX_ATTRIB writes four values,
   the constant set by glVertexAttrib*. */
#define GL_VERTEX_ATTRIB_ARRAY_ENABLED                     0x8622
#define GL_VERTEX_ATTRIB_ARRAY_SIZE                        0x8623
#define GL_VERTEX_ATTRIB_ARRAY_STRIDE                      0x8624
#define GL_VERTEX_ATTRIB_ARRAY_TYPE                        0x8625
#define GL_CURRENT_VERTEX_ATTRIB                           0x8626
#define GL_VERTEX_ATTRIB_ARRAY_POINTER                     0x8645
/* Stencil state for back-facing polygons, set by the Separate stencil functions. The plain
   functions set front and back state together. */
#define GL_STENCIL_BACK_FUNC                               0x8800
#define GL_STENCIL_BACK_FAIL                               0x8801
#define GL_STENCIL_BACK_PASS_DEPTH_FAIL                    0x8802
#define GL_STENCIL_BACK_PASS_DEPTH_PASS                    0x8803
/* The output at fragment location i goes to bufs[i] from the last glDrawBuffers call.
   GL_DRAW_BUFFER0 + i queries that entry. */
#define GL_MAX_DRAW_BUFFERS                                0x8824
#define GL_DRAW_BUFFER0                                    0x8825
#define GL_BLEND_EQUATION_ALPHA                            0x883D
#define GL_MAX_VERTEX_ATTRIBS                              0x8869
#define GL_VERTEX_ATTRIB_ARRAY_NORMALIZED                  0x886A
#define GL_MAX_TEXTURE_IMAGE_UNITS                         0x8872
/* Shader stage types passed to glCreateShader and returned by GL_SHADER_TYPE. */
#define GL_FRAGMENT_SHADER                                 0x8B30
#define GL_VERTEX_SHADER                                   0x8B31
/* Uniform limits are counted in float-sized components, so a vec4 uses 4 and a mat4 uses 16. */
#define GL_MAX_FRAGMENT_UNIFORM_COMPONENTS                 0x8B49
#define GL_MAX_VERTEX_UNIFORM_COMPONENTS                   0x8B4A
#define GL_MAX_VARYING_FLOATS                              0x8B4B
#define GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS                  0x8B4C
#define GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS                0x8B4D
#define GL_SHADER_TYPE                                     0x8B4F
/* Type codes written to the type argument of glGetActiveUniform and glGetActiveAttrib. An array is
   reported as one entry whose size argument holds the element count. */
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
#define GL_SAMPLER_1D                                      0x8B5D
#define GL_SAMPLER_2D                                      0x8B5E
#define GL_SAMPLER_3D                                      0x8B5F
#define GL_SAMPLER_CUBE                                    0x8B60
#define GL_SAMPLER_1D_SHADOW                               0x8B61
#define GL_SAMPLER_2D_SHADOW                               0x8B62
/* GL_COMPILE_STATUS is read with glGetShaderiv, while GL_LINK_STATUS and GL_VALIDATE_STATUS are
   read with glGetProgramiv; each reads GL_TRUE on success. GL_INFO_LOG_LENGTH includes the null
   terminator and is 0 when there is no log. */
#define GL_DELETE_STATUS                                   0x8B80
#define GL_COMPILE_STATUS                                  0x8B81
#define GL_LINK_STATUS                                     0x8B82
#define GL_VALIDATE_STATUS                                 0x8B83
#define GL_INFO_LOG_LENGTH                                 0x8B84
#define GL_ATTACHED_SHADERS                                0x8B85
#define GL_ACTIVE_UNIFORMS                                 0x8B86
/* The MAX_LENGTH values include the terminator, so a name buffer of that size always fits every
   active name. */
#define GL_ACTIVE_UNIFORM_MAX_LENGTH                       0x8B87
#define GL_SHADER_SOURCE_LENGTH                            0x8B88
#define GL_ACTIVE_ATTRIBUTES                               0x8B89
#define GL_ACTIVE_ATTRIBUTE_MAX_LENGTH                     0x8B8A
#define GL_FRAGMENT_SHADER_DERIVATIVE_HINT                 0x8B8B
#define GL_SHADING_LANGUAGE_VERSION                        0x8B8C
#define GL_CURRENT_PROGRAM                                 0x8B8D
/* Sets where gl_PointCoord starts, at the upper-left or lower-left corner of the point; the
   default is GL_UPPER_LEFT. */
#define GL_POINT_SPRITE_COORD_ORIGIN                       0x8CA0
#define GL_LOWER_LEFT                                      0x8CA1
#define GL_UPPER_LEFT                                      0x8CA2
#define GL_STENCIL_BACK_REF                                0x8CA3
#define GL_STENCIL_BACK_VALUE_MASK                         0x8CA4
#define GL_STENCIL_BACK_WRITEMASK                          0x8CA5
/* While a pixel pack or unpack buffer is bound, the pointer arguments of glReadPixels,
   glGetTexImage and glTexImage* are byte offsets into that buffer, such as (GLvoid *)256, and not
   addresses in client memory. */
#define GL_PIXEL_PACK_BUFFER                               0x88EB
#define GL_PIXEL_UNPACK_BUFFER                             0x88EC
#define GL_PIXEL_PACK_BUFFER_BINDING                       0x88ED
#define GL_PIXEL_UNPACK_BUFFER_BINDING                     0x88EF
/* GL_FLOAT_MATcxr describes a matrix with c columns and r rows, so GL_FLOAT_MAT2x3 has 2 columns
   of 3 floats. */
#define GL_FLOAT_MAT2x3                                    0x8B65
#define GL_FLOAT_MAT2x4                                    0x8B66
#define GL_FLOAT_MAT3x2                                    0x8B67
#define GL_FLOAT_MAT3x4                                    0x8B68
#define GL_FLOAT_MAT4x2                                    0x8B69
#define GL_FLOAT_MAT4x3                                    0x8B6A
/* Texels stored in an sRGB format are converted to linear values when sampled. Writes to an sRGB
   attachment are encoded back only while GL_FRAMEBUFFER_SRGB is enabled. */
#define GL_SRGB                                            0x8C40
#define GL_SRGB8                                           0x8C41
#define GL_SRGB_ALPHA                                      0x8C42
#define GL_SRGB8_ALPHA8                                    0x8C43
#define GL_GLEXT_VERSION                                   20080522
/* Recorded by glGetError when a draw, read or clear uses a framebuffer that is not complete. */
#define GL_INVALID_FRAMEBUFFER_OPERATION                   0x0506
#define GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING           0x8210
#define GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE           0x8211
/* GL_FRAMEBUFFER_DEFAULT is a value returned for GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE.
   GL_FRAMEBUFFER_UNDEFINED is a status returned when the default framebuffer does not exist. */
#define GL_FRAMEBUFFER_DEFAULT                             0x8218
#define GL_FRAMEBUFFER_UNDEFINED                           0x8219
#define GL_DEPTH_STENCIL_ATTACHMENT                        0x821A
#define GL_MAX_RENDERBUFFER_SIZE                           0x84E8
#define GL_DEPTH_STENCIL                                   0x84F9
#define GL_UNSIGNED_INT_24_8                               0x84FA
#define GL_DEPTH24_STENCIL8                                0x88F0
#define GL_TEXTURE_STENCIL_SIZE                            0x88F1
/* Both names share 0x8CA6, so querying either returns the draw binding. Binding with
   GL_FRAMEBUFFER sets the read and draw bindings together. */
#define GL_FRAMEBUFFER_BINDING                             0x8CA6
#define GL_DRAW_FRAMEBUFFER_BINDING                        0x8CA6
#define GL_RENDERBUFFER_BINDING                            0x8CA7
#define GL_READ_FRAMEBUFFER                                0x8CA8
#define GL_DRAW_FRAMEBUFFER                                0x8CA9
#define GL_READ_FRAMEBUFFER_BINDING                        0x8CAA
#define GL_RENDERBUFFER_SAMPLES                            0x8CAB
/* GL_DEPTH32F_STENCIL8 uses 64 bits per pixel for client data, paired with
   GL_FLOAT_32_UNSIGNED_INT_24_8_REV. */
#define GL_DEPTH_COMPONENT32F                              0x8CAC
#define GL_DEPTH32F_STENCIL8                               0x8CAD
#define GL_FLOAT_32_UNSIGNED_INT_24_8_REV                  0x8DAD
/* Parameters for glGetFramebufferAttachmentParameteriv. OBJECT_TYPE reports GL_NONE, GL_TEXTURE,
   GL_RENDERBUFFER or GL_FRAMEBUFFER_DEFAULT. */
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE              0x8CD0
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME              0x8CD1
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL            0x8CD2
/* Values returned by glCheckFramebufferStatus. Only GL_FRAMEBUFFER_COMPLETE allows drawing. A
   framebuffer with no images attached reports MISSING_ATTACHMENT. */
#define GL_FRAMEBUFFER_COMPLETE                            0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT               0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT       0x8CD7
#define GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER              0x8CDB
#define GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER              0x8CDC
#define GL_FRAMEBUFFER_UNSUPPORTED                         0x8CDD
/* Further colour attachments follow on as GL_COLOR_ATTACHMENT0 + i, up to GL_MAX_COLOR_ATTACHMENTS
   - 1; for example + 5 gives 0x8CE5. */
#define GL_MAX_COLOR_ATTACHMENTS                           0x8CDF
#define GL_COLOR_ATTACHMENT0                               0x8CE0
#define GL_COLOR_ATTACHMENT1                               0x8CE1
#define GL_COLOR_ATTACHMENT2                               0x8CE2
#define GL_COLOR_ATTACHMENT3                               0x8CE3
/* GL_DEPTH_STENCIL_ATTACHMENT, defined further up, attaches one depth-stencil image to both of
   these points with a single call. */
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
#define GL_MAX_SAMPLES                                     0x8D57
/* One- and two-channel formats. GL_R8 is 1 byte per texel, GL_R16F is 2, GL_RG16F is 4 and
   GL_RG32F is 8. */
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
/* Parameters for glGetSynciv. GL_OBJECT_TYPE reads GL_SYNC_FENCE, and GL_SYNC_STATUS reads
   GL_SIGNALED or GL_UNSIGNALED. GL_MAX_SERVER_WAIT_TIMEOUT is read with glGetInteger64v. */
#define GL_MAX_SERVER_WAIT_TIMEOUT                         0x9111
#define GL_OBJECT_TYPE                                     0x9112
#define GL_SYNC_CONDITION                                  0x9113
#define GL_SYNC_STATUS                                     0x9114
#define GL_SYNC_FLAGS                                      0x9115
#define GL_SYNC_FENCE                                      0x9116
#define GL_SYNC_GPU_COMMANDS_COMPLETE                      0x9117
#define GL_UNSIGNALED                                      0x9118
#define GL_SIGNALED                                        0x9119
/* Results of glClientWaitSync. ALREADY_SIGNALED means the fence was signalled when the call began,
   and CONDITION_SATISFIED means it was signalled before the timeout. TIMEOUT_EXPIRED means it was
   not, and WAIT_FAILED reports an error. */
#define GL_ALREADY_SIGNALED                                0x911A
#define GL_TIMEOUT_EXPIRED                                 0x911B
#define GL_CONDITION_SATISFIED                             0x911C
#define GL_WAIT_FAILED                                     0x911D
/* Passing this flag to glClientWaitSync flushes the fence command first. Without it, a fence that
   was never flushed can keep the wait from ending. */
#define GL_SYNC_FLUSH_COMMANDS_BIT                         0x00000001
/* The largest 64-bit value, and the only timeout glWaitSync accepts. glClientWaitSync instead
   takes a timeout in nanoseconds, so 16 ms is 16000000. */
#define GL_TIMEOUT_IGNORED                                 0xFFFFFFFFFFFFFFFFull
/* Each version macro is defined to 1 so that #ifdef checks compile. They describe what this header
   declares, not what the running context supports, which must be read through GL_MAJOR_VERSION and
   GL_MINOR_VERSION. */
#define GL_VERSION_3_0                                     1
#define GL_VERSION_3_1                                     1
#define GL_VERSION_3_2                                     1
#define GL_VERSION_3_3                                     1
#define GL_VERSION_4_0                                     1
#define GL_VERSION_4_1                                     1
#define GL_HALF_FLOAT                                      0x140B
/* Read with glGetIntegerv. GL_NUM_EXTENSIONS gives n, and glGetStringi(GL_EXTENSIONS, i) is valid
   for each i from 0 to n-1. */
#define GL_MAJOR_VERSION                                   0x821B
#define GL_MINOR_VERSION                                   0x821C
#define GL_NUM_EXTENSIONS                                  0x821D
/* GL_CONTEXT_PROFILE_MASK reads a bit set, and the core profile sets GL_CONTEXT_CORE_PROFILE_BIT. */
#define GL_CONTEXT_FLAGS                                   0x821E
#define GL_CONTEXT_PROFILE_MASK                            0x9126
#define GL_CONTEXT_CORE_PROFILE_BIT                        0x00000001
/* In the core profile a vertex array object must be bound before setting up attributes and
   drawing. Otherwise those calls fail with GL_INVALID_OPERATION. */
#define GL_VERTEX_ARRAY_BINDING                            0x85B5
/* The vertex shader's gl_PointSize sets the point size only while this capability is enabled. */
#define GL_PROGRAM_POINT_SIZE                              0x8642
/* Rectangle textures take texel coordinates from 0 to the width rather than 0 to 1, and they have
   no mipmap levels. */
#define GL_TEXTURE_RECTANGLE                               0x84F5
#define GL_TEXTURE_BINDING_RECTANGLE                       0x84F6
#define GL_MAX_RECTANGLE_TEXTURE_SIZE                      0x84F8
#define GL_TEXTURE_2D_ARRAY                                0x8C1A
#define GL_TEXTURE_2D_MULTISAMPLE                          0x9100
/* Float formats. GL_RGBA32F takes 16 bytes per texel and GL_RGBA16F takes 8. */
#define GL_RGBA32F                                         0x8814
#define GL_RGB32F                                          0x8815
#define GL_RGBA16F                                         0x881A
#define GL_RGB16F                                          0x881B
/* Integer formats are uploaded with the *_INTEGER pixel formats and read with integer samplers in
   the shader. They cannot be filtered linearly. */
#define GL_R8I                                             0x8231
#define GL_R8UI                                            0x8232
#define GL_R32UI                                           0x8236
#define GL_RGBA8UI                                         0x8D7C
#define GL_RED_INTEGER                                     0x8D94
#define GL_RGB_INTEGER                                     0x8D98
#define GL_RGBA_INTEGER                                    0x8D99
/* GL_COPY_READ_BUFFER and GL_COPY_WRITE_BUFFER let glCopyBufferSubData move data without changing
   the array or element bindings a draw depends on. */
#define GL_UNIFORM_BUFFER                                  0x8A11
#define GL_TEXTURE_BUFFER                                  0x8C2A
#define GL_COPY_READ_BUFFER                                0x8F36
#define GL_COPY_WRITE_BUFFER                               0x8F37
/* Access bits ORed together for glMapBufferRange. For example, WRITE | INVALIDATE_BUFFER is
   0x000A. FLUSH_EXPLICIT needs WRITE, and either INVALIDATE bit combined with READ is an error.
   UNSYNCHRONIZED skips waiting for pending GPU use of the buffer. */
#define GL_MAP_READ_BIT                                    0x0001
#define GL_MAP_WRITE_BIT                                   0x0002
#define GL_MAP_INVALIDATE_RANGE_BIT                        0x0004
#define GL_MAP_INVALIDATE_BUFFER_BIT                       0x0008
#define GL_MAP_FLUSH_EXPLICIT_BIT                          0x0010
#define GL_MAP_UNSYNCHRONIZED_BIT                          0x0020
/* Swizzle parameters pick which source feeds each sampled component; for example, setting
   GL_TEXTURE_SWIZZLE_A to GL_RED makes alpha read red. GL_TEXTURE_SWIZZLE_RGBA sets all four at
   once through glTexParameteriv. */
#define GL_TEXTURE_SWIZZLE_R                               0x8E42
#define GL_TEXTURE_SWIZZLE_G                               0x8E43
#define GL_TEXTURE_SWIZZLE_B                               0x8E44
#define GL_TEXTURE_SWIZZLE_A                               0x8E45
#define GL_TEXTURE_SWIZZLE_RGBA                            0x8E46
#define GL_PRIMITIVE_RESTART                               0x8F9D
#define GL_FRAMEBUFFER_SRGB                                0x8DB9
/* GL_TIME_ELAPSED brackets work between glBeginQuery and glEndQuery, while GL_TIMESTAMP records a
   single moment through glQueryCounter. Both results are in nanoseconds, so a 32-bit result wraps
   after about 4.29 seconds, and glGetQueryObjectui64v is needed. */
#define GL_TIME_ELAPSED                                    0x88BF
#define GL_TIMESTAMP                                       0x8E28
/* The largest uniform block, in bytes, that a single binding may hold. */
#define GL_MAX_UNIFORM_BLOCK_SIZE                          0x8A30
/* Returned by glGetUniformBlockIndex when the program has no active block of that name. The u
   suffix keeps the all-ones value unsigned. */
#define GL_INVALID_INDEX                                   0xFFFFFFFFu

/* Every entry point here carries the OPENGL_DEPRECATED macro from the included availability
   header. Binding acts on the active texture unit only, and name 0 restores the default texture.
   Binding a name to a target other than its first one is GL_INVALID_OPERATION. */
extern void glBindTexture(GLenum target, GLuint texture) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendEquation(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendEquationSeparate(GLenum modeRGB, GLenum modeAlpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendFunc(GLenum sfactor, GLenum dfactor) OPENGL_DEPRECATED(10.0, 10.14);
/* The write masks from glColorMask, glDepthMask and glStencilMask limit what a clear changes.
   While GL_SCISSOR_TEST is enabled, only pixels inside the scissor box are cleared. */
extern void glClear(GLbitfield mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearDepth(GLclampd depth) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearStencil(GLint s) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCullFace(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Names that are 0 or were never generated are ignored. Deleting a texture that is bound resets
   that binding to 0. */
extern void glDeleteTextures(GLsizei n, const GLuint *textures) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDepthFunc(GLenum func) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDepthMask(GLboolean flag) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDepthRange(GLclampd zNear, GLclampd zFar) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDisable(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
/* Draws vertices first to first+count-1, and a count of 0 draws nothing. For example, GL_TRIANGLES
   with first 3 and count 6 draws two triangles from vertices 3 to 8. */
extern void glDrawArrays(GLenum mode, GLint first, GLsizei count) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDrawBuffer(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* The indices argument is a byte offset into the element buffer of the bound vertex array object.
   To start at the tenth GL_UNSIGNED_SHORT index, pass (const GLvoid *)20. */
extern void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnable(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFinish(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFlush(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFrontFace(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Reserves n names and writes them to textures. The objects themselves are created on first bind. */
extern void glGenTextures(GLsizei n, GLuint *textures) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBooleanv(GLenum pname, GLboolean *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetDoublev(GLenum pname, GLdouble *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLenum glGetError(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetFloatv(GLenum pname, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
/* The number of values written depends on pname, from one for most names up to four for
   GL_VIEWPORT. */
extern void glGetIntegerv(GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetPointerv(GLenum pname, GLvoid **params) OPENGL_DEPRECATED(10.0, 10.14);
/* The returned string belongs to the implementation and must not be freed. An invalid name returns
   NULL. */
extern const GLubyte *glGetString(GLenum name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type, GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glHint(GLenum target, GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsEnabled(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsTexture(GLuint texture) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLineWidth(GLfloat width) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLogicOp(GLenum opcode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPixelStoref(GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
/* GL_PACK_ALIGNMENT and GL_UNPACK_ALIGNMENT accept only 1, 2, 4 or 8. */
extern void glPixelStorei(GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointSize(GLfloat size) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPolygonMode(GLenum face, GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPolygonOffset(GLfloat factor, GLfloat units) OPENGL_DEPRECATED(10.0, 10.14);
extern void glReadBuffer(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* x and y are window coordinates with the origin at the lower left, so row 0 is the bottom of the
   image. The layout follows the PACK pixel store settings. */
extern void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* The test compares (ref & mask) with (stored & mask) using func. With GL_EQUAL, ref 1 and mask
   0xFF, only pixels whose stencil value is 1 pass. */
extern void glStencilFunc(GLenum func, GLint ref, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilMask(GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexImage1D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
/* The format and type arguments describe the client data, while internalformat sets the GPU
   storage. A NULL pixels pointer allocates storage with undefined contents. In the core profile,
   border must be 0. */
extern void glTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameterf(GLenum target, GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameterfv(GLenum target, GLenum pname, const GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameteri(GLenum target, GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameteriv(GLenum target, GLenum pname, const GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
/* Maps normalized device x to window x + (ndc + 1) * width / 2. With x 0 and width 800, ndc 0
   lands at pixel 400. */
extern void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* Like glDrawElements, but every index must lie between start and end, which lets the
   implementation limit the vertices it fetches. */
extern void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const GLvoid *indices) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexImage3D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
/* Takes GL_TEXTURE0 + i, not the index i. Later glBindTexture and glTexParameter calls act on this
   unit. */
extern void glActiveTexture(GLenum texture) OPENGL_DEPRECATED(10.0, 10.14);
/* imageSize must be the exact byte size of the compressed data for the given format and
   dimensions. */
extern void glCompressedTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCompressedTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glSampleCoverage(GLclampf value, GLboolean invert) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) OPENGL_DEPRECATED(10.0, 10.14);
/* Behaves like calling glDrawArrays with first[i] and count[i] for each i below primcount. */
extern void glMultiDrawArrays(GLenum mode, const GLint *first, const GLsizei *count, GLsizei primcount) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointParameterf(GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointParameterfv(GLenum pname, const GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenQueries(GLsizei n, GLuint *ids) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteQueries(GLsizei n, const GLuint *ids) OPENGL_DEPRECATED(10.0, 10.14);
/* Only one query can be active per target at a time. A result becomes readable only after the
   matching glEndQuery. */
extern void glBeginQuery(GLenum target, GLuint id) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEndQuery(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindBuffer(GLenum target, GLuint buffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteBuffers(GLsizei n, const GLuint *buffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenBuffers(GLsizei n, GLuint *buffers) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsBuffer(GLuint buffer) OPENGL_DEPRECATED(10.0, 10.14);
/* Replaces the buffer's whole store. NULL data leaves the new contents undefined. A later
   glBufferSubData must keep offset + size within this size; with a size of 1024, offset 1000 and
   size 32 is GL_INVALID_VALUE. */
extern void glBufferData(GLenum target, GLsizeiptr size, const GLvoid *data, GLenum usage) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns GL_FALSE if the contents were lost while mapped. After unmapping, the mapped pointer
   must not be used. */
extern GLboolean glUnmapBuffer(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDrawBuffers(GLsizei n, const GLenum *bufs) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilOpSeparate(GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilFuncSeparate(GLenum face, GLenum func, GLint ref, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilMaskSeparate(GLenum face, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
/* The usual order is to create a shader, set its source, compile it and check GL_COMPILE_STATUS.
   The shaders are then attached, any attribute or fragment-data locations are bound, and the
   program is linked and used. Bindings made with glBindAttribLocation take effect only at the next
   link. */
extern void glAttachShader(GLuint program, GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindAttribLocation(GLuint program, GLuint index, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCompileShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern GLuint glCreateProgram(void) OPENGL_DEPRECATED(10.0, 10.14);
extern GLuint glCreateShader(GLenum type) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* Deleting an attached shader only marks it through GL_DELETE_STATUS. Its storage is freed once it
   is detached or its program is deleted. */
extern void glDeleteShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDetachShader(GLuint program, GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDisableVertexAttribArray(GLuint index) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnableVertexAttribArray(GLuint index) OPENGL_DEPRECATED(10.0, 10.14);
/* Valid indices run from 0 to GL_ACTIVE_ATTRIBUTES - 1. The name is cut to bufSize - 1 characters
   and terminated. */
extern void glGetActiveAttrib(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetActiveUniform(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetAttachedShaders(GLuint program, GLsizei maxCount, GLsizei *count, GLuint *obj) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns -1 when the name is not an active attribute of the linked program. */
extern GLint glGetAttribLocation(GLuint program, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetProgramiv(GLuint program, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* bufSize counts the terminator, while the length written back does not. */
extern void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderiv(GLuint shader, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderSource(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *source) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns -1 for names that are not active. glUniform* with location -1 is silently ignored, so a
   misspelled name produces no error. Array elements can be looked up as "name[2]". */
extern GLint glGetUniformLocation(GLuint program, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformfv(GLuint program, GLint location, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformiv(GLuint program, GLint location, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetVertexAttribiv(GLuint index, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLinkProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* If length is NULL, every string is null-terminated; a negative entry marks just that string as
   null-terminated. The source is copied, so the caller may free its strings after the call. */
extern void glShaderSource(GLuint shader, GLsizei count, const GLchar *const *string, const GLint *length) OPENGL_DEPRECATED(10.0, 10.14);
/* The uniform calls below act on the program set here. Program 0 leaves no program in use. */
extern void glUseProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* The function's type and size must match the uniform's declaration. Sampler uniforms take a
   texture unit index through glUniform1i. */
extern void glUniform1f(GLint location, GLfloat v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2f(GLint location, GLfloat v0, GLfloat v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1i(GLint location, GLint v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2i(GLint location, GLint v0, GLint v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3i(GLint location, GLint v0, GLint v1, GLint v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4i(GLint location, GLint v0, GLint v1, GLint v2, GLint v3) OPENGL_DEPRECATED(10.0, 10.14);
/* count is the number of array elements, so glUniform3fv with count 2 reads 6 floats. */
extern void glUniform1fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
/* Matrices are read column-major when transpose is GL_FALSE. A mat4 with count 1 reads 16 floats. */
extern void glUniformMatrix2fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glValidateProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* Sets the constant value used while the attribute's array is disabled. Components that are not
   given default to 0, 0, 0, 1, so glVertexAttrib2f(i, x, y) yields (x, y, 0, 1). */
extern void glVertexAttrib1f(GLuint index, GLfloat x) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib2f(GLuint index, GLfloat x, GLfloat y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib3f(GLuint index, GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib4fv(GLuint index, const GLfloat *v) OPENGL_DEPRECATED(10.0, 10.14);
/* Records the current GL_ARRAY_BUFFER binding in the bound vertex array object and treats pointer
   as a byte offset into it. For interleaved float position (3 floats) and texture coordinates (2
   floats), the stride is 20 and the second attribute's offset is 12. A stride of 0 means tightly
   packed. With normalized set, GL_UNSIGNED_BYTE 255 reads as 1.0. */
extern void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsRenderbuffer(GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBindRenderbuffer(GLenum target, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteRenderbuffers(GLsizei n, const GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenRenderbuffers(GLsizei n, GLuint *renderbuffers) OPENGL_DEPRECATED(10.0, 10.14);
/* Allocates storage for the bound renderbuffer. Width and height must not exceed
   GL_MAX_RENDERBUFFER_SIZE. */
extern void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetRenderbufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsFramebuffer(GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
/* GL_FRAMEBUFFER sets the read and draw bindings together. Name 0 returns to the default
   framebuffer. */
extern void glBindFramebuffer(GLenum target, GLuint framebuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteFramebuffers(GLsizei n, const GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenFramebuffers(GLsizei n, GLuint *framebuffers) OPENGL_DEPRECATED(10.0, 10.14);
/* Should be checked after the attachments change and before drawing, since an incomplete
   framebuffer makes draws fail with GL_INVALID_FRAMEBUFFER_OPERATION. */
extern GLenum glCheckFramebufferStatus(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferTexture1D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGL_DEPRECATED(10.0, 10.14);
/* textarget is GL_TEXTURE_2D, GL_TEXTURE_RECTANGLE or one of the cube-map face targets, so a
   single face can be rendered into. */
extern void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferTexture3D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level, GLint zoffset) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Builds each level from the one above, starting at the base level. A 256x256 texture gets 8 more
   levels down to 1x1, 9 in all. */
extern void glGenerateMipmap(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
/* Copies from the read framebuffer to the draw framebuffer. Swapping dstY0 and dstY1 flips the
   image vertically. Copying depth or stencil needs GL_NEAREST. Blitting from a multisample source
   resolves its samples. */
extern void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter) OPENGL_DEPRECATED(10.0, 10.14);
/* samples may not exceed GL_MAX_SAMPLES. Such a buffer is usually resolved into a single-sample
   target with glBlitFramebuffer. */
extern void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* Attaches one layer of a 3D or array texture; layer selects the depth slice or array element. */
extern void glFramebufferTextureLayer(GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer) OPENGL_DEPRECATED(10.0, 10.14);
/* condition must be GL_SYNC_GPU_COMMANDS_COMPLETE and flags 0. The fence is signalled once all
   earlier commands have finished. */
extern GLsync glFenceSync(GLenum condition, GLbitfield flags) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsSync(GLsync sync) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteSync(GLsync sync) OPENGL_DEPRECATED(10.0, 10.14);
/* Blocks the calling thread for up to timeout nanoseconds and returns one of the sync results
   defined above. */
extern GLenum glClientWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGL_DEPRECATED(10.0, 10.14);
/* Makes the GPU wait rather than the CPU. flags must be 0 and timeout GL_TIMEOUT_IGNORED. */
extern void glWaitSync(GLsync sync, GLbitfield flags, GLuint64 timeout) OPENGL_DEPRECATED(10.0, 10.14);
/* Needed for values that can exceed 32 bits, such as GL_TIMESTAMP and GL_MAX_SERVER_WAIT_TIMEOUT. */
extern void glGetInteger64v(GLenum pname, GLint64 *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetSynciv(GLsync sync, GLenum pname, GLsizei bufSize, GLsizei *length, GLint *values) OPENGL_DEPRECATED(10.0, 10.14);
/* With GL_EXTENSIONS, index must be below the count reported by GL_NUM_EXTENSIONS. An index out of
   range is GL_INVALID_VALUE. */
extern const GLubyte *glGetStringi(GLenum name, GLuint index) OPENGL_DEPRECATED(10.7, 10.14);
/* Binding array 0 leaves no vertex array object bound, and in the core profile attribute setup and
   draws then fail. */
extern void glBindVertexArray(GLuint array) OPENGL_DEPRECATED(10.7, 10.14);
extern void glDeleteVertexArrays(GLsizei n, const GLuint *arrays) OPENGL_DEPRECATED(10.7, 10.14);
extern void glGenVertexArrays(GLsizei n, GLuint *arrays) OPENGL_DEPRECATED(10.7, 10.14);
extern GLboolean glIsVertexArray(GLuint array) OPENGL_DEPRECATED(10.7, 10.14);
/* Like glBindAttribLocation, takes effect only at the next glLinkProgram. */
extern void glBindFragDataLocation(GLuint program, GLuint color, const GLchar *name) OPENGL_DEPRECATED(10.7, 10.14);
extern GLint glGetFragDataLocation(GLuint program, const GLchar *name) OPENGL_DEPRECATED(10.7, 10.14);
/* Returns NULL on failure. The pointer covers only [offset, offset + length) and stays valid until
   glUnmapBuffer. */
extern void *glMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) OPENGL_DEPRECATED(10.7, 10.14);
/* offset is relative to the start of the mapped range. With a map at 4096 of length 1024, flushing
   offset 0 and length 256 covers buffer bytes 4096 to 4351. */
extern void glFlushMappedBufferRange(GLenum target, GLintptr offset, GLsizeiptr length) OPENGL_DEPRECATED(10.7, 10.14);
extern void *glMapBuffer(GLenum target, GLenum access) OPENGL_DEPRECATED(10.0, 10.14);
/* Integer attributes are passed through unchanged and not converted to float. The shader must
   declare them as int or uint types. */
extern void glVertexAttribIPointer(GLuint index, GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.7, 10.14);
/* A divisor of 0 advances the attribute once per vertex. A divisor of N advances it once every N
   instances, so 6 instances with divisor 2 read elements 0, 0, 1, 1, 2, 2. */
extern void glVertexAttribDivisor(GLuint index, GLuint divisor) OPENGL_DEPRECATED(10.7, 10.14);
extern void glUniform1ui(GLint location, GLuint v0) OPENGL_DEPRECATED(10.7, 10.14);
/* Draws the range instancecount times, and gl_InstanceID runs from 0 to instancecount - 1. */
extern void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instancecount) OPENGL_DEPRECATED(10.7, 10.14);
extern void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices, GLsizei instancecount) OPENGL_DEPRECATED(10.7, 10.14);
extern GLuint glGetUniformBlockIndex(GLuint program, const GLchar *uniformBlockName) OPENGL_DEPRECATED(10.7, 10.14);
/* Assigns a block index to a binding point. glBindBufferBase or glBindBufferRange then supplies
   the buffer at that point, and both steps are needed before the block reads data. */
extern void glUniformBlockBinding(GLuint program, GLuint uniformBlockIndex, GLuint uniformBlockBinding) OPENGL_DEPRECATED(10.7, 10.14);
extern void glBindBufferBase(GLenum target, GLuint index, GLuint buffer) OPENGL_DEPRECATED(10.7, 10.14);
/* offset must be a multiple of the implementation's uniform buffer offset alignment, and size must
   not exceed GL_MAX_UNIFORM_BLOCK_SIZE. */
extern void glBindBufferRange(GLenum target, GLuint index, GLuint buffer, GLintptr offset, GLsizeiptr size) OPENGL_DEPRECATED(10.7, 10.14);
extern void glClearBufferfv(GLenum buffer, GLint drawbuffer, const GLfloat *value) OPENGL_DEPRECATED(10.7, 10.14);
/* The multisample storage can only be read with texelFetch in the shader, not through filtered
   sampling. */
extern void glTexImage2DMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height, GLboolean fixedsamplelocations) OPENGL_DEPRECATED(10.7, 10.14);
/* When readTarget and writeTarget refer to the same buffer, the two ranges must not overlap. */
extern void glCopyBufferSubData(GLenum readTarget, GLenum writeTarget, GLintptr readOffset, GLintptr writeOffset, GLsizeiptr size) OPENGL_DEPRECATED(10.7, 10.14);
extern void glGenSamplers(GLsizei count, GLuint *samplers) OPENGL_DEPRECATED(10.7, 10.14);
extern void glDeleteSamplers(GLsizei count, const GLuint *samplers) OPENGL_DEPRECATED(10.7, 10.14);
/* A sampler bound to a unit overrides the sampling parameters of the texture on that unit. Binding
   sampler 0 restores the texture's own parameters. */
extern void glBindSampler(GLuint unit, GLuint sampler) OPENGL_DEPRECATED(10.7, 10.14);
extern void glSamplerParameteri(GLuint sampler, GLenum pname, GLint param) OPENGL_DEPRECATED(10.7, 10.14);
/* target must be GL_TIMESTAMP. The GPU time is recorded once all earlier commands have completed. */
extern void glQueryCounter(GLuint id, GLenum target) OPENGL_DEPRECATED(10.7, 10.14);
/* Reads a 64-bit result, which timer queries need to avoid the 32-bit wrap. */
extern void glGetQueryObjectui64v(GLuint id, GLenum pname, GLuint64 *params) OPENGL_DEPRECATED(10.7, 10.14);

#ifdef __cplusplus
}
#endif

#endif /* __gl3_h_ */
