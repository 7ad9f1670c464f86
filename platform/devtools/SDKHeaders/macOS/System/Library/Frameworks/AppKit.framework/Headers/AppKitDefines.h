/* AppKitDefines.h: the declaration macros of AppKit. */
#ifndef _APPKITDEFINES_H
#define _APPKITDEFINES_H

#import <Availability.h>
#import <TargetConditionals.h>
#import <Foundation/Foundation.h>

#if defined(__cplusplus)
/* Under C++ the extern "C" keeps AppKit's C symbols unmangled so they link, and default visibility
   exports them from the framework. */
#define APPKIT_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define APPKIT_EXTERN extern __attribute__((visibility("default")))
#endif
/* Hidden visibility keeps the symbol inside its own binary image. */
#define APPKIT_PRIVATE_EXTERN __attribute__((visibility("hidden"))) extern
#define APPKIT_STATIC_INLINE static __inline__
#define APPKIT_EXTERN_CLASS __attribute__((visibility("default")))
#define APPKIT_SWIFT_UI_ACTOR

#import <AppKit/NSNibDeclarations.h>

#endif /* _APPKITDEFINES_H */
