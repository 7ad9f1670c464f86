/* gl.h: the OpenGL 2.1 interface of macOS (the legacy profile): its types, constants and functions. It brings the
   profile's extensions (glext.h) along unless GL_GLEXT_LEGACY is defined, so framebuffer objects need no import of
   their own. */
#ifndef __gl_h_
#define __gl_h_

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Defines the numeric enum values that the GL functions take and return, then declares those
   functions with C linkage. Callers use the two halves together: they set state by passing
   constants to calls such as glEnable, glBindTexture or glBlendFunc, name objects with GLuint ids
   from glGen* and glCreate*, and read results back through glGet* calls into arrays they own.
   Every call acts on the context that is current on the calling thread, so one must be made
   current before any of these are used. The GL_VERSION_x_y macros are each 1, so code can test any
   level up to 2.1 with #ifdef, and each function carries the OPENGL_DEPRECATED(10.0, 10.14)
   annotation from the included OpenGLAvailability.h. */
#define GL_VERSION_1_1                                1
#define GL_VERSION_1_2                                1
#define GL_VERSION_1_3                                1
#define GL_VERSION_1_4                                1
#define GL_VERSION_1_5                                1
#define GL_VERSION_2_0                                1
#define GL_VERSION_2_1                                1
/* GLboolean arguments and results use these two values; glColorMask, glDepthMask, glSampleCoverage
   and the transpose flag of glUniformMatrix*fv take them directly. */
#define GL_FALSE                                      0
#define GL_TRUE                                       1
/* Primitive modes for glBegin, glDrawArrays and glDrawElements. The same vertex count gives
   different primitive counts: 6 vertices make 2 triangles with GL_TRIANGLES but 4 with
   GL_TRIANGLE_STRIP or GL_TRIANGLE_FAN, since each vertex after the first two adds one. */
#define GL_POINTS                                     0x0000
#define GL_LINES                                      0x0001
#define GL_LINE_LOOP                                  0x0002
#define GL_LINE_STRIP                                 0x0003
#define GL_TRIANGLES                                  0x0004
#define GL_TRIANGLE_STRIP                             0x0005
#define GL_TRIANGLE_FAN                               0x0006
#define GL_QUADS                                      0x0007
#define GL_QUAD_STRIP                                 0x0008
#define GL_POLYGON                                    0x0009
/* Each attribute bit is a single bit, ORed together into the mask for glPushAttrib; the color,
   depth, accum and stencil bits also form the mask for glClear, so GL_COLOR_BUFFER_BIT |
   GL_DEPTH_BUFFER_BIT is 0x4100 and clears both buffers. GL_ALL_ATTRIB_BITS sets bits 0 to 19,
   which covers every named bit up to GL_SCISSOR_BIT at bit 19. */
#define GL_CURRENT_BIT                                0x00000001
#define GL_POINT_BIT                                  0x00000002
#define GL_LINE_BIT                                   0x00000004
#define GL_POLYGON_BIT                                0x00000008
#define GL_LIGHTING_BIT                               0x00000040
#define GL_DEPTH_BUFFER_BIT                           0x00000100
#define GL_ACCUM_BUFFER_BIT                           0x00000200
#define GL_STENCIL_BUFFER_BIT                         0x00000400
#define GL_VIEWPORT_BIT                               0x00000800
#define GL_TRANSFORM_BIT                              0x00001000
#define GL_ENABLE_BIT                                 0x00002000
#define GL_COLOR_BUFFER_BIT                           0x00004000
#define GL_TEXTURE_BIT                                0x00040000
#define GL_SCISSOR_BIT                                0x00080000
#define GL_ALL_ATTRIB_BITS                            0x000fffff
/* Client bits form a separate space for glPushClientAttrib: GL_CLIENT_PIXEL_STORE_BIT and
   GL_CURRENT_BIT are both 1, so the same mask selects different state depending on which push call
   receives it. */
#define GL_CLIENT_PIXEL_STORE_BIT                     0x00000001
#define GL_CLIENT_VERTEX_ARRAY_BIT                    0x00000002
#define GL_CLIENT_ALL_ATTRIB_BITS                     0xffffffff
/* Blend factors for glBlendFunc and glBlendFuncSeparate; GL_ZERO and GL_ONE are the plain integers
   0 and 1. With GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA the result is src*a + dst*(1-a): source
   red 1.0, destination red 0.2 and alpha 0.25 give 0.25 + 0.15 = 0.4. */
#define GL_ZERO                                       0
#define GL_ONE                                        1
#define GL_SRC_COLOR                                  0x0300
#define GL_ONE_MINUS_SRC_COLOR                        0x0301
#define GL_SRC_ALPHA                                  0x0302
#define GL_ONE_MINUS_SRC_ALPHA                        0x0303
#define GL_DST_ALPHA                                  0x0304
#define GL_ONE_MINUS_DST_ALPHA                        0x0305
#define GL_DST_COLOR                                  0x0306
#define GL_ONE_MINUS_DST_COLOR                        0x0307
#define GL_SRC_ALPHA_SATURATE                         0x0308
/* The constant factors read the color set by glBlendColor, which can be queried back with
   GL_BLEND_COLOR. */
#define GL_CONSTANT_COLOR                             0x8001
#define GL_ONE_MINUS_CONSTANT_COLOR                   0x8002
#define GL_CONSTANT_ALPHA                             0x8003
#define GL_ONE_MINUS_CONSTANT_ALPHA                   0x8004
#define GL_BLEND_COLOR                                0x8005
/* Equations for glBlendEquation: GL_FUNC_ADD gives src*sf + dst*df, GL_FUNC_SUBTRACT gives src*sf
   - dst*df, GL_FUNC_REVERSE_SUBTRACT gives dst*df - src*sf, and GL_MIN or GL_MAX compare
   components and ignore the factors. With both factors GL_ONE, src 0.8 and dst 0.5 give 0.3 with
   subtract, and -0.3 with reverse, which a fixed-point buffer clamps to 0. */
#define GL_FUNC_ADD                                   0x8006
#define GL_MIN                                        0x8007
#define GL_MAX                                        0x8008
#define GL_BLEND_EQUATION                             0x8009
#define GL_FUNC_SUBTRACT                              0x800A
#define GL_FUNC_REVERSE_SUBTRACT                      0x800B
/* Comparison functions shared by glDepthFunc, glAlphaFunc, glStencilFunc and
   GL_TEXTURE_COMPARE_FUNC. They are eight consecutive values, so func - GL_NEVER maps them to
   0..7. With the default depth function, GL_LESS, a fragment passes only when its depth is smaller
   than the stored value, so equal depths drawn a second time fail. */
#define GL_NEVER                                      0x0200
#define GL_LESS                                       0x0201
#define GL_EQUAL                                      0x0202
#define GL_LEQUAL                                     0x0203
#define GL_GREATER                                    0x0204
#define GL_NOTEQUAL                                   0x0205
#define GL_GEQUAL                                     0x0206
#define GL_ALWAYS                                     0x0207
/* Buffer selectors for glDrawBuffer and glReadBuffer, and face selectors for glCullFace,
   glPolygonMode and the *Separate stencil calls. GL_NONE is 0, and as a draw buffer it discards
   color writes. */
#define GL_NONE                                       0
#define GL_FRONT_LEFT                                 0x0400
#define GL_FRONT_RIGHT                                0x0401
#define GL_BACK_LEFT                                  0x0402
#define GL_BACK_RIGHT                                 0x0403
#define GL_FRONT                                      0x0404
#define GL_BACK                                       0x0405
#define GL_LEFT                                       0x0406
#define GL_RIGHT                                      0x0407
#define GL_FRONT_AND_BACK                             0x0408
/* Values from glGetError. Each call returns one recorded flag and clears it, so several errors
   need a loop that runs until GL_NO_ERROR (0). A call that records an error has no other effect,
   except GL_OUT_OF_MEMORY, after which the GL state is undefined. */
#define GL_NO_ERROR                                   0
#define GL_INVALID_ENUM                               0x0500
#define GL_INVALID_VALUE                              0x0501
#define GL_INVALID_OPERATION                          0x0502
#define GL_STACK_OVERFLOW                             0x0503
#define GL_STACK_UNDERFLOW                            0x0504
#define GL_OUT_OF_MEMORY                              0x0505
/* Winding for glFrontFace, GL_CCW by default; it decides which triangles count as back-facing, and
   those are the ones glCullFace(GL_BACK) removes when GL_CULL_FACE is enabled. */
#define GL_CW                                         0x0900
#define GL_CCW                                        0x0901
/* Capabilities for glEnable, glDisable and glIsEnabled, mixed with pnames for the glGet*v calls.
   Most capabilities start disabled; GL_DITHER starts enabled. */
#define GL_CURRENT_COLOR                              0x0B00
#define GL_POINT_SMOOTH                               0x0B10
#define GL_POINT_SIZE                                 0x0B11
#define GL_LINE_SMOOTH                                0x0B20
#define GL_LINE_WIDTH                                 0x0B21
#define GL_LINE_STIPPLE                               0x0B24
#define GL_POLYGON_MODE                               0x0B40
#define GL_POLYGON_SMOOTH                             0x0B41
#define GL_CULL_FACE                                  0x0B44
#define GL_CULL_FACE_MODE                             0x0B45
#define GL_FRONT_FACE                                 0x0B46
#define GL_LIGHTING                                   0x0B50
#define GL_SHADE_MODEL                                0x0B54
#define GL_COLOR_MATERIAL                             0x0B57
#define GL_FOG                                        0x0B60
#define GL_DEPTH_RANGE                                0x0B70
#define GL_DEPTH_TEST                                 0x0B71
#define GL_DEPTH_WRITEMASK                            0x0B72
#define GL_DEPTH_CLEAR_VALUE                          0x0B73
#define GL_DEPTH_FUNC                                 0x0B74
#define GL_STENCIL_TEST                               0x0B90
#define GL_STENCIL_CLEAR_VALUE                        0x0B91
#define GL_STENCIL_FUNC                               0x0B92
#define GL_MATRIX_MODE                                0x0BA0
#define GL_NORMALIZE                                  0x0BA1
/* The array passed to glGet*v must hold every value of the pname: GL_VIEWPORT and GL_SCISSOR_BOX
   write four integers (x, y, width, height), GL_COLOR_WRITEMASK writes four booleans,
   GL_DEPTH_RANGE two, and the matrix pnames 16 values in column-major order. */
#define GL_VIEWPORT                                   0x0BA2
#define GL_MODELVIEW_MATRIX                           0x0BA6
#define GL_PROJECTION_MATRIX                          0x0BA7
#define GL_ALPHA_TEST                                 0x0BC0
#define GL_DITHER                                     0x0BD0
#define GL_BLEND_DST                                  0x0BE0
#define GL_BLEND_SRC                                  0x0BE1
#define GL_BLEND                                      0x0BE2
#define GL_DRAW_BUFFER                                0x0C01
#define GL_READ_BUFFER                                0x0C02
#define GL_SCISSOR_BOX                                0x0C10
#define GL_SCISSOR_TEST                               0x0C11
#define GL_COLOR_CLEAR_VALUE                          0x0C22
#define GL_COLOR_WRITEMASK                            0x0C23
#define GL_DOUBLEBUFFER                               0x0C32
/* Hint targets take GL_DONT_CARE, GL_FASTEST or GL_NICEST through glHint; the implementation may
   ignore them. */
#define GL_PERSPECTIVE_CORRECTION_HINT                0x0C50
#define GL_POINT_SMOOTH_HINT                          0x0C51
#define GL_LINE_SMOOTH_HINT                           0x0C52
#define GL_POLYGON_SMOOTH_HINT                        0x0C53
/* Pixel-store state set by glPixelStorei. Unpack values apply when GL reads client memory
   (glTexImage*, glDrawPixels) and pack values when it writes (glReadPixels, glGetTexImage). Each
   row starts at a multiple of the alignment, 4 by default: a 3-pixel GL_RGB / GL_UNSIGNED_BYTE row
   holds 9 bytes but takes 12, so tightly packed data needs alignment 1. A nonzero ROW_LENGTH
   replaces the width as the row stride. */
#define GL_UNPACK_SWAP_BYTES                          0x0CF0
#define GL_UNPACK_LSB_FIRST                           0x0CF1
#define GL_UNPACK_ROW_LENGTH                          0x0CF2
#define GL_UNPACK_SKIP_ROWS                           0x0CF3
#define GL_UNPACK_SKIP_PIXELS                         0x0CF4
#define GL_UNPACK_ALIGNMENT                           0x0CF5
#define GL_PACK_SWAP_BYTES                            0x0D00
#define GL_PACK_LSB_FIRST                             0x0D01
#define GL_PACK_ROW_LENGTH                            0x0D02
#define GL_PACK_SKIP_ROWS                             0x0D03
#define GL_PACK_SKIP_PIXELS                           0x0D04
#define GL_PACK_ALIGNMENT                             0x0D05
/* Implementation limits, read with glGetIntegerv; GL_MAX_VIEWPORT_DIMS writes two values, width
   then height. */
#define GL_MAX_TEXTURE_SIZE                           0x0D33
#define GL_MAX_VIEWPORT_DIMS                          0x0D3A
#define GL_SUBPIXEL_BITS                              0x0D50
/* Bit depths of the current framebuffer; GL_STENCIL_BITS of 8 limits stencil values to 0..255. */
#define GL_RED_BITS                                   0x0D52
#define GL_GREEN_BITS                                 0x0D53
#define GL_BLUE_BITS                                  0x0D54
#define GL_ALPHA_BITS                                 0x0D55
#define GL_DEPTH_BITS                                 0x0D56
#define GL_STENCIL_BITS                               0x0D57
/* Texture targets for glBindTexture, glTexImage* and glTexParameter*. Each texture unit, chosen by
   glActiveTexture, keeps its own binding per target. The WIDTH, HEIGHT and INTERNAL_FORMAT pnames
   are read per mip level through glGetTexLevelParameteriv. */
