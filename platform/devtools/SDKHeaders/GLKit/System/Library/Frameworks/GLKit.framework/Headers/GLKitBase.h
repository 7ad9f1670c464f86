/* GLKitBase.h: what every GLKit header shares: the OpenGL of the platform (OpenGL ES 2 on iOS and tvOS, the OpenGL 3
 * core profile on macOS) and the linkage of GLKit's functions and constants. */
#ifndef __GLKitBase_h__
#define __GLKitBase_h__

#include <TargetConditionals.h>
#if TARGET_OS_IPHONE
#include <OpenGLES/ES2/gl.h>
#include <OpenGLES/ES2/glext.h>
#include <OpenGLES/OpenGLESAvailability.h>
#else
#include <OpenGL/gl3.h>
#include <OpenGL/gl3ext.h>
#include <OpenGL/OpenGLAvailability.h>
#endif

#ifdef __cplusplus
#define GLK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define GLK_EXTERN extern __attribute__((visibility("default")))
#endif

#define GLK_INLINE static __inline__

/* GLKit's classes came with macOS 10.8 and iOS 5 and went out of favour with OpenGL itself. */
#define GLK_DEPRECATED API_DEPRECATED("OpenGL is deprecated", macos(10.8, 10.14), ios(5.0, 12.0), tvos(9.0, 12.0))

#endif /* __GLKitBase_h__ */
