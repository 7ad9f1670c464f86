/* gl3ext.h: the extensions of the OpenGL core profile on macOS: anisotropic filtering. */
#ifndef __gl3ext_h_
#define __gl3ext_h_

#define GL_EXT_texture_filter_anisotropic 1
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF

#endif /* __gl3ext_h_ */
