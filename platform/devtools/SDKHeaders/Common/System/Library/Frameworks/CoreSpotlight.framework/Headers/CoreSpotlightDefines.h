/* CoreSpotlightDefines.h: how Core Spotlight declares its exported constants. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define CORESPOTLIGHT_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define CORESPOTLIGHT_EXPORT extern __attribute__((visibility("default")))
#endif
