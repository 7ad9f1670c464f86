/* SecKey.h: cryptographic keys: creation, their representations and attributes, signing and encryption. */
#ifndef _SECURITY_SECKEY_H_
#define _SECURITY_SECKEY_H_

#include <Security/SecBase.h>
#if TARGET_OS_OSX
#include <Security/cssmtype.h>
#endif

/* With implicit bridging, the Create and Copy functions below return objects that the caller owns
   and must release with CFRelease. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef CFStringRef SecKeyAlgorithm CF_STRING_ENUM;

/* The values run from 0 to 4 in order. They are passed to SecKeyIsAlgorithmSupported to ask
   whether a key can perform that operation with a given algorithm. */
typedef CF_ENUM(CFIndex, SecKeyOperationType) {
    kSecKeyOperationTypeSign = 0,
    kSecKeyOperationTypeVerify = 1,
    kSecKeyOperationTypeEncrypt = 2,
    kSecKeyOperationTypeDecrypt = 3,
    kSecKeyOperationTypeKeyExchange = 4,
} API_AVAILABLE(macos(10.12), ios(10.0));

/* The algorithms of signing, encryption and key exchange with a SecKey. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureRaw API_AVAILABLE(macos(10.12), ios(10.0));
/* Applies PKCS #1 v1.5 padding to the given bytes as they are, without adding a hash algorithm
   identifier. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15Raw API_AVAILABLE(macos(10.12), ios(10.0));
/* Digest algorithms take a hash the caller already computed, while Message algorithms hash the
   data themselves. This SHA1 form expects a 20-byte digest, while its Message form signs input of
   any length. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPKCS1v15SHA512 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePKCS1v15SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePKCS1v15SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePKCS1v15SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePKCS1v15SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePKCS1v15SHA512 API_AVAILABLE(macos(10.12), ios(10.0));
/* PSS adds a random salt, so signing the same input twice gives different signatures that both
   verify. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPSSSHA1 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPSSSHA224 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPSSSHA256 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPSSSHA384 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureDigestPSSSHA512 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePSSSHA1 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePSSSHA224 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePSSSHA256 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePSSSHA384 API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSASignatureMessagePSSSHA512 API_AVAILABLE(macos(10.13), ios(11.0));
/* RFC 4754 output puts r and s back to back at fixed length, 64 bytes for a P-256 key. The X962
   variants produce a DER-encoded sequence whose length varies, usually 70 to 72 bytes for P-256. */
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureRFC4754 API_AVAILABLE(macos(10.12), ios(10.0));
/* Without a hash suffix, the input is a digest of whatever hash the caller chose. */
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureDigestX962SHA512 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureMessageX962SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureMessageX962SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureMessageX962SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureMessageX962SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDSASignatureMessageX962SHA512 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionRaw API_AVAILABLE(macos(10.12), ios(10.0));
/* PKCS #1 v1.5 padding takes 11 bytes, so a 2048-bit key with a 256-byte block encrypts at most
   245 bytes. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionPKCS1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA224 API_AVAILABLE(macos(10.12), ios(10.0));
/* OAEP costs twice the hash length plus 2 bytes. With SHA-256 and a 2048-bit key, the limit is 256
   − 64 − 2 = 190 bytes. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA512 API_AVAILABLE(macos(10.12), ios(10.0));
/* The AESGCM forms encrypt the data under a fresh AES key with AES-GCM and wrap that key with RSA
   OAEP. So the plaintext length is not bounded by the key size. */
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA1AESGCM API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA224AESGCM API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA256AESGCM API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA384AESGCM API_AVAILABLE(macos(10.13), ios(11.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmRSAEncryptionOAEPSHA512AESGCM API_AVAILABLE(macos(10.13), ios(11.0));
/* ECIES performs ECDH between an ephemeral key and the recipient's public key, then derives an
   AES-GCM key with the X9.63 KDF over the named hash. Standard and Cofactor pick the ECDH variant,
   and the recipient's private key decrypts. */
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionStandardX963SHA1AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionStandardX963SHA224AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionStandardX963SHA256AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionStandardX963SHA384AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionStandardX963SHA512AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionCofactorX963SHA1AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionCofactorX963SHA224AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionCofactorX963SHA256AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionCofactorX963SHA384AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECIESEncryptionCofactorX963SHA512AESGCM
    API_AVAILABLE(macos(10.12), ios(10.0));
/* The forms without a suffix return the raw shared secret. The X963SHA forms pass that secret
   through the X9.63 KDF with the named hash. */
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandard API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactor API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandardX963SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandardX963SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandardX963SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandardX963SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeStandardX963SHA512 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactorX963SHA1 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactorX963SHA224 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactorX963SHA256 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactorX963SHA384 API_AVAILABLE(macos(10.12), ios(10.0));
extern const SecKeyAlgorithm kSecKeyAlgorithmECDHKeyExchangeCofactorX963SHA512 API_AVAILABLE(macos(10.12), ios(10.0));

/* The keys of the parameters of key exchange. */
extern const CFStringRef kSecKeyKeyExchangeParameterRequestedSize API_AVAILABLE(macos(10.12), ios(10.0));
/* RequestedSize is a CFNumber giving the derived key's length in bytes, and SharedInfo is CFData
   mixed into the derivation. Both sides must use the same values to derive the same key. */
extern const CFStringRef kSecKeyKeyExchangeParameterSharedInfo API_AVAILABLE(macos(10.12), ios(10.0));

CFTypeID SecKeyGetTypeID(void) API_AVAILABLE(macos(10.3), ios(2.0));
/* The block size is in bytes, for example 256 for a 2048-bit RSA key. The raw calls below size
   their buffers from it. */
size_t SecKeyGetBlockSize(SecKeyRef key) API_AVAILABLE(macos(10.6), ios(2.0));
/* parameters name kSecAttrKeyType and kSecAttrKeySizeInBits and may nest kSecPrivateKeyAttrs. The
   call returns the new private key, whose public half comes from SecKeyCopyPublicKey. On failure
   it returns NULL, and if error is given it receives a CFError that the caller releases. */
SecKeyRef _Nullable SecKeyCreateRandomKey(CFDictionaryRef parameters, CFErrorRef *error)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* keyData uses the format of SecKeyCopyExternalRepresentation. attributes must give at least
   kSecAttrKeyType and kSecAttrKeyClass. */
SecKeyRef _Nullable SecKeyCreateWithData(CFDataRef keyData, CFDictionaryRef attributes, CFErrorRef *error)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* RSA keys come out in PKCS #1 form and EC keys in X9.63 form. A P-256 public key is 65 bytes
   (0x04, X, Y), and the private key appends its 32-byte scalar for 97 bytes. The call returns NULL
   for keys that cannot be exported. */
CFDataRef _Nullable SecKeyCopyExternalRepresentation(SecKeyRef key, CFErrorRef *error)
    API_AVAILABLE(macos(10.12), ios(10.0));
CFDictionaryRef _Nullable SecKeyCopyAttributes(SecKeyRef key) API_AVAILABLE(macos(10.12), ios(10.0));
/* Returns NULL when the public key cannot be obtained from this key. */
SecKeyRef _Nullable SecKeyCopyPublicKey(SecKeyRef key) API_AVAILABLE(macos(10.12), ios(10.0));
/* The private key signs. Checking SecKeyIsAlgorithmSupported first shows up a key type that does
   not match the algorithm before the call fails. */
CFDataRef _Nullable SecKeyCreateSignature(SecKeyRef key, SecKeyAlgorithm algorithm, CFDataRef dataToSign,
                                          CFErrorRef *error) API_AVAILABLE(macos(10.12), ios(10.0));
/* Returns false both for a signature that does not match and for other failures; the error tells
   the two cases apart. */
Boolean SecKeyVerifySignature(SecKeyRef key, SecKeyAlgorithm algorithm, CFDataRef signedData, CFDataRef signature,
                              CFErrorRef *error) API_AVAILABLE(macos(10.12), ios(10.0));
/* The public key encrypts, and the matching private key decrypts with the same algorithm in
   SecKeyCreateDecryptedData. */
CFDataRef _Nullable SecKeyCreateEncryptedData(SecKeyRef key, SecKeyAlgorithm algorithm, CFDataRef plaintext,
                                              CFErrorRef *error) API_AVAILABLE(macos(10.12), ios(10.0));
CFDataRef _Nullable SecKeyCreateDecryptedData(SecKeyRef key, SecKeyAlgorithm algorithm, CFDataRef ciphertext,
                                              CFErrorRef *error) API_AVAILABLE(macos(10.12), ios(10.0));
/* Uses one side's private key with the other side's public key, so both sides reach the same
   result. parameters holds the kSecKeyKeyExchangeParameter keys and may be empty for the raw
   forms. */
CFDataRef _Nullable SecKeyCopyKeyExchangeResult(SecKeyRef privateKey, SecKeyAlgorithm algorithm, SecKeyRef publicKey,
                                                CFDictionaryRef parameters, CFErrorRef *error)
    API_AVAILABLE(macos(10.12), ios(10.0));

/* The older calls: pairs of keys, and raw signing and encryption with a padding. */
typedef uint32_t SecPadding;
/* None, PKCS1 and OAEP are encryption paddings, and 0x4000 marks raw signing. The PKCS #1
   signature paddings count up from 0x8000: MD2 is 0x8000 and SHA256 is 0x8004. */
enum {
    kSecPaddingNone = 0,
    kSecPaddingPKCS1 = 1,
    kSecPaddingOAEP = 2,
    kSecPaddingSigRaw = 0x4000,
    kSecPaddingPKCS1MD2 = 0x8000,
    kSecPaddingPKCS1MD5 = 0x8001,
    kSecPaddingPKCS1SHA1 = 0x8002,
    kSecPaddingPKCS1SHA224 = 0x8003,
    kSecPaddingPKCS1SHA256 = 0x8004,
    kSecPaddingPKCS1SHA384 = 0x8005,
    kSecPaddingPKCS1SHA512 = 0x8006,
};
/* Either out pointer may be NULL to skip that key; a non-NULL pointer receives a retained key that
   the caller releases. */
OSStatus SecKeyGeneratePair(CFDictionaryRef parameters, SecKeyRef *_Nullable CF_RETURNS_RETAINED publicKey,
                            SecKeyRef *_Nullable CF_RETURNS_RETAINED privateKey)
    API_DEPRECATED("Use SecKeyCreateRandomKey", macos(10.7, 12.0), ios(2.0, 15.0));
/* sigLen is in-out: on entry it gives the buffer's capacity, at least SecKeyGetBlockSize, and on
   return the bytes written. With the digest paddings, dataToSign is the digest. */
OSStatus SecKeyRawSign(SecKeyRef key, SecPadding padding, const uint8_t *dataToSign, size_t dataToSignLen,
                       uint8_t *sig, size_t *sigLen) API_AVAILABLE(macos(10.12), ios(2.0));
/* Returns errSecSuccess only when sig matches signedData under the key and padding. */
OSStatus SecKeyRawVerify(SecKeyRef key, SecPadding padding, const uint8_t *signedData, size_t signedDataLen,
                         const uint8_t *sig, size_t sigLen) API_AVAILABLE(macos(10.12), ios(2.0));
/* cipherTextLen is in-out, like sigLen above. The plaintext is limited by the padding, so PKCS1
   with a 256-byte block accepts at most 245 bytes. */
OSStatus SecKeyEncrypt(SecKeyRef key, SecPadding padding, const uint8_t *plainText, size_t plainTextLen,
                       uint8_t *cipherText, size_t *cipherTextLen) API_AVAILABLE(macos(10.12), ios(2.0));
/* plainTextLen is in-out: on entry it gives the buffer's capacity, and on return the bytes
   decrypted. */
OSStatus SecKeyDecrypt(SecKeyRef key, SecPadding padding, const uint8_t *cipherText, size_t cipherTextLen,
                       uint8_t *plainText, size_t *plainTextLen) API_AVAILABLE(macos(10.12), ios(2.0));

/* Returns false rather than failing, so a caller can test a key and algorithm pair before signing,
   encrypting or exchanging keys. */
Boolean SecKeyIsAlgorithmSupported(SecKeyRef key, SecKeyOperationType operation, SecKeyAlgorithm algorithm)
    API_AVAILABLE(macos(10.12), ios(10.0));

#if TARGET_OS_OSX
/* The key's form for the older cryptographic calls of the Common Data Security Architecture. */
OSStatus SecKeyGetCSSMKey(SecKeyRef key, const CSSM_KEY *_Nullable *_Nonnull cssmKey)
    API_DEPRECATED("no longer needed with SecKey's own calls", macos(10.0, 10.7));
/* A deprecated macOS call tied to the CSSM key form above. */
OSStatus SecKeyGetCSPHandle(SecKeyRef keyRef, CSSM_CSP_HANDLE *cspHandle)
    API_DEPRECATED("no longer needed with SecKey's own calls", macos(10.0, 10.7));

/* The attributes of a key as a keychain item (the tags of SecKeychainAttribute). */
enum {
    /* The tags run from 0 to 26 without gaps, one for each key attribute. */
    kSecKeyKeyClass = 0,
    kSecKeyPrintName = 1,
    kSecKeyAlias = 2,
    kSecKeyPermanent = 3,
    kSecKeyPrivate = 4,
    kSecKeyModifiable = 5,
    kSecKeyLabel = 6,
    kSecKeyApplicationTag = 7,
    kSecKeyKeyCreator = 8,
    kSecKeyKeyType = 9,
    kSecKeyKeySizeInBits = 10,
    kSecKeyEffectiveKeySize = 11,
    kSecKeyStartDate = 12,
    kSecKeyEndDate = 13,
    kSecKeySensitive = 14,
    kSecKeyAlwaysSensitive = 15,
    kSecKeyExtractable = 16,
    kSecKeyNeverExtractable = 17,
    kSecKeyEncrypt = 18,
    kSecKeyDecrypt = 19,
    kSecKeyDerive = 20,
    kSecKeySign = 21,
    kSecKeyVerify = 22,
    /* These tags mark whether the key may sign or verify in the recover form. */
    kSecKeySignRecover = 23,
    kSecKeyVerifyRecover = 24,
    kSecKeyWrap = 25,
    kSecKeyUnwrap = 26
};
#endif

/* Closes the nonnull region opened at the top of the file. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SECURITY_SECKEY_H_ */
