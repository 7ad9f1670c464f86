/* ACDefines.h: the declaration macro of the Accounts framework. */
#import <Foundation/Foundation.h>

#if defined(__cplusplus)
#define ACCOUNTS_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define ACCOUNTS_EXTERN extern __attribute__((visibility("default")))
#endif
