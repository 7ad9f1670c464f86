/* gltypes.h: the scalar types of the OpenGL interface on macOS. */
#ifndef __gltypes_h_
#define __gltypes_h_

#include <sys/_types/_stdint.h>

typedef uint32_t GLbitfield;
typedef uint8_t GLboolean;
typedef int8_t GLbyte;
typedef float GLclampf;
typedef uint32_t GLenum;
typedef float GLfloat;
typedef int32_t GLint;
typedef int16_t GLshort;
/* Signed, so a negative count or size passed to GL can be rejected as GL_INVALID_VALUE instead of
   wrapping into a huge unsigned number. */
typedef int32_t GLsizei;
typedef uint8_t GLubyte;
typedef uint32_t GLuint;
typedef uint16_t GLushort;
typedef void GLvoid;

typedef char GLchar;
typedef char GLcharARB;
typedef void *GLhandleARB;
typedef double GLdouble;
typedef double GLclampd;
typedef int32_t GLfixed;
typedef uint16_t GLhalf;
typedef uint16_t GLhalfARB;
typedef int64_t GLint64;
/* A pointer to an incomplete struct, so the compiler keeps sync objects apart from other pointers,
   whereas GLhandleARB is a plain void pointer and gets no such check. */
typedef struct __GLsync *GLsync;
typedef uint64_t GLuint64;
typedef int64_t GLint64EXT;
typedef uint64_t GLuint64EXT;
typedef intptr_t GLintptr;
typedef intptr_t GLsizeiptr;
typedef intptr_t GLintptrARB;
typedef intptr_t GLsizeiptrARB;

#endif /* __gltypes_h_ */
