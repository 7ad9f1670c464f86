/* JavaScriptCore.h: the JavaScript engine: its C API, strings to and from Core Foundation, and the Objective-C
   contexts, values, virtual machines, managed values and exports. */
#include <JavaScriptCore/JavaScript.h>
#include <JavaScriptCore/JSStringRefCF.h>
#if defined(__OBJC__)
#import <JavaScriptCore/JSContext.h>
#import <JavaScriptCore/JSValue.h>
#import <JavaScriptCore/JSManagedValue.h>
#import <JavaScriptCore/JSVirtualMachine.h>
#import <JavaScriptCore/JSExport.h>
#endif
