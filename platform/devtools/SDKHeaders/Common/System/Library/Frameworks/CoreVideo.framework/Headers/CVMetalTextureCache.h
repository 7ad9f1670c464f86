/* CVMetalTextureCache.h: caches that make Metal textures from Core Video image buffers. */
#ifndef __COREVIDEO_CVMETALTEXTURECACHE_H__
#define __COREVIDEO_CVMETALTEXTURECACHE_H__

#include <CoreVideo/CVMetalTexture.h>
#if defined(__OBJC__)
#import <Metal/MTLPixelFormat.h>
@protocol MTLDevice; /* named only: Core Video brings Metal's pixel formats, not its objects */
#endif

CF_ASSUME_NONNULL_BEGIN

typedef struct CV_BRIDGED_TYPE(id) __CVMetalTextureCache *CVMetalTextureCacheRef;

/* Key for the cacheAttributes dictionary passed to CVMetalTextureCacheCreate. */
CV_EXPORT const CFStringRef kCVMetalTextureCacheMaximumTextureAgeKey API_AVAILABLE(macos(10.11), ios(8.0));

CV_EXPORT CFTypeID CVMetalTextureCacheGetTypeID(void) API_AVAILABLE(macos(10.11), ios(8.0));
#if defined(__OBJC__)
/* Declared only under Objective-C because it takes an id<MTLDevice>. On success, cacheOut holds a
   cache that the caller owns and must release. */
CV_EXPORT CVReturn CVMetalTextureCacheCreate(CFAllocatorRef _Nullable allocator, CFDictionaryRef _Nullable cacheAttributes,
                                             id<MTLDevice> metalDevice, CFDictionaryRef _Nullable textureAttributes,
                                             CV_RETURNS_RETAINED_PARAMETER CVMetalTextureCacheRef _Nullable
                                                 *_Nonnull cacheOut) API_AVAILABLE(macos(10.11), ios(8.0));
/* The texture written to textureOut is retained for the caller. planeIndex selects one plane of a
   planar image, and width and height must describe that plane rather than the whole image. */
CV_EXPORT CVReturn CVMetalTextureCacheCreateTextureFromImage(
    CFAllocatorRef _Nullable allocator, CVMetalTextureCacheRef textureCache, CVImageBufferRef sourceImage,
    CFDictionaryRef _Nullable textureAttributes, MTLPixelFormat pixelFormat, size_t width, size_t height,
    size_t planeIndex, CV_RETURNS_RETAINED_PARAMETER CVMetalTextureRef _Nullable *_Nonnull textureOut)
    API_AVAILABLE(macos(10.11), ios(8.0));
#endif
/* Declared outside the Objective-C block, so plain C code that holds a cache can still flush it. */
CV_EXPORT void CVMetalTextureCacheFlush(CVMetalTextureCacheRef textureCache, CVOptionFlags options)
    API_AVAILABLE(macos(10.11), ios(8.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVMETALTEXTURECACHE_H__ */
