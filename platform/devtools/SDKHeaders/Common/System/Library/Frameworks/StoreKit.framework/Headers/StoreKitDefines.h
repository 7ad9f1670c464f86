/* StoreKitDefines.h: the declaration macros of StoreKit. */
#ifndef STOREKITDEFINES_H
#define STOREKITDEFINES_H

#import <Foundation/Foundation.h>
#include <TargetConditionals.h>
#include <os/availability.h>

#ifdef __cplusplus
/* Under C++, extern "C" keeps C linkage for SK_EXTERN symbols, and default visibility keeps them
   exported from the framework. */
#define SK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define SK_EXTERN extern __attribute__((visibility("default")))
#endif
#define SK_EXTERN_CLASS __attribute__((visibility("default")))

#endif /* STOREKITDEFINES_H */
