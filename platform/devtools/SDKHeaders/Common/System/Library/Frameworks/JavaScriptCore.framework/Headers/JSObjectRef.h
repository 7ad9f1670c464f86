/* JSObjectRef.h: JavaScript objects: classes defined by C callbacks and static tables, objects of them, functions,
   constructors, arrays, dates, errors, regular expressions and promises, properties by name, key and index, private
   data, calling, and the names of an object's properties. */
#ifndef JSObjectRef_h
#define JSObjectRef_h

#include <JavaScriptCore/JSBase.h>
#include <JavaScriptCore/JSValueRef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bit flags for properties, combined with bitwise OR; bit 0 is unused, so for example ReadOnly |
   DontDelete is 2 | 8 = 10. */
enum {
    kJSPropertyAttributeNone = 0,
    kJSPropertyAttributeReadOnly = 1 << 1,
    kJSPropertyAttributeDontEnum = 1 << 2,
    kJSPropertyAttributeDontDelete = 1 << 3
};
/* Holds any OR-combination of the kJSPropertyAttribute values above. */
typedef unsigned JSPropertyAttributes;

/* NoAutomaticPrototype is 1 << 1 = 2; it stops the class from getting a prototype object built
   from its static functions. */
enum { kJSClassAttributeNone = 0, kJSClassAttributeNoAutomaticPrototype = 1 << 1 };
typedef unsigned JSClassAttributes;

/* Runs when an object of the class is created. */
typedef void (*JSObjectInitializeCallback)(JSContextRef ctx, JSObjectRef object);
/* Gets no context argument, so it has no context to call JavaScript with; it suits releasing the
   object's private data. */
typedef void (*JSObjectFinalizeCallback)(JSObjectRef object);
/* When this callback is NULL, the engine can answer property-existence checks through getProperty
   instead. */
typedef bool (*JSObjectHasPropertyCallback)(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName);
/* Returning NULL passes the lookup on to the static values and then the prototype chain; a thrown
   error goes into *exception. */
typedef JSValueRef (*JSObjectGetPropertyCallback)(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName,
                                                  JSValueRef *exception);
/* Returning false lets the normal property set go ahead; true means the callback handled it. */
typedef bool (*JSObjectSetPropertyCallback)(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName,
                                            JSValueRef value, JSValueRef *exception);
/* Returning true means the callback handled the deletion. */
typedef bool (*JSObjectDeletePropertyCallback)(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName,
                                               JSValueRef *exception);
/* Names are reported through JSPropertyNameAccumulatorAddName on the accumulator passed in. */
typedef void (*JSObjectGetPropertyNamesCallback)(JSContextRef ctx, JSObjectRef object,
                                                 JSPropertyNameAccumulatorRef propertyNames);
/* Makes objects of the class callable as functions; arguments holds argumentCount values. */
typedef JSValueRef (*JSObjectCallAsFunctionCallback)(JSContextRef ctx, JSObjectRef function, JSObjectRef thisObject,
                                                     size_t argumentCount, const JSValueRef arguments[],
                                                     JSValueRef *exception);
/* Makes objects of the class usable with new; it returns the object that was built. */
typedef JSObjectRef (*JSObjectCallAsConstructorCallback)(JSContextRef ctx, JSObjectRef constructor,
                                                         size_t argumentCount, const JSValueRef arguments[],
                                                         JSValueRef *exception);
/* Answers instanceof checks where the object is the constructor. */
typedef bool (*JSObjectHasInstanceCallback)(JSContextRef ctx, JSObjectRef constructor, JSValueRef possibleInstance,
                                            JSValueRef *exception);
/* Returning NULL leaves the conversion to the engine's default. */
typedef JSValueRef (*JSObjectConvertToTypeCallback)(JSContextRef ctx, JSObjectRef object, JSType type,
                                                    JSValueRef *exception);

/* A property of the objects of a class, read and written through callbacks. */
typedef struct {
    /* The array of these entries ends with an entry whose name is NULL. */
    const char *name;
    JSObjectGetPropertyCallback getProperty;
    JSObjectSetPropertyCallback setProperty;
    /* An OR of kJSPropertyAttribute flags, e.g. kJSPropertyAttributeReadOnly for a value with no
       setter. */
    JSPropertyAttributes attributes;
} JSStaticValue;

/* A function property of the objects of a class. */
typedef struct {
    /* As with static values, the array ends with an entry whose name is NULL. */
    const char *name;
    JSObjectCallAsFunctionCallback callAsFunction;
    JSPropertyAttributes attributes;
} JSStaticFunction;

