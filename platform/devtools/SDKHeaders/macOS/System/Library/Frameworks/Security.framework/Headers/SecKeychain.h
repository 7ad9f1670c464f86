/*
 * SecKeychain.h: keychains as files: opening, unlocking and searching them, their events, and the older calls that
 * add and find generic and internet passwords.
 */
#ifndef _SECURITY_SECKEYCHAIN_H_
#define _SECURITY_SECKEYCHAIN_H_

#include <Security/SecBase.h>
#include <Security/SecKeychainItem.h>
#include <sys/types.h>

/* Unannotated pointers in this region are nonnull, and the declarations get C linkage under C++. */
CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

typedef CF_ENUM(FourCharCode, SecAuthenticationType) {
    /* The values are four-character literals, which Clang packs with the first character highest:
       'ntlm' is 0x6E746C6D. kSecAuthenticationTypeAny is the only zero value. 'http' here is the
       same number as kSecProtocolTypeHTTP, so a bare FourCharCode does not show which enum it came
       from. */
    kSecAuthenticationTypeNTLM = 'ntlm',
    kSecAuthenticationTypeMSN = 'msna',
    kSecAuthenticationTypeDPA = 'dpaa',
    kSecAuthenticationTypeRPA = 'rpaa',
    kSecAuthenticationTypeHTTPBasic = 'http',
    kSecAuthenticationTypeHTTPDigest = 'httd',
    kSecAuthenticationTypeHTMLForm = 'form',
    kSecAuthenticationTypeDefault = 'dflt',
    kSecAuthenticationTypeAny = 0,
};

typedef CF_ENUM(FourCharCode, SecProtocolType) {
    /* Names shorter than four characters are padded with a trailing space, which is part of the
       value: 'ftp ' is 0x66747020, while 'ftp' would be 0x667470. */
    kSecProtocolTypeFTP = 'ftp ',
    kSecProtocolTypeFTPAccount = 'ftpa',
    kSecProtocolTypeHTTP = 'http',
    kSecProtocolTypeIRC = 'irc ',
    kSecProtocolTypeNNTP = 'nntp',
    kSecProtocolTypePOP3 = 'pop3',
    kSecProtocolTypeSMTP = 'smtp',
    kSecProtocolTypeSOCKS = 'sox ',
    kSecProtocolTypeIMAP = 'imap',
    kSecProtocolTypeLDAP = 'ldap',
    kSecProtocolTypeAppleTalk = 'atlk',
    kSecProtocolTypeAFP = 'afp ',
    kSecProtocolTypeTelnet = 'teln',
    kSecProtocolTypeSSH = 'ssh ',
    kSecProtocolTypeFTPS = 'ftps',
    kSecProtocolTypeHTTPS = 'htps',
    kSecProtocolTypeHTTPProxy = 'htpx',
    kSecProtocolTypeHTTPSProxy = 'htsx',
    kSecProtocolTypeFTPProxy = 'ftpx',
    kSecProtocolTypeCIFS = 'cifs',
    kSecProtocolTypeSMB = 'smb ',
    kSecProtocolTypeRTSP = 'rtsp',
    kSecProtocolTypeRTSPProxy = 'rtsx',
    kSecProtocolTypeDAAP = 'daap',
    kSecProtocolTypeEPPC = 'eppc',
    kSecProtocolTypeIPP = 'ipp ',
    kSecProtocolTypeNNTPS = 'ntps',
    kSecProtocolTypeLDAPS = 'ldps',
    kSecProtocolTypeTelnetS = 'tels',
    kSecProtocolTypeIMAPS = 'imps',
    kSecProtocolTypeIRCS = 'ircs',
    kSecProtocolTypePOP3S = 'pops',
    kSecProtocolTypeCVSpserver = 'cvsp',
    kSecProtocolTypeSVN = 'svn ',
    kSecProtocolTypeAny = 0,
};

/* Events are numbered 1 to 6 and 9 to 12; 0, 7 and 8 have no name here. */
typedef CF_ENUM(UInt32, SecKeychainEvent) {
    kSecLockEvent = 1,
    kSecUnlockEvent = 2,
    kSecAddEvent = 3,
    kSecDeleteEvent = 4,
    kSecUpdateEvent = 5,
    kSecPasswordChangedEvent = 6,
    kSecDefaultChangedEvent = 9,
    kSecDataAccessEvent = 10,
    kSecKeychainListChangedEvent = 11,
    kSecTrustSettingsChangedEvent = 12,
};

typedef CF_OPTIONS(UInt32, SecKeychainEventMask) {
    /* Each mask is 1 shifted by its event number, so kSecUnlockEventMask is 1 << 2 = 0x4 and
       kSecTrustSettingsChangedEventMask is 1 << 12 = 0x1000, and masks combine with |. Bit 0
       belongs to no event. kSecEveryEventMask sets all 32 bits, including the unnamed ones. */
    kSecLockEventMask = 1 << kSecLockEvent,
    kSecUnlockEventMask = 1 << kSecUnlockEvent,
    kSecAddEventMask = 1 << kSecAddEvent,
    kSecDeleteEventMask = 1 << kSecDeleteEvent,
    kSecUpdateEventMask = 1 << kSecUpdateEvent,
    kSecPasswordChangedEventMask = 1 << kSecPasswordChangedEvent,
    kSecDefaultChangedEventMask = 1 << kSecDefaultChangedEvent,
    kSecDataAccessEventMask = 1 << kSecDataAccessEvent,
    kSecKeychainListChangedMask = 1 << kSecKeychainListChangedEvent,
    kSecTrustSettingsChangedEventMask = 1 << kSecTrustSettingsChangedEvent,
    kSecEveryEventMask = 0xffffffff,
};

/* This is what a SecKeychainCallback receives along with each event. */
struct SecKeychainCallbackInfo {
    UInt32 version;
    SecKeychainItemRef _Nonnull item;
    SecKeychainRef _Nonnull keychain;
    /* pid_t comes from sys/types.h, which this header includes. */
    pid_t pid;
};
typedef struct SecKeychainCallbackInfo SecKeychainCallbackInfo;
/* The callback returns an OSStatus. context is its only nullable pointer and is typed like the
   userContext passed to SecKeychainAddCallback. */
typedef OSStatus (*SecKeychainCallback)(SecKeychainEvent keychainEvent, SecKeychainCallbackInfo *info,
                                        void *_Nullable context);

typedef CF_ENUM(int, SecPreferencesDomain) {
    /* The domains count up from 0 implicitly: User is 0, System 1, Common 2 and Dynamic 3. */
    kSecPreferencesDomainUser = 0,
    kSecPreferencesDomainSystem,
    kSecPreferencesDomainCommon,
    kSecPreferencesDomainDynamic,
};

enum {
    /* The values are powers of two, so one status can hold several: unlocked and readable is 1 | 2
       = 3. */
    kSecUnlockStateStatus = 1,
    kSecReadPermStatus = 2,
    kSecWritePermStatus = 4,
};

/* This one macro gives the file-level calls a shared deprecation; the type ID and version calls
   just below use API_AVAILABLE and are not deprecated by it. */
#define SEC_KEYCHAIN_FILE_DEPRECATED API_DEPRECATED("use the SecItem calls", macos(10.0, 10.10))

CFTypeID SecKeychainGetTypeID(void) API_AVAILABLE(macos(10.0));
OSStatus SecKeychainGetVersion(UInt32 *returnVers) API_AVAILABLE(macos(10.0));
/* pathName must be a non-NULL C string. On success *keychain holds a retained reference that the
   caller must release. */
OSStatus SecKeychainOpen(const char *pathName, SecKeychainRef _Nullable *_Nonnull CF_RETURNS_RETAINED keychain)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* password may be NULL, with its size given in passwordLength, and initialAccess may also be NULL.
   The new keychain is returned retained. */
OSStatus SecKeychainCreate(const char *pathName, UInt32 passwordLength, const void *_Nullable password,
                           Boolean promptUser, SecAccessRef _Nullable initialAccess,
                           SecKeychainRef _Nullable *_Nonnull CF_RETURNS_RETAINED keychain)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* Despite the parameter name, the type is a single SecKeychainRef, and it may be NULL. */
OSStatus SecKeychainDelete(SecKeychainRef _Nullable keychainOrArray) SEC_KEYCHAIN_FILE_DEPRECATED;
/* usePassword is a separate Boolean, passed beside the nullable password and its length. */
OSStatus SecKeychainUnlock(SecKeychainRef _Nullable keychain, UInt32 passwordLength, const void *_Nullable password,
                           Boolean usePassword) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainLock(SecKeychainRef _Nullable keychain) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainLockAll(void) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainCopyDefault(SecKeychainRef _Nullable *_Nonnull CF_RETURNS_RETAINED keychain)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainSetDefault(SecKeychainRef _Nullable keychain) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainCopySearchList(CFArrayRef _Nullable *_Nonnull CF_RETURNS_RETAINED searchList)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainSetSearchList(CFArrayRef searchList) SEC_KEYCHAIN_FILE_DEPRECATED;
/* info is an out pointer to a plain struct pointer and has no CF_RETURNS_RETAINED;
   SecKeychainFreeAttributeInfo, just below, is its matching release by name. */
OSStatus SecKeychainAttributeInfoForItemID(SecKeychainRef _Nullable keychain, UInt32 itemID,
                                           SecKeychainAttributeInfo *_Nullable *_Nonnull info)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainFreeAttributeInfo(SecKeychainAttributeInfo *info) SEC_KEYCHAIN_FILE_DEPRECATED;
