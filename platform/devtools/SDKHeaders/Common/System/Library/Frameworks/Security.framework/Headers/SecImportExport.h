/*
 * SecImportExport.h: importing identities and certificates from PKCS #12 data; on macOS also exporting and importing
 * keychain items in external formats, with the older calls and their key parameters.
 */
#ifndef _SECURITY_SECIMPORTEXPORT_H_
#define _SECURITY_SECIMPORTEXPORT_H_

#include <Security/SecBase.h>
#if TARGET_OS_OSX
#include <Security/cssmtype.h>
#endif

/* Pointers declared until CF_ASSUME_NONNULL_END are nonnull unless annotated, so neither the PKCS
   #12 data nor the options may be NULL. */
CF_ASSUME_NONNULL_BEGIN

extern const CFStringRef kSecImportExportPassphrase API_AVAILABLE(macos(10.6), ios(2.0));
/* These keys index the dictionaries that SecPKCS12Import returns. There is one dictionary per
   identity, holding its label, key ID, trust, certificate chain and identity. */
extern const CFStringRef kSecImportItemLabel API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecImportItemKeyID API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecImportItemTrust API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecImportItemCertChain API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecImportItemIdentity API_AVAILABLE(macos(10.6), ios(2.0));

/* The options dictionary passes the password under kSecImportExportPassphrase. On success, items
   receives a retained array that the caller releases. A wrong password makes the call fail with an
   error status. */
OSStatus SecPKCS12Import(CFDataRef pkcs12_data, CFDictionaryRef options,
                         CFArrayRef *_Nonnull CF_RETURNS_RETAINED items) API_AVAILABLE(macos(10.6), ios(2.0));

#if TARGET_OS_OSX
/* The values count up from 0 without gaps, so kSecFormatOpenSSL is 1, kSecFormatX509Cert is 9 and
   kSecFormatSSHv2 is 14. These numbers are compiled into callers, so inserting or reordering
   members would change what existing binaries mean. */
typedef CF_ENUM(uint32_t, SecExternalFormat) {
    kSecFormatUnknown = 0,
    kSecFormatOpenSSL,
    kSecFormatSSH,
    kSecFormatBSAFE,
    kSecFormatRawKey,
    kSecFormatWrappedPKCS8,
    kSecFormatWrappedOpenSSL,
    kSecFormatWrappedSSH,
    kSecFormatWrappedLSH,
    kSecFormatX509Cert,
    kSecFormatPEMSequence,
    kSecFormatPKCS7,
    kSecFormatPKCS12,
    kSecFormatNetscapeCertSequence,
    kSecFormatSSHv2
};

/* These values also count up from 0: kSecItemTypeUnknown is 0 and kSecItemTypeAggregate is 5. */
typedef CF_ENUM(uint32_t, SecExternalItemType) {
    kSecItemTypeUnknown,
    kSecItemTypePrivateKey,
    kSecItemTypePublicKey,
    kSecItemTypeSessionKey,
    kSecItemTypeCertificate,
    kSecItemTypeAggregate
};

/* Setting this bit makes export wrap its output in PEM text armour instead of producing raw
   binary. */
typedef CF_OPTIONS(uint32_t, SecItemImportExportFlags) {
    kSecItemPemArmour = 0x00000001,
};

/* Each flag is a separate bit, so flags combine with |. For example, kSecKeyImportOnlyOne |
   kSecKeyNoAccessControl is 0x5. */
typedef CF_OPTIONS(uint32_t, SecKeyImportExportFlags) {
    kSecKeyImportOnlyOne = 0x00000001,
    kSecKeySecurePassphrase = 0x00000002,
    kSecKeyNoAccessControl = 0x00000004,
};