#define GL_TEXTURE_1D                                 0x0DE0
#define GL_TEXTURE_2D                                 0x0DE1
#define GL_TEXTURE_WIDTH                              0x1000
#define GL_TEXTURE_HEIGHT                             0x1001
#define GL_TEXTURE_INTERNAL_FORMAT                    0x1003
#define GL_TEXTURE_BORDER_COLOR                       0x1004
#define GL_DONT_CARE                                  0x1100
#define GL_FASTEST                                    0x1101
#define GL_NICEST                                     0x1102
#define GL_AMBIENT                                    0x1200
#define GL_DIFFUSE                                    0x1201
#define GL_SPECULAR                                   0x1202
#define GL_POSITION                                   0x1203
/* Modes for glNewList: GL_COMPILE only records the commands, while GL_COMPILE_AND_EXECUTE records
   them and also runs them at once. */
#define GL_COMPILE                                    0x1300
#define GL_COMPILE_AND_EXECUTE                        0x1301
/* Component types for pixel, vertex and index data. glDrawElements accepts only GL_UNSIGNED_BYTE,
   GL_UNSIGNED_SHORT or GL_UNSIGNED_INT as an index type. */
#define GL_BYTE                                       0x1400
#define GL_UNSIGNED_BYTE                              0x1401
#define GL_SHORT                                      0x1402
#define GL_UNSIGNED_SHORT                             0x1403
#define GL_INT                                        0x1404
#define GL_UNSIGNED_INT                               0x1405
#define GL_FLOAT                                      0x1406
#define GL_DOUBLE                                     0x140A
/* Logic operations for glLogicOp, used instead of blending while GL_COLOR_LOGIC_OP is enabled;
   GL_COPY, the default, writes the source. GL_XOR undoes itself: 1010 XOR 0110 gives 1100, and
   drawing the same source again gives 1010. */
#define GL_CLEAR                                      0x1500
#define GL_AND                                        0x1501
#define GL_COPY                                       0x1503
#define GL_NOOP                                       0x1505
#define GL_XOR                                        0x1506
#define GL_OR                                         0x1507
#define GL_INVERT                                     0x150A
#define GL_COLOR_LOGIC_OP                             0x0BF2
/* Stacks for glMatrixMode; the later glLoadIdentity, glMultMatrixf, glRotatef, glPushMatrix and
   similar calls act on the stack chosen here. GL_TEXTURE selects the stack of the unit set by
   glActiveTexture. */
#define GL_MODELVIEW                                  0x1700
#define GL_PROJECTION                                 0x1701
#define GL_TEXTURE                                    0x1702
#define GL_COLOR                                      0x1800
#define GL_DEPTH                                      0x1801
#define GL_STENCIL                                    0x1802
/* Pixel formats. The bytes per pixel are the component count times the type size: GL_RGBA with
   GL_UNSIGNED_BYTE is 4 bytes, GL_RGB with GL_FLOAT is 12, GL_LUMINANCE_ALPHA with
   GL_UNSIGNED_BYTE is 2. */
#define GL_COLOR_INDEX                                0x1900
#define GL_STENCIL_INDEX                              0x1901
#define GL_DEPTH_COMPONENT                            0x1902
#define GL_RED                                        0x1903
#define GL_GREEN                                      0x1904
#define GL_BLUE                                       0x1905
#define GL_ALPHA                                      0x1906
#define GL_RGB                                        0x1907
#define GL_RGBA                                       0x1908
#define GL_LUMINANCE                                  0x1909
#define GL_LUMINANCE_ALPHA                            0x190A
#define GL_BITMAP                                     0x1A00
#define GL_POINT                                      0x1B00
#define GL_LINE                                       0x1B01
#define GL_FILL                                       0x1B02
#define GL_RENDER                                     0x1C00
/* In GL_FLAT mode, glShadeModel gives the whole primitive the color of one of its vertices; in
   GL_SMOOTH mode colors are interpolated across it. */
#define GL_FLAT                                       0x1D00
#define GL_SMOOTH                                     0x1D01
/* Stencil actions for glStencilOp. GL_INCR and GL_DECR clamp, while the GL_INCR_WRAP and
   GL_DECR_WRAP values below wrap: with 8 bits, 255 stays 255 under GL_INCR but becomes 0 under
   GL_INCR_WRAP, and 0 under GL_DECR_WRAP becomes 255. */
#define GL_KEEP                                       0x1E00
#define GL_REPLACE                                    0x1E01
#define GL_INCR                                       0x1E02
#define GL_DECR                                       0x1E03
/* Names for glGetString. GL owns the returned string and the caller must not free it.
   GL_EXTENSIONS gives a space-separated list, so match whole words, since one extension name can
   be a prefix of another. */
#define GL_VENDOR                                     0x1F00
#define GL_RENDERER                                   0x1F01
#define GL_VERSION                                    0x1F02
#define GL_EXTENSIONS                                 0x1F03
#define GL_S                                          0x2000
#define GL_T                                          0x2001
/* Modes set with glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode) for fixed-function
   texturing. GL_MODULATE, the default, multiplies texel by fragment color: 0.5 times 0.8 gives
   0.4. */
#define GL_MODULATE                                   0x2100
#define GL_DECAL                                      0x2101
#define GL_TEXTURE_ENV_MODE                           0x2200
#define GL_TEXTURE_ENV_COLOR                          0x2201
#define GL_TEXTURE_ENV                                0x2300
/* Texture filters. The default minification filter, GL_NEAREST_MIPMAP_LINEAR, needs the full mip
   chain. A texture with only level 0 is therefore incomplete and does not sample until the filter
   becomes GL_NEAREST or GL_LINEAR, mipmaps are supplied, or GL_TEXTURE_MAX_LEVEL is set to 0.
   Magnification accepts only GL_NEAREST or GL_LINEAR. */
#define GL_NEAREST                                    0x2600
#define GL_LINEAR                                     0x2601
#define GL_NEAREST_MIPMAP_NEAREST                     0x2700
#define GL_LINEAR_MIPMAP_NEAREST                      0x2701
#define GL_NEAREST_MIPMAP_LINEAR                      0x2702
#define GL_LINEAR_MIPMAP_LINEAR                       0x2703
#define GL_TEXTURE_MAG_FILTER                         0x2800
#define GL_TEXTURE_MIN_FILTER                         0x2801
/* Wrap modes per coordinate. GL_REPEAT keeps the fractional part, so s = 1.25 samples at 0.25,
   while GL_MIRRORED_REPEAT samples at 0.75. GL_CLAMP_TO_EDGE stays on edge texels; GL_CLAMP lets
   linear filtering mix in the border color. */
#define GL_TEXTURE_WRAP_S                             0x2802
#define GL_TEXTURE_WRAP_T                             0x2803
#define GL_CLAMP                                      0x2900
#define GL_REPEAT                                     0x2901
/* Polygon offset adds factor * (depth slope) + units * (smallest resolvable depth step) to depth.
   It is enabled separately for GL_POLYGON_OFFSET_POINT, _LINE and _FILL, and the three values are
   not consecutive. */
#define GL_POLYGON_OFFSET_UNITS                       0x2A00
#define GL_POLYGON_OFFSET_POINT                       0x2A01
#define GL_POLYGON_OFFSET_LINE                        0x2A02
#define GL_POLYGON_OFFSET_FILL                        0x8037
#define GL_POLYGON_OFFSET_FACTOR                      0x8038
/* Light i is GL_LIGHT0 + i. */
#define GL_LIGHT0                                     0x4000
/* Sized internal formats passed to glTexImage*; the implementation may store a close format in
   place of the exact one requested. */
