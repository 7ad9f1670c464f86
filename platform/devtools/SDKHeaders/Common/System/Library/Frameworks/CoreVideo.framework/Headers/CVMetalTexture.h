/* CVMetalTexture.h: Metal textures that share the memory of a Core Video image buffer. */
#ifndef __COREVIDEO_CVMETALTEXTURE_H__
#define __COREVIDEO_CVMETALTEXTURE_H__

#include <CoreVideo/CVImageBuffer.h>
#if defined(__OBJC__)
@protocol MTLTexture; /* named only: Core Video does not bring Metal's objects with it */
#endif

CF_ASSUME_NONNULL_BEGIN

typedef CVImageBufferRef CVMetalTextureRef;

CV_EXPORT CFTypeID CVMetalTextureGetTypeID(void) API_AVAILABLE(macos(10.11), ios(8.0));
#if defined(__OBJC__)
CV_EXPORT id<MTLTexture> _Nullable CVMetalTextureGetTexture(CVMetalTextureRef image)
    API_AVAILABLE(macos(10.11), ios(8.0));
#endif
CV_EXPORT Boolean CVMetalTextureIsFlipped(CVMetalTextureRef image) API_AVAILABLE(macos(10.11), ios(8.0));
CV_EXPORT void CVMetalTextureGetCleanTexCoords(CVMetalTextureRef image, float lowerLeft[_Nonnull 2],
                                               float lowerRight[_Nonnull 2], float upperRight[_Nonnull 2],
                                               float upperLeft[_Nonnull 2]) API_AVAILABLE(macos(10.11), ios(8.0));

CV_EXPORT const CFStringRef kCVMetalTextureUsage API_AVAILABLE(macos(10.13), ios(11.0));
CV_EXPORT const CFStringRef kCVMetalTextureStorageMode API_AVAILABLE(macos(10.15), ios(13.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVMETALTEXTURE_H__ */
