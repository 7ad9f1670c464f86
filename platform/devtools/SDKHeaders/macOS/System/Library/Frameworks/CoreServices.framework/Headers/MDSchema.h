/* MDSchema.h: the Spotlight metadata schema: the attributes of content types and their display names. */
#ifndef __MDSCHEMA__
#define __MDSCHEMA__

#include <CoreFoundation/CoreFoundation.h>

/* Every function here is named Copy, so each result is owned by the caller and must be released
   with CFRelease; all are unavailable on iOS. */
CF_EXTERN_C_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

CFDictionaryRef MDSchemaCopyAttributesForContentType(CFStringRef contentTypeUTI) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
CFDictionaryRef MDSchemaCopyMetaAttributesForAttribute(CFStringRef name) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
CFArrayRef MDSchemaCopyAllAttributes(void) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef MDSchemaCopyDisplayNameForAttribute(CFStringRef name) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
CFStringRef MDSchemaCopyDisplayDescriptionForAttribute(CFStringRef name) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);

extern const CFStringRef kMDAttributeDisplayValues API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDAttributeAllValues API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* These two carry macos(10.5) while the rest carry 10.4, so code targeting 10.4 gets availability
   diagnostics for them. kMDExporterAvaliable is spelled as declared and must be referenced that
   way. */
extern const CFStringRef kMDAttributeReadOnlyValues API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDExporterAvaliable API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDAttributeName API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDAttributeType API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
extern const CFStringRef kMDAttributeMultiValued API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);

CF_IMPLICIT_BRIDGING_DISABLED
CF_EXTERN_C_END

#endif /* __MDSCHEMA__ */
