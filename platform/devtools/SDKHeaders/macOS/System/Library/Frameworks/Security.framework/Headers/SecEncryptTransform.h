/* SecEncryptTransform.h: the transforms that encrypt or decrypt their input with a key, a padding and a mode. */
#ifndef _SEC_ENCRYPT_TRANSFORM_H__
#define _SEC_ENCRYPT_TRANSFORM_H__

#include <Security/SecTransform.h>

/* Inside these regions pointers default to nonnull, and under implicit bridging the two Create
   calls below hand their result to the caller, who must release it. */
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

extern const CFStringRef kSecPaddingNoneKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecPaddingPKCS1Key __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecPaddingPKCS5Key __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecPaddingPKCS7Key __SEC_TRANSFORM_DEPRECATED;
/* The OAEP names carry their own deprecation range and are marked unavailable on iOS, tvOS and
   watchOS, so code built for those platforms cannot reference them. */
extern const CFStringRef kSecPaddingOAEPKey API_DEPRECATED("SecTransform is no longer supported", macos(10.8, 13.0))
    API_UNAVAILABLE(ios, tvos, watchos);
extern const CFStringRef kSecModeNoneKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecModeECBKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecModeCBCKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecModeCFBKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecModeOFBKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecEncryptKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecPaddingKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecIVKey __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecEncryptionMode __SEC_TRANSFORM_DEPRECATED;
extern const CFStringRef kSecOAEPMessageLengthAttributeName
    API_DEPRECATED("SecTransform is no longer supported", macos(10.8, 13.0)) API_UNAVAILABLE(ios, tvos, watchos);
extern const CFStringRef kSecOAEPEncodingParametersAttributeName
    API_DEPRECATED("SecTransform is no longer supported", macos(10.8, 13.0)) API_UNAVAILABLE(ios, tvos, watchos);
extern const CFStringRef kSecOAEPMGF1DigestAlgorithmAttributeName
    API_DEPRECATED("SecTransform is no longer supported", macos(10.8, 13.0)) API_UNAVAILABLE(ios, tvos, watchos);

/* keyRef falls under the nonnull region. Encryption and decryption take the same SecKeyRef type
   and differ only by which function is called. */
SecTransformRef SecEncryptTransformCreate(SecKeyRef keyRef, CFErrorRef *error) __SEC_TRANSFORM_DEPRECATED;
SecTransformRef SecDecryptTransformCreate(SecKeyRef keyRef, CFErrorRef *error) __SEC_TRANSFORM_DEPRECATED;
/* The two transforms have separate type IDs, so CFGetTypeID tells an encryptor from a decryptor. */
CFTypeID SecDecryptTransformGetTypeID(void) __SEC_TRANSFORM_DEPRECATED;
CFTypeID SecEncryptTransformGetTypeID(void) __SEC_TRANSFORM_DEPRECATED;

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _SEC_ENCRYPT_TRANSFORM_H__ */
