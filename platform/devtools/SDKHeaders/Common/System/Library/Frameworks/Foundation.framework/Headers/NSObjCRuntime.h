/*
 * NSObjCRuntime.h: the foundations of Foundation: NSInteger and NSUInteger, NSNotFound, the comparison result,
 * the macros that declare enumerations (NS_ENUM, NS_OPTIONS), availability (API_AVAILABLE, NS_AVAILABLE_IOS...),
 * nullability regions, initialiser and ownership attributes, and NSLog.
 */
#ifndef _FOUNDATION_NSOBJCRUNTIME_H_
#define _FOUNDATION_NSOBJCRUNTIME_H_

#include <TargetConditionals.h>
#include <Availability.h>
#include <os/availability.h>
#include <CoreFoundation/CFAvailability.h>
#include <sys/types.h>
#include <stdarg.h>
#include <sys/_types/_stdint.h>
#include <stdbool.h>
#include <limits.h>
/* The system limits (NAME_MAX, PATH_MAX) that the C library adds to those of the compiler's <limits.h>. */
#include <sys/syslimits.h>
#include <objc/objc.h>
#include <objc/NSObjCRuntime.h>

#if defined(__cplusplus)
/* Under C++ the declarations get C linkage, so the names are not mangled and C++ code links
   against the same symbols as C and Objective-C code; other languages get a plain extern. */
#define FOUNDATION_EXTERN extern "C"
#else
#define FOUNDATION_EXTERN extern
#endif
/* Adds default visibility on top of extern, so the symbol stays exported even from code built with
   hidden visibility by default; FOUNDATION_IMPORT is extern alone. */
#define FOUNDATION_EXPORT FOUNDATION_EXTERN __attribute__((visibility("default")))
#define FOUNDATION_IMPORT FOUNDATION_EXTERN
/* static __inline__ gives each translation unit its own copy, so no external symbol is needed;
   FOUNDATION_EXTERN_INLINE uses extern __inline__ instead, and NS_INLINE also forces inlining with
   always_inline. */
#define FOUNDATION_STATIC_INLINE static __inline__
#define FOUNDATION_EXTERN_INLINE extern __inline__
#define NS_INLINE static __inline__ __attribute__((always_inline))

/* Defined as 1 unconditionally, with no test of the compiler. */
#define NS_BLOCKS_AVAILABLE 1
/* NS_NONATOMIC_IPHONEONLY is nonatomic on every platform despite its name; only
   NS_NONATOMIC_IOSONLY below changes with the target. */
#define NS_NONATOMIC_IPHONEONLY nonatomic
#if TARGET_OS_IPHONE
/* On iPhone-family targets a property declared with this is nonatomic, elsewhere atomic, so one
   declaration gets different accessor semantics per platform. */
#define NS_NONATOMIC_IOSONLY nonatomic
#else
#define NS_NONATOMIC_IOSONLY atomic
#endif

/* Formats and ownership */
#define NS_FORMAT_FUNCTION(F, A) __attribute__((format(__NSString__, F, A)))
/* NS_FORMAT_FUNCTION(F, A) above takes the 1-based positions of the format string and of the first
   variadic argument: NSLog uses (1, 2), and NSLogv uses (1, 0) because a va_list cannot be
   checked. NS_FORMAT_ARGUMENT marks a parameter whose format is passed through to the result. */
#define NS_FORMAT_ARGUMENT(A) __attribute__((format_arg(A)))
/* These only tell the compiler and ARC the ownership convention: a retained result must be
   released by the caller, and a consumed argument is released by the callee. */
#define NS_RETURNS_RETAINED __attribute__((ns_returns_retained))
#define NS_RETURNS_NOT_RETAINED __attribute__((ns_returns_not_retained))
#define NS_RETURNS_INNER_POINTER __attribute__((objc_returns_inner_pointer))
#define NS_RELEASES_ARGUMENT __attribute__((ns_consumed))
#define NS_CONSUMED __attribute__((ns_consumed))
#define NS_CONSUMES_SELF __attribute__((ns_consumes_self))
/* Combines consuming self with returning a retained object, the shape of an init method that may
   return a different object than its receiver. */
#define NS_REPLACES_RECEIVER __attribute__((ns_consumes_self)) NS_RETURNS_RETAINED
/* Under ARC keeps the variable's object alive until the end of its scope instead of letting it be
   released after its last use. */
