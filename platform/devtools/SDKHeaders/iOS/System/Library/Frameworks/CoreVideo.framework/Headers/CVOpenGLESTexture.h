/* CVOpenGLESTexture.h: OpenGL ES textures that share the memory of a Core Video image buffer (iOS and tvOS). */
#ifndef __COREVIDEO_CVOPENGLESTEXTURE_H__
#define __COREVIDEO_CVOPENGLESTEXTURE_H__

#include <CoreVideo/CVImageBuffer.h>
#include <OpenGLES/gltypes.h>

/* Pointer parameters and results from here to CF_ASSUME_NONNULL_END count as nonnull unless they
   are marked _Nullable. */
CF_ASSUME_NONNULL_BEGIN

#define COREVIDEO_GL_DEPRECATED(from, to)                                                                              \
    API_DEPRECATED("OpenGLES is deprecated", ios(from, to), tvos(9.0, 12.0)) API_UNAVAILABLE(macos)

typedef CVImageBufferRef CVOpenGLESTextureRef;

/* The texture type is a CVImageBufferRef, so compare CFGetTypeID of a buffer with this ID to tell
   whether that buffer is a texture. */
CV_EXPORT CFTypeID CVOpenGLESTextureGetTypeID(void) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
/* Target and name together identify the GL texture, ready for glBindTexture(target, name). */
CV_EXPORT GLenum CVOpenGLESTextureGetTarget(CVOpenGLESTextureRef image) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
CV_EXPORT GLuint CVOpenGLESTextureGetName(CVOpenGLESTextureRef image) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
CV_EXPORT Boolean CVOpenGLESTextureIsFlipped(CVOpenGLESTextureRef image) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
/* Each of the four outputs is a two-element array that receives one s,t corner coordinate, so the
   caller passes four arrays of two GLfloats. */
CV_EXPORT void CVOpenGLESTextureGetCleanTexCoords(CVOpenGLESTextureRef image, GLfloat lowerLeft[_Nonnull 2],
                                                  GLfloat lowerRight[_Nonnull 2], GLfloat upperRight[_Nonnull 2],
                                                  GLfloat upperLeft[_Nonnull 2]) COREVIDEO_GL_DEPRECATED(5.0, 12.0);

/* The nonnull region ends here, so later pointers get no assumed nullability. */
CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVOPENGLESTEXTURE_H__ */
