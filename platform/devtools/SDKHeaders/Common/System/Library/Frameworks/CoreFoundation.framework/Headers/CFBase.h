/*
 * CFBase.h: the base of Core Foundation: the integer and boolean types, ranges, the opaque object types and the
 * polymorphic functions on every object (retain, release, equality, hash, description), the allocators, and the
 * macros that declare ownership and bridging to Objective-C.
 */
#ifndef __COREFOUNDATION_CFBASE__
#define __COREFOUNDATION_CFBASE__

#include <TargetConditionals.h>
#include <CoreFoundation/CFAvailability.h>
#include <sys/types.h>
#include <sys/_types/_stdint.h>
#include <stdbool.h>
#include <sys/_types/_stddef.h>
#include <MacTypes.h>
#include <AvailabilityMacros.h>
#if defined(__BLOCKS__)
#include <Block.h>
#endif

#if defined(__OBJC__)
#include <objc/NSObjCRuntime.h>
#endif

/* The values of Boolean. */
#if !defined(TRUE)
#define TRUE 1
#endif
#if !defined(FALSE)
#define FALSE 0
#endif

#if defined(__cplusplus)
/* In C++, exported declarations get C linkage, so their symbol names stay unmangled and match the
   library's. */
#define CF_EXTERN_C_BEGIN extern "C" {
#define CF_EXTERN_C_END }
#define CF_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define CF_EXTERN_C_BEGIN
#define CF_EXTERN_C_END
#define CF_EXPORT extern __attribute__((visibility("default")))
#endif
#define CF_INLINE static __inline__ __attribute__((always_inline))
#define CF_NOESCAPE __attribute__((noescape))
#define CF_WARN_UNUSED_RESULT __attribute__((warn_unused_result))
/* F is the position of the CFString format parameter and A that of the first variadic argument,
   e.g. (1, 2) for a format followed by its values. */
#define CF_FORMAT_FUNCTION(F, A) __attribute__((format(__CFString__, F, A)))
#define CF_FORMAT_ARGUMENT(A) __attribute__((format_arg(A)))
#define CF_NO_TAIL_CALL __attribute__((not_tail_called))

/* Ownership of returned and passed objects, for the static analyzer and ARC. */
#define CF_RETURNS_RETAINED __attribute__((cf_returns_retained))
/* RETURNS_RETAINED means the caller must release the result, RETURNS_NOT_RETAINED that it must
   not, and RELEASES_ARGUMENT that the callee takes over the caller's reference. */
#define CF_RETURNS_NOT_RETAINED __attribute__((cf_returns_not_retained))
#define CF_RELEASES_ARGUMENT __attribute__((cf_consumed))
#if __has_feature(objc_arc)
/* Under ARC, any use of a declaration marked with this is a compile error; otherwise it expands to
   nothing. */
#define CF_AUTOMATED_REFCOUNT_UNAVAILABLE                                                                            \
    __attribute__((unavailable("not available in automatic reference counting mode")))
#else
#define CF_AUTOMATED_REFCOUNT_UNAVAILABLE
#endif
#define CF_CONSUMED __attribute__((cf_consumed))
#define CF_IMPLICIT_BRIDGING_ENABLED _Pragma("clang arc_cf_code_audited begin")
#define CF_IMPLICIT_BRIDGING_DISABLED _Pragma("clang arc_cf_code_audited end")
/* Between this pair, every unannotated pointer is taken as _Nonnull, so those that may be NULL
   carry _Nullable. */
#define CF_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define CF_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")

/* Toll-free bridging between a CF type and an Objective-C class. */
#define CF_BRIDGED_TYPE(T) __attribute__((objc_bridge(T)))
/* Ties a CF struct to its Objective-C class so that under ARC a plain __bridge cast converts
   between them; the mutable form pairs with the mutable class. */
#define CF_BRIDGED_MUTABLE_TYPE(T) __attribute__((objc_bridge_mutable(T)))
#define CF_RELATED_TYPE(T, C, I) __attribute__((objc_bridge_related(T, C, I)))

/* What automatic reference counting forbids. */
#if __has_feature(objc_arc)
#define CF_AUTOMATED_REFCOUNT_UNAVAILABLE __attribute__((unavailable("not available in automatic reference counting mode")))
#else
#define CF_AUTOMATED_REFCOUNT_UNAVAILABLE
#endif

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

CF_EXPORT double kCFCoreFoundationVersionNumber;

/* The versions of Core Foundation of the systems, to compare kCFCoreFoundationVersionNumber with. */
#define kCFCoreFoundationVersionNumber10_0 196.40
/* For example, a running value of 550.00 or more passes a >= check against
   kCFCoreFoundationVersionNumber10_6. */
#define kCFCoreFoundationVersionNumber10_1 226.00
#define kCFCoreFoundationVersionNumber10_2 263.00
#define kCFCoreFoundationVersionNumber10_3 299.00
#define kCFCoreFoundationVersionNumber10_4 368.00
#define kCFCoreFoundationVersionNumber10_5 476.00
#define kCFCoreFoundationVersionNumber10_6 550.00
#define kCFCoreFoundationVersionNumber10_7 635.00
#define kCFCoreFoundationVersionNumber10_8 744.00
#define kCFCoreFoundationVersionNumber10_9 855.11
#define kCFCoreFoundationVersionNumber10_10 1151.16
/* The iOS values below interleave with the macOS ones (iOS_9_0 at 1240.1 lies under 10_11 at
   1253), so compare only with the constants of the platform in use. */
