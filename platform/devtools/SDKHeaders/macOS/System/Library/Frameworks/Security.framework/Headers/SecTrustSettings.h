/* SecTrustSettings.h: the user's, the administrator's and the system's trust settings of certificates. */
#ifndef _SECURITY_SECTRUSTSETTINGS_H_
#define _SECURITY_SECTRUSTSETTINGS_H_

#include <Security/SecBase.h>
#include <Security/cssmconfig.h>
#include <CoreFoundation/CoreFoundation.h>

/* The nesting here is the reverse of the other Security headers: nonnull comes first, then C
   linkage, and the closing macros at the bottom unwind in the opposite order. */
CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

/* The keys of a usage constraints dictionary of trust settings. */
#define kSecTrustSettingsPolicy CFSTR("kSecTrustSettingsPolicy")
#define kSecTrustSettingsApplication CFSTR("kSecTrustSettingsApplication")
#define kSecTrustSettingsPolicyString CFSTR("kSecTrustSettingsPolicyString")
#define kSecTrustSettingsKeyUsage CFSTR("kSecTrustSettingsKeyUsage")
#define kSecTrustSettingsAllowedError CFSTR("kSecTrustSettingsAllowedError")
#define kSecTrustSettingsResult CFSTR("kSecTrustSettingsResult")

typedef CF_OPTIONS(uint32, SecTrustSettingsKeyUsage) {
    /* These bits are ORed together for the kSecTrustSettingsKeyUsage key; for example, signature
       plus key exchange is 0x1 | 0x20 = 0x21, and Any sets all 32 bits. */
    kSecTrustSettingsKeyUseSignature = 0x00000001,
    kSecTrustSettingsKeyUseEnDecryptData = 0x00000002,
    kSecTrustSettingsKeyUseEnDecryptKey = 0x00000004,
    kSecTrustSettingsKeyUseSignCert = 0x00000008,
    kSecTrustSettingsKeyUseSignRevocation = 0x00000010,
    kSecTrustSettingsKeyUseKeyExchange = 0x00000020,
    kSecTrustSettingsKeyUseAny = 0xffffffff
};

/* Members after Invalid count up implicitly: TrustRoot 1, TrustAsRoot 2, Deny 3, Unspecified 4;
   inserting a member would renumber every one after it. */
typedef CF_ENUM(uint32, SecTrustSettingsResult) {
    /* Because Invalid is 0, a zero-filled value reads as Invalid. */
    kSecTrustSettingsResultInvalid = 0,
    kSecTrustSettingsResultTrustRoot,
    kSecTrustSettingsResultTrustAsRoot,
    kSecTrustSettingsResultDeny,
    kSecTrustSettingsResultUnspecified
};

/* Implicit counting gives User 0, Admin 1 and System 2. */
typedef CF_ENUM(uint32, SecTrustSettingsDomain) {
    kSecTrustSettingsDomainUser = 0,
    kSecTrustSettingsDomainAdmin,
    kSecTrustSettingsDomainSystem
};

/* Stands for the default setting of every root certificate in the settings calls. */
#define kSecTrustSettingsDefaultRootCertSetting ((SecCertificateRef)-1)

/* On success, *trustSettings holds a retained array the caller must release; trustSettings itself
   must be a valid address. */
OSStatus SecTrustSettingsCopyTrustSettings(SecCertificateRef certRef, SecTrustSettingsDomain domain,
                                           CFArrayRef *_Nonnull CF_RETURNS_RETAINED trustSettings)
    API_AVAILABLE(macos(10.5));
/* Takes a single dictionary or an array of them; NULL is also allowed. */
OSStatus SecTrustSettingsSetTrustSettings(SecCertificateRef certRef, SecTrustSettingsDomain domain,
                                          CFTypeRef _Nullable trustSettingsDictOrArray) API_AVAILABLE(macos(10.5));
OSStatus SecTrustSettingsRemoveTrustSettings(SecCertificateRef certRef, SecTrustSettingsDomain domain)
    API_AVAILABLE(macos(10.5));
/* certArray may be NULL; when given, it receives an array the caller owns. */
OSStatus SecTrustSettingsCopyCertificates(SecTrustSettingsDomain domain,
                                          CFArrayRef *_Nullable CF_RETURNS_RETAINED certArray)
    API_AVAILABLE(macos(10.5));
OSStatus SecTrustSettingsCopyModificationDate(SecCertificateRef certRef, SecTrustSettingsDomain domain,
                                              CFDateRef *_Nonnull CF_RETURNS_RETAINED modificationDate)
    API_AVAILABLE(macos(10.5));
/* Serialises a whole domain into data of the form SecTrustSettingsImportExternalRepresentation
   takes back. */
OSStatus SecTrustSettingsCreateExternalRepresentation(SecTrustSettingsDomain domain,
                                                      CFDataRef *_Nonnull CF_RETURNS_RETAINED trustSettings)
    API_AVAILABLE(macos(10.5));
OSStatus SecTrustSettingsImportExternalRepresentation(SecTrustSettingsDomain domain, CFDataRef trustSettings)
    API_AVAILABLE(macos(10.5));

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECTRUSTSETTINGS_H_ */
