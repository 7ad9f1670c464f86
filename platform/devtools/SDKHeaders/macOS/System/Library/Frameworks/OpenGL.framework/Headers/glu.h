/* glu.h: the OpenGL utility library of the legacy profile: error and version strings, extension lookup, viewing
   and projection matrices, and image scaling and mipmaps; deprecated since macOS 10.9. */
#ifndef __glu_h__
#define __glu_h__

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each is 1, so #ifdef and #if tests on any of these three levels succeed. */
#define GLU_VERSION_1_1 1
#define GLU_VERSION_1_2 1
#define GLU_VERSION_1_3 1

#define GLU_FALSE 0
#define GLU_TRUE 1

/* Names accepted by gluGetString: the version string and the space-separated list of GLU
   extensions. */
#define GLU_VERSION 100800
#define GLU_EXTENSIONS 100801

/* Codes that gluScaleImage and gluBuild2DMipmaps return in place of zero on failure;
   gluErrorString turns these and GL errors into text. */
#define GLU_INVALID_ENUM 100900
#define GLU_INVALID_VALUE 100901
#define GLU_OUT_OF_MEMORY 100902
#define GLU_INVALID_OPERATION 100904

extern const GLubyte *gluErrorString(GLenum error) OPENGL_DEPRECATED(10.0, 10.9);
extern const GLubyte *gluGetString(GLenum name) OPENGL_DEPRECATED(10.0, 10.9);
/* Matches extName only as a whole space-separated word of extString, so a mere prefix of a listed
   name gives GL_FALSE. */
extern GLboolean gluCheckExtension(const GLubyte *extName, const GLubyte *extString) OPENGL_DEPRECATED(10.0, 10.9);
extern void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) OPENGL_DEPRECATED(10.0, 10.9);
/* Multiplies the current matrix; fovy is in degrees and zNear must be above zero. */
extern void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) OPENGL_DEPRECATED(10.0, 10.9);
extern void gluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
                      GLdouble upX, GLdouble upY, GLdouble upZ) OPENGL_DEPRECATED(10.0, 10.9);
/* model and proj hold 16 column-major values and view is x, y, width, height; returns GL_FALSE
   when the point maps to w = 0. */
extern GLint gluProject(GLdouble objX, GLdouble objY, GLdouble objZ, const GLdouble *model, const GLdouble *proj,
                        const GLint *view, GLdouble *winX, GLdouble *winY, GLdouble *winZ) OPENGL_DEPRECATED(10.0, 10.9);
extern GLint gluUnProject(GLdouble winX, GLdouble winY, GLdouble winZ, const GLdouble *model, const GLdouble *proj,
                          const GLint *view, GLdouble *objX, GLdouble *objY, GLdouble *objZ)
    OPENGL_DEPRECATED(10.0, 10.9);
extern GLint gluScaleImage(GLenum format, GLsizei wIn, GLsizei hIn, GLenum typeIn, const void *dataIn, GLsizei wOut,
                           GLsizei hOut, GLenum typeOut, GLvoid *dataOut) OPENGL_DEPRECATED(10.0, 10.9);
extern GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                               GLenum type, const void *data) OPENGL_DEPRECATED(10.0, 10.9);

#ifdef __cplusplus
}
#endif

#endif /* __glu_h__ */