#define NS_VALID_UNTIL_END_OF_SCOPE __attribute__((objc_precise_lifetime))
#define NS_NO_TAIL_CALL __attribute__((not_tail_called))
/* Tells the compiler a block or pointer parameter is not kept after the call returns, as with the
   enumeration blocks of NSMetadataQuery. */
#define NS_NOESCAPE __attribute__((noescape))
#define NS_WARN_UNUSED_RESULT __attribute__((warn_unused_result))
#if __has_feature(objc_arc)
/* Under ARC any declaration carrying this becomes an error when used; without ARC it expands to
   nothing, so one header serves both modes. */
#define NS_AUTOMATED_REFCOUNT_UNAVAILABLE                                                                            \
    __attribute__((unavailable("not available in automatic reference counting mode")))
#else
#define NS_AUTOMATED_REFCOUNT_UNAVAILABLE
#endif
/* Marks a class whose instances cannot be the target of __weak references. */
#define NS_AUTOMATED_REFCOUNT_WEAK_UNAVAILABLE __attribute__((objc_arc_weak_reference_unavailable))

/* Classes, methods and properties */
#define NS_ROOT_CLASS __attribute__((objc_root_class))
/* NS_ROOT_CLASS above lets a class have no superclass without a warning; NS_REQUIRES_SUPER makes
   the compiler warn when an override does not call super. */
#define NS_REQUIRES_SUPER __attribute__((objc_requires_super))
/* The compiler then warns when a subclass's designated initializer does not call one of its
   superclass, and when another initializer of the class does not call one of its own. */
#define NS_DESIGNATED_INITIALIZER __attribute__((objc_designated_initializer))
#define NS_UNAVAILABLE __attribute__((unavailable))
/* sentinel(0, 1): the compiler warns unless the last variadic argument is a null pointer such as
   nil. */
#define NS_REQUIRES_NIL_TERMINATION __attribute__((sentinel(0, 1)))
#define NS_REQUIRES_PROPERTY_DEFINITIONS __attribute__((objc_requires_property_definitions))
#define NS_PROTOCOL_REQUIRES_EXPLICIT_IMPLEMENTATION __attribute__((objc_protocol_requires_explicit_implementation))
/* Direct methods are called as plain functions rather than through message dispatch, so they
   cannot be overridden or reached by selector at runtime. */
#define NS_DIRECT __attribute__((objc_direct))
#define NS_DIRECT_MEMBERS __attribute__((objc_direct_members))
/* Declaring a subclass of a class marked this way is a compile error. */
#define NS_OBJC_FINAL __attribute__((objc_subclassing_restricted))
/* Expands to NS_EXTENSION_UNAVAILABLE, defined further down; macros expand where they are used, so
   the order of definitions does not matter. */
#define NS_UNAVAILABLE_IN_APP_EXTENSIONS NS_EXTENSION_UNAVAILABLE("")

/* Nullability regions */
#define NS_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define NS_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")
#define NS_HEADER_AUDIT_BEGIN(...) NS_ASSUME_NONNULL_BEGIN
#define NS_HEADER_AUDIT_END(...) NS_ASSUME_NONNULL_END

/* Swift import: the names and shapes Swift sees change nothing in Objective-C. */
#define NS_SWIFT_NAME(_name)
/* Of the Swift macros only NS_SWIFT_UNAVAILABLE emits an attribute; the rest expand to nothing, so
   their arguments, names included, never reach the compiler and Objective-C sees no change. */
#define NS_SWIFT_UNAVAILABLE(_msg) __attribute__((availability(swift, unavailable, message = _msg)))
#define NS_SWIFT_UNAVAILABLE_FROM_ASYNC(_msg)
#define NS_REFINED_FOR_SWIFT
#define NS_REFINED_FOR_SWIFT_ASYNC(_index)
#define NS_SWIFT_NOTHROW
#define NS_SWIFT_ASYNC(_index)
#define NS_SWIFT_ASYNC_NAME(_name)
#define NS_SWIFT_ASYNC_THROWS_ON_FALSE(_index)
#define NS_SWIFT_DISABLE_ASYNC
#define NS_SWIFT_SENDABLE
#define NS_SWIFT_NONSENDABLE
#define NS_SWIFT_UI_ACTOR
#define NS_SWIFT_NONISOLATED
#define NS_SWIFT_BRIDGED_TYPEDEF
#define NS_NOTHROW

