/* MetalKit.h: Metal views and texture loading (not on watchOS, which has no Metal). */
#include <TargetConditionals.h>
#if !TARGET_OS_WATCH
#import <MetalKit/MTKDefines.h>
#import <MetalKit/MTKView.h>
#import <MetalKit/MTKTextureLoader.h>
#endif
