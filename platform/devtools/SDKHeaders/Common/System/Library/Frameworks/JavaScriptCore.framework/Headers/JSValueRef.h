/* JSValueRef.h: JavaScript values: their types, tests, comparison, making them from C values and converting them
   back (BigInts and 32- and 64-bit integers among them), JSON, and protecting them from collection. */
#ifndef JSValueRef_h
#define JSValueRef_h

#include <JavaScriptCore/JSBase.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* JSValueGetType gives one of these in a single call, so one switch can stand in for the series of
   JSValueIs... tests; a function or an array is kJSTypeObject. */
typedef enum {
    kJSTypeUndefined,
    kJSTypeNull,
    kJSTypeBoolean,
    kJSTypeNumber,
    kJSTypeString,
    kJSTypeObject,
    /* The enumerators count up from 0, so kJSTypeObject is 5, kJSTypeSymbol 6 and kJSTypeBigInt 7. */
    kJSTypeSymbol API_AVAILABLE(macos(10.15), ios(13.0)),
    kJSTypeBigInt API_AVAILABLE(macos(15.0), ios(18.0))
} JSType;

/* JSValueGetTypedArrayType answers with these: kJSTypedArrayTypeArrayBuffer for a bare buffer, and
   kJSTypedArrayTypeNone for any value that is neither a buffer nor a typed array, plain arrays
   included. Counting from 0, ArrayBuffer is 9, None 10, and the two BigInt kinds 11 and 12. */
typedef enum {
    kJSTypedArrayTypeInt8Array,
    kJSTypedArrayTypeInt16Array,
    kJSTypedArrayTypeInt32Array,
    kJSTypedArrayTypeUint8Array,
    kJSTypedArrayTypeUint8ClampedArray,
    kJSTypedArrayTypeUint16Array,
    kJSTypedArrayTypeUint32Array,
    kJSTypedArrayTypeFloat32Array,
    kJSTypedArrayTypeFloat64Array,
    kJSTypedArrayTypeArrayBuffer,
    kJSTypedArrayTypeNone,
    kJSTypedArrayTypeBigInt64Array API_AVAILABLE(macos(15.0), ios(18.0)),
    kJSTypedArrayTypeBigUint64Array API_AVAILABLE(macos(15.0), ios(18.0))
} JSTypedArrayType API_AVAILABLE(macos(10.12), ios(10.0));

/* The outcome of comparing two values as JavaScript's relational operators do; undefined where either is NaN. */
typedef enum {
    /* Undefined is 0, the first value. It is neither Equal nor an order, so test for it before
       reading a result as greater-or-equal or less-or-equal. */
    kJSRelationConditionUndefined,
    kJSRelationConditionEqual,
    kJSRelationConditionGreaterThan,
    kJSRelationConditionLessThan
} JSRelationCondition JSC_API_AVAILABLE(macos(15.0), ios(18.0));