/* Enumerations */
#define NS_ENUM(...) CF_ENUM(__VA_ARGS__)
/* NS_ENUM above is variadic and forwards every argument to CF_ENUM, while NS_OPTIONS takes exactly
   two, the underlying type and the name. Options are bit flags meant to be combined, as in
   NSEnumerationOptions below. */
#define NS_OPTIONS(_type, _name) CF_OPTIONS(_type, _name)
#define NS_CLOSED_ENUM(_type, _name) CF_CLOSED_ENUM(_type, _name)
/* String and typed enums both map to _CF_TYPED_ENUM, and the extensible forms to
   _CF_TYPED_EXTENSIBLE_ENUM, so NS_STRING_ENUM and NS_TYPED_ENUM expand identically here. */
#define NS_STRING_ENUM _CF_TYPED_ENUM
#define NS_EXTENSIBLE_STRING_ENUM _CF_TYPED_EXTENSIBLE_ENUM
#define NS_TYPED_ENUM _CF_TYPED_ENUM
#define NS_TYPED_EXTENSIBLE_ENUM _CF_TYPED_EXTENSIBLE_ENUM
/* Error codes of a domain: NS_ERROR_ENUM(domain) { ... } or typedef NS_ERROR_ENUM(domain, name) { ... }. */
#define __NS_ERROR_ENUM_GET_MACRO(_1, _2, NAME, ...) NAME
/* The selector macro above returns its third argument. With one argument, NS_ERROR_ENUM(dom)
   becomes GET_MACRO(dom, NAMED, ANON, ), whose third is ANON; with two, (dom, name, NAMED, ANON, )
   makes it NAMED. The named form first declares an enum ending in _name _name; which a leading
   typedef turns into the type name, then reopens enum _name : NSInteger so the braces that follow
   define its values. */
#define __NS_NAMED_ERROR_ENUM(_domain, _name)                                                                        \
    enum __attribute__((ns_error_domain(_domain))) _name : NSInteger _name;                                          \
    enum _name : NSInteger
/* An unnamed enum with a fixed NSInteger base, tagged with its error domain. */
#define __NS_ANON_ERROR_ENUM(_domain) enum __attribute__((ns_error_domain(_domain))) : NSInteger
#define NS_ERROR_ENUM(...) __NS_ERROR_ENUM_GET_MACRO(__VA_ARGS__, __NS_NAMED_ERROR_ENUM, __NS_ANON_ERROR_ENUM, )(__VA_ARGS__)

/* Availability: versions in the underscore form (10_7, 5_0) or NA. */
#define NS_AVAILABLE(_mac, _ios) CF_AVAILABLE(_mac, _ios)
/* The availability macros only rename their CF_ counterparts, taking versions such as 10_7 or NA;
   the NS_ENUM_ forms below do the same for enum constants. */
#define NS_AVAILABLE_MAC(_mac) CF_AVAILABLE_MAC(_mac)
#define NS_AVAILABLE_IOS(_ios) CF_AVAILABLE_IOS(_ios)
#define NS_DEPRECATED(_macIntro, _macDep, _iosIntro, _iosDep, ...)                                                   \
    CF_DEPRECATED(_macIntro, _macDep, _iosIntro, _iosDep, __VA_ARGS__)
#define NS_DEPRECATED_MAC(_macIntro, _macDep, ...) CF_DEPRECATED_MAC(_macIntro, _macDep, __VA_ARGS__)
#define NS_DEPRECATED_IOS(_iosIntro, _iosDep, ...) CF_DEPRECATED_IOS(_iosIntro, _iosDep, __VA_ARGS__)
/* Written out as a raw availability attribute carrying a replacement name, which the compiler can
   show in its deprecation message. */
#define NS_DEPRECATED_WITH_REPLACEMENT_MAC(_rep, _macIntroduced, _macDeprecated)                                     \
    __attribute__((availability(macos, introduced = _macIntroduced, deprecated = _macDeprecated,                      \
                                replacement = _rep)))
#define NS_ENUM_AVAILABLE(_mac, _ios) CF_ENUM_AVAILABLE(_mac, _ios)
#define NS_ENUM_AVAILABLE_MAC(_mac) CF_ENUM_AVAILABLE_MAC(_mac)
#define NS_ENUM_AVAILABLE_IOS(_ios) CF_ENUM_AVAILABLE_IOS(_ios)
#define NS_ENUM_DEPRECATED(_macIntro, _macDep, _iosIntro, _iosDep, ...)                                              \
    CF_ENUM_DEPRECATED(_macIntro, _macDep, _iosIntro, _iosDep, __VA_ARGS__)
