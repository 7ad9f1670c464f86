/* SFFoundation.h: the linkage macro of SafariServices. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

#if defined(__cplusplus)
#define SF_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define SF_EXTERN extern __attribute__((visibility("default")))
#endif
