/* GLKit.h: OpenGL drawing helpers: GLKit's vector and matrix mathematics, the effects that stand in for the fixed
 * function pipeline, the texture loader, and on iOS and tvOS a view that owns the framebuffer it draws into and a
 * view controller that drives its redraws. */
#include <GLKit/GLKitBase.h>
#include <GLKit/GLKMath.h>
#import <GLKit/GLKEffects.h>
#import <GLKit/GLKTextureLoader.h>
#if TARGET_OS_IPHONE
#import <GLKit/GLKView.h>
#import <GLKit/GLKViewController.h>
#endif