#define NS_ENUM_DEPRECATED_MAC(_macIntro, _macDep, ...) CF_ENUM_DEPRECATED_MAC(_macIntro, _macDep, __VA_ARGS__)
#define NS_ENUM_DEPRECATED_IOS(_iosIntro, _iosDep, ...) CF_ENUM_DEPRECATED_IOS(_iosIntro, _iosDep, __VA_ARGS__)
/* The class forms add default visibility, so the class symbol is exported, and then the same
   availability as the plain forms. */
#define NS_CLASS_AVAILABLE(_mac, _ios) __attribute__((visibility("default"))) NS_AVAILABLE(_mac, _ios)
#define NS_CLASS_AVAILABLE_MAC(_mac) __attribute__((visibility("default"))) NS_AVAILABLE_MAC(_mac)
#define NS_CLASS_AVAILABLE_IOS(_ios) __attribute__((visibility("default"))) NS_AVAILABLE_IOS(_ios)
#define NS_CLASS_DEPRECATED(_mac, _macDep, _ios, _iosDep, ...)                                                       \
    __attribute__((visibility("default"))) NS_DEPRECATED(_mac, _macDep, _ios, _iosDep, __VA_ARGS__)
#define NS_CLASS_DEPRECATED_MAC(_macIntro, _macDep, ...)                                                             \
    __attribute__((visibility("default"))) NS_DEPRECATED_MAC(_macIntro, _macDep, __VA_ARGS__)
#define NS_CLASS_DEPRECATED_IOS(_iosIntro, _iosDep, ...)                                                             \
    __attribute__((visibility("default"))) NS_DEPRECATED_IOS(_iosIntro, _iosDep, __VA_ARGS__)
/* Marks a declaration unavailable when building an app extension; the _MAC and _IOS forms limit
   that to one platform. */
#define NS_EXTENSION_UNAVAILABLE(_msg) __OS_EXTENSION_UNAVAILABLE(_msg)
#define NS_EXTENSION_UNAVAILABLE_MAC(_msg) __OSX_EXTENSION_UNAVAILABLE(_msg)
#define NS_EXTENSION_UNAVAILABLE_IOS(_msg) __IOS_EXTENSION_UNAVAILABLE(_msg)
/* Older spellings kept as aliases; NS_DEPRECATED_IPHONE passes an empty message argument. */
#define NS_AVAILABLE_IPHONE(_ios) CF_AVAILABLE_IOS(_ios)
#define NS_DEPRECATED_IPHONE(_iosIntro, _iosDep) CF_DEPRECATED_IOS(_iosIntro, _iosDep, )

/* MIN, MAX and ABS evaluate their arguments once; __COUNTER__ keeps nested uses apart. */
#define __NSX_PASTE__(A, B) A##B
#if !defined(MIN)
/* A statement expression, a compiler extension, that copies each argument into a local of its own
   type first, so MIN(i++, j) increments i once. L is a __COUNTER__ value pasted into the local
   names, so nested uses such as MIN(MIN(a, b), c) get distinct locals and the inner ones do not
   shadow the outer. On a tie the comparison fails and the second copy is returned. */
#define __NSMIN_IMPL__(A, B, L)                                                                                      \
    ({                                                                                                               \
        __typeof__(A) __NSX_PASTE__(__a, L) = (A);                                                                    \
        __typeof__(B) __NSX_PASTE__(__b, L) = (B);                                                                    \
        (__NSX_PASTE__(__a, L) < __NSX_PASTE__(__b, L)) ? __NSX_PASTE__(__a, L) : __NSX_PASTE__(__b, L);              \
    })
/* Each use draws a fresh __COUNTER__ value. The result type follows the conversion of both operand
   types in ?:, so MIN(1, 2.5) yields the double 1.0. When MIN is already defined the guard above
   keeps that definition and skips this one. */
#define MIN(A, B) __NSMIN_IMPL__(A, B, __COUNTER__)
#endif
#if !defined(MAX)
/* Mirror of MIN: when a < b it returns the second copy, otherwise the first, so on a tie MAX
   yields its first argument. */
