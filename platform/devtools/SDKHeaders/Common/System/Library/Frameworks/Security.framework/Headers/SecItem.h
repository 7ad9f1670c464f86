/* SecItem.h: keychain items: their classes, attributes, search and return keys, and the calls that use them. */
#ifndef _SECURITY_SECITEM_H_
#define _SECURITY_SECITEM_H_

#include <Security/SecBase.h>

/* Pointers declared until CF_ASSUME_NONNULL_END are nonnull unless annotated. Implicit bridging
   lets ARC apply the Create Rule to the results of the calls below. */
CF_ASSUME_NONNULL_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

/* Item classes */
extern const CFStringRef kSecClass API_AVAILABLE(macos(10.6), ios(2.0));
/* Each query or attribute dictionary names its item class under kSecClass, using one of these
   values. The class decides which attributes apply. */
extern const CFStringRef kSecClassGenericPassword API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecClassInternetPassword API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecClassCertificate API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecClassKey API_AVAILABLE(macos(10.6), ios(2.0));
/* An identity pairs a certificate with its matching private key. */
extern const CFStringRef kSecClassIdentity API_AVAILABLE(macos(10.6), ios(2.0));

/* Attributes */
extern const CFStringRef kSecAttrAccessible API_AVAILABLE(macos(10.9), ios(4.0));
/* Values of kSecAttrAccessible decide when an item's data can be read. WhenUnlocked allows reads
   only while the device is unlocked. AfterFirstUnlock allows reads from the first unlock after a
   restart until the next restart. */
extern const CFStringRef kSecAttrAccessibleWhenUnlocked API_AVAILABLE(macos(10.9), ios(4.0));
extern const CFStringRef kSecAttrAccessibleAfterFirstUnlock API_AVAILABLE(macos(10.9), ios(4.0));
extern const CFStringRef kSecAttrAccessibleAlways
    API_DEPRECATED("use an accessibility level that provides some user protection", macos(10.9, 10.14),
                   ios(4.0, 12.0));
/* The ThisDeviceOnly variants keep the item from moving to another device through backup or sync.
   WhenPasscodeSet also requires a device passcode, and without one the item is unavailable. */
extern const CFStringRef kSecAttrAccessibleWhenPasscodeSetThisDeviceOnly API_AVAILABLE(macos(10.10), ios(8.0));
extern const CFStringRef kSecAttrAccessibleWhenUnlockedThisDeviceOnly API_AVAILABLE(macos(10.9), ios(4.0));
extern const CFStringRef kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly API_AVAILABLE(macos(10.9), ios(4.0));
/* Holds a SecAccessControlRef that combines an accessibility level with extra conditions such as
   user presence. It is set instead of kSecAttrAccessible. */
extern const CFStringRef kSecAttrAccessControl API_AVAILABLE(macos(10.10), ios(8.0));
/* Names the access group through which apps entitled to that group share the item. */
extern const CFStringRef kSecAttrAccessGroup API_AVAILABLE(macos(10.7), ios(3.0));
/* A CFBoolean. In a query, kSecAttrSynchronizableAny matches items whether they sync or not, while
   leaving the key out matches only items that do not sync. */
extern const CFStringRef kSecAttrSynchronizable API_AVAILABLE(macos(10.7), ios(7.0));
extern const CFStringRef kSecAttrSynchronizableAny API_AVAILABLE(macos(10.9), ios(7.0));
/* Creation and modification dates are CFDates that the keychain maintains itself. */
extern const CFStringRef kSecAttrCreationDate API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrModificationDate API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrDescription API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrComment API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrLabel API_AVAILABLE(macos(10.6), ios(2.0));
/* For generic passwords, account and service together pick out one item within an access group.
   Adding a second item with the same pair fails with errSecDuplicateItem. */
extern const CFStringRef kSecAttrAccount API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrService API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrGeneric API_AVAILABLE(macos(10.6), ios(2.0));
/* Server, protocol, authentication type, port, path and security domain describe an internet
   password. The port is a CFNumber, and protocol and authentication type take the values listed
   below. */