#define kCFCoreFoundationVersionNumber10_11 1253
#define kCFCoreFoundationVersionNumber_iPhoneOS_2_0 478.23
#define kCFCoreFoundationVersionNumber_iPhoneOS_3_0 478.47
#define kCFCoreFoundationVersionNumber_iPhoneOS_3_2 478.61
#define kCFCoreFoundationVersionNumber_iOS_4_0 550.32
#define kCFCoreFoundationVersionNumber_iOS_5_0 675.00
#define kCFCoreFoundationVersionNumber_iOS_5_1 690.10
#define kCFCoreFoundationVersionNumber_iOS_6_0 793.00
/* Equal to iOS_6_0, so a comparison cannot tell these two apart; iOS_9_3 likewise equals iOS_9_2. */
#define kCFCoreFoundationVersionNumber_iOS_6_1 793.00
#define kCFCoreFoundationVersionNumber_iOS_7_0 847.20
#define kCFCoreFoundationVersionNumber_iOS_7_1 847.24
#define kCFCoreFoundationVersionNumber_iOS_8_0 1140.10
#define kCFCoreFoundationVersionNumber_iOS_8_1 1141.14
#define kCFCoreFoundationVersionNumber_iOS_8_2 1142.16
#define kCFCoreFoundationVersionNumber_iOS_8_3 1144.17
#define kCFCoreFoundationVersionNumber_iOS_8_4 1145.15
/* Ceiling of the 8.x line: every iOS_8 value above is under 1199 and iOS_9_0 is 1240.1, so a
   number above this is a later release. */
#define kCFCoreFoundationVersionNumber_iOS_8_x_Max 1199
#define kCFCoreFoundationVersionNumber_iOS_9_0 1240.1
#define kCFCoreFoundationVersionNumber_iOS_9_1 1241.11
#define kCFCoreFoundationVersionNumber_iOS_9_2 1242.13
#define kCFCoreFoundationVersionNumber_iOS_9_3 1242.13
#define kCFCoreFoundationVersionNumber_iOS_9_4 1280.38
#define kCFCoreFoundationVersionNumber_iOS_9_x_Max 1299

typedef unsigned long CFTypeID;
typedef unsigned long CFOptionFlags;
typedef unsigned long CFHashCode;
/* Signed, unlike the three above, so it can hold kCFNotFound (-1); counts, indices and sizes use
   it. */
typedef signed long CFIndex;

/* Any Core Foundation object. */
typedef const CF_BRIDGED_TYPE(id) void *CFTypeRef;

typedef const struct CF_BRIDGED_TYPE(NSString) __CFString *CFStringRef;
typedef struct CF_BRIDGED_MUTABLE_TYPE(NSMutableString) __CFString *CFMutableStringRef;

/* Only an alias of CFTypeRef: the compiler does not check that the object is one a property list
   can hold. */
typedef CFTypeRef CFPropertyListRef;

typedef CF_ENUM(CFIndex, CFComparisonResult) {
    kCFCompareLessThan = -1L,
    kCFCompareEqualTo = 0,
    kCFCompareGreaterThan = 1
};

/* Used by sorting and binary search, with context passed through; it must order values
   consistently for their results to hold. */
typedef CFComparisonResult (*CFComparatorFunction)(const void *val1, const void *val2, void *_Nullable context);

static const CFIndex kCFNotFound = -1;

/* Covers indices location through location + length - 1; a length of 0 is empty. */
typedef struct {
    CFIndex location;
    CFIndex length;
} CFRange;

/* Builds the range by value; for example, CFRangeMake(2, 3) covers indices 2, 3 and 4. Neither
   argument is checked. */
CF_INLINE CFRange CFRangeMake(CFIndex loc, CFIndex len) {
    CFRange range;
    range.location = loc;
    range.length = len;
    return range;
}

/* The null object, kCFNull. */
typedef const struct CF_BRIDGED_TYPE(NSNull) __CFNull *CFNullRef;
CF_EXPORT CFTypeID CFNullGetTypeID(void);
/* The single null object, for marking an absent value where a collection cannot hold NULL. */
CF_EXPORT const CFNullRef kCFNull;

