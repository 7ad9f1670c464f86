/* CFTimeZone.h: time zones: their names, offsets from GMT, daylight saving time and localized names (bridged to
   NSTimeZone). */
#ifndef __COREFOUNDATION_CFTIMEZONE__
#define __COREFOUNDATION_CFTIMEZONE__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFData.h>
#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFLocale.h>

/* Between the nonnull markers below, every pointer parameter and result must be non-NULL unless it
   is marked _Nullable. Functions named Copy or Create return an object the caller owns and must
   CFRelease, while Get functions return one the caller does not own. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(NSTimeZone) __CFTimeZone *CFTimeZoneRef;

/* Selects the form returned by CFTimeZoneCopyLocalizedName: the short styles give an abbreviated
   name, and the generic styles give a name not tied to standard or daylight time. */
typedef CF_ENUM(CFIndex, CFTimeZoneNameStyle) {
    kCFTimeZoneNameStyleStandard,
    kCFTimeZoneNameStyleShortStandard,
    kCFTimeZoneNameStyleDaylightSaving,
    kCFTimeZoneNameStyleShortDaylightSaving,
    kCFTimeZoneNameStyleGeneric,
    kCFTimeZoneNameStyleShortGeneric
} CF_ENUM_AVAILABLE(10_5, 2_0);

CF_EXPORT CFTypeID CFTimeZoneGetTypeID(void);
CF_EXPORT CFTimeZoneRef CFTimeZoneCopySystem(void);
/* Drops the cached system zone so that the next CFTimeZoneCopySystem reads the system setting
   again. */
CF_EXPORT void CFTimeZoneResetSystem(void);
CF_EXPORT CFTimeZoneRef CFTimeZoneCopyDefault(void);
/* Changes the zone that later CFTimeZoneCopyDefault calls in this process return; the system zone
   is not changed. */
CF_EXPORT void CFTimeZoneSetDefault(CFTimeZoneRef tz);
CF_EXPORT CFArrayRef CFTimeZoneCopyKnownNames(void);
CF_EXPORT CFDictionaryRef CFTimeZoneCopyAbbreviationDictionary(void);
CF_EXPORT void CFTimeZoneSetAbbreviationDictionary(CFDictionaryRef dict);
CF_EXPORT CFTimeZoneRef _Nullable CFTimeZoneCreate(CFAllocatorRef _Nullable allocator, CFStringRef name,
                                                   CFDataRef data);
/* ti is in seconds east of GMT, so 3600 gives a zone one hour ahead of GMT and -18000 one five
   hours behind. */
CF_EXPORT CFTimeZoneRef _Nullable CFTimeZoneCreateWithTimeIntervalFromGMT(CFAllocatorRef _Nullable allocator,
                                                                          CFTimeInterval ti);
/* With tryAbbrev true, a name such as "EST" is also looked up in the abbreviation dictionary. */
CF_EXPORT CFTimeZoneRef _Nullable CFTimeZoneCreateWithName(CFAllocatorRef _Nullable allocator, CFStringRef name,
                                                           Boolean tryAbbrev);
CF_EXPORT CFStringRef CFTimeZoneGetName(CFTimeZoneRef tz);
CF_EXPORT CFDataRef CFTimeZoneGetData(CFTimeZoneRef tz);
/* The result includes any daylight saving shift in force at the absolute time at, so one zone can
   give two different offsets for two dates. */
CF_EXPORT CFTimeInterval CFTimeZoneGetSecondsFromGMT(CFTimeZoneRef tz, CFAbsoluteTime at);
CF_EXPORT CFStringRef _Nullable CFTimeZoneCopyAbbreviation(CFTimeZoneRef tz, CFAbsoluteTime at);
CF_EXPORT Boolean CFTimeZoneIsDaylightSavingTime(CFTimeZoneRef tz, CFAbsoluteTime at);
/* Gives the daylight saving part alone, which is zero while the zone is on standard time at that
   moment. */
CF_EXPORT CFTimeInterval CFTimeZoneGetDaylightSavingTimeOffset(CFTimeZoneRef tz, CFAbsoluteTime at)
    CF_AVAILABLE(10_5, 2_0);
CF_EXPORT CFAbsoluteTime CFTimeZoneGetNextDaylightSavingTimeTransition(CFTimeZoneRef tz, CFAbsoluteTime at)
    CF_AVAILABLE(10_5, 2_0);
CF_EXPORT CFStringRef _Nullable CFTimeZoneCopyLocalizedName(CFTimeZoneRef tz, CFTimeZoneNameStyle style,
                                                            CFLocaleRef locale) CF_AVAILABLE(10_5, 2_0);
CF_EXPORT const CFNotificationName kCFTimeZoneSystemTimeZoneDidChangeNotification CF_AVAILABLE(10_5, 2_0);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFTIMEZONE__ */
