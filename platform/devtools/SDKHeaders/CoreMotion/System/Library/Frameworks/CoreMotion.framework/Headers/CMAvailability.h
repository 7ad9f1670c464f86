/* CMAvailability.h: what every header of Core Motion stands on (Foundation, the availability attributes) and the
 * linkage of its C declarations. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define CM_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define CM_EXTERN extern __attribute__((visibility("default")))
#endif
