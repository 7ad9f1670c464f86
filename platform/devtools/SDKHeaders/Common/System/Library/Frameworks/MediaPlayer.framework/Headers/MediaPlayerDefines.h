/* MediaPlayerDefines.h: how MediaPlayer exports its constants. */
#import <Foundation/Foundation.h>
#import <TargetConditionals.h>

#ifdef __cplusplus
#define MP_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define MP_EXTERN extern __attribute__((visibility("default")))
#endif
