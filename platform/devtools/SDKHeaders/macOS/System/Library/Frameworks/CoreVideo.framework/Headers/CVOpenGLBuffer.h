/* CVOpenGLBuffer.h: image buffers that wrap an OpenGL pixel buffer (macOS). */
#ifndef __COREVIDEO_CVOPENGLBUFFER_H__
#define __COREVIDEO_CVOPENGLBUFFER_H__

#include <CoreVideo/CVImageBuffer.h>
#include <OpenGL/gltypes.h>

CF_ASSUME_NONNULL_BEGIN

#define COREVIDEO_GL_BUFFER_DEPRECATED(from, to)                                                                       \
    API_DEPRECATED("OpenGL is deprecated; use Metal and CVMetalTextureCache", macos(from, to))                         \
        API_UNAVAILABLE(ios, tvos, watchos)

CV_EXPORT const CFStringRef kCVOpenGLBufferWidth COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
/* Like the width key above, each of these CFString constants names an attribute key, and every one
   carries the same macro, so each is deprecated on macOS and unavailable on iOS, tvOS and watchOS. */
CV_EXPORT const CFStringRef kCVOpenGLBufferHeight COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
CV_EXPORT const CFStringRef kCVOpenGLBufferTarget COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
CV_EXPORT const CFStringRef kCVOpenGLBufferInternalFormat COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
CV_EXPORT const CFStringRef kCVOpenGLBufferMaximumMipmapLevel COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);

/* This is an alias, not a new type: a buffer ref is a CVImageBufferRef, so functions taking image
   buffers accept it, and only CVOpenGLBufferGetTypeID tells it apart at run time. */
typedef CVImageBufferRef CVOpenGLBufferRef;

CV_EXPORT CFTypeID CVOpenGLBufferGetTypeID(void) COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
/* Both the argument and the result are marked _Nullable, so passing NULL is allowed by the
   annotations. */
CV_EXPORT CVOpenGLBufferRef _Nullable CVOpenGLBufferRetain(CVOpenGLBufferRef _Nullable buffer)
    COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
/* CF_RELEASES_ARGUMENT tells the analyzer that the caller's reference is consumed, so the buffer
   must not be used afterwards unless it is held elsewhere. */
CV_EXPORT void CVOpenGLBufferRelease(CF_RELEASES_ARGUMENT CVOpenGLBufferRef _Nullable buffer)
    COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
/* On success the new buffer is written to *bufferOut with a +1 reference (CF_RETURNS_RETAINED),
   which the caller ends with CVOpenGLBufferRelease. The returned CVReturn reports the outcome, and
   bufferOut itself must be non-null. */
CV_EXPORT CVReturn CVOpenGLBufferCreate(CFAllocatorRef _Nullable allocator, size_t width, size_t height,
                                        CFDictionaryRef _Nullable attributes,
                                        CF_RETURNS_RETAINED CVOpenGLBufferRef _Nullable *_Nonnull bufferOut)
    COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);
/* Under the Get rule no ownership passes to the caller, and the result may be NULL. */
CV_EXPORT CFDictionaryRef _Nullable CVOpenGLBufferGetAttributes(CVOpenGLBufferRef openGLBuffer)
    COREVIDEO_GL_BUFFER_DEPRECATED(10.4, 10.14);

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVOPENGLBUFFER_H__ */
