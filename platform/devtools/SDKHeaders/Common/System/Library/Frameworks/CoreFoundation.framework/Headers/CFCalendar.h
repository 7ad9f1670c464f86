/* CFCalendar.h: calendars: date components, their ranges and calendar arithmetic (bridged to NSCalendar). */
#ifndef __COREFOUNDATION_CFCALENDAR__
#define __COREFOUNDATION_CFCALENDAR__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFLocale.h>
#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFTimeZone.h>

/* The bridging, C linkage and nonnull macros opened here close in reverse order at the end of the
   file. Between them every pointer without an annotation counts as nonnull, so only parameters and
   results marked _Nullable may be NULL. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_MUTABLE_TYPE(NSCalendar) __CFCalendar *CFCalendarRef;

/* Each unit is a single bit, so several units can be ORed into one mask. For example,
   kCFCalendarUnitYear | kCFCalendarUnitMonth is 4 | 8 = 12. */
typedef CF_OPTIONS(CFOptionFlags, CFCalendarUnit) {
    /* The numbering starts at bit 1, so bit 0 is never a calendar unit. */
    kCFCalendarUnitEra = (1UL << 1),
    kCFCalendarUnitYear = (1UL << 2),
    kCFCalendarUnitMonth = (1UL << 3),
    kCFCalendarUnitDay = (1UL << 4),
    kCFCalendarUnitHour = (1UL << 5),
    kCFCalendarUnitMinute = (1UL << 6),
    kCFCalendarUnitSecond = (1UL << 7),
    kCFCalendarUnitWeek CF_ENUM_DEPRECATED(10_4, 10_10, 2_0, 8_0) = (1UL << 8),
    kCFCalendarUnitWeekday = (1UL << 9),
    kCFCalendarUnitWeekdayOrdinal = (1UL << 10),
    kCFCalendarUnitQuarter CF_ENUM_AVAILABLE(10_6, 4_0) = (1UL << 11),
    kCFCalendarUnitWeekOfMonth CF_ENUM_AVAILABLE(10_7, 5_0) = (1UL << 12),
    kCFCalendarUnitWeekOfYear CF_ENUM_AVAILABLE(10_7, 5_0) = (1UL << 13),
    kCFCalendarUnitYearForWeekOfYear CF_ENUM_AVAILABLE(10_7, 5_0) = (1UL << 14),
};

/* This option is passed in the options argument of CFCalendarAddComponents and
   CFCalendarGetComponentDifference. With it set, a unit that overflows wraps within its own range
   instead of carrying into the next larger unit. */
enum {
    kCFCalendarComponentsWrap = (1UL << 0)
};

/* Compare this with CFGetTypeID of an object to test whether the object is a calendar. */
CF_EXPORT CFTypeID CFCalendarGetTypeID(void);
/* The result follows the Copy rule: the caller owns it and must CFRelease it. It may be NULL. */
CF_EXPORT CFCalendarRef _Nullable CFCalendarCopyCurrent(void);
/* Pass one of the kCF...Calendar identifiers from CFLocale.h. The result follows the Create rule
   and is NULL when no calendar can be made for the identifier. */
CF_EXPORT CFCalendarRef _Nullable CFCalendarCreateWithIdentifier(CFAllocatorRef _Nullable allocator,
                                                                 CFCalendarIdentifier _Nullable identifier);
/* The result follows the Get rule: it is not retained, so retain it to keep it past the calendar's
   lifetime. */
CF_EXPORT CFCalendarIdentifier _Nullable CFCalendarGetIdentifier(CFCalendarRef calendar);
/* The caller releases the returned locale. */
CF_EXPORT CFLocaleRef _Nullable CFCalendarCopyLocale(CFCalendarRef calendar);
/* The calendar is a mutable type, so this changes it in place for every holder of the reference. */
CF_EXPORT void CFCalendarSetLocale(CFCalendarRef calendar, CFLocaleRef locale);
CF_EXPORT CFTimeZoneRef _Nullable CFCalendarCopyTimeZone(CFCalendarRef calendar);
CF_EXPORT void CFCalendarSetTimeZone(CFCalendarRef calendar, CFTimeZoneRef _Nullable tz);
/* Weekdays are numbered from 1, so in the Gregorian calendar 1 is Sunday. This value changes the
   results for the week units and for ordinality within a week. */