/* Allocators */
typedef const struct CF_BRIDGED_TYPE(id) __CFAllocator *CFAllocatorRef;
typedef const void *_Nonnull (*CFAllocatorRetainCallBack)(const void *_Nonnull info);
typedef void (*CFAllocatorReleaseCallBack)(const void *_Nonnull info);
typedef CFStringRef _Nullable (*CFAllocatorCopyDescriptionCallBack)(const void *_Nonnull info);
/* Nullable because it is NULL: passing it, or NULL, picks the current default allocator. */
CF_EXPORT const CFAllocatorRef _Nullable kCFAllocatorDefault;
CF_EXPORT const CFAllocatorRef kCFAllocatorSystemDefault;
CF_EXPORT const CFAllocatorRef kCFAllocatorMalloc;
CF_EXPORT const CFAllocatorRef kCFAllocatorMallocZone;
/* Allocates nothing and frees nothing; as a deallocator it leaves the buffer to its owner. */
CF_EXPORT const CFAllocatorRef kCFAllocatorNull;
/* Accepted only by CFAllocatorCreate, where it makes the new allocator's own context allocate
   callback supply the allocator's memory. */
CF_EXPORT const CFAllocatorRef _Nullable kCFAllocatorUseContext;
CF_EXPORT CFTypeID CFAllocatorGetTypeID(void);
CF_EXPORT CFAllocatorRef CFAllocatorGetDefault(void);
/* Returns NULL when size is 0 or less, or when allocation fails. */
CF_EXPORT void *_Nullable CFAllocatorAllocate(CFAllocatorRef _Nullable allocator, CFIndex size, CFOptionFlags hint);
CF_EXPORT void CFAllocatorDeallocate(CFAllocatorRef _Nullable allocator, void *ptr);
typedef void *_Nullable (*CFAllocatorAllocateCallBack)(CFIndex allocSize, CFOptionFlags hint, void *_Nullable info);
typedef void *_Nullable (*CFAllocatorReallocateCallBack)(void *_Nullable ptr, CFIndex newsize, CFOptionFlags hint,
                                                         void *_Nullable info);
typedef void (*CFAllocatorDeallocateCallBack)(void *ptr, void *_Nullable info);
typedef CFIndex (*CFAllocatorPreferredSizeCallBack)(CFIndex size, CFOptionFlags hint, void *_Nullable info);
/* What an allocator is made of: its callbacks and the info they receive. */
typedef struct {
    CFIndex version;
    void *_Nullable info;
    CFAllocatorRetainCallBack _Nullable retain;
    CFAllocatorReleaseCallBack _Nullable release;
    CFAllocatorCopyDescriptionCallBack _Nullable copyDescription;
    CFAllocatorAllocateCallBack _Nullable allocate;
    CFAllocatorReallocateCallBack _Nullable reallocate;
    CFAllocatorDeallocateCallBack _Nullable deallocate;
    CFAllocatorPreferredSizeCallBack _Nullable preferredSize;
} CFAllocatorContext;
CF_EXPORT void CFAllocatorSetDefault(CFAllocatorRef allocator);
CF_EXPORT CFAllocatorRef CFAllocatorCreate(CFAllocatorRef _Nullable allocator, CFAllocatorContext *context);
/* With ptr NULL it allocates newsize bytes; with newsize 0 it frees ptr and returns NULL.
   Otherwise it resizes, and on failure returns NULL and leaves ptr intact. */
CF_EXPORT void *_Nullable CFAllocatorReallocate(CFAllocatorRef _Nullable allocator, void *_Nullable ptr, CFIndex newsize,
                                                CFOptionFlags hint);
CF_EXPORT CFIndex CFAllocatorGetPreferredSizeForSize(CFAllocatorRef _Nullable allocator, CFIndex size,
                                                     CFOptionFlags hint);
CF_EXPORT void CFAllocatorGetContext(CFAllocatorRef _Nullable allocator, CFAllocatorContext *context);

/* Polymorphic functions */
CF_EXPORT CFTypeID CFGetTypeID(CFTypeRef cf);
CF_EXPORT CFStringRef CFCopyTypeIDDescription(CFTypeID type_id);
/* Adds one reference and returns cf; cf must not be NULL. */
CF_EXPORT CFTypeRef CFRetain(CFTypeRef cf);
CF_EXPORT void CFRelease(CFTypeRef cf);
/* Gives the caller's reference to the current autorelease pool, which releases the object when it
   drains. */
CF_EXPORT CFTypeRef CFAutorelease(CFTypeRef CF_RELEASES_ARGUMENT arg) CF_AVAILABLE(10_9, 7_0);
/* Hands an object to the garbage collector of old; under manual reference counting it returns the object. */
CF_EXPORT CFTypeRef CFMakeCollectable(CFTypeRef cf) CF_AUTOMATED_REFCOUNT_UNAVAILABLE;
CF_EXPORT CFIndex CFGetRetainCount(CFTypeRef cf);
/* The garbage collector's hand-over of a Core Foundation object; without one it returns the object as it is. */
CF_EXPORT CFTypeRef CFMakeCollectable(CFTypeRef cf) CF_AUTOMATED_REFCOUNT_UNAVAILABLE;
/* Objects that are equal must give the same CFHash value. */
CF_EXPORT Boolean CFEqual(CFTypeRef cf1, CFTypeRef cf2);
CF_EXPORT CFHashCode CFHash(CFTypeRef cf);
CF_EXPORT CFStringRef _Nullable CFCopyDescription(CFTypeRef _Nullable cf);
CF_EXPORT CFAllocatorRef _Nullable CFGetAllocator(CFTypeRef cf);


CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFBASE__ */
