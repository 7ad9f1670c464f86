/* gl.h: OpenGL ES 1.1 (the fixed-function pipeline) on iOS and tvOS: its constants and functions, in floating
   and fixed point. */
#ifndef __gl_es11_h_
#define __gl_es11_h_

#include <OpenGLES/OpenGLESAvailability.h>
#include <OpenGLES/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* All four version macros are 1, so #if and #ifdef tests on any of them succeed when this header
   is included. */
#define GL_VERSION_ES_CM_1_0 1
#define GL_VERSION_ES_CL_1_0 1
#define GL_VERSION_ES_CM_1_1 1
#define GL_VERSION_ES_CL_1_1 1
/* The three buffer bits are distinct single bits, so they can be ORed for glClear. For example,
   GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT is 0x4100, which clears color and depth together. */
#define GL_DEPTH_BUFFER_BIT                                0x00000100
#define GL_STENCIL_BUFFER_BIT                              0x00000400
#define GL_COLOR_BUFFER_BIT                                0x00004000
/* These are the GLboolean values taken by glColorMask, glDepthMask and glSampleCoverage and
   returned by glIsEnabled, glIsBuffer and glIsTexture. */
#define GL_FALSE                                           0
#define GL_TRUE                                            1
/* These are the primitive modes for the mode argument of glDrawArrays and glDrawElements, numbered
   0 through 6. */
#define GL_POINTS                                          0x0000
#define GL_LINES                                           0x0001
#define GL_LINE_LOOP                                       0x0002
#define GL_LINE_STRIP                                      0x0003
#define GL_TRIANGLES                                       0x0004
#define GL_TRIANGLE_STRIP                                  0x0005
#define GL_TRIANGLE_FAN                                    0x0006
/* These comparison functions for glDepthFunc, glAlphaFunc and glStencilFunc run in order from
   0x0200 to 0x0207. */
#define GL_NEVER                                           0x0200
#define GL_LESS                                            0x0201
#define GL_EQUAL                                           0x0202
#define GL_LEQUAL                                          0x0203
#define GL_GREATER                                         0x0204
#define GL_NOTEQUAL                                        0x0205
#define GL_GEQUAL                                          0x0206
#define GL_ALWAYS                                          0x0207
/* GL_ZERO is 0, the same value as GL_FALSE and GL_NO_ERROR, and GL_ONE equals GL_TRUE, so a switch
   over mixed enums cannot tell these apart. */
#define GL_ZERO                                            0
#define GL_ONE                                             1
/* These are the blend factors for the two arguments of glBlendFunc, used when GL_BLEND is enabled. */
#define GL_SRC_COLOR                                       0x0300
#define GL_ONE_MINUS_SRC_COLOR                             0x0301
#define GL_SRC_ALPHA                                       0x0302
#define GL_ONE_MINUS_SRC_ALPHA                             0x0303
#define GL_DST_ALPHA                                       0x0304
#define GL_ONE_MINUS_DST_ALPHA                             0x0305
#define GL_DST_COLOR                                       0x0306
#define GL_ONE_MINUS_DST_COLOR                             0x0307
#define GL_SRC_ALPHA_SATURATE                              0x0308
/* Clip plane i is GL_CLIP_PLANE0 + i, up to the count returned for GL_MAX_CLIP_PLANES. Only planes
   0 and 1 are named here. */
#define GL_CLIP_PLANE0                                     0x3000
#define GL_CLIP_PLANE1                                     0x3001
/* These face selectors go to glCullFace and as the face argument of the material functions. */
#define GL_FRONT                                           0x0404
#define GL_BACK                                            0x0405
#define GL_FRONT_AND_BACK                                  0x0408
/* These capabilities are switched with glEnable and glDisable and tested with glIsEnabled. */
#define GL_FOG                                             0x0B60
#define GL_LIGHTING                                        0x0B50
#define GL_TEXTURE_2D                                      0x0DE1
#define GL_CULL_FACE                                       0x0B44
#define GL_ALPHA_TEST                                      0x0BC0
#define GL_BLEND                                           0x0BE2
#define GL_COLOR_LOGIC_OP                                  0x0BF2
#define GL_DITHER                                          0x0BD0
#define GL_STENCIL_TEST                                    0x0B90
#define GL_DEPTH_TEST                                      0x0B71
#define GL_POINT_SMOOTH                                    0x0B10
#define GL_LINE_SMOOTH                                     0x0B20
#define GL_SCISSOR_TEST                                    0x0C11
#define GL_COLOR_MATERIAL                                  0x0B57
#define GL_NORMALIZE                                       0x0BA1
#define GL_RESCALE_NORMAL                                  0x803A
#define GL_POLYGON_OFFSET_FILL                             0x8037
/* These client arrays are switched with glEnableClientState and glDisableClientState, not with
   glEnable. glDrawArrays and glDrawElements read only the arrays that are enabled. */
