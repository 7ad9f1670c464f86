/* SCPreferences.h: sessions on the persistent system configuration: locking, reading, committing and applying
   (macOS). */
#ifndef _SCPREFERENCES_H
#define _SCPREFERENCES_H

#include <Availability.h>
#include <sys/cdefs.h>
#include <dispatch/dispatch.h>
#include <CoreFoundation/CoreFoundation.h>
#include <Security/Security.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __SCPreferences *SCPreferencesRef;

/* Bit flags, so one notificationType can carry both: 1 | 2 gives 3, and each bit is tested with &. */
typedef CF_OPTIONS(uint32_t, SCPreferencesNotification) {
    kSCPreferencesNotificationCommit = 1 << 0,
    kSCPreferencesNotificationApply = 1 << 1
};

/* Same context layout as the connection's: info reaches the callout, retain and release may manage
   it, and version follows the Core Foundation convention of 0. */
typedef struct {
    CFIndex version;
    void *__nullable info;
    const void *__nonnull (*__nullable retain)(const void *info);
    void (*__nullable release)(const void *info);
    CFStringRef __nonnull (*__nullable copyDescription)(const void *info);
} SCPreferencesContext;

typedef void (*SCPreferencesCallBack)(SCPreferencesRef prefs, SCPreferencesNotification notificationType,
                                      void *__nullable info);

/* A key for the options dictionary of SCPreferencesCreateWithOptions; both need macOS 10.15. */
extern const CFStringRef kSCPreferencesOptionChangeNetworkSet API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);

__BEGIN_DECLS

CFTypeID SCPreferencesGetTypeID(void) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* prefsID is __nullable while name must be given; the result may be NULL and, under the Create
   rule, belongs to the caller. */
SCPreferencesRef __nullable SCPreferencesCreate(CFAllocatorRef __nullable allocator, CFStringRef name,
                                                CFStringRef __nullable prefsID) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
SCPreferencesRef __nullable SCPreferencesCreateWithAuthorization(CFAllocatorRef __nullable allocator,
                                                                 CFStringRef name, CFStringRef __nullable prefsID,
                                                                 AuthorizationRef __nullable authorization)
    API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios);
SCPreferencesRef __nullable SCPreferencesCreateWithOptions(CFAllocatorRef __nullable allocator, CFStringRef name,
                                                           CFStringRef __nullable prefsID,
                                                           AuthorizationRef __nullable authorization,
                                                           CFDictionaryRef __nullable options)
    API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
/* A change runs Lock, then SetValue or RemoveValue, then CommitChanges to store it and
   ApplyChanges to put it into effect, then Unlock; wait chooses whether Lock blocks on a held lock
   or returns false. */
Boolean SCPreferencesLock(SCPreferencesRef prefs, Boolean wait) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesCommitChanges(SCPreferencesRef prefs) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesApplyChanges(SCPreferencesRef prefs) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesUnlock(SCPreferencesRef prefs) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
CFArrayRef __nullable SCPreferencesCopyKeyList(SCPreferencesRef prefs) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
/* Get rule: the value is borrowed from the session, not owned, so retain it to keep it. */
CFPropertyListRef __nullable SCPreferencesGetValue(SCPreferencesRef prefs, CFStringRef key)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesSetValue(SCPreferencesRef prefs, CFStringRef key, CFPropertyListRef value)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCPreferencesRemoveValue(SCPreferencesRef prefs, CFStringRef key) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
/* The callout needs a delivery source, such as the dispatch queue set with
   SCPreferencesSetDispatchQueue. */
Boolean SCPreferencesSetCallback(SCPreferencesRef prefs, SCPreferencesCallBack __nullable callout,
                                 SCPreferencesContext *__nullable context) API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios);
Boolean SCPreferencesSetDispatchQueue(SCPreferencesRef prefs, dispatch_queue_t __nullable queue)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
void SCPreferencesSynchronize(SCPreferencesRef prefs) API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);

__END_DECLS

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCPREFERENCES_H */
