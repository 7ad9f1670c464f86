/* GLKit.h: OpenGL ES drawing in UIKit apps: a view that owns the framebuffer it draws into and a view controller
 * that drives its redraws. */
#include <GLKit/GLKitBase.h>
#import <GLKit/GLKView.h>
#import <GLKit/GLKViewController.h>