extern const CFStringRef kSecAttrServer API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocol API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationType API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrPort API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrPath API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrSecurityDomain API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCreator API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrType API_AVAILABLE(macos(10.6), ios(2.0));
/* IsInvisible hides the item from keychain user interfaces. IsNegative marks an entry that holds
   no valid password. */
extern const CFStringRef kSecAttrIsInvisible API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrIsNegative API_AVAILABLE(macos(10.6), ios(2.0));
/* Certificate type and encoding are CFNumbers. Subject, issuer, serial number and the key hashes
   are CFData copied from the certificate. */
extern const CFStringRef kSecAttrCertificateType API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCertificateEncoding API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrSubject API_AVAILABLE(macos(10.7), ios(2.0));
extern const CFStringRef kSecAttrIssuer API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrSerialNumber API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrSubjectKeyID API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrPublicKeyHash API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrPersistantReference API_AVAILABLE(macos(10.15), ios(13.0));
extern const CFStringRef kSecAttrPersistentReference API_AVAILABLE(macos(11.0), ios(14.0));
extern const CFStringRef kSecAttrAccessibleAlwaysThisDeviceOnly
    API_DEPRECATED("use an accessibility level that provides some user protection", macos(10.9, 10.14),
                   ios(4.0, 12.0));

/* Values of kSecAttrProtocol */
extern const CFStringRef kSecAttrProtocolFTP API_AVAILABLE(macos(10.6), ios(2.0));
/* These are the values of kSecAttrProtocol. The names ending in S are the TLS-protected forms of
   the plain protocol, so an HTTP item and an HTTPS item for the same server are distinct items. */
extern const CFStringRef kSecAttrProtocolFTPAccount API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolHTTP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolIRC API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolNNTP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolPOP3 API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolSMTP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolSOCKS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolIMAP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolLDAP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolAppleTalk API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolAFP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolTelnet API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolSSH API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolFTPS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolHTTPS API_AVAILABLE(macos(10.6), ios(2.0));
/* The proxy values mark credentials for a proxy server rather than for the end server. */
extern const CFStringRef kSecAttrProtocolHTTPProxy API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolHTTPSProxy API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolFTPProxy API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolSMB API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolRTSP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolRTSPProxy API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolDAAP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolEPPC API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolIPP API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolNNTPS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolLDAPS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolTelnetS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolIMAPS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolIRCS API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrProtocolPOP3S API_AVAILABLE(macos(10.6), ios(2.0));

/* Values of kSecAttrAuthenticationType */
extern const CFStringRef kSecAttrAuthenticationTypeNTLM API_AVAILABLE(macos(10.6), ios(2.0));
/* These are the values of kSecAttrAuthenticationType; Default stands for the protocol's own
   default method. */
extern const CFStringRef kSecAttrAuthenticationTypeMSN API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeDPA API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeRPA API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeHTTPBasic API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeHTTPDigest API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeHTMLForm API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrAuthenticationTypeDefault API_AVAILABLE(macos(10.6), ios(2.0));

/* Keys */
extern const CFStringRef kSecAttrKeyClass API_AVAILABLE(macos(10.6), ios(2.0));
/* These are the values of kSecAttrKeyClass, telling a public, a private and a symmetric key apart. */
extern const CFStringRef kSecAttrKeyClassPublic API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrKeyClassPrivate API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrKeyClassSymmetric API_AVAILABLE(macos(10.6), ios(2.0));
/* A CFData that identifies a key for lookups, distinct from the readable string in kSecAttrLabel.
   For asymmetric keys it defaults to a hash of the public key. */
extern const CFStringRef kSecAttrApplicationLabel API_AVAILABLE(macos(10.6), ios(2.0));
/* A CFData that the app chooses so it can find its own keys again. */
extern const CFStringRef kSecAttrApplicationTag API_AVAILABLE(macos(10.6), ios(2.0));
/* A CFBoolean. When it is true in key-creation parameters, the new key is also stored in the
   keychain; otherwise the key lives only in memory. */