#define GL_VERTEX_ARRAY                                    0x8074
#define GL_NORMAL_ARRAY                                    0x8075
#define GL_COLOR_ARRAY                                     0x8076
#define GL_TEXTURE_COORD_ARRAY                             0x8078
/* These multisample capabilities also go through glEnable and glDisable. */
#define GL_MULTISAMPLE                                     0x809D
#define GL_SAMPLE_ALPHA_TO_COVERAGE                        0x809E
#define GL_SAMPLE_ALPHA_TO_ONE                             0x809F
#define GL_SAMPLE_COVERAGE                                 0x80A0
/* glGetError returns these codes. GL_NO_ERROR (0) means no error is recorded, and the stack codes
   come from pushing or popping a matrix stack past its limits. */
#define GL_NO_ERROR                                        0
#define GL_INVALID_ENUM                                    0x0500
#define GL_INVALID_VALUE                                   0x0501
#define GL_INVALID_OPERATION                               0x0502
#define GL_STACK_OVERFLOW                                  0x0503
#define GL_STACK_UNDERFLOW                                 0x0504
#define GL_OUT_OF_MEMORY                                   0x0505
/* GL_EXP and GL_EXP2 are values for GL_FOG_MODE; GL_LINEAR, defined below, is the third mode. */
#define GL_EXP                                             0x0800
#define GL_EXP2                                            0x0801
/* These are fog parameter names. GL_FOG_COLOR takes four values, so it needs glFogfv or glFogxv
   rather than the single-value forms. */
#define GL_FOG_DENSITY                                     0x0B62
#define GL_FOG_START                                       0x0B63
#define GL_FOG_END                                         0x0B64
#define GL_FOG_MODE                                        0x0B65
#define GL_FOG_COLOR                                       0x0B66
/* These winding values for glFrontFace decide which triangles count as front-facing for culling. */
#define GL_CW                                              0x0900
#define GL_CCW                                             0x0901
/* These are state queries for the glGet functions. The receiving array must fit the result: four
   values for GL_VIEWPORT and 16 for each matrix. */
#define GL_CURRENT_COLOR                                   0x0B00
#define GL_POINT_SIZE                                      0x0B11
#define GL_LINE_WIDTH                                      0x0B21
#define GL_SHADE_MODEL                                     0x0B54
#define GL_MATRIX_MODE                                     0x0BA0
#define GL_VIEWPORT                                        0x0BA2
#define GL_MODELVIEW_MATRIX                                0x0BA6
#define GL_PROJECTION_MATRIX                               0x0BA7
#define GL_TEXTURE_MATRIX                                  0x0BA8
/* These are implementation limits read with glGetIntegerv. GL_MAX_VIEWPORT_DIMS returns two
   values, width and height. */
