/* WebScriptObject.h: JavaScript objects of a legacy web view as seen from Objective-C, and what scripts may call.
   Like the rest of the legacy WebKit API, it says nothing of nullability: the objects a script sees may be nil. */
#import <Foundation/Foundation.h>
#import <JavaScriptCore/JavaScriptCore.h>

@interface NSObject (WebScripting)
+ (NSString *)webScriptNameForSelector:(SEL)selector;
+ (BOOL)isSelectorExcludedFromWebScript:(SEL)selector;
+ (NSString *)webScriptNameForKey:(const char *)name;
+ (BOOL)isKeyExcludedFromWebScript:(const char *)name;
- (id)invokeUndefinedMethodFromWebScript:(NSString *)name withArguments:(NSArray *)arguments;
- (id)invokeDefaultMethodWithArguments:(NSArray *)arguments;
- (void)finalizeForWebScript;
@end

API_DEPRECATED("No longer supported", macos(10.3, 10.14))
@interface WebScriptObject : NSObject
+ (BOOL)throwException:(NSString *)exceptionMessage;
- (JSObjectRef)JSObject;
- (id)callWebScriptMethod:(NSString *)name withArguments:(NSArray *)arguments;
- (id)evaluateWebScript:(NSString *)script;
- (void)removeWebScriptKey:(NSString *)name;
- (NSString *)stringRepresentation;
- (id)webScriptValueAtIndex:(unsigned)index;
- (void)setWebScriptValueAtIndex:(unsigned)index value:(id)value;
- (void)setException:(NSString *)description;
- (JSValue *)JSValue;
@end

@interface WebUndefined : NSObject <NSCoding, NSCopying>
+ (WebUndefined *)undefined;
@end

