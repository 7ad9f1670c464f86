/* CVOpenGLTexture.h: OpenGL textures that wrap a Core Video image buffer (macOS). */
#ifndef __COREVIDEO_CVOPENGLTEXTURE_H__
#define __COREVIDEO_CVOPENGLTEXTURE_H__

#include <CoreVideo/CVImageBuffer.h>
#include <OpenGL/gltypes.h>

CF_ASSUME_NONNULL_BEGIN

#define COREVIDEO_GL_DEPRECATED(from, to)                                                                              \
    API_DEPRECATED("OpenGL is deprecated; use Metal and CVMetalTextureCache", macos(from, to))                         \
        API_UNAVAILABLE(ios, tvos, watchos)

typedef CVImageBufferRef CVOpenGLTextureRef;

/* CVOpenGLTextureRef is only a typedef of CVImageBufferRef, so this type ID is how CFGetTypeID
   tells a texture apart from other image buffers. */
CV_EXPORT CFTypeID CVOpenGLTextureGetTypeID(void) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
CV_EXPORT CVOpenGLTextureRef _Nullable CVOpenGLTextureRetain(CVOpenGLTextureRef _Nullable texture)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* The caller's reference is consumed, as CF_RELEASES_ARGUMENT marks. */
CV_EXPORT void CVOpenGLTextureRelease(CF_RELEASES_ARGUMENT CVOpenGLTextureRef _Nullable texture)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* The target and the name together identify the GL texture, and they are the two arguments
   glBindTexture needs. */
CV_EXPORT GLenum CVOpenGLTextureGetTarget(CVOpenGLTextureRef image) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
CV_EXPORT GLuint CVOpenGLTextureGetName(CVOpenGLTextureRef image) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
CV_EXPORT Boolean CVOpenGLTextureIsFlipped(CVOpenGLTextureRef image) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* Each of the four out-parameters must point to at least two GLfloats, as the [_Nonnull 2] bound
   says, and none may be NULL. The function fills one coordinate pair per corner. */
CV_EXPORT void CVOpenGLTextureGetCleanTexCoords(CVOpenGLTextureRef image, GLfloat lowerLeft[_Nonnull 2],
                                                GLfloat lowerRight[_Nonnull 2], GLfloat upperRight[_Nonnull 2],
                                                GLfloat upperLeft[_Nonnull 2]) COREVIDEO_GL_DEPRECATED(10.4, 10.14);

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVOPENGLTEXTURE_H__ */
