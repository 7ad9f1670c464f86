/* AVKitDefines.h: the linkage macro of AVKit. */
#import <Foundation/Foundation.h>

#if defined(__cplusplus)
#define AVKIT_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define AVKIT_EXTERN extern __attribute__((visibility("default")))
#endif
