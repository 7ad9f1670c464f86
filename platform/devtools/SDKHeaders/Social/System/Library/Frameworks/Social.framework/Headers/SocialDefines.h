/* SocialDefines.h: the declaration macro of the Social framework, and the frameworks it stands on. */
#import <Foundation/Foundation.h>
#import <TargetConditionals.h>

#if defined(__cplusplus)
#define SOCIAL_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define SOCIAL_EXTERN extern __attribute__((visibility("default")))
#endif