#define __NSMAX_IMPL__(A, B, L)                                                                                      \
    ({                                                                                                               \
        __typeof__(A) __NSX_PASTE__(__a, L) = (A);                                                                    \
        __typeof__(B) __NSX_PASTE__(__b, L) = (B);                                                                    \
        (__NSX_PASTE__(__a, L) < __NSX_PASTE__(__b, L)) ? __NSX_PASTE__(__b, L) : __NSX_PASTE__(__a, L);              \
    })
#define MAX(A, B) __NSMAX_IMPL__(A, B, __COUNTER__)
#endif
#if !defined(ABS)
/* Negates only values below zero, and evaluates its argument once as MIN does. */
#define __NSABS_IMPL__(A, L)                                                                                         \
    ({                                                                                                               \
        __typeof__(A) __NSX_PASTE__(__a, L) = (A);                                                                    \
        (__NSX_PASTE__(__a, L) < 0) ? -__NSX_PASTE__(__a, L) : __NSX_PASTE__(__a, L);                                 \
    })
#define ABS(A) __NSABS_IMPL__(A, __COUNTER__)
#endif

/* The Foundation version of the running process, meant to be compared at run time with the
   compile-time constants below. */
FOUNDATION_EXPORT double NSFoundationVersionNumber;

#if TARGET_OS_OSX
/* Several names share one value: 10_1 through 10_1_4 are all 425.00, so a test such as
   NSFoundationVersionNumber >= NSFoundationVersionNumber10_1_3 also passes on 10_1. The 10_4_4
   release has separate Intel and PowerPC values, 567.23 and 567.21. */
#define NSFoundationVersionNumber10_0 397.40
#define NSFoundationVersionNumber10_1 425.00
#define NSFoundationVersionNumber10_1_1 425.00
#define NSFoundationVersionNumber10_1_2 425.00
#define NSFoundationVersionNumber10_1_3 425.00
#define NSFoundationVersionNumber10_1_4 425.00
#define NSFoundationVersionNumber10_2 462.00
#define NSFoundationVersionNumber10_2_1 462.00
#define NSFoundationVersionNumber10_2_2 462.00
#define NSFoundationVersionNumber10_2_3 462.00
#define NSFoundationVersionNumber10_2_4 462.00
#define NSFoundationVersionNumber10_2_5 462.00
#define NSFoundationVersionNumber10_2_6 462.00
#define NSFoundationVersionNumber10_2_7 462.70
#define NSFoundationVersionNumber10_2_8 462.70
#define NSFoundationVersionNumber10_3 500.00
#define NSFoundationVersionNumber10_3_1 500.00
#define NSFoundationVersionNumber10_3_2 500.30
#define NSFoundationVersionNumber10_3_3 500.54
#define NSFoundationVersionNumber10_3_4 500.56
#define NSFoundationVersionNumber10_3_5 500.56
#define NSFoundationVersionNumber10_3_6 500.56
#define NSFoundationVersionNumber10_3_7 500.56
#define NSFoundationVersionNumber10_3_8 500.56
#define NSFoundationVersionNumber10_3_9 500.58
#define NSFoundationVersionNumber10_4 567.00
#define NSFoundationVersionNumber10_4_1 567.00
#define NSFoundationVersionNumber10_4_2 567.12
#define NSFoundationVersionNumber10_4_3 567.21
#define NSFoundationVersionNumber10_4_4_Intel 567.23
#define NSFoundationVersionNumber10_4_4_PowerPC 567.21
#define NSFoundationVersionNumber10_4_5 567.25
#define NSFoundationVersionNumber10_4_6 567.26
#define NSFoundationVersionNumber10_4_7 567.27
#define NSFoundationVersionNumber10_4_8 567.28
#define NSFoundationVersionNumber10_4_9 567.29
#define NSFoundationVersionNumber10_4_10 567.29
#define NSFoundationVersionNumber10_4_11 567.36
#define NSFoundationVersionNumber10_5 677.00
#define NSFoundationVersionNumber10_5_1 677.10
#define NSFoundationVersionNumber10_5_2 677.15
#define NSFoundationVersionNumber10_5_3 677.19
#define NSFoundationVersionNumber10_5_4 677.19
#define NSFoundationVersionNumber10_5_5 677.21
#define NSFoundationVersionNumber10_5_6 677.22
#define NSFoundationVersionNumber10_5_7 677.24
#define NSFoundationVersionNumber10_5_8 677.26
#define NSFoundationVersionNumber10_6 751.00
#define NSFoundationVersionNumber10_6_1 751.00
#define NSFoundationVersionNumber10_6_2 751.14
#define NSFoundationVersionNumber10_6_3 751.21
#define NSFoundationVersionNumber10_6_4 751.29
#define NSFoundationVersionNumber10_6_5 751.42
#define NSFoundationVersionNumber10_6_6 751.53
#define NSFoundationVersionNumber10_6_7 751.53
#define NSFoundationVersionNumber10_6_8 751.62
#define NSFoundationVersionNumber10_7 833.10
#define NSFoundationVersionNumber10_7_1 833.10
#define NSFoundationVersionNumber10_7_2 833.20
#define NSFoundationVersionNumber10_7_3 833.24
#define NSFoundationVersionNumber10_7_4 833.25
#define NSFoundationVersionNumber10_8 945.00
#define NSFoundationVersionNumber10_8_1 945.00
#define NSFoundationVersionNumber10_8_2 945.11
#define NSFoundationVersionNumber10_8_3 945.16
#define NSFoundationVersionNumber10_8_4 945.18
/* 1056 and later values like 1252 are written without a decimal point and are int literals; in a
   comparison with the double NSFoundationVersionNumber they are converted, so such tests work the
   same. */
