/* WCDefines.h: what every header of Watch Connectivity stands on (Foundation, the availability attributes) and the
 * linkage of its C declarations. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define WC_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define WC_EXTERN extern __attribute__((visibility("default")))
#endif