CF_EXPORT CFIndex CFCalendarGetFirstWeekday(CFCalendarRef calendar);
CF_EXPORT void CFCalendarSetFirstWeekday(CFCalendarRef calendar, CFIndex wkdy);
/* This is how many days of a new year or month the first week must contain to count as week 1.
   With Monday first and a value of 4, weeks follow the ISO 8601 numbering. */
CF_EXPORT CFIndex CFCalendarGetMinimumDaysInFirstWeek(CFCalendarRef calendar);
CF_EXPORT void CFCalendarSetMinimumDaysInFirstWeek(CFCalendarRef calendar, CFIndex mwd);
/* The result is the range a unit's value always covers. For days in the Gregorian calendar it is
   {1, 28}, while the maximum range below is {1, 31}, as CFRange location and length. */
CF_EXPORT CFRange CFCalendarGetMinimumRangeOfUnit(CFCalendarRef calendar, CFCalendarUnit unit);
CF_EXPORT CFRange CFCalendarGetMaximumRangeOfUnit(CFCalendarRef calendar, CFCalendarUnit unit);
/* The result is the range that smallerUnit takes within the biggerUnit containing at. For example,
   days in February of a leap year gives {1, 29}. */
CF_EXPORT CFRange CFCalendarGetRangeOfUnit(CFCalendarRef calendar, CFCalendarUnit smallerUnit,
                                           CFCalendarUnit biggerUnit, CFAbsoluteTime at);
/* The result is 1-based. For example, Day in Month for the tenth of a month returns 10. */
CF_EXPORT CFIndex CFCalendarGetOrdinalityOfUnit(CFCalendarRef calendar, CFCalendarUnit smallerUnit,
                                                CFCalendarUnit biggerUnit, CFAbsoluteTime at);
/* The start of the unit containing at is written to *startp, and the unit's length in seconds to
   *tip. Either pointer may be NULL to skip that output. A false result means no range was found. */
CF_EXPORT Boolean CFCalendarGetTimeRangeOfUnit(CFCalendarRef calendar, CFCalendarUnit unit, CFAbsoluteTime at,
                                               CFAbsoluteTime *_Nullable startp, CFTimeInterval *_Nullable tip)
    CF_AVAILABLE(10_5, 2_0);
/* componentDesc holds one character per unit, such as "yMd", followed by one int vararg per
   character in the same order. The composed time is written to *at. If the varargs do not match
   the string in count or type, the behavior is undefined. */
CF_EXPORT Boolean CFCalendarComposeAbsoluteTime(CFCalendarRef calendar, CFAbsoluteTime *_Nullable at,
                                                const char *componentDesc, ...);
/* This uses the same kind of description string as composing, but each vararg is an int pointer
   that receives the value for its character. */
CF_EXPORT Boolean CFCalendarDecomposeAbsoluteTime(CFCalendarRef calendar, CFAbsoluteTime at,
                                                  const char *componentDesc, ...);
/* The int varargs are amounts added to *at in place, for example "d" with 1 to add one day.
   options is 0 or kCFCalendarComponentsWrap. */
CF_EXPORT Boolean CFCalendarAddComponents(CFCalendarRef calendar, CFAbsoluteTime *_Nullable at,
                                          CFOptionFlags options, const char *componentDesc, ...);
/* The difference from startingAT to resultAT is split into the units named in componentDesc, and
   each value is written through the matching int pointer vararg. */
CF_EXPORT Boolean CFCalendarGetComponentDifference(CFCalendarRef calendar, CFAbsoluteTime startingAT,
                                                   CFAbsoluteTime resultAT, CFOptionFlags options,
                                                   const char *componentDesc, ...);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFCALENDAR__ */