#define NSFoundationVersionNumber10_9 1056
#define NSFoundationVersionNumber10_9_1 1056
#define NSFoundationVersionNumber10_9_2 1056.13
#define NSFoundationVersionNumber10_10 1151.16
#define NSFoundationVersionNumber10_10_1 1151.16
#define NSFoundationVersionNumber10_10_2 1152.14
#define NSFoundationVersionNumber10_10_3 1153.20
#define NSFoundationVersionNumber10_10_4 1153.20
#define NSFoundationVersionNumber10_10_5 1154
/* 1199 lies above every 10_10 value (the highest is 1154) and below 10_11 (1252), so
   NSFoundationVersionNumber <= NSFoundationVersionNumber10_10_Max holds on any listed 10_10
   release and fails from 10_11 on; 10_11_Max, 1299, bounds 10_11 in the same way. */
#define NSFoundationVersionNumber10_10_Max 1199
#define NSFoundationVersionNumber10_11 1252
#define NSFoundationVersionNumber10_11_1 1255.1
#define NSFoundationVersionNumber10_11_2 1256.1
#define NSFoundationVersionNumber10_11_3 1256.1
#define NSFoundationVersionNumber10_11_4 1258
#define NSFoundationVersionNumber10_11_Max 1299
#endif
#if TARGET_OS_IPHONE
/* The same scheme for iPhone-family targets, with iOS_8_x_Max 1199 and iOS_9_x_Max 1299 bounding
   those versions. The two tables sit in separate #if blocks, so a macOS name is undefined in an
   iOS build and the other way round. */
#define NSFoundationVersionNumber_iPhoneOS_2_0 678.24
#define NSFoundationVersionNumber_iPhoneOS_2_1 678.26
#define NSFoundationVersionNumber_iPhoneOS_2_2 678.29
#define NSFoundationVersionNumber_iPhoneOS_3_0 678.47
#define NSFoundationVersionNumber_iPhoneOS_3_1 678.51
#define NSFoundationVersionNumber_iPhoneOS_3_2 678.60
#define NSFoundationVersionNumber_iOS_4_0 751.32
#define NSFoundationVersionNumber_iOS_4_1 751.37
#define NSFoundationVersionNumber_iOS_4_2 751.49
#define NSFoundationVersionNumber_iOS_4_3 751.49
#define NSFoundationVersionNumber_iOS_5_0 881.00
#define NSFoundationVersionNumber_iOS_5_1 890.10
#define NSFoundationVersionNumber_iOS_6_0 993.00
#define NSFoundationVersionNumber_iOS_6_1 993.00
#define NSFoundationVersionNumber_iOS_7_0 1047.20
#define NSFoundationVersionNumber_iOS_7_1 1047.25
#define NSFoundationVersionNumber_iOS_8_0 1140.11
#define NSFoundationVersionNumber_iOS_8_1 1141.1
#define NSFoundationVersionNumber_iOS_8_2 1142.14
#define NSFoundationVersionNumber_iOS_8_3 1144.17
#define NSFoundationVersionNumber_iOS_8_4 1144.17
#define NSFoundationVersionNumber_iOS_8_x_Max 1199
#define NSFoundationVersionNumber_iOS_9_0 1240.1
#define NSFoundationVersionNumber_iOS_9_x_Max 1299
#endif

