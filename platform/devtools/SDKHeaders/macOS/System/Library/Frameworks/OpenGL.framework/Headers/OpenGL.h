/* OpenGL.h: the Core OpenGL (CGL) interface: pixel formats, renderers, contexts, drawables and options. */
#ifndef _OPENGL_H
#define _OPENGL_H

#include <OpenGL/OpenGLAvailability.h>
#include <OpenGL/CGLCurrent.h>
#include <OpenGL/CGLTypes.h>
#include <OpenGL/gltypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each version macro is defined as 1, so code can test any of them with #if or #ifdef. */
#define CGL_VERSION_1_0 1
#define CGL_VERSION_1_1 1
#define CGL_VERSION_1_2 1
#define CGL_VERSION_1_3 1

/* Fills *pix with a new pixel format and *npix with its number of virtual screens. attribs is the
   0-terminated list described at CGLPixelFormatAttribute. */
extern CGLError CGLChoosePixelFormat(const CGLPixelFormatAttribute *attribs, CGLPixelFormatObj *pix, GLint *npix)
    OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLDestroyPixelFormat(CGLPixelFormatObj pix) OPENGL_DEPRECATED(10.0, 10.14);
/* pix_num selects one virtual screen and runs from 0 to npix - 1. */
extern CGLError CGLDescribePixelFormat(CGLPixelFormatObj pix, GLint pix_num, CGLPixelFormatAttribute attrib,
                                       GLint *value) OPENGL_DEPRECATED(10.0, 10.14);
/* Pixel formats are retain counted: Retain returns pix, and each Retain must be matched by one
   Release. */
extern void CGLReleasePixelFormat(CGLPixelFormatObj pix) OPENGL_DEPRECATED(10.5, 10.14);
extern CGLPixelFormatObj CGLRetainPixelFormat(CGLPixelFormatObj pix) OPENGL_DEPRECATED(10.5, 10.14);
extern GLuint CGLGetPixelFormatRetainCount(CGLPixelFormatObj pix) OPENGL_DEPRECATED(10.5, 10.14);

/* display_mask chooses which displays' renderers are listed. rend_num in CGLDescribeRenderer then
   runs from 0 to *nrend - 1. */
extern CGLError CGLQueryRendererInfo(GLuint display_mask, CGLRendererInfoObj *rend, GLint *nrend)
    OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLDestroyRendererInfo(CGLRendererInfoObj rend) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLDescribeRenderer(CGLRendererInfoObj rend, GLint rend_num, CGLRendererProperty prop, GLint *value)
    OPENGL_DEPRECATED(10.0, 10.14);

/* share may be NULL. Otherwise the new context shares objects such as textures with it, and
   CGLGetShareGroup returns the group they share. */
extern CGLError CGLCreateContext(CGLPixelFormatObj pix, CGLContextObj share, CGLContextObj *ctx)
    OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLDestroyContext(CGLContextObj ctx) OPENGL_DEPRECATED(10.0, 10.14);
/* mask takes GL attribute bits, as glPushAttrib does, choosing which state is copied from src to
   dst. */
extern CGLError CGLCopyContext(CGLContextObj src, CGLContextObj dst, GLbitfield mask) OPENGL_DEPRECATED(10.0, 10.14);
/* Contexts are retain counted like pixel formats, so each Retain is matched by one Release. */
extern CGLContextObj CGLRetainContext(CGLContextObj ctx) OPENGL_DEPRECATED(10.4, 10.14);
extern void CGLReleaseContext(CGLContextObj ctx) OPENGL_DEPRECATED(10.4, 10.14);
extern GLuint CGLGetContextRetainCount(CGLContextObj ctx) OPENGL_DEPRECATED(10.4, 10.14);
extern CGLPixelFormatObj CGLGetPixelFormat(CGLContextObj ctx) OPENGL_DEPRECATED(10.4, 10.14);

/* Pixel buffers are marked deprecated from 10.7, earlier than the 10.14 mark on the other calls. */
extern CGLError CGLCreatePBuffer(GLsizei width, GLsizei height, GLenum target, GLenum internalFormat, GLint max_level,
                                 CGLPBufferObj *pbuffer) OPENGL_DEPRECATED(10.3, 10.7);
extern CGLError CGLDestroyPBuffer(CGLPBufferObj pbuffer) OPENGL_DEPRECATED(10.3, 10.7);

extern CGLError CGLClearDrawable(CGLContextObj ctx) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLFlushDrawable(CGLContextObj ctx) OPENGL_DEPRECATED(10.0, 10.14);

extern CGLError CGLEnable(CGLContextObj ctx, CGLContextEnable pname) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLDisable(CGLContextObj ctx, CGLContextEnable pname) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLIsEnabled(CGLContextObj ctx, CGLContextEnable pname, GLint *enable) OPENGL_DEPRECATED(10.0, 10.14);
/* params points to as many GLints as pname needs: one for most parameters and four for
   kCGLCPSwapRectangle. */
extern CGLError CGLSetParameter(CGLContextObj ctx, CGLContextParameter pname, const GLint *params)
    OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLGetParameter(CGLContextObj ctx, CGLContextParameter pname, GLint *params)
    OPENGL_DEPRECATED(10.0, 10.14);

/* screen is a virtual screen number in the range given by CGLChoosePixelFormat's npix. */
extern CGLError CGLSetVirtualScreen(CGLContextObj ctx, GLint screen) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLGetVirtualScreen(CGLContextObj ctx, GLint *screen) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLUpdateContext(CGLContextObj ctx) OPENGL_DEPRECATED(10.7, 10.14);

/* The global calls pass values through a pointer, while CGLSetOption and CGLGetOption take or fill
   a single GLint for the same CGLGlobalOption values. */
extern CGLError CGLSetGlobalOption(CGLGlobalOption pname, const GLint *params) OPENGL_DEPRECATED(10.6, 10.14);
extern CGLError CGLGetGlobalOption(CGLGlobalOption pname, GLint *params) OPENGL_DEPRECATED(10.6, 10.14);
extern CGLError CGLSetOption(CGLGlobalOption pname, GLint param) OPENGL_DEPRECATED(10.0, 10.14);
extern CGLError CGLGetOption(CGLGlobalOption pname, GLint *param) OPENGL_DEPRECATED(10.0, 10.14);

/* Lock and Unlock come in pairs; a thread holds the lock around its calls on a context that other
   threads also use. */
extern CGLError CGLLockContext(CGLContextObj context) OPENGL_DEPRECATED(10.4, 10.14);
extern CGLError CGLUnlockContext(CGLContextObj context) OPENGL_DEPRECATED(10.4, 10.14);

extern void CGLGetVersion(GLint *majorvers, GLint *minorvers) OPENGL_DEPRECATED(10.0, 10.14);
/* Returns a constant string describing the error code. */
extern const char *CGLErrorString(CGLError error) OPENGL_DEPRECATED(10.0, 10.14);

extern CGLShareGroupObj CGLGetShareGroup(CGLContextObj ctx) OPENGL_DEPRECATED(10.6, 10.14);

#ifdef __cplusplus
}
#endif

#include <OpenGL/CGLIOSurface.h>

#endif /* _OPENGL_H */
