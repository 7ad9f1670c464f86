/* SCDynamicStore.h: the dynamic store of the configuration daemon: sessions, keys and values, and notifications of
   their changes (macOS). */
#ifndef _SCDYNAMICSTORE_H
#define _SCDYNAMICSTORE_H

#include <Availability.h>
#include <sys/cdefs.h>
#include <sys/types.h>
#include <dispatch/dispatch.h>
#include <CoreFoundation/CoreFoundation.h>

/* Up to the matching DISABLED and END markers, pointer parameters and results not marked
   __nullable are taken as nonnull. ARC also infers ownership of the CF results from the Create and
   Copy naming rule. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __SCDynamicStore *SCDynamicStoreRef;

/* Context given when a store is created. info is the pointer passed back as the last argument of
   the callback; the optional retain, release and copyDescription functions let the store hold and
   describe it. */
typedef struct {
    CFIndex version;
    void *__nullable info;
    const void *__nonnull (*__nullable retain)(const void *info);
    void (*__nullable release)(const void *info);
    CFStringRef __nonnull (*__nullable copyDescription)(const void *info);
} SCDynamicStoreContext;

/* Called with the store and the array of keys whose change was reported. */
typedef void (*SCDynamicStoreCallBack)(SCDynamicStoreRef store, CFArrayRef changedKeys, void *__nullable info);

/* A key for the options dictionary of SCDynamicStoreCreateWithOptions. */
extern const CFStringRef kSCDynamicStoreUseSessionKeys API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);

/* __BEGIN_DECLS gives the declarations up to __END_DECLS C linkage when included from C++. */
__BEGIN_DECLS

CFTypeID SCDynamicStoreGetTypeID(void) API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* Returns NULL on failure. A store returned follows the Create rule, so the caller releases it. */
SCDynamicStoreRef __nullable SCDynamicStoreCreate(CFAllocatorRef __nullable allocator, CFStringRef name,
                                                  SCDynamicStoreCallBack __nullable callout,
                                                  SCDynamicStoreContext *__nullable context)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
SCDynamicStoreRef __nullable SCDynamicStoreCreateWithOptions(CFAllocatorRef __nullable allocator, CFStringRef name,
                                                             CFDictionaryRef __nullable storeOptions,
                                                             SCDynamicStoreCallBack __nullable callout,
                                                             SCDynamicStoreContext *__nullable context)
    API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios);
/* Creates a run loop source, owned by the caller, for the store's notifications. order sets its
   priority among the run loop's sources. */
CFRunLoopSourceRef __nullable SCDynamicStoreCreateRunLoopSource(CFAllocatorRef __nullable allocator,
                                                                SCDynamicStoreRef store, CFIndex order)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* Schedules the notifications on a dispatch queue instead of a run loop; queue may be NULL. */
Boolean SCDynamicStoreSetDispatchQueue(SCDynamicStoreRef store, dispatch_queue_t __nullable queue)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
/* Keys matching pattern, as a new array the caller releases, or NULL. */
CFArrayRef __nullable SCDynamicStoreCopyKeyList(SCDynamicStoreRef __nullable store, CFStringRef pattern)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCDynamicStoreAddValue(SCDynamicStoreRef __nullable store, CFStringRef key, CFPropertyListRef value)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCDynamicStoreAddTemporaryValue(SCDynamicStoreRef store, CFStringRef key, CFPropertyListRef value)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
CFPropertyListRef __nullable SCDynamicStoreCopyValue(SCDynamicStoreRef __nullable store, CFStringRef key)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* Values for the listed keys and for keys matching the patterns, in one dictionary; both lists may
   be NULL. */
CFDictionaryRef __nullable SCDynamicStoreCopyMultiple(SCDynamicStoreRef __nullable store,
                                                      CFArrayRef __nullable keys, CFArrayRef __nullable patterns)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCDynamicStoreSetValue(SCDynamicStoreRef __nullable store, CFStringRef key, CFPropertyListRef value)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* Sets, removes and notifies several keys in one call; each of the three collections may be NULL. */
Boolean SCDynamicStoreSetMultiple(SCDynamicStoreRef __nullable store, CFDictionaryRef __nullable keysToSet,
                                  CFArrayRef __nullable keysToRemove, CFArrayRef __nullable keysToNotify)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
Boolean SCDynamicStoreRemoveValue(SCDynamicStoreRef __nullable store, CFStringRef key) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
Boolean SCDynamicStoreNotifyValue(SCDynamicStoreRef __nullable store, CFStringRef key) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
/* Chooses the keys and key patterns whose changes the callout reports. */
Boolean SCDynamicStoreSetNotificationKeys(SCDynamicStoreRef store, CFArrayRef __nullable keys,
                                          CFArrayRef __nullable patterns) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFArrayRef __nullable SCDynamicStoreCopyNotifiedKeys(SCDynamicStoreRef store) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);

/* The computer name, console user, host names, location and proxies that the store holds. */
CFStringRef __nullable SCDynamicStoreCopyComputerName(SCDynamicStoreRef __nullable store,
                                                      CFStringEncoding *__nullable nameEncoding)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
/* uid and gid are optional out parameters; pass NULL for either one not needed. */
CFStringRef __nullable SCDynamicStoreCopyConsoleUser(SCDynamicStoreRef __nullable store, uid_t *__nullable uid,
                                                     gid_t *__nullable gid) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFStringRef __nullable SCDynamicStoreCopyLocalHostName(SCDynamicStoreRef __nullable store)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCDynamicStoreCopyLocation(SCDynamicStoreRef __nullable store) API_AVAILABLE(macos(10.1))
    API_UNAVAILABLE(ios);
CFDictionaryRef __nullable SCDynamicStoreCopyProxies(SCDynamicStoreRef __nullable store)
    API_AVAILABLE(macos(10.1)) API_UNAVAILABLE(ios);

__END_DECLS

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCDYNAMICSTORE_H */
