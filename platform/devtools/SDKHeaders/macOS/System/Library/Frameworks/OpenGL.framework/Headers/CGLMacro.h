/* CGLMacro.h: OpenGL calls made through the context that CGL_MACRO_CONTEXT names (a local variable cgl_ctx unless the
   code defines it otherwise) rather than through the current context. The stand-in declares the calls as functions
   of gl.h, so code written for the macros parses as it does with them. */
#ifndef _CGLMACRO_H
#define _CGLMACRO_H

#include <OpenGL/CGLTypes.h>
#include <OpenGL/gl.h>

#ifndef CGL_MACRO_CONTEXT
#define CGL_MACRO_CONTEXT cgl_ctx
#endif

#endif
