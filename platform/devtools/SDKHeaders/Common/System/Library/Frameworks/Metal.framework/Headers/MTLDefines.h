/* MTLDefines.h: the linkage and availability macros of Metal. */
#ifndef MTLDEFINES_H
#define MTLDEFINES_H

#import <Foundation/Foundation.h>
#include <Availability.h>
#include <TargetConditionals.h>
#include <os/availability.h>

/* Default visibility keeps symbols marked with these macros exported even when the rest is built
   with hidden visibility. */
#define MTL_EXPORT __attribute__((visibility("default")))
#ifdef __cplusplus
/* extern "C" stops C++ name mangling, so C++ and Objective-C callers link to the same symbol. */
#define MTL_EXTERN extern "C" MTL_EXPORT
#else
#define MTL_EXTERN extern MTL_EXPORT
#endif
#define MTL_EXTERN_NO_THROW MTL_EXTERN
#define MTL_INLINE __attribute__((__always_inline__)) __attribute__((__nothrow__))
#define MTL_NOESCAPE __attribute__((noescape))

#endif /* MTLDEFINES_H */
