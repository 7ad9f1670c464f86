/* GLKit.h: OpenGL ES drawing in UIKit apps: a view that owns the framebuffer it draws into and a view controller
 * that drives its redraws, and GLKit's vector and matrix mathematics. */
#include <GLKit/GLKitBase.h>
#include <GLKit/GLKMath.h>
#import <GLKit/GLKView.h>
#import <GLKit/GLKViewController.h>