extern const CFStringRef kSecAttrIsPermanent API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrKeyType API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrKeyTypeRSA API_AVAILABLE(macos(10.7), ios(2.0));
extern const CFStringRef kSecAttrKeyTypeEC API_AVAILABLE(macos(10.9), ios(4.0));
extern const CFStringRef kSecAttrKeyTypeECSECPrimeRandom API_AVAILABLE(macos(10.12), ios(10.0));
/* A CFNumber giving the size in bits, for example 2048 for an RSA key or 256 for a P-256
   elliptic-curve key. */
extern const CFStringRef kSecAttrKeySizeInBits API_AVAILABLE(macos(10.6), ios(2.0));
/* The attributes of the private and public key that SecKeyCreateRandomKey and SecKeyGeneratePair make. */
extern const CFStringRef kSecPrivateKeyAttrs API_AVAILABLE(macos(10.8), ios(2.0));
/* Each of these holds a nested dictionary that applies to only one half of the new pair, such as
   kSecAttrIsPermanent or kSecAttrApplicationTag for the private key alone. */
extern const CFStringRef kSecPublicKeyAttrs API_AVAILABLE(macos(10.8), ios(2.0));
/* Can be smaller than kSecAttrKeySizeInBits when some bits add no strength. For example, a DES key
   is 64 bits with 56 effective bits. */
extern const CFStringRef kSecAttrEffectiveKeySize API_AVAILABLE(macos(10.6), ios(2.0));
/* The Can attributes are CFBooleans stating which operations the key may be used for. */
extern const CFStringRef kSecAttrCanEncrypt API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanDecrypt API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanDerive API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanSign API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanVerify API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanWrap API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrCanUnwrap API_AVAILABLE(macos(10.6), ios(2.0));
/* A sensitive key can be exported only in wrapped form. A key that is not extractable cannot be
   exported at all. */
extern const CFStringRef kSecAttrIsSensitive API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecAttrIsExtractable API_AVAILABLE(macos(10.6), ios(2.0));
#if TARGET_OS_OSX
/* These key types exist only on macOS. */
extern const CFStringRef kSecAttrKeyTypeDSA API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeAES API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeDES API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyType3DES API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeRC4 API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeRC2 API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeCAST API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
extern const CFStringRef kSecAttrKeyTypeECDSA API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
#endif
extern const CFStringRef kSecAttrTokenID API_AVAILABLE(macos(10.12), ios(9.0));
/* With this token ID, the private key is created and kept inside the Secure Enclave. Its bytes
   never leave the Secure Enclave, and operations on the key run there. */
extern const CFStringRef kSecAttrTokenIDSecureEnclave API_AVAILABLE(macos(10.12), ios(9.0));

/* Search */
extern const CFStringRef kSecMatchLimit API_AVAILABLE(macos(10.6), ios(2.0));
/* kSecMatchLimitOne returns a single match, and a search behaves this way when kSecMatchLimit is
   absent. kSecMatchLimitAll returns a CFArray of every match. A CFNumber sets a maximum count
   instead. */
extern const CFStringRef kSecMatchLimitOne API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchLimitAll API_AVAILABLE(macos(10.6), ios(2.0));
/* A CFBoolean that makes string attribute matches ignore case. */
extern const CFStringRef kSecMatchCaseInsensitive API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchPolicy API_AVAILABLE(macos(10.6), ios(2.0));
/* ItemList restricts the search to the given item references, and SearchList restricts it to the
   given keychains. */
extern const CFStringRef kSecMatchItemList API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchSearchList API_AVAILABLE(macos(10.6), ios(2.0));
/* These keys filter certificates. Issuers takes a list of DER-encoded issuer names,
   EmailAddressIfPresent matches an e-mail address, and SubjectContains matches a substring of the
   subject. */
extern const CFStringRef kSecMatchIssuers API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchEmailAddressIfPresent API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchSubjectContains API_AVAILABLE(macos(10.6), ios(2.0));
/* TrustedOnly keeps only certificates that evaluate as trusted. ValidOnDate takes a CFDate at
   which the certificate must be valid. */
extern const CFStringRef kSecMatchTrustedOnly API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecMatchValidOnDate API_AVAILABLE(macos(10.6), ios(2.0));