/* A class: its name, parent, static tables and callbacks (each may be NULL; start from kJSClassDefinitionEmpty). */
typedef struct {
    /* The version of the structure; kJSClassDefinitionEmpty gives the current one. */
    int version;
    JSClassAttributes attributes;
    const char *className;
    /* NULL leaves the class with the default object class as its parent. */
    JSClassRef parentClass;
    /* Both static tables may be NULL when a class has no static values or functions. */
    const JSStaticValue *staticValues;
    const JSStaticFunction *staticFunctions;
    JSObjectInitializeCallback initialize;
    JSObjectFinalizeCallback finalize;
    JSObjectHasPropertyCallback hasProperty;
    JSObjectGetPropertyCallback getProperty;
    JSObjectSetPropertyCallback setProperty;
    JSObjectDeletePropertyCallback deleteProperty;
    JSObjectGetPropertyNamesCallback getPropertyNames;
    JSObjectCallAsFunctionCallback callAsFunction;
    JSObjectCallAsConstructorCallback callAsConstructor;
    JSObjectHasInstanceCallback hasInstance;
    JSObjectConvertToTypeCallback convertToType;
} JSClassDefinition;

/* Copying this and then filling only the needed fields leaves every other field zero or NULL. */
JS_EXPORT extern const JSClassDefinition kJSClassDefinitionEmpty;

/* The returned class is owned by the caller; balance it with JSClassRelease, and use JSClassRetain
   for each extra owner. */
JS_EXPORT JSClassRef JSClassCreate(const JSClassDefinition *definition);
JS_EXPORT JSClassRef JSClassRetain(JSClassRef jsClass);
JS_EXPORT void JSClassRelease(JSClassRef jsClass);

/* data becomes the object's private data, read back later with JSObjectGetPrivate; a NULL class
   gives a plain object. */
JS_EXPORT JSObjectRef JSObjectMake(JSContextRef ctx, JSClassRef jsClass, void *data);
JS_EXPORT JSObjectRef JSObjectMakeFunctionWithCallback(JSContextRef ctx, JSStringRef name,
                                                       JSObjectCallAsFunctionCallback callAsFunction);
/* jsClass sets up the constructor's prototype property and is used to answer instanceof for the
   objects it builds. */
JS_EXPORT JSObjectRef JSObjectMakeConstructor(JSContextRef ctx, JSClassRef jsClass,
                                              JSObjectCallAsConstructorCallback callAsConstructor);
/* The argument values become the array's elements in order, so argumentCount 0 gives an empty
   array. */
JS_EXPORT JSObjectRef JSObjectMakeArray(JSContextRef ctx, size_t argumentCount, const JSValueRef arguments[],
                                        JSValueRef *exception) API_AVAILABLE(macos(10.6), ios(7.0));
JS_EXPORT JSObjectRef JSObjectMakeDate(JSContextRef ctx, size_t argumentCount, const JSValueRef arguments[],
                                       JSValueRef *exception) API_AVAILABLE(macos(10.6), ios(7.0));
JS_EXPORT JSObjectRef JSObjectMakeError(JSContextRef ctx, size_t argumentCount, const JSValueRef arguments[],
                                        JSValueRef *exception) API_AVAILABLE(macos(10.6), ios(7.0));
JS_EXPORT JSObjectRef JSObjectMakeRegExp(JSContextRef ctx, size_t argumentCount, const JSValueRef arguments[],
                                         JSValueRef *exception) API_AVAILABLE(macos(10.6), ios(7.0));
/* On return, *resolve and *reject hold the functions that settle the returned promise. */
JS_EXPORT JSObjectRef JSObjectMakeDeferredPromise(JSContextRef ctx, JSObjectRef *resolve, JSObjectRef *reject,
                                                  JSValueRef *exception) API_AVAILABLE(macos(10.15), ios(13.0));
/* Builds a function from source text: parameterNames holds parameterCount names; a syntax error
   comes back through *exception with a NULL result. */
JS_EXPORT JSObjectRef JSObjectMakeFunction(JSContextRef ctx, JSStringRef name, unsigned parameterCount,
                                           const JSStringRef parameterNames[], JSStringRef body,
                                           JSStringRef sourceURL, int startingLineNumber, JSValueRef *exception);
