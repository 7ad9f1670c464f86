/* SecSignVerifyTransform.h: the transforms that sign their input with a private key or verify a signature of it. */
#ifndef _SEC_SIGN_VERIFY_TRANSFORM_H__
#define _SEC_SIGN_VERIFY_TRANSFORM_H__

#include <Security/SecTransform.h>

/* Every declaration from here to the matching closing macros gets C linkage, nonnull pointers
   unless marked _Nullable, and implicit CF bridging; the closing macros come in the reverse order. */
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

extern const CFStringRef kSecKeyAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecSignatureAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecInputIsAttributeName __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecInputIsPlainText __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecInputIsDigest __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecInputIsRaw __SEC_TRANSFORM_DEPRECATED;

/* Returns NULL when creation fails; error carries no _Nullable mark, so under the nonnull default
   the caller passes a real CFErrorRef address. */
SecTransformRef _Nullable SecSignTransformCreate(SecKeyRef key, CFErrorRef *error) __SEC_TRANSFORM_DEPRECATED;
/* Only signature may be NULL; key and error follow the nonnull default. */
SecTransformRef _Nullable SecVerifyTransformCreate(SecKeyRef key, CFDataRef _Nullable signature, CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_SIGN_VERIFY_TRANSFORM_H__ */
