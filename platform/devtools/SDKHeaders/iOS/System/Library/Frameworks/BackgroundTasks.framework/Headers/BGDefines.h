/* BGDefines.h: how BackgroundTasks exports its constants. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define BG_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define BG_EXTERN extern __attribute__((visibility("default")))
#endif
