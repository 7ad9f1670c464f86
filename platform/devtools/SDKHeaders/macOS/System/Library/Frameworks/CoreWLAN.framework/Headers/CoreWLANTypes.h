/* CoreWLANTypes.h: the error codes, physical modes, interface modes, security kinds, channel widths and bands, and
   event kinds of Wi-Fi interfaces. */
#ifndef _CORE_WLAN_TYPES_H_
#define _CORE_WLAN_TYPES_H_

#import <Foundation/Foundation.h>

/* This enum is signed because most codes are negative. 0 means no error and 1 is the EAPOL error,
   while the rest run contiguously from -3900 to -3931, each one lower than the last. The final
   one, kCWErr, closes that range. */
typedef NS_ENUM(NSInteger, CWErr) {
    kCWNoErr = 0,
    kCWEAPOLErr = 1,
    kCWInvalidParameterErr = -3900,
    kCWNoMemoryErr = -3901,
    kCWUnknownErr = -3902,
    kCWNotSupportedErr = -3903,
    kCWInvalidFormatErr = -3904,
    kCWTimeoutErr = -3905,
    kCWUnspecifiedFailureErr = -3906,
    kCWUnsupportedCapabilitiesErr = -3907,
    kCWReassociationDeniedErr = -3908,
    kCWAssociationDeniedErr = -3909,
    kCWAuthenticationAlgorithmUnsupportedErr = -3910,
    kCWInvalidAuthenticationSequenceNumberErr = -3911,
    kCWChallengeFailureErr = -3912,
    kCWAPFullErr = -3913,
    kCWUnsupportedRateSetErr = -3914,
    kCWShortSlotUnsupportedErr = -3915,
    kCWDSSSOFDMUnsupportedErr = -3916,
    kCWInvalidInformationElementErr = -3917,
    kCWInvalidGroupCipherErr = -3918,
    kCWInvalidPairwiseCipherErr = -3919,
    kCWInvalidAKMPErr = -3920,
    kCWUnsupportedRSNVersionErr = -3921,
    kCWInvalidRSNCapabilitiesErr = -3922,
    kCWCipherSuiteRejectedErr = -3923,
    kCWInvalidPMKErr = -3924,
    kCWSupplicantTimeoutErr = -3925,
    kCWHTFeaturesNotSupportedErr = -3926,
    kCWPCOTransitionTimeNotSupportedErr = -3927,
    kCWReferenceNotBoundErr = -3928,
    kCWIPCFailureErr = -3929,
    kCWOperationNotPermittedErr = -3930,
    kCWErr = -3931,
} API_AVAILABLE(macos(10.6));

/* The values run from 0 (none) to 6. The 11ax value is marked available only from macOS 12. */
typedef NS_ENUM(NSInteger, CWPHYMode) {
    kCWPHYModeNone = 0,
    kCWPHYMode11a = 1,
    kCWPHYMode11b = 2,
    kCWPHYMode11g = 3,
    kCWPHYMode11n = 4,
    kCWPHYMode11ac = 5,
    kCWPHYMode11ax API_AVAILABLE(macos(12.0)) = 6,
} API_AVAILABLE(macos(10.7));

/* Zero means no mode, so a zeroed value reads as none. */
typedef NS_ENUM(NSInteger, CWInterfaceMode) {
    kCWInterfaceModeNone = 0,
    kCWInterfaceModeStation = 1,
    kCWInterfaceModeIBSS = 2,
    kCWInterfaceModeHostAP = 3,
} API_AVAILABLE(macos(10.7));

/* The values run 0 through 15 with no gaps. Unknown sits apart at NSIntegerMax, so a test such as
   value <= kCWSecurityOWETransition excludes it. Values 11 through 15 carry their own availability
   marks. */
