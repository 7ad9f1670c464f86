/* OpenGLAvailability.h: the availability of OpenGL on macOS, deprecated since 10.14 unless GL_SILENCE_DEPRECATION
   is defined. */
#ifndef _OpenGLAvailability_H
#define _OpenGLAvailability_H

#include <os/availability.h>

#ifdef GL_SILENCE_DEPRECATION
/* With GL_SILENCE_DEPRECATION defined, the deprecated forms keep only the first version as
   availability and drop the end version and message, so no deprecation warning appears. */
#define OPENGL_AVAILABLE(from) API_AVAILABLE(macos(from))
#define OPENGL_DEPRECATED(from, to) API_AVAILABLE(macos(from))
#define OPENGL_DEPRECATED_MSG(from, to, msg) API_AVAILABLE(macos(from))
#else
#define OPENGL_AVAILABLE(from) API_AVAILABLE(macos(from))
/* Otherwise each declaration is marked deprecated over macos(from, to) with the fixed message, and
   the _MSG form uses its own msg. */
#define OPENGL_DEPRECATED(from, to)                                                                                    \
    API_DEPRECATED("OpenGL API deprecated. (Define GL_SILENCE_DEPRECATION to silence these warnings)", macos(from, to))
#define OPENGL_DEPRECATED_MSG(from, to, msg) API_DEPRECATED(msg, macos(from, to))
#endif

#endif /* _OpenGLAvailability_H */
