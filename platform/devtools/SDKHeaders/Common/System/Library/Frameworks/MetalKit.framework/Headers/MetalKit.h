/* MetalKit.h: Metal views and texture loading. */
#import <MetalKit/MTKDefines.h>
#import <MetalKit/MTKView.h>
#import <MetalKit/MTKTextureLoader.h>
