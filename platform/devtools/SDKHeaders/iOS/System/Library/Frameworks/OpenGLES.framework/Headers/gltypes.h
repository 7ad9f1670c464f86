/* gltypes.h: the scalar types of OpenGL ES, and the linkage of its functions. */
#ifndef __gltypes_h_
#define __gltypes_h_

#include <sys/_types/_stdint.h>

/* Fixed-width typedefs pin each GL type's size, e.g. GLboolean is one byte and GLenum four. */
typedef uint32_t GLbitfield;
typedef uint8_t GLboolean;
typedef int8_t GLbyte;
typedef float GLclampf;
typedef uint32_t GLenum;
typedef float GLfloat;
typedef int32_t GLint;
typedef int16_t GLshort;
typedef int32_t GLsizei;
typedef uint8_t GLubyte;
typedef uint32_t GLuint;
typedef uint16_t GLushort;
typedef void GLvoid;
typedef char GLchar;
typedef int32_t GLclampx;
typedef int32_t GLfixed;
typedef uint16_t GLhalf;
typedef int64_t GLint64;
/* A pointer to an incomplete struct, so it works only as an opaque handle passed to GL functions. */
typedef struct __GLsync *GLsync;
typedef uint64_t GLuint64;
/* intptr_t, so buffer offsets and sizes are pointer-width, 8 bytes on 64-bit targets. */
typedef intptr_t GLintptr;
typedef intptr_t GLsizeiptr;

#ifndef GL_API
#define GL_API extern
#endif
#ifndef GL_APIENTRY
#define GL_APIENTRY
#endif

#endif /* __gltypes_h_ */
