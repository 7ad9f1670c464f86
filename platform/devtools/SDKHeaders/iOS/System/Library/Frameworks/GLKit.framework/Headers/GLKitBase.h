/* GLKitBase.h: what every GLKit header shares: OpenGL ES 2 and the linkage of GLKit's functions and constants. */
#ifndef __GLKitBase_h__
#define __GLKitBase_h__

#include <TargetConditionals.h>
#include <OpenGLES/ES2/gl.h>
#include <OpenGLES/ES2/glext.h>
#include <OpenGLES/OpenGLESAvailability.h>

#ifdef __cplusplus
#define GLK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define GLK_EXTERN extern __attribute__((visibility("default")))
#endif

#define GLK_INLINE static __inline__

#endif /* __GLKitBase_h__ */
