/*
 * NSException.h: exceptions (programming errors), the handler of uncaught ones, and the assertion macros
 * (NSAssert, NSParameterAssert, NSCAssert...), which raise an exception through the current thread's assertion
 * handler unless NS_BLOCK_ASSERTIONS is defined.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#include <stdarg.h>

/* Forward declarations for the types of the userInfo and call-stack properties. */
@class NSString, NSDictionary<KeyType, ObjectType>, NSArray<ObjectType>, NSNumber;

/* Pointers are nonnull unless marked: an exception always has a name, while its reason and
   userInfo may be nil. */
NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSExceptionName const NSGenericException;
/* Exception names are NSExceptionName string constants. Code that catches an NSException tells the
   kinds apart by comparing its name with these. raise:format: accepts any of them or any other
   name. */
FOUNDATION_EXPORT NSExceptionName const NSRangeException;
FOUNDATION_EXPORT NSExceptionName const NSInvalidArgumentException;
FOUNDATION_EXPORT NSExceptionName const NSInternalInconsistencyException;
FOUNDATION_EXPORT NSExceptionName const NSMallocException;
FOUNDATION_EXPORT NSExceptionName const NSObjectInaccessibleException;
FOUNDATION_EXPORT NSExceptionName const NSObjectNotAvailableException;
FOUNDATION_EXPORT NSExceptionName const NSDestinationInvalidException;
FOUNDATION_EXPORT NSExceptionName const NSPortTimeoutException;
FOUNDATION_EXPORT NSExceptionName const NSInvalidSendPortException;
FOUNDATION_EXPORT NSExceptionName const NSInvalidReceivePortException;
FOUNDATION_EXPORT NSExceptionName const NSPortSendException;
FOUNDATION_EXPORT NSExceptionName const NSPortReceiveException;

/* The __objc_exception__ attribute makes the compiler emit the type information that @catch
   (NSException *) clauses match against, so this class and its subclasses can be caught by type. */
__attribute__((__objc_exception__))
@interface NSException : NSObject <NSCopying, NSSecureCoding>

+ (NSException *)exceptionWithName:(NSExceptionName)name
                            reason:(nullable NSString *)reason
                          userInfo:(nullable NSDictionary *)userInfo;
- (instancetype)initWithName:(NSExceptionName)aName
                      reason:(nullable NSString *)aReason
                    userInfo:(nullable NSDictionary *)aUserInfo NS_DESIGNATED_INITIALIZER;

/* name, reason and userInfo are read-only, so they are fixed at creation through
   exceptionWithName:reason:userInfo: or the designated initializer. */
@property (readonly, copy) NSExceptionName name;
@property (nullable, readonly, copy) NSString *reason;
@property (nullable, readonly, copy) NSDictionary *userInfo;
/* callStackReturnAddresses holds the stack as NSNumber-wrapped addresses, and callStackSymbols
   holds it as lines of text. Read them on a caught exception. */
@property (readonly, copy) NSArray<NSNumber *> *callStackReturnAddresses API_AVAILABLE(macos(10.5), ios(2.0));
@property (readonly, copy) NSArray<NSString *> *callStackSymbols API_AVAILABLE(macos(10.6), ios(4.0));

- (void)raise __attribute__((noreturn));

/* raise is noreturn, so the compiler treats code after [e raise] as unreachable, and a non-void
   method that ends in it needs no return statement. */
@end

@interface NSException (NSExceptionRaisingConveniences)
+ (void)raise:(NSExceptionName)name format:(NSString *)format, ... NS_FORMAT_FUNCTION(2, 3) __attribute__((noreturn));
+ (void)raise:(NSExceptionName)name
       format:(NSString *)format
    arguments:(va_list)argList NS_FORMAT_FUNCTION(2, 0) __attribute__((noreturn));
/* Both conveniences build the reason from a printf-style format and throw at once.
   NS_FORMAT_FUNCTION(2, 3) marks argument 2 as the format and argument 3 as the first variadic
   argument, so the compiler checks them. The va_list form uses 0 because it has no variadic list
   of its own. */
@end

typedef void NSUncaughtExceptionHandler(NSException *exception);

/* The handler is a plain C function of type NSUncaughtExceptionHandler, not a block. The getter
   may return NULL. */
FOUNDATION_EXPORT NSUncaughtExceptionHandler *_Nullable NSGetUncaughtExceptionHandler(void);
/* Setting a handler replaces the previous one, and NULL clears it. To chain handlers, call
   NSGetUncaughtExceptionHandler first, keep the result, and call it from the new handler. */
FOUNDATION_EXPORT void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler *_Nullable handler);

/* The older exception-handling macros, written over @try and @catch: the handler sees the exception as
   localException. */
#define NS_DURING @try {
/* NS_HANDLER closes the @try block that NS_DURING opened and opens a @catch that binds
   localException. The macros must appear in the order NS_DURING, NS_HANDLER, NS_ENDHANDLER, or the
   braces do not balance. */
#define NS_HANDLER                                                                                                   \
    }                                                                                                                \
    @catch (NSException * localException) {
/* NS_ENDHANDLER sets localException to nil before closing the @catch, so the caught exception
   cannot be reached through that variable after the handler. */
#define NS_ENDHANDLER                                                                                                \
    localException = nil;                                                                                            \
    }
/* NS_VALUERETURN ignores its type argument, so NS_VALUERETURN(x, int) becomes return (x). Plain
   returns are allowed inside @try, so these macros expand to nothing more. */
#define NS_VALUERETURN(val, type) return (val)
#define NS_VOIDRETURN return

/* The object that reports failed assertions of its thread. */
@interface NSAssertionHandler : NSObject

