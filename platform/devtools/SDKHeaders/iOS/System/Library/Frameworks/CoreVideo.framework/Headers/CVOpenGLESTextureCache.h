/* CVOpenGLESTextureCache.h: caches that make OpenGL ES textures from Core Video image buffers (iOS and tvOS). */
#ifndef __COREVIDEO_CVOPENGLESTEXTURECACHE_H__
#define __COREVIDEO_CVOPENGLESTEXTURECACHE_H__

#include <CoreVideo/CVOpenGLESTexture.h>
#if defined(__OBJC__)
#import <OpenGLES/EAGL.h>
/* With Objective-C the context parameter is typed as an EAGLContext pointer. */
typedef EAGLContext *CVEAGLContext;
#else
/* In plain C the same parameter is an untyped pointer, so C callers pass the context as void *. */
typedef void *CVEAGLContext;
#endif

CF_ASSUME_NONNULL_BEGIN

typedef struct CV_BRIDGED_TYPE(id) __CVOpenGLESTextureCache *CVOpenGLESTextureCacheRef;

/* This is a key for the cacheAttributes dictionary given to CVOpenGLESTextureCacheCreate. */
CV_EXPORT const CFStringRef kCVOpenGLESTextureCacheMaximumTextureAgeKey COREVIDEO_GL_DEPRECATED(5.0, 12.0);

/* Compare with CFGetTypeID to test whether an object is a texture cache. */
CV_EXPORT CFTypeID CVOpenGLESTextureCacheGetTypeID(void) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
/* The result is a CVReturn status, so check it before reading *cacheOut, which is nullable.
   CV_RETURNS_RETAINED_PARAMETER means the caller owns the returned cache and must release it. */
CV_EXPORT CVReturn CVOpenGLESTextureCacheCreate(CFAllocatorRef _Nullable allocator,
                                                CFDictionaryRef _Nullable cacheAttributes, CVEAGLContext eaglContext,
                                                CFDictionaryRef _Nullable textureAttributes,
                                                CV_RETURNS_RETAINED_PARAMETER CVOpenGLESTextureCacheRef _Nullable
                                                    *_Nonnull cacheOut) COREVIDEO_GL_DEPRECATED(5.0, 12.0);
/* planeIndex picks the plane of a planar image buffer. target, internalFormat, width, height,
   format and type have the same roles as the glTexImage2D arguments. The caller owns *textureOut
   and must release it. */
CV_EXPORT CVReturn CVOpenGLESTextureCacheCreateTextureFromImage(
    CFAllocatorRef _Nullable allocator, CVOpenGLESTextureCacheRef textureCache, CVImageBufferRef sourceImage,
    CFDictionaryRef _Nullable textureAttributes, GLenum target, GLint internalFormat, GLsizei width, GLsizei height,
    GLenum format, GLenum type, size_t planeIndex,
    CV_RETURNS_RETAINED_PARAMETER CVOpenGLESTextureRef _Nullable *_Nonnull textureOut)
    COREVIDEO_GL_DEPRECATED(5.0, 12.0);
/* options is a CVOptionFlags bitmask. */
CV_EXPORT void CVOpenGLESTextureCacheFlush(CVOpenGLESTextureCacheRef textureCache, CVOptionFlags options)
    COREVIDEO_GL_DEPRECATED(5.0, 12.0);

/* The nonnull assumption ends here. */
CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVOPENGLESTEXTURECACHE_H__ */
