/* JavaScript.h: JavaScriptCore's C API in one header: contexts, strings, objects, typed arrays and values. */
#ifndef JavaScript_h
#define JavaScript_h

#include <JavaScriptCore/JSBase.h>
#include <JavaScriptCore/JSContextRef.h>
#include <JavaScriptCore/JSStringRef.h>
#include <JavaScriptCore/JSObjectRef.h>
#include <JavaScriptCore/JSTypedArray.h>
#include <JavaScriptCore/JSValueRef.h>

#endif /* JavaScript_h */