#define GL_ALPHA8                                     0x803C
#define GL_LUMINANCE8                                 0x8040
#define GL_LUMINANCE8_ALPHA8                          0x8045
#define GL_INTENSITY                                  0x8049
#define GL_RGB8                                       0x8051
#define GL_RGB16                                      0x8054
#define GL_RGBA4                                      0x8056
#define GL_RGB5_A1                                    0x8057
#define GL_RGBA8                                      0x8058
#define GL_RGB10_A2                                   0x8059
#define GL_RGBA16                                     0x805B
/* These queries return the texture name bound on the active unit; 0 stands for the default
   texture. */
#define GL_TEXTURE_BINDING_1D                         0x8068
#define GL_TEXTURE_BINDING_2D                         0x8069
#define GL_TEXTURE_BINDING_3D                         0x806A
/* Client arrays switched with glEnableClientState. Draw calls read only the arrays that are
   enabled. */
#define GL_VERTEX_ARRAY                               0x8074
#define GL_NORMAL_ARRAY                               0x8075
#define GL_COLOR_ARRAY                                0x8076
#define GL_TEXTURE_COORD_ARRAY                        0x8078
/* In packed types a whole pixel fits in one value, with fields starting from the most significant
   bit. With GL_UNSIGNED_SHORT_5_6_5 and GL_RGB, red is bits 15-11, green 10-5 and blue 4-0, so
   0xF800 is full red. The component count of the type must match the format. */
#define GL_UNSIGNED_BYTE_3_3_2                        0x8032
#define GL_UNSIGNED_SHORT_4_4_4_4                     0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1                     0x8034
#define GL_UNSIGNED_INT_8_8_8_8                       0x8035
#define GL_UNSIGNED_INT_10_10_10_2                    0x8036
#define GL_RESCALE_NORMAL                             0x803A
/* GL_TEXTURE_WRAP_R wraps the third coordinate of 3D textures. */
#define GL_TEXTURE_3D                                 0x806F
#define GL_TEXTURE_WRAP_R                             0x8072
#define GL_MAX_3D_TEXTURE_SIZE                        0x8073
#define GL_BGR                                        0x80E0
#define GL_BGRA                                       0x80E1
/* Recommended largest vertex and index counts for glDrawRangeElements; larger draws still work. */
#define GL_MAX_ELEMENTS_VERTICES                      0x80E8
#define GL_MAX_ELEMENTS_INDICES                       0x80E9
#define GL_CLAMP_TO_EDGE                              0x812F
/* Completeness is checked only over levels BASE_LEVEL through MAX_LEVEL (0 and 1000 by default).
   Setting MAX_LEVEL to 0 makes a single-level texture complete even with a mipmap filter. */
#define GL_TEXTURE_MIN_LOD                            0x813A
#define GL_TEXTURE_MAX_LOD                            0x813B
#define GL_TEXTURE_BASE_LEVEL                         0x813C
#define GL_TEXTURE_MAX_LEVEL                          0x813D
/* The _REV types reverse the field order, so the first component sits in the least significant
   bits; GL_UNSIGNED_INT_8_8_8_8_REV with GL_BGRA therefore keeps bytes in B, G, R, A order in
   memory on a little-endian machine. */
#define GL_UNSIGNED_BYTE_2_3_3_REV                    0x8362
#define GL_UNSIGNED_SHORT_5_6_5                       0x8363
#define GL_UNSIGNED_SHORT_5_6_5_REV                   0x8364
#define GL_UNSIGNED_SHORT_4_4_4_4_REV                 0x8365
#define GL_UNSIGNED_SHORT_1_5_5_5_REV                 0x8366
#define GL_UNSIGNED_INT_8_8_8_8_REV                   0x8367
#define GL_UNSIGNED_INT_2_10_10_10_REV                0x8368
/* GL_SAMPLE_BUFFERS reads 1 when the framebuffer is multisampled, and GL_SAMPLES gives the sample
   count. */
#define GL_MULTISAMPLE                                0x809D
#define GL_SAMPLE_ALPHA_TO_COVERAGE                   0x809E
#define GL_SAMPLE_BUFFERS                             0x80A8
#define GL_SAMPLES                                    0x80A9
#define GL_CLAMP_TO_BORDER                            0x812D
/* As a texture parameter, GL_GENERATE_MIPMAP set to GL_TRUE makes each change to the base level
   rebuild the lower levels. */
#define GL_GENERATE_MIPMAP                            0x8191
#define GL_GENERATE_MIPMAP_HINT                       0x8192
#define GL_DEPTH_COMPONENT16                          0x81A5
#define GL_DEPTH_COMPONENT24                          0x81A6
#define GL_DEPTH_COMPONENT32                          0x81A7
#define GL_MIRRORED_REPEAT                            0x8370
/* Unit i is GL_TEXTURE0 + i, so unit 5 is 0x84C5; glActiveTexture takes these values. A sampler
   uniform, though, takes the plain index i through glUniform1i and not GL_TEXTUREi. */
#define GL_TEXTURE0                                   0x84C0
#define GL_TEXTURE1                                   0x84C1
#define GL_TEXTURE2                                   0x84C2
#define GL_TEXTURE3                                   0x84C3
#define GL_TEXTURE4                                   0x84C4
#define GL_TEXTURE5                                   0x84C5
#define GL_TEXTURE6                                   0x84C6
#define GL_TEXTURE7                                   0x84C7
#define GL_TEXTURE8                                   0x84C8
#define GL_TEXTURE9                                   0x84C9
#define GL_TEXTURE10                                  0x84CA
#define GL_TEXTURE11                                  0x84CB
#define GL_TEXTURE12                                  0x84CC
#define GL_TEXTURE13                                  0x84CD
#define GL_TEXTURE14                                  0x84CE
#define GL_TEXTURE15                                  0x84CF
#define GL_TEXTURE16                                  0x84D0
#define GL_TEXTURE17                                  0x84D1
#define GL_TEXTURE18                                  0x84D2
#define GL_TEXTURE19                                  0x84D3
#define GL_TEXTURE20                                  0x84D4
#define GL_TEXTURE21                                  0x84D5
#define GL_TEXTURE22                                  0x84D6
#define GL_TEXTURE23                                  0x84D7
#define GL_TEXTURE24                                  0x84D8
#define GL_TEXTURE25                                  0x84D9
#define GL_TEXTURE26                                  0x84DA
#define GL_TEXTURE27                                  0x84DB
#define GL_TEXTURE28                                  0x84DC
#define GL_TEXTURE29                                  0x84DD
#define GL_TEXTURE30                                  0x84DE
#define GL_TEXTURE31                                  0x84DF
/* GL_CLIENT_ACTIVE_TEXTURE picks the unit whose array glTexCoordPointer sets, which is separate
   from GL_ACTIVE_TEXTURE. GL_MAX_TEXTURE_UNITS counts fixed-function units and can be smaller than
   GL_MAX_TEXTURE_IMAGE_UNITS. */
