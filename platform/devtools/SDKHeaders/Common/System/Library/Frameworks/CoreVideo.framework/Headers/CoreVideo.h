/* CoreVideo.h: video frames in pixel buffers, time stamps, texture caches of Metal and OpenGL, and the display links
   of macOS. */
#include <CoreVideo/CVBase.h>
#include <CoreVideo/CVReturn.h>
#include <CoreVideo/CVBuffer.h>
#include <CoreVideo/CVImageBuffer.h>
#include <CoreVideo/CVPixelBuffer.h>
#include <CoreVideo/CVPixelBufferIOSurface.h>
#include <CoreVideo/CVPixelBufferPool.h>
#if !TARGET_OS_WATCH
#include <CoreVideo/CVMetalTexture.h>
#include <CoreVideo/CVMetalTextureCache.h>
#endif
#if TARGET_OS_OSX
#include <CoreVideo/CVDisplayLink.h>
#include <CoreVideo/CVOpenGLBuffer.h>
#include <CoreVideo/CVOpenGLTexture.h>
#include <CoreVideo/CVOpenGLTextureCache.h>
#elif TARGET_OS_IPHONE && !TARGET_OS_WATCH
#include <CoreVideo/CVOpenGLESTexture.h>
#include <CoreVideo/CVOpenGLESTextureCache.h>
#endif