#define GL_MAX_LIGHTS                                      0x0D31
#define GL_MAX_CLIP_PLANES                                 0x0D32
#define GL_MAX_TEXTURE_SIZE                                0x0D33
#define GL_MAX_MODELVIEW_STACK_DEPTH                       0x0D36
#define GL_MAX_PROJECTION_STACK_DEPTH                      0x0D38
#define GL_MAX_TEXTURE_STACK_DEPTH                         0x0D39
#define GL_MAX_VIEWPORT_DIMS                               0x0D3A
#define GL_MAX_TEXTURE_UNITS                               0x84E2
/* These are hint targets for glHint; the next three names are the modes it accepts. */
#define GL_PERSPECTIVE_CORRECTION_HINT                     0x0C50
#define GL_POINT_SMOOTH_HINT                               0x0C51
#define GL_LINE_SMOOTH_HINT                                0x0C52
#define GL_FOG_HINT                                        0x0C54
#define GL_GENERATE_MIPMAP_HINT                            0x8192
#define GL_DONT_CARE                                       0x1100
#define GL_FASTEST                                         0x1101
#define GL_NICEST                                          0x1102
/* These are parameter names for glLightModel; GL_LIGHT_MODEL_AMBIENT takes four values. */
#define GL_LIGHT_MODEL_AMBIENT                             0x0B53
#define GL_LIGHT_MODEL_TWO_SIDE                            0x0B52
/* These light parameters go to glLight, and GL_AMBIENT through GL_SPECULAR also go to glMaterial.
   The fourth value of GL_POSITION decides the kind of light: 0 gives a directional light, any
   other value a positional one. */
#define GL_AMBIENT                                         0x1200
#define GL_DIFFUSE                                         0x1201
#define GL_SPECULAR                                        0x1202
#define GL_POSITION                                        0x1203
#define GL_SPOT_DIRECTION                                  0x1204
#define GL_SPOT_EXPONENT                                   0x1205
#define GL_SPOT_CUTOFF                                     0x1206
#define GL_CONSTANT_ATTENUATION                            0x1207
#define GL_LINEAR_ATTENUATION                              0x1208
#define GL_QUADRATIC_ATTENUATION                           0x1209
/* These are component types for the pointer functions and glReadPixels. glDrawElements indices are
   GL_UNSIGNED_BYTE or GL_UNSIGNED_SHORT. GL_FIXED is 16.16 fixed point. */
#define GL_BYTE                                            0x1400
#define GL_UNSIGNED_BYTE                                   0x1401
#define GL_SHORT                                           0x1402
#define GL_UNSIGNED_SHORT                                  0x1403
#define GL_FLOAT                                           0x1406
#define GL_FIXED                                           0x140C
/* These are opcodes for glLogicOp, which apply only while GL_COLOR_LOGIC_OP is enabled. */
#define GL_CLEAR                                           0x1500
#define GL_AND                                             0x1501
#define GL_COPY                                            0x1503
#define GL_XOR                                             0x1506
#define GL_OR                                              0x1507
#define GL_INVERT                                          0x150A
/* These parameters are for materials only; GL_AMBIENT_AND_DIFFUSE sets both colors in a single
   call. */
#define GL_EMISSION                                        0x1600
#define GL_SHININESS                                       0x1601
#define GL_AMBIENT_AND_DIFFUSE                             0x1602
/* These values go to glMatrixMode; each mode has its own matrix stack. */
#define GL_MODELVIEW                                       0x1700
#define GL_PROJECTION                                      0x1701
#define GL_TEXTURE                                         0x1702
/* These pixel formats are for glTexImage2D, glTexSubImage2D and glReadPixels. */
#define GL_ALPHA                                           0x1906
#define GL_RGB                                             0x1907
#define GL_RGBA                                            0x1908
#define GL_LUMINANCE                                       0x1909
#define GL_LUMINANCE_ALPHA                                 0x190A
/* glPixelStorei takes these names with an alignment of 1, 2, 4 or 8 bytes. For example, a 3-pixel
   GL_RGB row of unsigned bytes is 9 bytes, padded to 12 when the alignment is 4. */
#define GL_UNPACK_ALIGNMENT                                0x0CF5
#define GL_PACK_ALIGNMENT                                  0x0D05
/* With a packed type, each pixel is one 16-bit value. 4444 and 5551 pair with GL_RGBA, and 565
   pairs with GL_RGB. */
#define GL_UNSIGNED_SHORT_4_4_4_4                          0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1                          0x8034
#define GL_UNSIGNED_SHORT_5_6_5                            0x8363
/* These values for glShadeModel choose between one color per primitive and colors interpolated
   across it. */
#define GL_FLAT                                            0x1D00
#define GL_SMOOTH                                          0x1D01
/* These stencil actions are for glStencilOp; GL_ZERO and GL_INVERT are also accepted there. */
#define GL_KEEP                                            0x1E00
#define GL_REPLACE                                         0x1E01
#define GL_INCR                                            0x1E02
#define GL_DECR                                            0x1E03
/* These names go to glGetString. GL_EXTENSIONS returns one string of names separated by spaces. */
#define GL_VENDOR                                          0x1F00
#define GL_RENDERER                                        0x1F01
#define GL_VERSION                                         0x1F02
#define GL_EXTENSIONS                                      0x1F03
/* These are texture environment modes. GL_ADD's value lies outside the 0x21xx run, and GL_REPLACE,
   defined above, is also a valid mode. */
#define GL_MODULATE                                        0x2100
#define GL_DECAL                                           0x2101
#define GL_ADD                                             0x0104
/* For glTexEnv the target is GL_TEXTURE_ENV with these parameter names, and GL_TEXTURE_ENV_COLOR
   takes four values. */
#define GL_TEXTURE_ENV_MODE                                0x2200
#define GL_TEXTURE_ENV_COLOR                               0x2201
#define GL_TEXTURE_ENV                                     0x2300
/* Only GL_NEAREST and GL_LINEAR are valid as magnification filters. The four mipmap filters apply
   to GL_TEXTURE_MIN_FILTER only and need a complete set of mipmap levels. */
#define GL_NEAREST                                         0x2600
#define GL_LINEAR                                          0x2601
#define GL_NEAREST_MIPMAP_NEAREST                          0x2700
#define GL_LINEAR_MIPMAP_NEAREST                           0x2701
#define GL_NEAREST_MIPMAP_LINEAR                           0x2702
#define GL_LINEAR_MIPMAP_LINEAR                            0x2703
/* These texture parameters for glTexParameter act on the texture bound to the target on the active
   unit. */
#define GL_TEXTURE_MAG_FILTER                              0x2800
#define GL_TEXTURE_MIN_FILTER                              0x2801
#define GL_TEXTURE_WRAP_S                                  0x2802
#define GL_TEXTURE_WRAP_T                                  0x2803
/* GL_GENERATE_MIPMAP is a texture parameter; GL_GENERATE_MIPMAP_HINT, defined above, is the
   matching hint target. */
#define GL_GENERATE_MIPMAP                                 0x8191
/* Texture unit i is GL_TEXTURE0 + i, below the count returned for GL_MAX_TEXTURE_UNITS.
   glActiveTexture picks the unit for texture state, and glClientActiveTexture picks the unit for
   glTexCoordPointer. */
#define GL_TEXTURE0                                        0x84C0
#define GL_TEXTURE1                                        0x84C1
#define GL_ACTIVE_TEXTURE                                  0x84E0
#define GL_CLIENT_ACTIVE_TEXTURE                           0x84E1
/* These wrap modes are for GL_TEXTURE_WRAP_S and GL_TEXTURE_WRAP_T. */
#define GL_REPEAT                                          0x2901
#define GL_CLAMP_TO_EDGE                                   0x812F
/* Light i is GL_LIGHT0 + i, below the count returned for GL_MAX_LIGHTS; each light is also a
   capability for glEnable. */
#define GL_LIGHT0                                          0x4000
#define GL_LIGHT1                                          0x4001
#define GL_LIGHT2                                          0x4002
#define GL_LIGHT3                                          0x4003
/* These are buffer targets for glBindBuffer; the binding names read back through glGetIntegerv
   return the bound buffer. */
#define GL_ARRAY_BUFFER                                    0x8892
#define GL_ELEMENT_ARRAY_BUFFER                            0x8893
#define GL_ARRAY_BUFFER_BINDING                            0x8894
#define GL_ELEMENT_ARRAY_BUFFER_BINDING                    0x8895
/* These usage hints are the last argument of glBufferData. */
#define GL_STATIC_DRAW                                     0x88E4
#define GL_DYNAMIC_DRAW                                    0x88E8
/* These names are read with glGetBufferParameteriv for the buffer bound to a target. */
#define GL_BUFFER_SIZE                                     0x8764
#define GL_BUFFER_USAGE                                    0x8765
/* These are point parameters. GL_POINT_DISTANCE_ATTENUATION takes three coefficients, so it needs
   a vector form. */
