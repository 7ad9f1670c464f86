/* JSValue.h: JavaScript values as Objective-C objects: making them from Foundation objects and geometry, converting
   them back, their types, properties and calls, and the C API's value underneath. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CGGeometry.h>
#include <JavaScriptCore/JavaScript.h>

/* A forward declaration suffices, since JSContext appears here only as a pointer type. */
@class JSContext;

/* Within this region unmarked pointers are non-null. Only those marked nullable, such as the
   results of the to... conversions and of calls, may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.9), ios(7.0))
@interface JSValue : NSObject
@property (readonly, strong) JSContext *context;
+ (JSValue *)valueWithObject:(id)value inContext:(JSContext *)context;
+ (JSValue *)valueWithBool:(BOOL)value inContext:(JSContext *)context;
+ (JSValue *)valueWithDouble:(double)value inContext:(JSContext *)context;
+ (JSValue *)valueWithInt32:(int32_t)value inContext:(JSContext *)context;
+ (JSValue *)valueWithNewObjectInContext:(JSContext *)context;
+ (JSValue *)valueWithNewArrayInContext:(JSContext *)context;
+ (JSValue *)valueWithNewErrorFromMessage:(NSString *)message inContext:(JSContext *)context;
+ (JSValue *)valueWithNullInContext:(JSContext *)context;
+ (JSValue *)valueWithUndefinedInContext:(JSContext *)context;
+ (JSValue *)valueWithJSValueRef:(JSValueRef)value inContext:(JSContext *)context;
/* The C API's value underneath, for use with the functions of JSValueRef.h.
   valueWithJSValueRef:inContext: wraps such a value back into an object of this class. */
@property (readonly) JSValueRef JSValueRef;
- (nullable id)toObject;
- (nullable id)toObjectOfClass:(Class)expectedClass;
- (BOOL)toBool;
- (double)toDouble;
- (int32_t)toInt32;
- (uint32_t)toUInt32;
- (nullable NSNumber *)toNumber;
- (nullable NSString *)toString;
- (nullable NSDate *)toDate;
- (nullable NSArray *)toArray;
- (nullable NSDictionary *)toDictionary;
/* These tests look at the type alone, while the to... methods convert. The string "0" is isString
   with isNumber NO, yet toBool gives YES and toInt32 gives 0. */
@property (readonly) BOOL isUndefined;
/* The value undefined is not isNull, though JavaScript's == treats the two as equal;
   isEqualWithTypeCoercionToObject: follows == and isEqualToObject: does not. */
@property (readonly) BOOL isNull;
@property (readonly) BOOL isBoolean;
/* isNumber is NO for a BigInt such as 5n, which only isBigInt reports. */
@property (readonly) BOOL isNumber;
@property (readonly) BOOL isString;
/* isObject is NO for null, unlike JavaScript's typeof, and YES for arrays, dates and functions;
   isArray and isDate pick those out. */
@property (readonly) BOOL isObject;
@property (readonly) BOOL isArray API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) BOOL isDate API_AVAILABLE(macos(10.11), ios(9.0));
- (BOOL)isEqualToObject:(id)value;
- (nullable JSValue *)callWithArguments:(nullable NSArray *)arguments;
- (nullable JSValue *)constructWithArguments:(nullable NSArray *)arguments;
- (nullable JSValue *)invokeMethod:(NSString *)method withArguments:(nullable NSArray *)arguments;
- (JSValue *)valueForProperty:(id)property;
- (void)setValue:(nullable id)value forProperty:(id)property;
- (BOOL)hasProperty:(id)property;
- (BOOL)deleteProperty:(id)property;
- (JSValue *)valueAtIndex:(NSUInteger)index;
- (void)setValue:(nullable id)value atIndex:(NSUInteger)index;
- (JSValue *)objectForKeyedSubscript:(id)key;
- (JSValue *)objectAtIndexedSubscript:(NSUInteger)index;
- (void)setObject:(nullable id)object forKeyedSubscript:(id)key;
- (void)setObject:(nullable id)object atIndexedSubscript:(NSUInteger)index;
- (void)defineProperty:(id)property descriptor:(nullable id)descriptor;
/* A symbol is neither a string nor an object, so isString and isObject are both NO for it. */
@property (readonly) BOOL isSymbol API_AVAILABLE(macos(10.15), ios(13.0));
+ (JSValue *)valueWithNewRegularExpressionFromPattern:(NSString *)pattern flags:(NSString *)flags inContext:(JSContext *)context;
+ (JSValue *)valueWithNewSymbolFromDescription:(NSString *)description inContext:(JSContext *)context API_AVAILABLE(macos(10.15), ios(13.0));
+ (nullable JSValue *)valueWithNewPromiseInContext:(JSContext *)context
                                       fromExecutor:(void (^)(JSValue *resolve, JSValue *reject))callback API_AVAILABLE(macos(10.15), ios(13.0));
