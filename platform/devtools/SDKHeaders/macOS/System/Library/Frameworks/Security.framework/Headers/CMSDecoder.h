/* CMSDecoder.h: decoding Cryptographic Message Syntax messages (signed or encrypted), and the status of their signers. */
#ifndef _CMS_DECODER_H_
#define _CMS_DECODER_H_

#include <CoreFoundation/CoreFoundation.h>
#include <Security/SecBase.h>
#include <Security/SecTrust.h>

/* Pointers are nonnull unless marked; an out-parameter marked _Nullable *_Nonnull must itself be
   given, while the object stored through it may be NULL. */
CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef struct CF_BRIDGED_TYPE(id) _CMSDecoder *CMSDecoderRef;

/* kCMSSignerUnsigned is 0 and each later status rises by one, so kCMSSignerInvalidIndex is 5. */
typedef CF_ENUM(uint32_t, CMSSignerStatus) {
    kCMSSignerUnsigned = 0,
    kCMSSignerValid,
    kCMSSignerNeedsDetachedContent,
    kCMSSignerInvalidSignature,
    kCMSSignerInvalidCert,
    kCMSSignerInvalidIndex,
};

CFTypeID CMSDecoderGetTypeID(void);
/* CF_RETURNS_RETAINED: the decoder written through the out-pointer belongs to the caller, who
   releases it with CFRelease; the same holds for each Copy function's result. */
OSStatus CMSDecoderCreate(CMSDecoderRef _Nullable *_Nonnull CF_RETURNS_RETAINED cmsDecoderOut)
    API_AVAILABLE(macos(10.5));
/* Can be called repeatedly with consecutive pieces of the message; FinalizeMessage then ends the
   input. */
OSStatus CMSDecoderUpdateMessage(CMSDecoderRef cmsDecoder, const void *msgBytes, size_t msgBytesLen);
OSStatus CMSDecoderFinalizeMessage(CMSDecoderRef cmsDecoder);
/* Supplies signed content kept outside the message, the case kCMSSignerNeedsDetachedContent names. */
OSStatus CMSDecoderSetDetachedContent(CMSDecoderRef cmsDecoder, CFDataRef detachedContent);
OSStatus CMSDecoderCopyDetachedContent(CMSDecoderRef cmsDecoder,
                                       CFDataRef _Nullable *_Nonnull CF_RETURNS_RETAINED detachedContentOut);
/* Signer indices run from 0 to this count minus one: with 2 signers, only 0 and 1 are valid. */
OSStatus CMSDecoderGetNumSigners(CMSDecoderRef cmsDecoder, size_t *numSignersOut);
/* policyOrArray is a CFTypeRef, taking one policy or an array; the status, trust and result
   outputs are nullable pointers, so pass NULL for any not wanted, and a returned trust is retained
   for the caller to release. */
OSStatus CMSDecoderCopySignerStatus(CMSDecoderRef cmsDecoder, size_t signerIndex, CFTypeRef policyOrArray,
                                    Boolean evaluateSecTrust, CMSSignerStatus *_Nullable signerStatusOut,
                                    SecTrustRef _Nullable *_Nullable CF_RETURNS_RETAINED secTrustOut,
                                    OSStatus *_Nullable certVerifyResultCodeOut);
OSStatus CMSDecoderCopySignerEmailAddress(CMSDecoderRef cmsDecoder, size_t signerIndex,
                                          CFStringRef _Nullable *_Nonnull CF_RETURNS_RETAINED signerEmailAddressOut);
OSStatus CMSDecoderCopySignerCert(CMSDecoderRef cmsDecoder, size_t signerIndex,
                                  SecCertificateRef _Nullable *_Nonnull CF_RETURNS_RETAINED signerCertOut);
OSStatus CMSDecoderIsContentEncrypted(CMSDecoderRef cmsDecoder, Boolean *isEncryptedOut);
OSStatus CMSDecoderCopyEncapsulatedContentType(CMSDecoderRef cmsDecoder,
                                               CFDataRef _Nullable *_Nonnull CF_RETURNS_RETAINED eContentTypeOut);
OSStatus CMSDecoderCopyAllCerts(CMSDecoderRef cmsDecoder, CFArrayRef _Nullable *_Nonnull CF_RETURNS_RETAINED certsOut);
OSStatus CMSDecoderCopyContent(CMSDecoderRef cmsDecoder, CFDataRef _Nullable *_Nonnull CF_RETURNS_RETAINED contentOut);
OSStatus CMSDecoderCopySignerSigningTime(CMSDecoderRef cmsDecoder, size_t signerIndex,
                                         CFAbsoluteTime *signingTime) API_AVAILABLE(macos(10.8));

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

#endif /* _CMS_DECODER_H_ */
