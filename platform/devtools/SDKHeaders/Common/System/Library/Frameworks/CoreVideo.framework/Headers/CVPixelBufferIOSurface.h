/* CVPixelBufferIOSurface.h: pixel buffers backed by IOSurfaces. */
#ifndef __COREVIDEO_CVPIXELBUFFERIOSURFACE_H__
#define __COREVIDEO_CVPIXELBUFFERIOSURFACE_H__

#include <CoreVideo/CVPixelBuffer.h>
#include <IOSurface/IOSurfaceRef.h>

/* Until the matching END, pointer parameters and results without an annotation count as nonnull,
   so NULL may only be passed where _Nullable is written. */
CF_ASSUME_NONNULL_BEGIN

CV_EXPORT const CFStringRef kCVPixelBufferIOSurfaceOpenGLTextureCompatibilityKey API_AVAILABLE(macos(10.6))
    API_UNAVAILABLE(ios);
CV_EXPORT const CFStringRef kCVPixelBufferIOSurfaceOpenGLFBOCompatibilityKey API_AVAILABLE(macos(10.6))
    API_UNAVAILABLE(ios);
CV_EXPORT const CFStringRef kCVPixelBufferIOSurfaceCoreAnimationCompatibilityKey API_AVAILABLE(macos(10.6))
    API_UNAVAILABLE(ios);

/* Returns the IOSurface behind the buffer, or NULL when the buffer is not backed by one; by the
   Get rule the result is not retained for the caller. */
CV_EXPORT IOSurfaceRef _Nullable CVPixelBufferGetIOSurface(CVPixelBufferRef _Nullable pixelBuffer)
    API_AVAILABLE(macos(10.4), ios(4.0));
/* On success *pixelBufferOut receives a retained buffer that the caller must release. */
CV_EXPORT CVReturn CVPixelBufferCreateWithIOSurface(CFAllocatorRef _Nullable allocator, IOSurfaceRef surface,
                                                    CFDictionaryRef _Nullable pixelBufferAttributes,
                                                    CV_RETURNS_RETAINED_PARAMETER CVPixelBufferRef _Nullable
                                                        *_Nonnull pixelBufferOut)
    API_AVAILABLE(macos(10.4), ios(4.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVPIXELBUFFERIOSURFACE_H__ */