#define GL_ACTIVE_TEXTURE                             0x84E0
#define GL_CLIENT_ACTIVE_TEXTURE                      0x84E1
#define GL_MAX_TEXTURE_UNITS                          0x84E2
#define GL_SUBTRACT                                   0x84E7
#define GL_COMPRESSED_RGB                             0x84ED
#define GL_COMPRESSED_RGBA                            0x84EE
#define GL_TEXTURE_COMPRESSION_HINT                   0x84EF
/* The six face targets are consecutive in +X, -X, +Y, -Y, +Z, -Z order, so face i is
   GL_TEXTURE_CUBE_MAP_POSITIVE_X + i; i = 3 gives 0x8518, -Y. Bind with GL_TEXTURE_CUBE_MAP, but
   upload each face with glTexImage2D and its face target. All faces must be square and the same
   size. */
#define GL_TEXTURE_CUBE_MAP                           0x8513
#define GL_TEXTURE_BINDING_CUBE_MAP                   0x8514
#define GL_TEXTURE_CUBE_MAP_POSITIVE_X                0x8515
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_X                0x8516
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Y                0x8517
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Y                0x8518
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Z                0x8519
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Z                0x851A
#define GL_MAX_CUBE_MAP_TEXTURE_SIZE                  0x851C
#define GL_COMBINE                                    0x8570
#define GL_BLEND_DST_RGB                              0x80C8
#define GL_BLEND_SRC_RGB                              0x80C9
#define GL_BLEND_DST_ALPHA                            0x80CA
#define GL_BLEND_SRC_ALPHA                            0x80CB
/* The point parameters are set with glPointParameterf. Points smaller than
   GL_POINT_FADE_THRESHOLD_SIZE are drawn at the threshold size with their alpha reduced. */
#define GL_POINT_SIZE_MIN                             0x8126
#define GL_POINT_SIZE_MAX                             0x8127
#define GL_POINT_FADE_THRESHOLD_SIZE                  0x8128
#define GL_INCR_WRAP                                  0x8507
#define GL_DECR_WRAP                                  0x8508
/* With GL_TEXTURE_COMPARE_MODE set to GL_COMPARE_R_TO_TEXTURE, a depth texture returns the result
   of comparing the r coordinate with the stored depth by GL_TEXTURE_COMPARE_FUNC, instead of the
   depth itself; shaders sample it through a GL_SAMPLER_2D_SHADOW uniform. */
#define GL_TEXTURE_DEPTH_SIZE                         0x884A
#define GL_TEXTURE_COMPARE_MODE                       0x884C
#define GL_TEXTURE_COMPARE_FUNC                       0x884D
#define GL_COMPARE_R_TO_TEXTURE                       0x884E
#define GL_BUFFER_SIZE                                0x8764
#define GL_BUFFER_USAGE                               0x8765
/* Query flow: glGenQueries, glBeginQuery(GL_SAMPLES_PASSED, id), the draws, glEndQuery, then
   glGetQueryObjectuiv. Polling GL_QUERY_RESULT_AVAILABLE does not block, while GL_QUERY_RESULT
   waits for the result. Only one query per target can be active. */
#define GL_QUERY_COUNTER_BITS                         0x8864
#define GL_CURRENT_QUERY                              0x8865
#define GL_QUERY_RESULT                               0x8866
#define GL_QUERY_RESULT_AVAILABLE                     0x8867
/* Buffer targets. glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of
   the call (GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), so later rebinding leaves that attribute as it
   was. GL_ELEMENT_ARRAY_BUFFER is read at draw time. */
#define GL_ARRAY_BUFFER                               0x8892
#define GL_ELEMENT_ARRAY_BUFFER                       0x8893
#define GL_ARRAY_BUFFER_BINDING                       0x8894
#define GL_ELEMENT_ARRAY_BUFFER_BINDING               0x8895
#define GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING         0x889F
#define GL_READ_ONLY                                  0x88B8
#define GL_WRITE_ONLY                                 0x88B9
#define GL_READ_WRITE                                 0x88BA
#define GL_BUFFER_ACCESS                              0x88BB
#define GL_BUFFER_MAPPED                              0x88BC
#define GL_BUFFER_MAP_POINTER                         0x88BD
/* Usage hints combine how often data changes (STREAM, STATIC, DYNAMIC) with who uses it (DRAW,
   READ, COPY). They guide placement but limit no operation, and the values skip 0x88E3 and 0x88E7. */
#define GL_STREAM_DRAW                                0x88E0
#define GL_STREAM_READ                                0x88E1
#define GL_STREAM_COPY                                0x88E2
#define GL_STATIC_DRAW                                0x88E4
#define GL_STATIC_READ                                0x88E5
#define GL_STATIC_COPY                                0x88E6
#define GL_DYNAMIC_DRAW                               0x88E8
#define GL_DYNAMIC_READ                               0x88E9
#define GL_DYNAMIC_COPY                               0x88EA
#define GL_SAMPLES_PASSED                             0x8914
/* GL_BLEND_EQUATION_RGB has the same value as GL_BLEND_EQUATION, so both queries return the RGB
   equation; the alpha equation comes from GL_BLEND_EQUATION_ALPHA. */
#define GL_BLEND_EQUATION_RGB                         0x8009
#define GL_VERTEX_ATTRIB_ARRAY_ENABLED                0x8622
#define GL_VERTEX_ATTRIB_ARRAY_SIZE                   0x8623
#define GL_VERTEX_ATTRIB_ARRAY_STRIDE                 0x8624
#define GL_VERTEX_ATTRIB_ARRAY_TYPE                   0x8625
#define GL_CURRENT_VERTEX_ATTRIB                      0x8626
/* When GL_VERTEX_PROGRAM_POINT_SIZE is enabled, points take gl_PointSize from the vertex shader
   instead of the value from glPointSize. */
#define GL_VERTEX_PROGRAM_POINT_SIZE                  0x8642
#define GL_VERTEX_PROGRAM_TWO_SIDE                    0x8643
#define GL_VERTEX_ATTRIB_ARRAY_POINTER                0x8645
/* State for back-facing primitives, set through the *Separate stencil calls with GL_BACK. */
#define GL_STENCIL_BACK_FUNC                          0x8800
#define GL_STENCIL_BACK_FAIL                          0x8801
#define GL_STENCIL_BACK_PASS_DEPTH_FAIL               0x8802
#define GL_STENCIL_BACK_PASS_DEPTH_PASS               0x8803
#define GL_MAX_DRAW_BUFFERS                           0x8824
#define GL_DRAW_BUFFER0                               0x8825
#define GL_BLEND_EQUATION_ALPHA                       0x883D
/* Texture coordinates spread across each point once COORD_REPLACE is set to GL_TRUE under the
   GL_POINT_SPRITE texture environment. */
