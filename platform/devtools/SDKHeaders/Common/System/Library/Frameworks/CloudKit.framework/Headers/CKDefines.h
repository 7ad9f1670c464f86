/* CKDefines.h: how CloudKit exports its constants. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define CK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define CK_EXTERN extern __attribute__((visibility("default")))
#endif

#define CK_UNAVAILABLE(message) __attribute__((unavailable(message)))
