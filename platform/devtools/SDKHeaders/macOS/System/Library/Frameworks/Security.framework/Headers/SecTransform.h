/*
 * SecTransform.h: transforms: units of cryptographic work (digests, signing, encryption, encoding) connected into
 * groups through named attributes and executed synchronously or on a dispatch queue.
 */
#ifndef _SEC_TRANSFORM_H__
#define _SEC_TRANSFORM_H__

#include <CoreFoundation/CoreFoundation.h>
#include <Security/SecBase.h>
#include <dispatch/dispatch.h>

/* Marks every transform symbol as introduced in macOS 10.7, deprecated as of 13.0 and unavailable
   on iOS, tvOS and watchOS; the read and sign/verify transform headers use the same macro, so
   editing it changes them too. */
#define __SEC_TRANSFORM_DEPRECATED                                                                                   \
    API_DEPRECATED("SecTransform is no longer supported", macos(10.7, 13.0)) API_UNAVAILABLE(ios, tvos, watchos)

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

typedef CFTypeRef SecTransformRef;
/* Both typedefs are plain CFTypeRef, so the compiler cannot tell a group from a single transform;
   only the type IDs below can tell them apart at run time. */
typedef CFTypeRef SecGroupTransformRef;

/* Compare CFGetTypeID of a reference against these two IDs to learn whether it is a single
   transform or a group. */
CFTypeID SecTransformGetTypeID(void) __SEC_TRANSFORM_DEPRECATED;
CFTypeID SecGroupTransformGetTypeID(void) __SEC_TRANSFORM_DEPRECATED;

extern const CFStringRef kSecTransformErrorDomain __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformPreviousErrorKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformAbortOriginatorKey __SEC_TRANSFORM_DEPRECATED;

/* The enum is anonymous, so these codes are bare CFIndex constants with no type name; 9 is
   skipped, so any table indexed by these codes must allow for the gap. */
CF_ENUM(CFIndex) {
    /* Codes start at 1, so 0 never names one of these errors. */
    kSecTransformErrorAttributeNotFound = 1,
    kSecTransformErrorInvalidOperation = 2,
    kSecTransformErrorNotInitializedCorrectly = 3,
    kSecTransformErrorMoreThanOneOutput = 4,
    kSecTransformErrorInvalidInputDictionary = 5,
    kSecTransformErrorInvalidAlgorithm = 6,
    kSecTransformErrorInvalidLength = 7,
    kSecTransformErrorInvalidType = 8,
    kSecTransformErrorInvalidInput = 10,
    kSecTransformErrorNameAlreadyRegistered = 11,
    kSecTransformErrorUnsupportedAttribute = 12,
    kSecTransformOperationNotSupportedOnGroup = 13,
    kSecTransformErrorMissingParameter = 14,
    kSecTransformErrorInvalidConnection = 15,
    kSecTransformTransformIsExecuting = 16,
    kSecTransformInvalidOverride = 17,
    kSecTransformTransformIsNotRegistered = 18,
    kSecTransformErrorAbortInProgress = 19,
    kSecTransformErrorAborted = 20,
    kSecTransformInvalidArgument = 21
};

/* These are CFString names of the kind the attribute and connect calls below take as key or
   attribute name. */
extern const CFStringRef kSecTransformInputAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformOutputAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformDebugAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformTransformName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecTransformAbortAttributeName __SEC_TRANSFORM_DEPRECATED;

/* Rebuilds a transform from a dictionary like the one SecTransformCopyExternalRepresentation
   returns, giving NULL on failure. */
SecTransformRef _Nullable SecTransformCreateFromExternalRepresentation(CFDictionaryRef dictionary,
                                                                       CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;
/* Copy rule: the caller releases the returned dictionary. */
CFDictionaryRef SecTransformCopyExternalRepresentation(SecTransformRef transformRef) __SEC_TRANSFORM_DEPRECATED;
/* The group is the value to pass as the group argument of SecTransformConnectTransforms. */
SecGroupTransformRef SecTransformCreateGroupTransform(void) __SEC_TRANSFORM_DEPRECATED;
/* Links sourceAttributeName on one transform to destinationAttributeName on another inside group,
   and returns the group or NULL on failure. */
SecGroupTransformRef _Nullable SecTransformConnectTransforms(SecTransformRef sourceTransformRef,
                                                             CFStringRef sourceAttributeName,
                                                             SecTransformRef destinationTransformRef,
                                                             CFStringRef destinationAttributeName,
                                                             SecGroupTransformRef group, CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;
Boolean SecTransformSetAttribute(SecTransformRef transformRef, CFStringRef key, CFTypeRef value, CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;
/* Get rule: the caller does not own the returned value and must retain it to keep it past the
   transform's life. */
CFTypeRef _Nullable SecTransformGetAttribute(SecTransformRef transformRef, CFStringRef key)
    __SEC_TRANSFORM_DEPRECATED;
/* Returns NULL when no transform in the group matches name. */
SecTransformRef _Nullable SecTransformFindByName(SecGroupTransformRef transform, CFStringRef name)
    __SEC_TRANSFORM_DEPRECATED;
/* Runs synchronously; the result comes back retained, so the caller must CFRelease it, while NULL
   signals failure. */
CFTypeRef _Nullable SecTransformExecute(SecTransformRef transformRef, CFErrorRef *errorRef) CF_RETURNS_RETAINED
    __SEC_TRANSFORM_DEPRECATED;
/* The block may run more than once, and isFinal marks the last delivery. */
typedef void (^SecMessageBlock)(CFTypeRef _Nullable message, CFErrorRef _Nullable error, Boolean isFinal);
/* Returns at once; each result goes to deliveryBlock on deliveryQueue rather than to the calling
   thread. */
void SecTransformExecuteAsync(SecTransformRef transformRef, dispatch_queue_t deliveryQueue,
                              SecMessageBlock deliveryBlock) __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_TRANSFORM_H__ */