JS_EXPORT JSValueRef JSObjectGetPrototype(JSContextRef ctx, JSObjectRef object);
JS_EXPORT void JSObjectSetPrototype(JSContextRef ctx, JSObjectRef object, JSValueRef value);
JS_EXPORT bool JSObjectHasProperty(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName);
/* As with every exception parameter here, pass NULL if the thrown value is not wanted; otherwise
   it receives the error thrown. */
JS_EXPORT JSValueRef JSObjectGetProperty(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName,
                                         JSValueRef *exception);
/* attributes apply only when this call creates the property. */
JS_EXPORT void JSObjectSetProperty(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName, JSValueRef value,
                                   JSPropertyAttributes attributes, JSValueRef *exception);
JS_EXPORT bool JSObjectDeleteProperty(JSContextRef ctx, JSObjectRef object, JSStringRef propertyName,
                                      JSValueRef *exception);
/* These ForKey forms take any JavaScript value as the key, such as a symbol, rather than only a
   string. */
JS_EXPORT bool JSObjectHasPropertyForKey(JSContextRef ctx, JSObjectRef object, JSValueRef propertyKey,
                                         JSValueRef *exception) API_AVAILABLE(macos(10.15), ios(13.0));
JS_EXPORT JSValueRef JSObjectGetPropertyForKey(JSContextRef ctx, JSObjectRef object, JSValueRef propertyKey,
                                               JSValueRef *exception) API_AVAILABLE(macos(10.15), ios(13.0));
JS_EXPORT void JSObjectSetPropertyForKey(JSContextRef ctx, JSObjectRef object, JSValueRef propertyKey,
                                         JSValueRef value, JSPropertyAttributes attributes, JSValueRef *exception)
    API_AVAILABLE(macos(10.15), ios(13.0));
JS_EXPORT bool JSObjectDeletePropertyForKey(JSContextRef ctx, JSObjectRef object, JSValueRef propertyKey,
                                            JSValueRef *exception) API_AVAILABLE(macos(10.15), ios(13.0));
/* Shorthand for a property whose name is the decimal index. */
JS_EXPORT JSValueRef JSObjectGetPropertyAtIndex(JSContextRef ctx, JSObjectRef object, unsigned propertyIndex,
                                                JSValueRef *exception);
JS_EXPORT void JSObjectSetPropertyAtIndex(JSContextRef ctx, JSObjectRef object, unsigned propertyIndex,
                                          JSValueRef value, JSValueRef *exception);
/* Returns NULL for an object that has no private data to hold, such as one made without a class. */
JS_EXPORT void *JSObjectGetPrivate(JSObjectRef object);
/* Returns false when the object cannot store private data, in which case nothing is stored. */
JS_EXPORT bool JSObjectSetPrivate(JSObjectRef object, void *data);
JS_EXPORT bool JSObjectIsFunction(JSContextRef ctx, JSObjectRef object);
/* A NULL thisObject makes the global object the this value of the call. */
JS_EXPORT JSValueRef JSObjectCallAsFunction(JSContextRef ctx, JSObjectRef object, JSObjectRef thisObject,
                                            size_t argumentCount, const JSValueRef arguments[],
                                            JSValueRef *exception);
JS_EXPORT bool JSObjectIsConstructor(JSContextRef ctx, JSObjectRef object);
JS_EXPORT JSObjectRef JSObjectCallAsConstructor(JSContextRef ctx, JSObjectRef object, size_t argumentCount,
                                                const JSValueRef arguments[], JSValueRef *exception);
/* Follows the Copy rule: release the array with JSPropertyNameArrayRelease when done with it. */
JS_EXPORT JSPropertyNameArrayRef JSObjectCopyPropertyNames(JSContextRef ctx, JSObjectRef object);
JS_EXPORT JSPropertyNameArrayRef JSPropertyNameArrayRetain(JSPropertyNameArrayRef array);
JS_EXPORT void JSPropertyNameArrayRelease(JSPropertyNameArrayRef array);
JS_EXPORT size_t JSPropertyNameArrayGetCount(JSPropertyNameArrayRef array);
/* index must be below the count from JSPropertyNameArrayGetCount. */
JS_EXPORT JSStringRef JSPropertyNameArrayGetNameAtIndex(JSPropertyNameArrayRef array, size_t index);
/* Used inside a getPropertyNames callback, with the accumulator that callback receives. */
JS_EXPORT void JSPropertyNameAccumulatorAddName(JSPropertyNameAccumulatorRef accumulator, JSStringRef propertyName);

#ifdef __cplusplus
}
#endif

#endif /* JSObjectRef_h */