+ (nullable JSValue *)valueWithNewPromiseResolvedWithResult:(id)result inContext:(JSContext *)context API_AVAILABLE(macos(10.15), ios(13.0));
+ (nullable JSValue *)valueWithNewPromiseRejectedWithReason:(id)reason inContext:(JSContext *)context API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)isInstanceOf:(id)value;
- (BOOL)isEqualWithTypeCoercionToObject:(id)value;
/* BigInts: made from a string of digits, 64-bit integers or an integral double; converted back to 64-bit integers
   (truncated as the C API does), and compared with other values and numbers. */
+ (nullable JSValue *)valueWithNewBigIntFromString:(NSString *)string inContext:(JSContext *)context
    API_AVAILABLE(macos(15.0), ios(18.0));
+ (nullable JSValue *)valueWithNewBigIntFromInt64:(int64_t)int64 inContext:(JSContext *)context
    API_AVAILABLE(macos(15.0), ios(18.0));
+ (nullable JSValue *)valueWithNewBigIntFromUInt64:(uint64_t)uint64 inContext:(JSContext *)context
    API_AVAILABLE(macos(15.0), ios(18.0));
+ (nullable JSValue *)valueWithNewBigIntFromDouble:(double)value inContext:(JSContext *)context
    API_AVAILABLE(macos(15.0), ios(18.0));
/* For a BigInt, toInt64 and toUInt64 keep the low 64 bits. So 2^64 + 5 gives 5 from both, while
   2^63 gives INT64_MIN from toInt64 but 9223372036854775808 from toUInt64. */
@property (readonly) BOOL isBigInt API_AVAILABLE(macos(15.0), ios(18.0));
- (int64_t)toInt64 API_AVAILABLE(macos(15.0), ios(18.0));
- (uint64_t)toUInt64 API_AVAILABLE(macos(15.0), ios(18.0));
- (JSRelationCondition)compareJSValue:(JSValue *)other API_AVAILABLE(macos(15.0), ios(18.0));
- (JSRelationCondition)compareInt64:(int64_t)other API_AVAILABLE(macos(15.0), ios(18.0));
- (JSRelationCondition)compareUInt64:(uint64_t)other API_AVAILABLE(macos(15.0), ios(18.0));
- (JSRelationCondition)compareDouble:(double)other API_AVAILABLE(macos(15.0), ios(18.0));
@end

/* Values that carry Foundation's and Quartz's geometry structures as objects with x, y, width, height, location and length. */
@interface JSValue (StructSupport)
+ (JSValue *)valueWithPoint:(CGPoint)point inContext:(JSContext *)context;
+ (JSValue *)valueWithRange:(NSRange)range inContext:(JSContext *)context;
+ (JSValue *)valueWithRect:(CGRect)rect inContext:(JSContext *)context;
+ (JSValue *)valueWithSize:(CGSize)size inContext:(JSContext *)context;
- (CGPoint)toPoint;
- (NSRange)toRange;
- (CGRect)toRect;
- (CGSize)toSize;
@end

NS_ASSUME_NONNULL_END
