/* TVServicesDefines.h: the declaration macros of TVServices, and the frameworks it stands on. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

#if defined(__cplusplus)
#define TVSERVICES_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define TVSERVICES_EXTERN extern __attribute__((visibility("default")))
#endif