/* domain takes one of the SecPreferencesDomain values 0 to 3. */
OSStatus SecKeychainCopyDomainDefault(SecPreferencesDomain domain,
                                      SecKeychainRef _Nullable *_Nonnull CF_RETURNS_RETAINED keychain)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainCopyDomainSearchList(SecPreferencesDomain domain,
                                         CFArrayRef _Nullable *_Nonnull CF_RETURNS_RETAINED searchList)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainSetPreferenceDomain(SecPreferencesDomain domain) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainGetPreferenceDomain(SecPreferencesDomain *domain) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainGetStatus(SecKeychainRef _Nullable keychain, SecKeychainStatus *keychainStatus)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* Fills a caller-supplied char buffer, with the length passed through a pointer, instead of
   returning a CF object. */
OSStatus SecKeychainGetPath(SecKeychainRef _Nullable keychain, UInt32 *ioPathLength, char *pathName)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* Set and Get read and write a single Boolean. */
OSStatus SecKeychainSetUserInteractionAllowed(Boolean state) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainGetUserInteractionAllowed(Boolean *state) SEC_KEYCHAIN_FILE_DEPRECATED;
/* The remove call takes only the function pointer, so a registration is identified by its
   function, not by its mask or its context. */
OSStatus SecKeychainAddCallback(SecKeychainCallback callbackFunction, SecKeychainEventMask eventMask,
                                void *_Nullable userContext) SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainRemoveCallback(SecKeychainCallback callbackFunction) SEC_KEYCHAIN_FILE_DEPRECATED;
/* Each optional string is paired with its own UInt32 length argument, and passwordData is not
   nullable. itemRef may be NULL when no reference is wanted; otherwise it receives a retained
   item. */
OSStatus SecKeychainAddInternetPassword(SecKeychainRef _Nullable keychain, UInt32 serverNameLength,
                                        const char *_Nullable serverName, UInt32 securityDomainLength,
                                        const char *_Nullable securityDomain, UInt32 accountNameLength,
                                        const char *_Nullable accountName, UInt32 pathLength,
                                        const char *_Nullable path, UInt16 port, SecProtocolType protocol,
                                        SecAuthenticationType authenticationType, UInt32 passwordLength,
                                        const void *passwordData,
                                        SecKeychainItemRef _Nullable *_Nullable CF_RETURNS_RETAINED itemRef)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* keychainOrArray is a CFTypeRef and may be NULL. passwordLength, passwordData and itemRef are
   each nullable, so a caller can ask only for the results it needs. */
OSStatus SecKeychainFindInternetPassword(CFTypeRef _Nullable keychainOrArray, UInt32 serverNameLength,
                                         const char *_Nullable serverName, UInt32 securityDomainLength,
                                         const char *_Nullable securityDomain, UInt32 accountNameLength,
                                         const char *_Nullable accountName, UInt32 pathLength,
                                         const char *_Nullable path, UInt16 port, SecProtocolType protocol,
                                         SecAuthenticationType authenticationType, UInt32 *_Nullable passwordLength,
                                         void *_Nullable *_Nullable passwordData,
                                         SecKeychainItemRef _Nullable *_Nullable CF_RETURNS_RETAINED itemRef)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* Follows the same pattern as the internet password call, with service and account names in place
   of the server fields. */
OSStatus SecKeychainAddGenericPassword(SecKeychainRef _Nullable keychain, UInt32 serviceNameLength,
                                       const char *_Nullable serviceName, UInt32 accountNameLength,
                                       const char *_Nullable accountName, UInt32 passwordLength,
                                       const void *passwordData,
                                       SecKeychainItemRef _Nullable *_Nullable CF_RETURNS_RETAINED itemRef)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* Like the internet password search, each output pointer is nullable, and an item returned through
   itemRef is retained. */
OSStatus SecKeychainFindGenericPassword(CFTypeRef _Nullable keychainOrArray, UInt32 serviceNameLength,
                                        const char *_Nullable serviceName, UInt32 accountNameLength,
                                        const char *_Nullable accountName, UInt32 *_Nullable passwordLength,
                                        void *_Nullable *_Nullable passwordData,
                                        SecKeychainItemRef _Nullable *_Nullable CF_RETURNS_RETAINED itemRef)
    SEC_KEYCHAIN_FILE_DEPRECATED;
/* *access receives a retained access object that the caller must release; SecKeychainSetAccess
   below takes a nonnull one. */
OSStatus SecKeychainCopyAccess(SecKeychainRef _Nullable keychain,
                               SecAccessRef _Nullable *_Nonnull CF_RETURNS_RETAINED access)
    SEC_KEYCHAIN_FILE_DEPRECATED;
OSStatus SecKeychainSetAccess(SecKeychainRef _Nullable keychain, SecAccessRef access) SEC_KEYCHAIN_FILE_DEPRECATED;

/* Closes the C linkage and nonnull regions in reverse order of opening. */
CF_EXTERN_C_END
CF_ASSUME_NONNULL_END

#endif /* _SECURITY_SECKEYCHAIN_H_ */
