/* objc/objc-exception.h: throwing Objective-C exceptions and handling uncaught ones. */
#ifndef __OBJC_EXCEPTION_H_
#define __OBJC_EXCEPTION_H_
#pragma once

#include <objc/objc.h>

/* The handler receives the exception object; its nullability is left unspecified. */
typedef void (*objc_uncaught_exception_handler)(id _Null_unspecified exception);

/* Marked noreturn, so the compiler treats code after a call as unreachable. */
OBJC_EXPORT void objc_exception_throw(id _Nonnull exception) __attribute__((noreturn));
OBJC_EXPORT void objc_exception_rethrow(void) __attribute__((noreturn));
/* Each call is paired with a later objc_end_catch. */
OBJC_EXPORT id _Nonnull objc_begin_catch(void *_Nonnull exceptionBuffer);
OBJC_EXPORT void objc_end_catch(void);
/* Returns the previous handler, which the caller can keep and chain to. */
OBJC_EXPORT objc_uncaught_exception_handler _Nonnull objc_setUncaughtExceptionHandler(
    objc_uncaught_exception_handler _Nonnull handler);

#endif /* __OBJC_EXCEPTION_H_ */
