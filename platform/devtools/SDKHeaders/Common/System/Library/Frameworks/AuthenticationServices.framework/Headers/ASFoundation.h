/* ASFoundation.h: the linkage macros of AuthenticationServices, and the window a session presents its interface on. */
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>
#if TARGET_OS_OSX
#import <AppKit/AppKit.h>
#elif TARGET_OS_WATCH
#else
#import <UIKit/UIKit.h>
#endif

#if defined(__cplusplus)
#define AS_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define AS_EXTERN extern __attribute__((visibility("default")))
#endif

#if TARGET_OS_OSX
typedef NSWindow *ASPresentationAnchor;
#elif TARGET_OS_WATCH
typedef id ASPresentationAnchor;
#else
typedef UIWindow *ASPresentationAnchor;
#endif