#define GL_POINT_SIZE_MIN                                  0x8126
#define GL_POINT_SIZE_MAX                                  0x8127
#define GL_POINT_FADE_THRESHOLD_SIZE                       0x8128
#define GL_POINT_DISTANCE_ATTENUATION                      0x8129
/* GL_COMBINE as the environment mode enables the separate GL_COMBINE_RGB and GL_COMBINE_ALPHA
   functions. */
#define GL_COMBINE                                         0x8570
#define GL_COMBINE_RGB                                     0x8571
#define GL_COMBINE_ALPHA                                   0x8572

/* The alpha test compares each fragment's alpha with ref, clamped to [0,1], using func. It runs
   only while GL_ALPHA_TEST is enabled. */
GL_API void GL_APIENTRY glAlphaFunc(GLenum func, GLclampf ref) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This sets the color that glClear writes; GLclampf values are clamped to [0,1]. */
GL_API void GL_APIENTRY glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This sets the value that glClear writes to the depth buffer, clamped to [0,1]. */
GL_API void GL_APIENTRY glClearDepthf(GLclampf depth) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The four plane coefficients are transformed by the modelview matrix current at the time of the
   call, not at draw time. */
GL_API void GL_APIENTRY glClipPlanef(GLenum plane, const GLfloat *equation) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This sets the current color, which is used while GL_COLOR_ARRAY is disabled. */
GL_API void GL_APIENTRY glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This maps normalized depth onto the window depth range; both ends are clamped to [0,1]. */
GL_API void GL_APIENTRY glDepthRangef(GLclampf zNear, GLclampf zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFogf(GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFogfv(GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The frustum multiplies the current matrix. zNear and zFar must be positive, and left must differ
   from right, or GL_INVALID_VALUE is recorded. */
GL_API void GL_APIENTRY glFrustumf(GLfloat left, GLfloat right, GLfloat bottom, GLfloat top, GLfloat zNear, GLfloat zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetClipPlanef(GLenum pname, GLfloat *equation) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* params must hold as many values as pname yields, for example 16 floats for GL_MODELVIEW_MATRIX. */
GL_API void GL_APIENTRY glGetFloatv(GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetLightfv(GLenum light, GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetMaterialfv(GLenum face, GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexEnvfv(GLenum env, GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexParameterfv(GLenum target, GLenum pname, GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightModelf(GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightModelfv(GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightf(GLenum light, GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLineWidth(GLfloat width) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glLoadMatrixf replaces the current matrix with 16 floats in column-major order, while
   glMultMatrixf multiplies the current matrix on the right by them. */
GL_API void GL_APIENTRY glLoadMatrixf(const GLfloat *m) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMaterialf(GLenum face, GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMaterialfv(GLenum face, GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMultMatrixf(const GLfloat *m) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This sets the current texture coordinate for the unit that target names, GL_TEXTURE0 + i. */
GL_API void GL_APIENTRY glMultiTexCoord4f(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glNormal3f(GLfloat nx, GLfloat ny, GLfloat nz) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The orthographic matrix multiplies the current matrix; equal left and right, bottom and top, or
   near and far values are errors. */
GL_API void GL_APIENTRY glOrthof(GLfloat left, GLfloat right, GLfloat bottom, GLfloat top, GLfloat zNear, GLfloat zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointParameterf(GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointParameterfv(GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointSize(GLfloat size) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPolygonOffset(GLfloat factor, GLfloat units) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The angle is in degrees about the axis (x, y, z). */
GL_API void GL_APIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnvf(GLenum target, GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnvfv(GLenum target, GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Texture parameters apply to the texture bound to the target on the active unit. */
GL_API void GL_APIENTRY glTexParameterf(GLenum target, GLenum pname, GLfloat param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameterfv(GLenum target, GLenum pname, const GLfloat *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The functions from here on take integer or fixed-point arguments. The x forms take GLfixed
   16.16, where 1.0 is 0x10000, or 65536, and 0.5 is 32768. */
GL_API void GL_APIENTRY glActiveTexture(GLenum texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glAlphaFuncx(GLenum func, GLclampx ref) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* While a buffer is bound to GL_ARRAY_BUFFER, the pointer arguments of the pointer functions are
   byte offsets into it. Binding 0 makes them client memory addresses again. */
GL_API void GL_APIENTRY glBindBuffer(GLenum target, GLuint buffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glBufferData allocates size bytes and copies data when data is non-null. glBufferSubData must
   stay within offset + size of that allocation, or GL_INVALID_VALUE is recorded. */
GL_API void GL_APIENTRY glBufferData(GLenum target, GLsizeiptr size, const GLvoid *data, GLenum usage) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const GLvoid *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* mask is an OR of the buffer bits; any other bit records GL_INVALID_VALUE. */
GL_API void GL_APIENTRY glClear(GLbitfield mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearColorx(GLclampx red, GLclampx green, GLclampx blue, GLclampx alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearDepthx(GLclampx depth) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClearStencil(GLint s) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClientActiveTexture(GLenum texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glClipPlanex(GLenum plane, const GLfixed *equation) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each byte from 0 to 255 maps to a component from 0.0 to 1.0. */
GL_API void GL_APIENTRY glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glColor4x(GLfixed red, GLfixed green, GLfixed blue, GLfixed alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The color array needs four components per vertex, and stride 0 means the values are tightly
   packed. */
GL_API void GL_APIENTRY glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The data is imageSize bytes in the compressed internalformat, and border must be 0. */
GL_API void GL_APIENTRY glCompressedTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const GLvoid *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCompressedTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const GLvoid *data) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* These copy a region of the current framebuffer into the bound texture, either replacing a level
   or updating part of it. */
GL_API void GL_APIENTRY glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glCullFace(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Deleting ignores the name 0 and names that do not exist; a deleted bound object unbinds back to
   0. */
GL_API void GL_APIENTRY glDeleteBuffers(GLsizei n, const GLuint *buffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDeleteTextures(GLsizei n, const GLuint *textures) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthFunc(GLenum func) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthMask(GLboolean flag) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDepthRangex(GLclampx zNear, GLclampx zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDisable(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDisableClientState(GLenum array) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glDrawArrays draws count vertices starting at first from the enabled arrays. glDrawElements
   instead reads count indices of type from indices, a pointer or an offset into the bound element
   buffer. */
GL_API void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid *indices) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glEnable(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glEnableClientState(GLenum array) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glFinish waits until all earlier commands are complete, while glFlush only submits them without
   waiting. */
GL_API void GL_APIENTRY glFinish(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFlush(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFogx(GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFogxv(GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFrontFace(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glFrustumx(GLfixed left, GLfixed right, GLfixed bottom, GLfixed top, GLfixed zNear, GLfixed zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each glGet function writes into params, which must fit the full result for pname. */
GL_API void GL_APIENTRY glGetBooleanv(GLenum pname, GLboolean *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetBufferParameteriv(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetClipPlanex(GLenum pname, GLfixed *equation) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* These write n unused names into the array; none of them is 0. */
GL_API void GL_APIENTRY glGenBuffers(GLsizei n, GLuint *buffers) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGenTextures(GLsizei n, GLuint *textures) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each call returns and clears one recorded error, so drain the errors by looping until
   GL_NO_ERROR. */
GL_API GLenum GL_APIENTRY glGetError(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetFixedv(GLenum pname, GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetIntegerv(GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetLightxv(GLenum light, GLenum pname, GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetMaterialxv(GLenum face, GLenum pname, GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This returns an array pointer set by one of the pointer functions. */
GL_API void GL_APIENTRY glGetPointerv(GLenum pname, GLvoid **params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The returned string belongs to GL and must not be freed. It is a GLubyte pointer, so cast it to
   use it as a char string. */
GL_API const GLubyte *GL_APIENTRY glGetString(GLenum name) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexEnviv(GLenum env, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexEnvxv(GLenum env, GLenum pname, GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexParameteriv(GLenum target, GLenum pname, GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glGetTexParameterxv(GLenum target, GLenum pname, GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glHint(GLenum target, GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* glIsBuffer and glIsTexture return GL_TRUE only for names bound at least once and not deleted
   since. */
GL_API GLboolean GL_APIENTRY glIsBuffer(GLuint buffer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsEnabled(GLenum cap) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API GLboolean GL_APIENTRY glIsTexture(GLuint texture) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightModelx(GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightModelxv(GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightx(GLenum light, GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLightxv(GLenum light, GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLineWidthx(GLfixed width) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLoadIdentity(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLoadMatrixx(const GLfixed *m) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glLogicOp(GLenum opcode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMaterialx(GLenum face, GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMaterialxv(GLenum face, GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The matrix mode selects which stack the later matrix calls change, including glLoadIdentity, the
   push and pop calls, and the transforms. */
GL_API void GL_APIENTRY glMatrixMode(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMultMatrixx(const GLfixed *m) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glMultiTexCoord4x(GLenum target, GLfixed s, GLfixed t, GLfixed r, GLfixed q) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glNormal3x(GLfixed nx, GLfixed ny, GLfixed nz) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* There is no size argument because normals always have three components. */
GL_API void GL_APIENTRY glNormalPointer(GLenum type, GLsizei stride, const GLvoid *pointer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glOrthox(GLfixed left, GLfixed right, GLfixed bottom, GLfixed top, GLfixed zNear, GLfixed zFar) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The alignment applies to the row starts of glTexImage2D input (GL_UNPACK_ALIGNMENT) and
   glReadPixels output (GL_PACK_ALIGNMENT). */
GL_API void GL_APIENTRY glPixelStorei(GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointParameterx(GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointParameterxv(GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPointSizex(GLfixed size) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPolygonOffsetx(GLfixed factor, GLfixed units) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Pop and push change the depth of the current stack; going past the GL_MAX_*_STACK_DEPTH limits
   or below one entry records a stack error. */
GL_API void GL_APIENTRY glPopMatrix(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glPushMatrix(void) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* pixels must hold width × height pixels with padded rows; for example, 10 × 2 GL_RGBA unsigned
   bytes with alignment 4 is 80 bytes. */
GL_API void GL_APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glRotatex(GLfixed angle, GLfixed x, GLfixed y, GLfixed z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* value is the coverage fraction, clamped to [0,1], and invert flips which samples are covered. */
GL_API void GL_APIENTRY glSampleCoverage(GLclampf value, GLboolean invert) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glSampleCoveragex(GLclampx value, GLboolean invert) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glScalex(GLfixed x, GLfixed y, GLfixed z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Only pixels inside the box pass, and only while GL_SCISSOR_TEST is enabled; a negative width or
   height records an error. */
GL_API void GL_APIENTRY glScissor(GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glShadeModel(GLenum mode) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* A stencil test passes by comparing ref & mask with stored & mask using func, and glStencilOp
   then picks the update for each outcome. */
GL_API void GL_APIENTRY glStencilFunc(GLenum func, GLint ref, GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilMask(GLuint mask) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The coordinate array belongs to the unit chosen by glClientActiveTexture, not by
   glActiveTexture. */
GL_API void GL_APIENTRY glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnvi(GLenum target, GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnvx(GLenum target, GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnviv(GLenum target, GLenum pname, const GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexEnvxv(GLenum target, GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* internalformat must equal format and border must be 0. A NULL pixels pointer allocates the level
   without filling it. */
GL_API void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameteri(GLenum target, GLenum pname, GLint param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameterx(GLenum target, GLenum pname, GLfixed param) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameteriv(GLenum target, GLenum pname, const GLint *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTexParameterxv(GLenum target, GLenum pname, const GLfixed *params) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* The region at xoffset, yoffset of size width × height must fit inside the existing level. */
GL_API void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
GL_API void GL_APIENTRY glTranslatex(GLfixed x, GLfixed y, GLfixed z) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* Each vertex has 2, 3 or 4 components, and stride 0 means tightly packed. */
GL_API void GL_APIENTRY glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid *pointer) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));
/* This maps normalized device coordinates onto this window rectangle; a negative width or height
   records GL_INVALID_VALUE. */
GL_API void GL_APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) OPENGLES_DEPRECATED(ios(2.0, 12.0), tvos(9.0, 12.0));

#ifdef __cplusplus
}
#endif

#endif /* __gl_es11_h_ */