JS_EXPORT JSType JSValueGetType(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsUndefined(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsNull(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsBoolean(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsNumber(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsString(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsSymbol(JSContextRef ctx, JSValueRef value) API_AVAILABLE(macos(10.15), ios(13.0));
/* False for null, whose type is kJSTypeNull. */
JS_EXPORT bool JSValueIsObject(JSContextRef ctx, JSValueRef value);
JS_EXPORT bool JSValueIsObjectOfClass(JSContextRef ctx, JSValueRef value, JSClassRef jsClass);
JS_EXPORT bool JSValueIsArray(JSContextRef ctx, JSValueRef value) API_AVAILABLE(macos(10.11), ios(9.0));
JS_EXPORT bool JSValueIsDate(JSContextRef ctx, JSValueRef value) API_AVAILABLE(macos(10.11), ios(9.0));
JS_EXPORT JSTypedArrayType JSValueGetTypedArrayType(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* Follows JavaScript's ==, so null equals undefined and "1" equals 1. Converting an object can run
   its valueOf or toString, so this can throw into exception. */
JS_EXPORT bool JSValueIsEqual(JSContextRef ctx, JSValueRef a, JSValueRef b, JSValueRef *exception);
/* Follows ===, which converts nothing and so takes no exception: "1" and 1 are not strictly equal. */
JS_EXPORT bool JSValueIsStrictEqual(JSContextRef ctx, JSValueRef a, JSValueRef b);
/* Follows JavaScript's instanceof, which can throw, for instance when constructor is not callable. */
JS_EXPORT bool JSValueIsInstanceOfConstructor(JSContextRef ctx, JSValueRef value, JSObjectRef constructor,
                                              JSValueRef *exception);
JS_EXPORT JSValueRef JSValueMakeUndefined(JSContextRef ctx);
JS_EXPORT JSValueRef JSValueMakeNull(JSContextRef ctx);
JS_EXPORT JSValueRef JSValueMakeBoolean(JSContextRef ctx, bool boolean);
JS_EXPORT JSValueRef JSValueMakeNumber(JSContextRef ctx, double number);
/* The value is made from string's characters; the caller's JSStringRef still needs its own
   JSStringRelease. */
JS_EXPORT JSValueRef JSValueMakeString(JSContextRef ctx, JSStringRef string);
JS_EXPORT JSValueRef JSValueMakeSymbol(JSContextRef ctx, JSStringRef description)
    API_AVAILABLE(macos(10.15), ios(13.0));
/* Returns NULL when string is not valid JSON, as there is no exception parameter to report it
   through. */
JS_EXPORT JSValueRef JSValueMakeFromJSONString(JSContextRef ctx, JSStringRef string)
    API_AVAILABLE(macos(10.7), ios(7.0));
/* The result is the caller's to JSStringRelease. indent is the number of spaces per nesting level,
   and 0 puts the whole text on one line. */
JS_EXPORT JSStringRef JSValueCreateJSONString(JSContextRef ctx, JSValueRef value, unsigned indent,
                                              JSValueRef *exception) API_AVAILABLE(macos(10.7), ios(7.0));
/* Takes no exception, since ToBoolean runs no code. "", 0, NaN, null and undefined give false, and
   any object gives true. */
JS_EXPORT bool JSValueToBoolean(JSContextRef ctx, JSValueRef value);
/* A failed conversion also yields NaN. Check exception to tell a throwing valueOf from a value
   such as "abc" that simply converts to NaN. */
JS_EXPORT double JSValueToNumber(JSContextRef ctx, JSValueRef value, JSValueRef *exception);
/* The copy belongs to the caller and needs JSStringRelease. */
JS_EXPORT JSStringRef JSValueToStringCopy(JSContextRef ctx, JSValueRef value, JSValueRef *exception);
JS_EXPORT JSObjectRef JSValueToObject(JSContextRef ctx, JSValueRef value, JSValueRef *exception);
/* Protection counts: a value protected twice must be unprotected twice before it can be collected. */
JS_EXPORT void JSValueProtect(JSContextRef ctx, JSValueRef value);

/* BigInts: made from a double (which must be an integer), 64-bit integers or a string of digits; integers of a value
   that is a BigInt or a number, truncated as JavaScript's BigInt.asIntN and asUintN do; and comparisons of any two
   values, or of a value and an integer or double. */
JS_EXPORT JSValueRef JSBigIntCreateWithDouble(JSContextRef ctx, double value, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT JSValueRef JSBigIntCreateWithInt64(JSContextRef ctx, int64_t integer, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT JSValueRef JSBigIntCreateWithUInt64(JSContextRef ctx, uint64_t integer, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
/* string is read the way BigInt("...") reads it: "12" gives 12n, while "1.5" is not an integer and
   throws a SyntaxError. */
JS_EXPORT JSValueRef JSBigIntCreateWithString(JSContextRef ctx, JSStringRef string, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT bool JSValueIsBigInt(JSContextRef ctx, JSValueRef value) JSC_API_AVAILABLE(macos(15.0), ios(18.0));
/* These take the value modulo 2^32, as JavaScript's ToInt32 and ToUint32 do. So -1 gives -1 here
   but 4294967295 from JSValueToUInt32, and 2^32 + 7 gives 7 from both. */
JS_EXPORT int32_t JSValueToInt32(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT uint32_t JSValueToUInt32(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT int64_t JSValueToInt64(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT uint64_t JSValueToUInt64(JSContextRef ctx, JSValueRef value, JSValueRef *exception)
    JSC_API_AVAILABLE(macos(15.0), ios(18.0));
/* The result describes left relative to right, as < and > would see them after conversion.
   Converting an object can run code and throw. */
JS_EXPORT JSRelationCondition JSValueCompare(JSContextRef ctx, JSValueRef left, JSValueRef right,
                                             JSValueRef *exception) JSC_API_AVAILABLE(macos(15.0), ios(18.0));
/* The order is read from left to right: for left 3 and right 5 the result is
   kJSRelationConditionLessThan. */
JS_EXPORT JSRelationCondition JSValueCompareInt64(JSContextRef ctx, JSValueRef left, int64_t right,
                                                  JSValueRef *exception) JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT JSRelationCondition JSValueCompareUInt64(JSContextRef ctx, JSValueRef left, uint64_t right,
                                                   JSValueRef *exception) JSC_API_AVAILABLE(macos(15.0), ios(18.0));
JS_EXPORT JSRelationCondition JSValueCompareDouble(JSContextRef ctx, JSValueRef left, double right,
                                                   JSValueRef *exception) JSC_API_AVAILABLE(macos(15.0), ios(18.0));
/* Each call undoes one JSValueProtect of the same value. */
JS_EXPORT void JSValueUnprotect(JSContextRef ctx, JSValueRef value);

#ifdef __cplusplus
}
#endif

#endif /* JSValueRef_h */