#if defined(__OBJC__)
/* Forward declarations, enough for the pointer types below without importing NSString or Protocol. */
@class NSString, Protocol;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSExceptionName NS_TYPED_EXTENSIBLE_ENUM;
/* Run-loop modes are strings; the extensible typed enum gives them their own type name while
   accepting any NSString, which NSNotificationQueue uses for its modes array. */
typedef NSString *NSRunLoopMode NS_TYPED_EXTENSIBLE_ENUM;

/* Conversions between selectors, classes and protocols and their names. Only NSClassFromString and
   NSProtocolFromString are declared nullable, so only those are declared able to return nil, for a
   name that matches nothing. */
FOUNDATION_EXPORT NSString *NSStringFromSelector(SEL aSelector);
FOUNDATION_EXPORT SEL NSSelectorFromString(NSString *aSelectorName);
FOUNDATION_EXPORT NSString *NSStringFromClass(Class aClass);
FOUNDATION_EXPORT Class _Nullable NSClassFromString(NSString *aClassName);
FOUNDATION_EXPORT NSString *NSStringFromProtocol(Protocol *proto) API_AVAILABLE(macos(10.5), ios(2.0));
FOUNDATION_EXPORT Protocol *_Nullable NSProtocolFromString(NSString *namestr) API_AVAILABLE(macos(10.5), ios(2.0));
/* Reads the Objective-C type encoding at typePtr and writes its size and alignment; either out
   pointer may be NULL, as _Nullable allows, when that value is not wanted. */
FOUNDATION_EXPORT const char *NSGetSizeAndAlignment(const char *typePtr, NSUInteger *_Nullable sizep,
                                                    NSUInteger *_Nullable alignp);

/* Writes a message to the system log and standard error. */
FOUNDATION_EXPORT void NSLog(NSString *format, ...) NS_FORMAT_FUNCTION(1, 2) NS_NO_TAIL_CALL;
/* NSLog above and this va_list form share one format; both are marked not to be tail-called, so
   the compiler keeps a real call instead of a jump. */
FOUNDATION_EXPORT void NSLogv(NSString *format, va_list args) NS_FORMAT_FUNCTION(1, 0) NS_NO_TAIL_CALL;

NS_ASSUME_NONNULL_END
#endif /* __OBJC__ */

typedef NS_ENUM(NSInteger, NSComparisonResult) {
    /* Only the first value is given: -1, then 0 for NSOrderedSame and 1 for NSOrderedDescending,
       so a result can be tested with < 0 or > 0. */
    NSOrderedAscending = -1L,
    NSOrderedSame,
    NSOrderedDescending
};

#if defined(__OBJC__) && defined(__BLOCKS__)
/* Comparison block for sorting, defined only when compiling Objective-C with blocks enabled; both
   objects are declared nonnull. */
typedef NSComparisonResult (^NSComparator)(id _Nonnull obj1, id _Nonnull obj2);
#endif

typedef NS_OPTIONS(NSUInteger, NSEnumerationOptions) {
    /* Bit flags: concurrent is 1 and reverse 2, so both together are 3. */
    NSEnumerationConcurrent = (1UL << 0),
    NSEnumerationReverse = (1UL << 1),
};

typedef NS_OPTIONS(NSUInteger, NSSortOptions) {
    /* Concurrent is 1 and stable 16 (1 << 4); the values 2, 4 and 8 are unused, and both flags
       together make 17. */
    NSSortConcurrent = (1UL << 0),
    NSSortStable = (1UL << 4),
};

typedef NS_ENUM(NSInteger, NSQualityOfService) {
    /* In decimal these are 33, 25, 17 and 9, descending in the order listed, and Default, -1, lies
       below all of them; the signed NSInteger base is what allows that negative value. */
    NSQualityOfServiceUserInteractive = 0x21,
    NSQualityOfServiceUserInitiated = 0x19,
    NSQualityOfServiceUtility = 0x11,
    NSQualityOfServiceBackground = 0x09,
    NSQualityOfServiceDefault = -1
} API_AVAILABLE(macos(10.10), ios(8.0));

/* The largest NSInteger; it converts unchanged to NSUInteger, so an NSUInteger result can be
   compared with it directly. */
static const NSInteger NSNotFound = NSIntegerMax;

#endif /* _FOUNDATION_NSOBJCRUNTIME_H_ */
