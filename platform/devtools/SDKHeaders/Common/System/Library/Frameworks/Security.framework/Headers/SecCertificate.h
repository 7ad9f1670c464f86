/* SecCertificate.h: X.509 certificates: made from DER data, and what they say. */
#ifndef _SECURITY_SECCERTIFICATE_H_
#define _SECURITY_SECCERTIFICATE_H_

#include <Security/SecBase.h>
#if TARGET_OS_OSX
#include <Security/cssmtype.h>
#endif

/* With implicit bridging, the Create and Copy functions below return objects that the caller owns
   under the Core Foundation Create Rule and must release with CFRelease. The Get functions return
   objects the caller does not own. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

CFTypeID SecCertificateGetTypeID(void) API_AVAILABLE(macos(10.3), ios(2.0));
/* The data must hold one DER-encoded X.509 certificate. The result is nullable, and NULL is what a
   caller sees when the bytes do not parse. */
SecCertificateRef _Nullable SecCertificateCreateWithData(CFAllocatorRef _Nullable allocator, CFDataRef data)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* Returns the certificate's DER bytes, so passing them back to SecCertificateCreateWithData gives
   an equal certificate. */
CFDataRef SecCertificateCopyData(SecCertificateRef certificate) API_AVAILABLE(macos(10.6), ios(2.0));
CFStringRef _Nullable SecCertificateCopySubjectSummary(SecCertificateRef certificate)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* The status reports success or failure. Only on success does commonName hold a retained string,
   which the caller must release. */
OSStatus SecCertificateCopyCommonName(SecCertificateRef certificate, CFStringRef *_Nonnull CF_RETURNS_RETAINED commonName)
    API_AVAILABLE(macos(10.5), ios(10.3));
OSStatus SecCertificateCopyEmailAddresses(SecCertificateRef certificate,
                                          CFArrayRef *_Nonnull CF_RETURNS_RETAINED emailAddresses)
    API_AVAILABLE(macos(10.5), ios(10.3));
/* Passing NULL for error drops the failure details; a NULL return still signals failure. */
CFDataRef _Nullable SecCertificateCopySerialNumberData(SecCertificateRef certificate,
                                                       CFErrorRef *_Nullable error)
    API_AVAILABLE(macos(10.13), ios(11.0));
/* Returns the certificate's public key, or NULL when no key can be made from it. */
SecKeyRef _Nullable SecCertificateCopyKey(SecCertificateRef certificate) API_AVAILABLE(macos(10.14), ios(12.0));

#if TARGET_OS_OSX
/* These macOS-only calls use the older CSSM data structures and are deprecated in favour of the
   CF-based calls above. */
OSStatus SecCertificateCreateFromData(const CSSM_DATA *data, CSSM_CERT_TYPE type, CSSM_CERT_ENCODING encoding,
                                      SecCertificateRef *_Nonnull CF_RETURNS_RETAINED certificate)
    API_DEPRECATED("Use SecCertificateCreateWithData", macos(10.3, 10.7)) API_UNAVAILABLE(ios);
OSStatus SecCertificateGetData(SecCertificateRef certificate, CSSM_DATA_PTR data)
    API_DEPRECATED("Use SecCertificateCopyData", macos(10.3, 10.7)) API_UNAVAILABLE(ios);
OSStatus SecCertificateGetType(SecCertificateRef certificate, CSSM_CERT_TYPE *certificateType)
    API_DEPRECATED("Use the certificate's data", macos(10.3, 10.7)) API_UNAVAILABLE(ios);
#endif

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SECURITY_SECCERTIFICATE_H_ */
