/* SecDigestTransform.h: the transform that computes a digest or an HMAC (MD2 to SHA-2) of its input. */
#ifndef _SEC_DIGEST_TRANSFORM_H__
#define _SEC_DIGEST_TRANSFORM_H__

#include <Security/SecTransform.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

extern const CFStringRef kSecDigestMD2 __SEC_TRANSFORM_DEPRECATED;
/* The algorithm names are CFStringRef constants, type-compatible with the CFTypeRef digestType
   parameter of SecDigestTransformCreate. */
extern const CFStringRef kSecDigestMD4 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestMD5 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestSHA1 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestSHA2 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestHMACMD5 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestHMACSHA1 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestHMACSHA2 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestTypeAttribute __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestLengthAttribute __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecDigestHMACKeyAttribute __SEC_TRANSFORM_DEPRECATED;

/* Unlike the encode and decode creators, digestType is marked _Nullable here, and the length is a
   CFIndex. The result is nullable, and Clang treats error as nullable at both levels. */
SecTransformRef _Nullable SecDigestTransformCreate(CFTypeRef _Nullable digestType, CFIndex digestLength,
                                                   CFErrorRef *error) __SEC_TRANSFORM_DEPRECATED;
/* Compare the CFGetTypeID of an object with this value to test whether it is a digest transform. */
CFTypeID SecDigestTransformGetTypeID(void) __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_DIGEST_TRANSFORM_H__ */
