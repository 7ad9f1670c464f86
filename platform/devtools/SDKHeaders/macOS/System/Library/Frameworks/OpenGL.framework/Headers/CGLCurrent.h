/* CGLCurrent.h: the current CGL context of the calling thread. */
#ifndef _CGLCURRENT_H
#define _CGLCURRENT_H

#include <OpenGL/CGLTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

extern CGLError CGLSetCurrentContext(CGLContextObj ctx) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLContextObj CGLGetCurrentContext(void) OPENGL_DEPRECATED(10.0, 10.14);

#ifdef __cplusplus
}
#endif

#endif /* _CGLCURRENT_H */