typedef NS_ENUM(NSInteger, CWSecurity) {
    kCWSecurityNone = 0,
    kCWSecurityWEP = 1,
    kCWSecurityWPAPersonal = 2,
    kCWSecurityWPAPersonalMixed = 3,
    kCWSecurityWPA2Personal = 4,
    kCWSecurityPersonal = 5,
    kCWSecurityDynamicWEP = 6,
    kCWSecurityWPAEnterprise = 7,
    kCWSecurityWPAEnterpriseMixed = 8,
    kCWSecurityWPA2Enterprise = 9,
    kCWSecurityEnterprise = 10,
    kCWSecurityWPA3Personal API_AVAILABLE(macos(10.15)) = 11,
    kCWSecurityWPA3Enterprise API_AVAILABLE(macos(10.15)) = 12,
    kCWSecurityWPA3Transition API_AVAILABLE(macos(10.15)) = 13,
    kCWSecurityOWE API_AVAILABLE(macos(14.0)) = 14,
    kCWSecurityOWETransition API_AVAILABLE(macos(14.0)) = 15,
    kCWSecurityUnknown = NSIntegerMax,
} API_AVAILABLE(macos(10.7));

/* This is a separate, smaller enum used only by
   startIBSSModeWithSSID:security:channel:password:error:. Its values do not line up with
   CWSecurity, so the two must not be cast into each other. */
typedef NS_ENUM(NSInteger, CWIBSSModeSecurity) {
    kCWIBSSModeSecurityNone = 0,
    kCWIBSSModeSecurityWEP40 = 1,
    kCWIBSSModeSecurityWEP104 = 2,
} API_AVAILABLE(macos(10.7));

/* Unknown is 0 and widths grow with the value, from 1 for 20 MHz to 4 for 160 MHz, but the numbers
   are ordinal and not megahertz. */
typedef NS_ENUM(NSInteger, CWChannelWidth) {
    kCWChannelWidthUnknown = 0,
    kCWChannelWidth20MHz = 1,
    kCWChannelWidth40MHz = 2,
    kCWChannelWidth80MHz = 3,
    kCWChannelWidth160MHz = 4,
} API_AVAILABLE(macos(10.7));

/* Unknown is 0. The 6 GHz band, value 3, is marked available only from macOS 13. */
typedef NS_ENUM(NSInteger, CWChannelBand) {
    kCWChannelBandUnknown = 0,
    kCWChannelBand2GHz = 1,
    kCWChannelBand5GHz = 2,
    kCWChannelBand6GHz API_AVAILABLE(macos(13.0)) = 3,
} API_AVAILABLE(macos(10.7));

/* These are bit flags that may be ORed together. The first one starts at 1 << 1, so bit 0 is
   unused; for example, Unicast | Tx is 2 | 8 = 10. They are passed as the flags argument of
   setWEPKey:flags:index:error:. */
typedef NS_OPTIONS(NSUInteger, CWCipherKeyFlags) {
    kCWCipherKeyFlagsNone = 0,
    kCWCipherKeyFlagsUnicast = 1 << 1,
    kCWCipherKeyFlagsMulticast = 1 << 2,
    kCWCipherKeyFlagsTx = 1 << 3,
    kCWCipherKeyFlagsRx = 1 << 4,
} API_AVAILABLE(macos(10.7));

/* This is the domain argument of the CWKeychain functions in CoreWLANUtil.h. */
typedef NS_ENUM(NSInteger, CWKeychainDomain) {
    kCWKeychainDomainNone = 0,
    kCWKeychainDomainUser = 1,
    kCWKeychainDomainSystem = 2,
} API_AVAILABLE(macos(10.9));

typedef NS_ENUM(NSInteger, CWEventType) {
    /* The values after None are implicit, running PowerDidChange = 1 up to ScanCacheUpdated = 8
       and BtCoexStats = 9, so inserting a member in the middle would renumber everything after it.
       Unknown is fixed at NSIntegerMax. */
    CWEventTypeNone = 0,
    CWEventTypePowerDidChange,
    CWEventTypeSSIDDidChange,
    CWEventTypeBSSIDDidChange,
    CWEventTypeCountryCodeDidChange,
    CWEventTypeLinkDidChange,
    CWEventTypeLinkQualityDidChange,
    CWEventTypeModeDidChange,
    CWEventTypeScanCacheUpdated,
    CWEventTypeBtCoexStats API_AVAILABLE(macos(10.13)),
    CWEventTypeUnknown = NSIntegerMax,
} API_AVAILABLE(macos(10.10));

#endif /* _CORE_WLAN_TYPES_H_ */