/* What a search returns, and the values of items */
extern const CFStringRef kSecReturnData API_AVAILABLE(macos(10.6), ios(2.0));
/* The Return keys are CFBooleans that decide the result type. With only kSecReturnData a match
   gives CFData, and with only kSecReturnRef it gives the item object. With kSecReturnAttributes,
   or with more than one key, each match gives a CFDictionary. kSecMatchLimitAll wraps the results
   in a CFArray. */
extern const CFStringRef kSecReturnAttributes API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecReturnRef API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecReturnPersistentRef API_AVAILABLE(macos(10.6), ios(2.0));
/* Holds the secret bytes as CFData, such as a password's UTF-8 bytes when adding a generic
   password. */
extern const CFStringRef kSecValueData API_AVAILABLE(macos(10.6), ios(2.0));
extern const CFStringRef kSecValueRef API_AVAILABLE(macos(10.6), ios(2.0));
/* A persistent reference is CFData that still points at the item after the process exits, unlike
   the object in kSecValueRef. */
extern const CFStringRef kSecValuePersistentRef API_AVAILABLE(macos(10.6), ios(2.0));

/* Other attributes of calls */
extern const CFStringRef kSecUseDataProtectionKeychain API_AVAILABLE(macos(10.15), ios(13.0));
/* Takes a LocalAuthentication context, so an authentication the user already performed is reused
   instead of asking again. */
extern const CFStringRef kSecUseAuthenticationContext API_AVAILABLE(macos(10.11), ios(9.0));
/* A string shown to the user when reading the item needs authentication. */
extern const CFStringRef kSecUseOperationPrompt API_AVAILABLE(macos(10.10), ios(8.0));
extern const CFStringRef kSecUseItemList API_DEPRECATED("not needed", macos(10.6, 10.15), ios(2.0, 12.0));
/* A macOS-only key holding the SecKeychainRef in which SecItemAdd stores the item. */
extern const CFStringRef kSecUseKeychain API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
/* Decides what happens when a matching item needs authentication. Allow shows the prompt, Fail
   makes the call return errSecInteractionNotAllowed, and Skip silently leaves such items out of
   the results. */
extern const CFStringRef kSecUseAuthenticationUI API_AVAILABLE(macos(10.11), ios(9.0));
extern const CFStringRef kSecUseAuthenticationUIAllow API_AVAILABLE(macos(10.11), ios(9.0));
extern const CFStringRef kSecUseAuthenticationUIFail API_AVAILABLE(macos(10.11), ios(9.0));
extern const CFStringRef kSecUseAuthenticationUISkip API_AVAILABLE(macos(10.11), ios(9.0));

/* The query combines kSecClass, the attributes to match, kSecMatch keys and kSecReturn keys. The
   type of the result follows the return keys and the limit. result may be NULL when only the
   status is wanted, and no match gives errSecItemNotFound. */
OSStatus SecItemCopyMatching(CFDictionaryRef query, CFTypeRef *_Nullable CF_RETURNS_RETAINED result)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* attributes must include kSecClass and usually kSecValueData. If result is not NULL, it receives
   what the kSecReturn keys ask for. An item that duplicates an existing one fails with
   errSecDuplicateItem. */
OSStatus SecItemAdd(CFDictionaryRef attributes, CFTypeRef *_Nullable CF_RETURNS_RETAINED result)
    API_AVAILABLE(macos(10.6), ios(2.0));
/* query selects items as a search does, but without kSecReturn or kSecMatchLimit keys.
   attributesToUpdate holds only the new values and leaves out kSecClass. */
OSStatus SecItemUpdate(CFDictionaryRef query, CFDictionaryRef attributesToUpdate) API_AVAILABLE(macos(10.6), ios(2.0));
/* Removes the items that query matches, and returns errSecItemNotFound when there are none. */
OSStatus SecItemDelete(CFDictionaryRef query) API_AVAILABLE(macos(10.6), ios(2.0));

CF_IMPLICIT_BRIDGING_DISABLED
CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECITEM_H_ */
