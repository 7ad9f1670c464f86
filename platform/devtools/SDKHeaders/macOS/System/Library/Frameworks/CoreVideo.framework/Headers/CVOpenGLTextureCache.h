/* CVOpenGLTextureCache.h: caches that make OpenGL textures from Core Video image buffers (macOS). */
#ifndef __COREVIDEO_CVOPENGLTEXTURECACHE_H__
#define __COREVIDEO_CVOPENGLTEXTURECACHE_H__

#include <CoreVideo/CVOpenGLTexture.h>
#include <OpenGL/OpenGL.h>

CF_ASSUME_NONNULL_BEGIN

typedef struct CV_BRIDGED_TYPE(id) __CVOpenGLTextureCache *CVOpenGLTextureCacheRef;

/* COREVIDEO_GL_DEPRECATED is defined in CVOpenGLTexture.h, not here, so that include must stay
   ahead of these declarations. This key's deprecation window starts at 10.5, one release later
   than the functions below. */
CV_EXPORT const CFStringRef kCVOpenGLTextureCacheChromaSamplingModeKey COREVIDEO_GL_DEPRECATED(10.5, 10.14);

CV_EXPORT CFTypeID CVOpenGLTextureCacheGetTypeID(void) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* cglContext and cglPixelFormat have no nullability mark, so inside the assume-nonnull region they
   must be non-null. On success *cacheOut receives a retained cache, which the caller ends with
   CVOpenGLTextureCacheRelease. */
CV_EXPORT CVReturn CVOpenGLTextureCacheCreate(CFAllocatorRef _Nullable allocator,
                                              CFDictionaryRef _Nullable cacheAttributes, CGLContextObj cglContext,
                                              CGLPixelFormatObj cglPixelFormat,
                                              CFDictionaryRef _Nullable textureAttributes,
                                              CV_RETURNS_RETAINED_PARAMETER CVOpenGLTextureCacheRef _Nullable
                                                  *_Nonnull cacheOut) COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* This needs a cache made by CVOpenGLTextureCacheCreate. The texture written to *textureOut is
   retained, so each texture made this way must be released with CVOpenGLTextureRelease. */
CV_EXPORT CVReturn CVOpenGLTextureCacheCreateTextureFromImage(
    CFAllocatorRef _Nullable allocator, CVOpenGLTextureCacheRef textureCache, CVImageBufferRef sourceImage,
    CFDictionaryRef _Nullable attributes, CV_RETURNS_RETAINED_PARAMETER CVOpenGLTextureRef _Nullable *_Nonnull textureOut)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* It returns void, so a flush cannot report failure to the caller. */
CV_EXPORT void CVOpenGLTextureCacheFlush(CVOpenGLTextureCacheRef textureCache, CVOptionFlags options)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);
CV_EXPORT CVOpenGLTextureCacheRef _Nullable CVOpenGLTextureCacheRetain(CVOpenGLTextureCacheRef _Nullable textureCache)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);
/* The caller's cache reference is consumed, as CF_RELEASES_ARGUMENT marks. */
CV_EXPORT void CVOpenGLTextureCacheRelease(CF_RELEASES_ARGUMENT CVOpenGLTextureCacheRef _Nullable textureCache)
    COREVIDEO_GL_DEPRECATED(10.4, 10.14);

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVOPENGLTEXTURECACHE_H__ */
