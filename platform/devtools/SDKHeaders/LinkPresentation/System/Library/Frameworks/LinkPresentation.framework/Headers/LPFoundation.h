/* LPFoundation.h: the declaration macros of LinkPresentation, and the frameworks it stands on. */
#import <Foundation/Foundation.h>
#import <TargetConditionals.h>

#if defined(__cplusplus)
#define LP_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define LP_EXTERN extern __attribute__((visibility("default")))
#endif
