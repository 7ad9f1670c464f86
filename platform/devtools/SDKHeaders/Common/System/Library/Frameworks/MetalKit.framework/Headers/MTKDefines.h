/* MTKDefines.h: the linkage of MetalKit. */
#import <Foundation/Foundation.h>
#import <Metal/Metal.h>

#ifdef __cplusplus
/* Under C++, extern "C" keeps the exported constant names unmangled, and both branches give them
   default visibility so they are exported from the framework. */
#define MTK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define MTK_EXTERN extern __attribute__((visibility("default")))
#endif
#define MTK_EXPORT __attribute__((visibility("default")))
