/* SecDecodeTransform.h: the transform that decodes what SecEncodeTransform encodes. */
#ifndef _SEC_DECODE_TRANSFORM_H__
#define _SEC_DECODE_TRANSFORM_H__

#include <Security/SecEncodeTransform.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

extern const CFStringRef kSecDecodeTypeAttribute __SEC_TRANSFORM_DEPRECATED;

/* The result is nullable, so creation can fail. Clang treats a CFErrorRef * as nullable at both
   levels even inside the nonnull region, so error may be NULL. */
SecTransformRef _Nullable SecDecodeTransformCreate(CFTypeRef DecodeType, CFErrorRef *error)
    __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_DECODE_TRANSFORM_H__ */
