/* ColorSyncProfile.h: ICC profiles: made from data, a URL or a name, their description and data, and the profiles
   installed on the system, iterated with their properties. */
#ifndef __COLORSYNCPROFILE__
#define __COLORSYNCPROFILE__

#include <ColorSync/ColorSyncBase.h>

typedef const struct CF_BRIDGED_TYPE(id) ColorSyncProfile *ColorSyncProfileRef;
typedef struct CF_BRIDGED_TYPE(id) ColorSyncProfile *ColorSyncMutableProfileRef;

CSEXTERN CFStringRef kColorSyncGenericGrayProfile;
CSEXTERN CFStringRef kColorSyncGenericRGBProfile;
CSEXTERN CFStringRef kColorSyncGenericCMYKProfile;
CSEXTERN CFStringRef kColorSyncSRGBProfile;
CSEXTERN CFStringRef kColorSyncDisplayP3Profile API_AVAILABLE(macos(10.13));

/* The keys of a profile's properties while the installed profiles are iterated. */
CSEXTERN CFStringRef kColorSyncProfileHeader;
CSEXTERN CFStringRef kColorSyncProfileClass;
CSEXTERN CFStringRef kColorSyncProfileColorSpace;
CSEXTERN CFStringRef kColorSyncProfileDescription;
CSEXTERN CFStringRef kColorSyncProfileURL;
CSEXTERN CFStringRef kColorSyncProfileIsValid;

/* An option of the iteration: wait for the profile cache to answer rather than return what it has. */
CSEXTERN CFStringRef kColorSyncWaitForCacheReply API_AVAILABLE(macos(10.16));

CSEXTERN CFTypeID ColorSyncProfileGetTypeID(void);
CSEXTERN ColorSyncProfileRef ColorSyncProfileCreate(CFDataRef data, CFErrorRef *error);
CSEXTERN ColorSyncProfileRef ColorSyncProfileCreateWithURL(CFURLRef url, CFErrorRef *error);
CSEXTERN ColorSyncProfileRef ColorSyncProfileCreateWithName(CFStringRef name);
CSEXTERN ColorSyncProfileRef ColorSyncProfileCreateWithDisplayID(uint32_t displayID);
CSEXTERN ColorSyncMutableProfileRef ColorSyncProfileCreateMutable(void);
CSEXTERN CFStringRef ColorSyncProfileCopyDescriptionString(ColorSyncProfileRef prof);
CSEXTERN CFDataRef ColorSyncProfileCopyData(ColorSyncProfileRef prof, CFErrorRef *error);
CSEXTERN CFURLRef ColorSyncProfileGetURL(ColorSyncProfileRef prof, CFErrorRef *error);

typedef bool (*ColorSyncProfileIterateCallback)(CFDictionaryRef profileInfo, void *userInfo);

CSEXTERN void ColorSyncIterateInstalledProfiles(ColorSyncProfileIterateCallback callBack, uint32_t *seed,
                                                void *userInfo, CFErrorRef *error);
CSEXTERN void ColorSyncIterateInstalledProfilesWithOptions(ColorSyncProfileIterateCallback callBack, uint32_t *seed,
                                                           void *userInfo, CFDictionaryRef options, CFErrorRef *error);

#endif /* __COLORSYNCPROFILE__ */