/* The parameters of keys of the older import and export calls. */
#define SEC_KEY_IMPORT_EXPORT_PARAMS_VERSION 0
typedef struct {
    /* Must equal SEC_KEY_IMPORT_EXPORT_PARAMS_VERSION, which is 0. */
    uint32_t version;
    SecKeyImportExportFlags flags;
    /* The passphrase is a CFTypeRef, so it may hold either a CFString or a CFData. alertTitle and
       alertPrompt only matter when kSecKeySecurePassphrase asks the user for the passphrase. */
    CFTypeRef _Nullable passphrase;
    CFStringRef _Nullable alertTitle;
    CFStringRef _Nullable alertPrompt;
    SecAccessRef _Nullable accessRef;
    /* Here keyUsage and keyAttributes are CSSM bit masks, used by the deprecated keychain calls. */
    CSSM_KEYUSE keyUsage;
    CSSM_KEYATTR_FLAGS keyAttributes;
} SecKeyImportExportParameters;

/* This struct has the same first six fields as the one above, but keyUsage and keyAttributes are
   CFArrays of attribute constants. This form goes with SecItemExport and SecItemImport. */
typedef struct {
    uint32_t version;
    SecKeyImportExportFlags flags;
    CFTypeRef _Nullable passphrase;
    CFStringRef _Nullable alertTitle;
    CFStringRef _Nullable alertPrompt;
    SecAccessRef _Nullable accessRef;
    CFArrayRef _Nullable keyUsage;
    CFArrayRef _Nullable keyAttributes;
} SecItemImportExportKeyParameters;

/* Accepts one item or a CFArray of items. keyParams is needed when the format protects private
   keys with a passphrase. exportedData receives retained data that the caller releases. */
OSStatus SecItemExport(CFTypeRef secItemOrArray, SecExternalFormat outputFormat, SecItemImportExportFlags flags,
                       const SecItemImportExportKeyParameters *_Nullable keyParams,
                       CFDataRef *_Nonnull CF_RETURNS_RETAINED exportedData) API_AVAILABLE(macos(10.7))
    API_UNAVAILABLE(ios, watchos, tvos);
/* inputFormat and itemType are in-out. On input they hint at the expected kind (Unknown lets the
   call work it out, helped by fileNameOrExtension), and on return they say what was found.
   outItems is nullable, so a caller that needs no references to the imported items passes NULL. */
OSStatus SecItemImport(CFDataRef importedData, CFStringRef _Nullable fileNameOrExtension,
                       SecExternalFormat *_Nullable inputFormat, SecExternalItemType *_Nullable itemType,
                       SecItemImportExportFlags flags, const SecItemImportExportKeyParameters *_Nullable keyParams,
                       SecKeychainRef _Nullable importKeychain,
                       CFArrayRef *_Nullable CF_RETURNS_RETAINED outItems) API_AVAILABLE(macos(10.7))
    API_UNAVAILABLE(ios, watchos, tvos);

/* These are the older forms of SecItemExport and SecItemImport, taking the CSSM-based parameter
   struct. */
OSStatus SecKeychainItemExport(CFTypeRef keychainItemOrArray, SecExternalFormat outputFormat,
                               SecItemImportExportFlags flags, const SecKeyImportExportParameters *_Nullable keyParams,
                               CFDataRef *_Nonnull CF_RETURNS_RETAINED exportedData)
    API_DEPRECATED("use SecItemExport", macos(10.0, 10.7)) API_UNAVAILABLE(ios, watchos, tvos);
OSStatus SecKeychainItemImport(CFDataRef importedData, CFStringRef _Nullable fileNameOrExtension,
                               SecExternalFormat *_Nullable inputFormat, SecExternalItemType *_Nullable itemType,
                               SecItemImportExportFlags flags, const SecKeyImportExportParameters *_Nullable keyParams,
                               SecKeychainRef _Nullable importKeychain,
                               CFArrayRef *_Nullable CF_RETURNS_RETAINED outItems)
    API_DEPRECATED("use SecItemImport", macos(10.0, 10.7)) API_UNAVAILABLE(ios, watchos, tvos);
#endif

CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECIMPORTEXPORT_H_ */
