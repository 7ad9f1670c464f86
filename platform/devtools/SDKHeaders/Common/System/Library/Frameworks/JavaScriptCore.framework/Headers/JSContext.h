/* JSContext.h: JavaScript contexts as Objective-C objects: evaluating scripts, their global object, exceptions, and
   the C API's global context underneath. */
#import <Foundation/Foundation.h>
#include <JavaScriptCore/JavaScript.h>
#import <JavaScriptCore/JSVirtualMachine.h>

@class JSValue;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0))
@interface JSContext : NSObject
- (instancetype)init;
- (instancetype)initWithVirtualMachine:(JSVirtualMachine *)virtualMachine;
- (JSValue *)evaluateScript:(NSString *)script;
- (JSValue *)evaluateScript:(NSString *)script withSourceURL:(nullable NSURL *)sourceURL API_AVAILABLE(macos(10.10), ios(8.0));
+ (nullable JSContext *)currentContext;
+ (nullable JSValue *)currentCallee API_AVAILABLE(macos(10.10), ios(8.0));
+ (nullable JSValue *)currentThis;
+ (nullable NSArray *)currentArguments;
@property (readonly, strong) JSValue *globalObject;
@property (nullable, strong) JSValue *exception;
@property (copy) void (^exceptionHandler)(JSContext *context, JSValue *exception);
@property (readonly, strong) JSVirtualMachine *virtualMachine;
@property (nullable, copy) NSString *name API_AVAILABLE(macos(10.10), ios(8.0));
@property (getter=isInspectable) BOOL inspectable API_AVAILABLE(macos(13.3), ios(16.4));
+ (JSContext *)contextWithJSGlobalContextRef:(JSGlobalContextRef)jsGlobalContextRef;
@property (readonly) JSGlobalContextRef JSGlobalContextRef;
- (JSValue *)objectForKeyedSubscript:(id)key;
- (void)setObject:(id)object forKeyedSubscript:(NSObject<NSCopying> *)key;
@end

NS_ASSUME_NONNULL_END

/* The values a context hands out, and the protocol of exported methods, come with it. */
#import <JavaScriptCore/JSValue.h>
#import <JavaScriptCore/JSExport.h>