@property (class, readonly, strong) NSAssertionHandler *currentHandler;

- (void)handleFailureInMethod:(SEL)selector
                       object:(id)object
                         file:(NSString *)fileName
                   lineNumber:(NSInteger)line
                  description:(nullable NSString *)format, ... NS_FORMAT_FUNCTION(5, 6);
- (void)handleFailureInFunction:(NSString *)functionName
                           file:(NSString *)fileName
                     lineNumber:(NSInteger)line
                    description:(nullable NSString *)format, ... NS_FORMAT_FUNCTION(4, 5);

/* NSAssert calls handleFailureInMethod:object:file:lineNumber:description: with _cmd and self, and
   NSCAssert calls handleFailureInFunction:file:lineNumber:description: with the function name,
   both on currentHandler. When NS_BLOCK_ASSERTIONS is defined, both become empty, so the condition
   is never evaluated and any side effects in it are skipped. NSParameterAssert(x > 0) passes @"x >
   0" as the argument of its format. */
@end

FOUNDATION_EXPORT NSString *const NSAssertionHandlerKey API_AVAILABLE(macos(10.6), ios(4.0));

NS_ASSUME_NONNULL_END

#if !defined(_NSAssertBody)
#define NSAssert(condition, desc, ...)                                                                               \
    do {                                                                                                             \
        __PRAGMA_PUSH_NO_EXTRA_ARG_WARNINGS                                                                          \
        if (__builtin_expect(!(condition), 0)) {                                                                     \
            NSString *__assert_file__ = [NSString stringWithUTF8String:__FILE__];                                    \
            __assert_file__ = __assert_file__ ? __assert_file__ : @"<Unknown File>";                                 \
            [[NSAssertionHandler currentHandler] handleFailureInMethod:_cmd                                           \
                                                                object:self                                          \
                                                                  file:__assert_file__                               \
                                                            lineNumber:__LINE__                                      \
                                                           description:(desc), ##__VA_ARGS__];                       \
        }                                                                                                            \
        __PRAGMA_POP_NO_EXTRA_ARG_WARNINGS                                                                           \
    } while (0)
#define NSCAssert(condition, desc, ...)                                                                              \
    do {                                                                                                             \
        __PRAGMA_PUSH_NO_EXTRA_ARG_WARNINGS                                                                          \
        if (__builtin_expect(!(condition), 0)) {                                                                     \
            NSString *__assert_fn__ = [NSString stringWithUTF8String:__PRETTY_FUNCTION__];                           \
            __assert_fn__ = __assert_fn__ ? __assert_fn__ : @"<Unknown Function>";                                   \
            NSString *__assert_file__ = [NSString stringWithUTF8String:__FILE__];                                    \
            __assert_file__ = __assert_file__ ? __assert_file__ : @"<Unknown File>";                                 \
            [[NSAssertionHandler currentHandler] handleFailureInFunction:__assert_fn__                                \
                                                                    file:__assert_file__                             \
                                                              lineNumber:__LINE__                                    \
                                                             description:(desc), ##__VA_ARGS__];                     \
        }                                                                                                            \
        __PRAGMA_POP_NO_EXTRA_ARG_WARNINGS                                                                           \
    } while (0)
#endif

/* Extra arguments to the description are allowed even when its format does not use them. */
#define __PRAGMA_PUSH_NO_EXTRA_ARG_WARNINGS                                                                          \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wformat-extra-args\"")
#define __PRAGMA_POP_NO_EXTRA_ARG_WARNINGS _Pragma("clang diagnostic pop")

#if defined(NS_BLOCK_ASSERTIONS)
#undef NSAssert
#undef NSCAssert
#define NSAssert(condition, desc, ...)                                                                               \
    do {                                                                                                             \
    } while (0)
#define NSCAssert(condition, desc, ...)                                                                              \
    do {                                                                                                             \
    } while (0)
#endif

#define NSAssert1(condition, desc, arg1) NSAssert((condition), (desc), (arg1))
#define NSAssert2(condition, desc, arg1, arg2) NSAssert((condition), (desc), (arg1), (arg2))
#define NSAssert3(condition, desc, arg1, arg2, arg3) NSAssert((condition), (desc), (arg1), (arg2), (arg3))
#define NSAssert4(condition, desc, arg1, arg2, arg3, arg4) NSAssert((condition), (desc), (arg1), (arg2), (arg3), (arg4))
#define NSAssert5(condition, desc, arg1, arg2, arg3, arg4, arg5)                                                     \
    NSAssert((condition), (desc), (arg1), (arg2), (arg3), (arg4), (arg5))
#define NSCAssert1(condition, desc, arg1) NSCAssert((condition), (desc), (arg1))
#define NSCAssert2(condition, desc, arg1, arg2) NSCAssert((condition), (desc), (arg1), (arg2))
#define NSCAssert3(condition, desc, arg1, arg2, arg3) NSCAssert((condition), (desc), (arg1), (arg2), (arg3))
#define NSCAssert4(condition, desc, arg1, arg2, arg3, arg4)                                                          \
    NSCAssert((condition), (desc), (arg1), (arg2), (arg3), (arg4))
#define NSCAssert5(condition, desc, arg1, arg2, arg3, arg4, arg5)                                                    \
    NSCAssert((condition), (desc), (arg1), (arg2), (arg3), (arg4), (arg5))

#define NSParameterAssert(condition) NSAssert((condition), @"Invalid parameter not satisfying: %@", @ #condition)
#define NSCParameterAssert(condition) NSCAssert((condition), @"Invalid parameter not satisfying: %@", @ #condition)
