/* JSBase.h: the types of JavaScriptCore's C API (contexts, strings, classes, values, objects), evaluating and
   checking scripts, and collecting garbage. */
#ifndef JSBase_h
#define JSBase_h

#include <stdbool.h>
#include <sys/_types/_stddef.h>
#include <os/availability.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef const struct OpaqueJSContextGroup *JSContextGroupRef;
typedef const struct OpaqueJSContext *JSContextRef;
typedef struct OpaqueJSContext *JSGlobalContextRef;
typedef struct OpaqueJSString *JSStringRef;
typedef struct OpaqueJSClass *JSClassRef;
typedef struct OpaqueJSPropertyNameArray *JSPropertyNameArrayRef;
typedef struct OpaqueJSPropertyNameAccumulator *JSPropertyNameAccumulatorRef;
typedef void (*JSTypedArrayBytesDeallocator)(void *bytes, void *deallocatorContext);
typedef const struct OpaqueJSValue *JSValueRef;
typedef struct OpaqueJSValue *JSObjectRef;

#define JS_EXPORT __attribute__((visibility("default")))

/* The Objective-C API (JSContext, JSValue) is there wherever Objective-C is compiled with the modern run-time. */
#if !defined(JSC_OBJC_API_ENABLED)
#if defined(__OBJC__) && defined(__OBJC2__)
#define JSC_OBJC_API_ENABLED 1
#else
#define JSC_OBJC_API_ENABLED 0
#endif
#endif

JS_EXPORT JSValueRef JSEvaluateScript(JSContextRef ctx, JSStringRef script, JSObjectRef thisObject,
                                      JSStringRef sourceURL, int startingLineNumber, JSValueRef *exception);
JS_EXPORT bool JSCheckScriptSyntax(JSContextRef ctx, JSStringRef script, JSStringRef sourceURL,
                                   int startingLineNumber, JSValueRef *exception);
JS_EXPORT void JSGarbageCollect(JSContextRef ctx);

#ifdef __cplusplus
}
#endif

/* The availability macros come with every header of the C API, as its declarations use them. */
#include <JavaScriptCore/WebKitAvailability.h>

#endif /* JSBase_h */
