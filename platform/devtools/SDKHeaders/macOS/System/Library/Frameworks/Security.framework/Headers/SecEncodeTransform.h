/* SecEncodeTransform.h: the transform that encodes its input (Base64, Base32, zlib compression). */
#ifndef _SEC_ENCODE_TRANSFORM_H__
#define _SEC_ENCODE_TRANSFORM_H__

#include <Security/SecTransform.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

extern const CFStringRef kSecBase64Encoding __SEC_TRANSFORM_DEPRECATED;
/* The encoding names are CFStringRef constants that fit the CFTypeRef encodeType parameter of
   SecEncodeTransformCreate. */
extern const CFStringRef kSecBase32Encoding __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecZLibEncoding __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecEncodeTypeAttribute __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecLineLength64 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecLineLength76 __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecEncodeLineLengthAttribute __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecCompressionRatio __SEC_TRANSFORM_DEPRECATED;

/* encodeType falls under the nonnull region, so it must not be NULL. The result is nullable, and
   Clang treats error as nullable at both levels. */
SecTransformRef _Nullable SecEncodeTransformCreate(CFTypeRef encodeType, CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_ENCODE_TRANSFORM_H__ */
