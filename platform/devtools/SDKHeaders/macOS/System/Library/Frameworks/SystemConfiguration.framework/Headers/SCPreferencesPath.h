/* SCPreferencesPath.h: the preferences reached by path ("/NetworkServices/<service>/Proxies"): dictionaries read,
   written and removed at a path, links between paths, and new unique children. */
#ifndef _SCPREFERENCESPATH_H
#define _SCPREFERENCESPATH_H

#include <Availability.h>
#include <sys/cdefs.h>
#include <CoreFoundation/CoreFoundation.h>
#include <SystemConfiguration/SCPreferences.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN
__BEGIN_DECLS

CFStringRef __nullable SCPreferencesPathCreateUniqueChild(SCPreferencesRef prefs, CFStringRef prefix)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* Values at a path are dictionaries only; a path that holds a link leads to the dictionary at the
   linked path. */
CFDictionaryRef __nullable SCPreferencesPathGetValue(SCPreferencesRef prefs, CFStringRef path)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* GetLink returns the target path of a link entry, or NULL when the path holds no link. */
CFStringRef __nullable SCPreferencesPathGetLink(SCPreferencesRef prefs, CFStringRef path)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* These writes go into the same session as SCPreferencesSetValue, so they need the Lock and
   CommitChanges order to be stored. */
Boolean SCPreferencesPathSetValue(SCPreferencesRef prefs, CFStringRef path, CFDictionaryRef value)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesPathSetLink(SCPreferencesRef prefs, CFStringRef path, CFStringRef link)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesPathRemoveValue(SCPreferencesRef prefs, CFStringRef path)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);

__END_DECLS
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCPREFERENCESPATH_H */