#define GL_POINT_SPRITE                               0x8861
#define GL_COORD_REPLACE                              0x8862
#define GL_MAX_VERTEX_ATTRIBS                         0x8869
#define GL_VERTEX_ATTRIB_ARRAY_NORMALIZED             0x886A
#define GL_MAX_TEXTURE_COORDS                         0x8871
#define GL_MAX_TEXTURE_IMAGE_UNITS                    0x8872
/* Shader types passed to glCreateShader. */
#define GL_FRAGMENT_SHADER                            0x8B30
#define GL_VERTEX_SHADER                              0x8B31
/* Uniform limits are counted in float components: a vec4 uses 4 and a mat4 uses 16. */
#define GL_MAX_FRAGMENT_UNIFORM_COMPONENTS            0x8B49
#define GL_MAX_VERTEX_UNIFORM_COMPONENTS              0x8B4A
#define GL_MAX_VARYING_FLOATS                         0x8B4B
#define GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS             0x8B4C
#define GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS           0x8B4D
#define GL_SHADER_TYPE                                0x8B4F
/* Type codes that glGetActiveUniform and glGetActiveAttrib write through their type argument. */
#define GL_FLOAT_VEC2                                 0x8B50
#define GL_FLOAT_VEC3                                 0x8B51
#define GL_FLOAT_VEC4                                 0x8B52
#define GL_INT_VEC2                                   0x8B53
#define GL_INT_VEC3                                   0x8B54
#define GL_INT_VEC4                                   0x8B55
#define GL_BOOL                                       0x8B56
#define GL_BOOL_VEC2                                  0x8B57
#define GL_BOOL_VEC3                                  0x8B58
#define GL_BOOL_VEC4                                  0x8B59
#define GL_FLOAT_MAT2                                 0x8B5A
#define GL_FLOAT_MAT3                                 0x8B5B
#define GL_FLOAT_MAT4                                 0x8B5C
#define GL_SAMPLER_1D                                 0x8B5D
#define GL_SAMPLER_2D                                 0x8B5E
#define GL_SAMPLER_3D                                 0x8B5F
#define GL_SAMPLER_CUBE                               0x8B60
#define GL_SAMPLER_1D_SHADOW                          0x8B61
#define GL_SAMPLER_2D_SHADOW                          0x8B62
/* Pnames for glGetShaderiv and glGetProgramiv. GL_INFO_LOG_LENGTH and the *_MAX_LENGTH values
   count the terminating null and read 0 when there is no log, so they can size the buffer handed
   to the matching get call directly. */
#define GL_DELETE_STATUS                              0x8B80
#define GL_COMPILE_STATUS                             0x8B81
#define GL_LINK_STATUS                                0x8B82
#define GL_VALIDATE_STATUS                            0x8B83
#define GL_INFO_LOG_LENGTH                            0x8B84
#define GL_ATTACHED_SHADERS                           0x8B85
#define GL_ACTIVE_UNIFORMS                            0x8B86
#define GL_ACTIVE_UNIFORM_MAX_LENGTH                  0x8B87
#define GL_SHADER_SOURCE_LENGTH                       0x8B88
#define GL_ACTIVE_ATTRIBUTES                          0x8B89
#define GL_ACTIVE_ATTRIBUTE_MAX_LENGTH                0x8B8A
#define GL_FRAGMENT_SHADER_DERIVATIVE_HINT            0x8B8B
#define GL_SHADING_LANGUAGE_VERSION                   0x8B8C
#define GL_CURRENT_PROGRAM                            0x8B8D
#define GL_POINT_SPRITE_COORD_ORIGIN                  0x8CA0
#define GL_LOWER_LEFT                                 0x8CA1
#define GL_UPPER_LEFT                                 0x8CA2
#define GL_STENCIL_BACK_REF                           0x8CA3
#define GL_STENCIL_BACK_VALUE_MASK                    0x8CA4
#define GL_STENCIL_BACK_WRITEMASK                     0x8CA5
/* While a buffer is bound to GL_PIXEL_UNPACK_BUFFER, the pixels argument of glTexImage* and
   glDrawPixels is a byte offset into it. GL_PIXEL_PACK_BUFFER does the same for glReadPixels and
   glGetTexImage, so a readback can finish later and be read through glMapBuffer. */
#define GL_PIXEL_PACK_BUFFER                          0x88EB
#define GL_PIXEL_UNPACK_BUFFER                        0x88EC
#define GL_PIXEL_PACK_BUFFER_BINDING                  0x88ED
#define GL_PIXEL_UNPACK_BUFFER_BINDING                0x88EF
/* Non-square matrix types are named columns by rows: GL_FLOAT_MAT2x3 has 2 columns of 3 rows. */
#define GL_FLOAT_MAT2x3                               0x8B65
#define GL_FLOAT_MAT2x4                               0x8B66
#define GL_FLOAT_MAT3x2                               0x8B67
#define GL_FLOAT_MAT3x4                               0x8B68
#define GL_FLOAT_MAT4x2                               0x8B69
#define GL_FLOAT_MAT4x3                               0x8B6A
/* sRGB formats keep texels in sRGB encoding and convert them to linear values when sampled. */
#define GL_SRGB                                       0x8C40
#define GL_SRGB8                                      0x8C41
#define GL_SRGB_ALPHA                                 0x8C42
#define GL_SRGB8_ALPHA8                               0x8C43
#define GL_COMPRESSED_SRGB                            0x8C48
#define GL_COMPRESSED_SRGB_ALPHA                      0x8C49

