/* Gestalt.h: the old way of asking about the system (its version above all), deprecated since macOS 10.8. */
#ifndef __GESTALT__
#define __GESTALT__

#include <MacTypes.h>
#include <CoreFoundation/CFBase.h>

/* Each selector is a four-character code passed as the OSType argument of Gestalt. The answer is
   written to the SInt32 that response points to. */
enum {
    gestaltSystemVersion = 'sysv',
    gestaltSystemVersionMajor = 'sys1',
    gestaltSystemVersionMinor = 'sys2',
    gestaltSystemVersionBugFix = 'sys3',
    gestaltPhysicalRAMSize = 'ram ',
    gestaltPhysicalRAMSizeInMegabytes = 'ramm',
    gestaltProcClkSpeed = 'pclk',
    gestaltProcClkSpeedMHz = 'mclk',
    gestaltNativeCPUtype = 'cput',
    gestaltNativeCPUfamily = 'cpuf'
};

/* The keyboard types that gestaltKeyboardType answers, the same numbers as LMGetKbdType() and
   CGEventSourceKeyboardType. */
enum {
    /* 'kbd ' is the selector; the other members are the small integers it can answer, not
       selectors. gestaltMacPlusKbd and gestaltUnknownThirdPartyKbd are both 3, so an answer of 3
       cannot tell them apart, and one switch cannot list both as case labels. */
    gestaltKeyboardType = 'kbd ',
    gestaltMacKbd = 1,
    gestaltMacAndPad = 2,
    gestaltMacPlusKbd = 3,
    gestaltUnknownThirdPartyKbd = 3,
    gestaltExtADBKbd = 4,
    gestaltStdADBKbd = 5,
    gestaltPrtblADBKbd = 6,
    gestaltPrtblISOKbd = 7,
    gestaltStdISOADBKbd = 8,
    gestaltExtISOADBKbd = 9,
    gestaltADBKbdII = 10,
    gestaltADBISOKbdII = 11,
    gestaltPwrBookADBKbd = 12,
    gestaltPwrBookISOADBKbd = 13,
    gestaltAppleAdjustKeypad = 14,
    gestaltAppleAdjustADBKbd = 15,
    gestaltAppleAdjustISOKbd = 16,
    gestaltJapanAdjustADBKbd = 17,
    gestaltPwrBkExtISOKbd = 20,
    gestaltPwrBkExtJISKbd = 21,
    gestaltPwrBkExtADBKbd = 24,
    gestaltPS2Keyboard = 27,
    gestaltPwrBkSubDomKbd = 28,
    gestaltPwrBkSubISOKbd = 29,
    gestaltPwrBkSubJISKbd = 30,
    gestaltPortableUSBANSIKbd = 37,
    gestaltPortableUSBISOKbd = 38,
    gestaltPortableUSBJISKbd = 39,
    gestaltThirdPartyANSIKbd = 40,
    gestaltThirdPartyISOKbd = 41,
    gestaltThirdPartyJISKbd = 42,
    gestaltPwrBkEKDomKbd = 195,
    gestaltPwrBkEKISOKbd = 196,
    gestaltPwrBkEKJISKbd = 197,
    gestaltUSBCosmoANSIKbd = 198,
    gestaltUSBCosmoISOKbd = 199,
    gestaltUSBCosmoJISKbd = 200,
    gestaltPwrBk99JISKbd = 201,
    gestaltUSBAndyANSIKbd = 204,
    gestaltUSBAndyISOKbd = 205,
    gestaltUSBAndyJISKbd = 206
};

/* The C linkage block keeps Gestalt's symbol unmangled under C++. The deprecation attribute makes
   calls warn when the deployment target is macOS 10.8 or later. */
CF_EXTERN_C_BEGIN
OSErr Gestalt(OSType selector, SInt32 *response) API_DEPRECATED("Use NSProcessInfo's operatingSystemVersion property instead.", macos(10.0, 10.8));
CF_EXTERN_C_END

#endif /* __GESTALT__ */