extern void glAccum(GLenum op, GLfloat value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glAlphaFunc(GLenum func, GLclampf ref) OPENGL_DEPRECATED(10.0, 10.14);
extern void glArrayElement(GLint i) OPENGL_DEPRECATED(10.0, 10.14);
/* Between glBegin and glEnd only vertex-attribute calls, glArrayElement and glCallList are
   allowed; others, including glGetError, record GL_INVALID_OPERATION. Each glVertex* emits a
   vertex with the current color, normal and coordinates, so set those before the vertex. */
extern void glBegin(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* The first bind of a name creates its texture object and fixes its target, so binding it later to
   another target is GL_INVALID_OPERATION. Name 0 is the default texture. */
extern void glBindTexture(GLenum target, GLuint texture) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, const GLubyte *bitmap) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendEquation(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendEquationSeparate(GLenum modeRGB, GLenum modeAlpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendFunc(GLenum sfactor, GLenum dfactor) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCallList(GLuint list) OPENGL_DEPRECATED(10.0, 10.14);
/* Clears to the values from glClearColor, glClearDepth and glClearStencil, limited by the scissor
   box when GL_SCISSOR_TEST is on and by the write masks from glColorMask, glDepthMask and
   glStencilMask. */
extern void glClear(GLbitfield mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearAccum(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearDepth(GLclampd depth) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClearStencil(GLint s) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClipPlane(GLenum plane, const GLdouble *equation) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColor3f(GLfloat red, GLfloat green, GLfloat blue) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColor3fv(const GLfloat *v) OPENGL_DEPRECATED(10.0, 10.14);
/* Bytes map linearly to [0, 1]: 255 gives 1.0 and 128 gives about 0.502. */
extern void glColor3ub(GLubyte red, GLubyte green, GLubyte blue) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColor4fv(const GLfloat *v) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) OPENGL_DEPRECATED(10.0, 10.14);
extern void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCopyPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCullFace(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Deletes names list through list + range - 1; names that hold no list are skipped. */
extern void glDeleteLists(GLuint list, GLsizei range) OPENGL_DEPRECATED(10.0, 10.14);
/* Zero and names that are not textures are ignored. A deleted texture that is still bound reverts
   to binding 0. */
extern void glDeleteTextures(GLsizei n, const GLuint *textures) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDepthFunc(GLenum func) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDepthMask(GLboolean flag) OPENGL_DEPRECATED(10.0, 10.14);
/* Both values are clamped to [0, 1]. Window depth is n + (f - n) * (z_ndc + 1) / 2, so with n = 0
   and f = 1 an NDC depth of 0 lands at 0.5. */
extern void glDepthRange(GLclampd zNear, GLclampd zFar) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDisable(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDisableClientState(GLenum array) OPENGL_DEPRECATED(10.0, 10.14);
/* Draws vertices first through first + count - 1 from the enabled arrays; a count of 0 draws
   nothing. */
extern void glDrawArrays(GLenum mode, GLint first, GLsizei count) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDrawBuffer(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* While an element buffer is bound, indices is a byte offset: (const GLvoid *)(6 *
   sizeof(GLushort)) starts at the seventh index. */
extern void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnable(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnableClientState(GLenum array) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnd(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEndList(void) OPENGL_DEPRECATED(10.0, 10.14);
/* glFinish returns only after every earlier command has completed, while glFlush only makes them
   start and returns at once. */
extern void glFinish(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFlush(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glFrontFace(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Multiplies the current matrix by a perspective matrix; zNear and zFar must both be positive, and
   a large zFar/zNear ratio lowers depth precision. */
extern void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns the first of range consecutive unused names, or 0 when range is 0 or no such block
   exists. */
extern GLuint glGenLists(GLsizei range) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenTextures(GLsizei n, GLuint *textures) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBooleanv(GLenum pname, GLboolean *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetDoublev(GLenum pname, GLdouble *params) OPENGL_DEPRECATED(10.0, 10.14);
/* See the error values above: loop until GL_NO_ERROR to drain every pending flag. */
extern GLenum glGetError(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetFloatv(GLenum pname, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetIntegerv(GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetPointerv(GLenum pname, GLvoid **params) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns a pointer owned by GL, or null when an error is recorded. */
extern const GLubyte *glGetString(GLenum name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type, GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetTexParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glHint(GLenum target, GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsEnabled(GLenum cap) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsTexture(GLuint texture) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLineWidth(GLfloat width) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLoadIdentity(void) OPENGL_DEPRECATED(10.0, 10.14);
/* m holds 16 floats in column-major order, so the translation sits in m[12], m[13] and m[14]. */
extern void glLoadMatrixf(const GLfloat *m) OPENGL_DEPRECATED(10.0, 10.14);
extern void glLogicOp(GLenum opcode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glMatrixMode(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Computes current = current * m, so the transform specified last is applied to vertices first:
   glTranslatef followed by glRotatef turns the model about its own origin and then moves it. */
extern void glMultMatrixf(const GLfloat *m) OPENGL_DEPRECATED(10.0, 10.14);
extern void glNewList(GLuint list, GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) OPENGL_DEPRECATED(10.0, 10.14);
extern void glNormalPointer(GLenum type, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
/* Maps left to -1 and right to +1: glOrtho(0, 800, 0, 600, -1, 1) sends x = 400 to 0. */
extern void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPixelStoref(GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPixelStorei(GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPixelZoom(GLfloat xfactor, GLfloat yfactor) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointSize(GLfloat size) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPolygonMode(GLenum face, GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPolygonOffset(GLfloat factor, GLfloat units) OPENGL_DEPRECATED(10.0, 10.14);
/* Restores only the groups named in the mask of the matching glPushAttrib; popping an empty stack
   records GL_STACK_UNDERFLOW. */
extern void glPopAttrib(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPopClientAttrib(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPopMatrix(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPushAttrib(GLbitfield mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPushClientAttrib(GLbitfield mask) OPENGL_DEPRECATED(10.0, 10.14);
/* Pushing a full stack records GL_STACK_OVERFLOW and leaves the stack as it was; each matrix mode
   has its own stack. */
extern void glPushMatrix(void) OPENGL_DEPRECATED(10.0, 10.14);
extern void glRasterPos2f(GLfloat x, GLfloat y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glRasterPos2i(GLint x, GLint y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glReadBuffer(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* Reads from the buffer chosen by glReadBuffer under the pack state. Window coordinates start at
   the lower left, so the first row returned is the bottom row. */
extern void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) OPENGL_DEPRECATED(10.0, 10.14);
/* The angle is in degrees and the axis is normalized by GL; rotation is counterclockwise when
   looking from the axis tip toward the origin. */
extern void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glScaled(GLdouble x, GLdouble y, GLdouble z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glScalef(GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
/* Takes effect only while GL_SCISSOR_TEST is enabled; x and y are the lower-left corner in window
   coordinates. */
extern void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
extern void glShadeModel(GLenum mode) OPENGL_DEPRECATED(10.0, 10.14);
/* The test passes when (ref & mask) compares by func with (stored & mask); ref is clamped to the
   range of the stencil bits. ref 1, mask 0xFF and GL_EQUAL pass only where the stored value is 1. */
extern void glStencilFunc(GLenum func, GLint ref, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
/* Sets which stencil bits may be written, separately from the mask glStencilFunc uses when
   testing. */
extern void glStencilMask(GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
/* The three actions apply in turn when the stencil test fails, when it passes but depth fails, and
   when both pass. */
extern void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexCoord2f(GLfloat s, GLfloat t) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexCoord2i(GLint s, GLint t) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexEnvf(GLenum target, GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexEnvi(GLenum target, GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
/* Uploads into the texture bound to target on the active unit at the given level. A null pixels
   pointer, with no unpack buffer bound, allocates the level without filling it. */
extern void glTexImage1D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameterf(GLenum target, GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameterfv(GLenum target, GLenum pname, const GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
/* The value is stored in the texture object bound to target on the active unit, so it travels with
   that texture. */
extern void glTexParameteri(GLenum target, GLenum pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexParameteriv(GLenum target, GLenum pname, const GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* The region must lie inside the existing level; this call never resizes the level. */
extern void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTranslated(GLdouble x, GLdouble y, GLdouble z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTranslatef(GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertex2f(GLfloat x, GLfloat y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertex2i(GLint x, GLint y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertex3f(GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);
/* Window x is x + (x_ndc + 1) * width / 2: with x = 0 and width 800, NDC -1, 0 and 1 land at 0,
   400 and 800. */
extern void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) OPENGL_DEPRECATED(10.0, 10.14);
/* start and end are inclusive bounds that every index value must fall within; GL can use them to
   limit which vertices it fetches. */
extern void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const GLvoid *indices) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexImage3D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
extern void glTexSubImage3D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const GLvoid *pixels) OPENGL_DEPRECATED(10.0, 10.14);
/* Selects the unit that glBindTexture, glTexParameter*, glTexEnv* and GL_TEXTURE matrix calls
   affect; pass GL_TEXTURE0 + i. */
extern void glActiveTexture(GLenum texture) OPENGL_DEPRECATED(10.0, 10.14);
extern void glClientActiveTexture(GLenum texture) OPENGL_DEPRECATED(10.0, 10.14);
/* imageSize must equal the byte size the compressed format requires for these dimensions,
   otherwise GL_INVALID_VALUE is recorded. */
extern void glCompressedTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCompressedTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glMultiTexCoord2f(GLenum target, GLfloat s, GLfloat t) OPENGL_DEPRECATED(10.0, 10.14);
extern void glSampleCoverage(GLclampf value, GLboolean invert) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) OPENGL_DEPRECATED(10.0, 10.14);
/* Acts like glDrawArrays(mode, first[i], count[i]) for i from 0 to primcount - 1. */
extern void glMultiDrawArrays(GLenum mode, const GLint *first, const GLsizei *count, GLsizei primcount) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointParameterf(GLenum pname, GLfloat param) OPENGL_DEPRECATED(10.0, 10.14);
extern void glPointParameterfv(GLenum pname, const GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenQueries(GLsizei n, GLuint *ids) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteQueries(GLsizei n, const GLuint *ids) OPENGL_DEPRECATED(10.0, 10.14);
extern void glBeginQuery(GLenum target, GLuint id) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEndQuery(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetQueryObjectuiv(GLuint id, GLenum pname, GLuint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Binding 0 restores client-memory semantics, so pointer arguments become addresses again instead
   of offsets. */
extern void glBindBuffer(GLenum target, GLuint buffer) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteBuffers(GLsizei n, const GLuint *buffers) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGenBuffers(GLsizei n, GLuint *buffers) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsBuffer(GLuint buffer) OPENGL_DEPRECATED(10.0, 10.14);
/* Replaces the whole data store with size bytes, discarding old contents; null data leaves the new
   store uninitialized. */
extern void glBufferData(GLenum target, GLsizeiptr size, const GLvoid *data, GLenum usage) OPENGL_DEPRECATED(10.0, 10.14);
/* offset + size must not exceed the store size, or GL_INVALID_VALUE is recorded. */
extern void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, GLvoid *data) OPENGL_DEPRECATED(10.0, 10.14);
/* The pointer is valid until glUnmapBuffer; null means the map failed. Drawing from a buffer while
   it is mapped is an error. */
extern GLvoid *glMapBuffer(GLenum target, GLenum access) OPENGL_DEPRECATED(10.0, 10.14);
/* A GL_FALSE return means the store contents were lost while mapped and must be specified again. */
extern GLboolean glUnmapBuffer(GLenum target) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetBufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Fragment output gl_FragData[i] goes to bufs[i]; n may not exceed GL_MAX_DRAW_BUFFERS. */
extern void glDrawBuffers(GLsizei n, const GLenum *bufs) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilOpSeparate(GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilFuncSeparate(GLenum face, GLenum func, GLint ref, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
extern void glStencilMaskSeparate(GLenum face, GLuint mask) OPENGL_DEPRECATED(10.0, 10.14);
/* Program flow: glCreateShader, glShaderSource, glCompileShader and a GL_COMPILE_STATUS check for
   each shader, then glCreateProgram, glAttachShader, glLinkProgram, a GL_LINK_STATUS check and
   glUseProgram. */
extern void glAttachShader(GLuint program, GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
/* Takes effect at the next glLinkProgram, so it can be called before any shader is attached, but a
   program that is already linked must be linked again. */
extern void glBindAttribLocation(GLuint program, GLuint index, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glCompileShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern GLuint glCreateProgram(void) OPENGL_DEPRECATED(10.0, 10.14);
extern GLuint glCreateShader(GLenum type) OPENGL_DEPRECATED(10.0, 10.14);
/* A program that is in use stays alive until it stops being current; an attached shader is only
   flagged (GL_DELETE_STATUS) and freed once detached. Zero is ignored. */
extern void glDeleteProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDeleteShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
extern void glDetachShader(GLuint program, GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
/* Disabled attributes take the current value from glVertexAttrib* instead of an array. */
extern void glDisableVertexAttribArray(GLuint index) OPENGL_DEPRECATED(10.0, 10.14);
extern void glEnableVertexAttribArray(GLuint index) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetActiveAttrib(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetActiveUniform(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetAttachedShaders(GLuint program, GLsizei maxCount, GLsizei *count, GLuint *obj) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns -1 for a name that is not active; results are valid only after a successful link. */
extern GLint glGetAttribLocation(GLuint program, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetProgramiv(GLuint program, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
/* Writes at most bufSize - 1 characters and a null; length receives the count without the null. */
extern void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderiv(GLuint shader, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetShaderSource(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *source) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns -1 when the name is not active, such as a uniform the compiler removed; glUniform* calls
   with location -1 are silently ignored. Array elements are named like "lights[2]". */
extern GLint glGetUniformLocation(GLuint program, const GLchar *name) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformfv(GLuint program, GLint location, GLfloat *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetUniformiv(GLuint program, GLint location, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern void glGetVertexAttribiv(GLuint index, GLenum pname, GLint *params) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
extern GLboolean glIsShader(GLuint shader) OPENGL_DEPRECATED(10.0, 10.14);
/* Locations are assigned at link and can change on a relink, so query them again after each link. */
extern void glLinkProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* A null length means every string is null-terminated, and a negative entry does the same for one
   string. GL copies the text, so the caller may release it once the call returns. */
extern void glShaderSource(GLuint shader, GLsizei count, const GLchar *const *string, const GLint *length) OPENGL_DEPRECATED(10.0, 10.14);
/* Program 0 returns rendering to the fixed-function pipeline. */
extern void glUseProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* These set uniforms of the program currently in use, which glUseProgram selects. The call must
   match the declared type, and samplers are set only with glUniform1i. */
extern void glUniform1f(GLint location, GLfloat v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2f(GLint location, GLfloat v0, GLfloat v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4f(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1i(GLint location, GLint v0) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2i(GLint location, GLint v0, GLint v1) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3i(GLint location, GLint v0, GLint v1, GLint v2) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4i(GLint location, GLint v0, GLint v1, GLint v2, GLint v3) OPENGL_DEPRECATED(10.0, 10.14);
/* count counts elements, not floats: count 4 for a vec3 array reads 12 floats. */
extern void glUniform1fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4fv(GLint location, GLsizei count, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform1iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform2iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform3iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniform4iv(GLint location, GLsizei count, const GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
/* Each matrix is read column-major unless transpose is GL_TRUE; glUniformMatrix4fv reads 16 floats
   per matrix, count times. */
extern void glUniformMatrix2fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
extern void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value) OPENGL_DEPRECATED(10.0, 10.14);
/* The outcome lands in GL_VALIDATE_STATUS and reflects the current GL state, such as samplers of
   different types assigned to the same unit. */
extern void glValidateProgram(GLuint program) OPENGL_DEPRECATED(10.0, 10.14);
/* Sets the current generic value; missing components default to y = 0, z = 0, w = 1, so
   glVertexAttrib2f(i, 3, 4) gives (3, 4, 0, 1). */
extern void glVertexAttrib1f(GLuint index, GLfloat x) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib2f(GLuint index, GLfloat x, GLfloat y) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib3f(GLuint index, GLfloat x, GLfloat y, GLfloat z) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w) OPENGL_DEPRECATED(10.0, 10.14);
extern void glVertexAttrib4fv(GLuint index, const GLfloat *v) OPENGL_DEPRECATED(10.0, 10.14);
/* size is 1 to 4 and stride 0 means tightly packed. Normalized integers map to [0, 1] or [-1, 1],
   so an unsigned byte of 255 becomes 1.0. With an array buffer bound, pointer is a byte offset:
   interleaved 3-float positions and 2-float texcoords use stride 20, with texcoords at offset 12. */
extern void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const GLvoid *pointer) OPENGL_DEPRECATED(10.0, 10.14);

#ifdef __cplusplus
}
#endif

#ifndef GL_GLEXT_LEGACY
#include <OpenGL/glext.h>
#endif

#endif /* __gl_h_ */
