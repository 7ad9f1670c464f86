/* CFDate.h: absolute time in seconds since 1 January 2001 GMT, and dates (bridged to NSDate). */
#ifndef __COREFOUNDATION_CFDATE__
#define __COREFOUNDATION_CFDATE__

#include <CoreFoundation/CFBase.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef double CFTimeInterval;
/* Absolute times are doubles, so fractional seconds are kept and negative values lie before the
   reference date. */
typedef CFTimeInterval CFAbsoluteTime;

/* This reads the wall clock, so successive calls can go backward if the system time is changed. */
CF_EXPORT CFAbsoluteTime CFAbsoluteTimeGetCurrent(void);
/* Adding this constant to an absolute time gives Unix time. For example, absolute time 0 becomes
   978307200. */
CF_EXPORT const CFTimeInterval kCFAbsoluteTimeIntervalSince1970;
/* This converts in the same way as the 1970 constant, but to seconds since 1904. */
CF_EXPORT const CFTimeInterval kCFAbsoluteTimeIntervalSince1904;

/* A CFDate is immutable and wraps a single absolute time. */
typedef const struct CF_BRIDGED_TYPE(NSDate) __CFDate *CFDateRef;

CF_EXPORT CFTypeID CFDateGetTypeID(void);
/* The result follows the Create rule, so the caller releases it. */
CF_EXPORT CFDateRef CFDateCreate(CFAllocatorRef _Nullable allocator, CFAbsoluteTime at);
CF_EXPORT CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef theDate);
/* The result is theDate minus otherDate in seconds, and it is positive when theDate is later. */
CF_EXPORT CFTimeInterval CFDateGetTimeIntervalSinceDate(CFDateRef theDate, CFDateRef otherDate);
/* The result is kCFCompareLessThan when theDate is earlier than otherDate. context may be NULL. */
CF_EXPORT CFComparisonResult CFDateCompare(CFDateRef theDate, CFDateRef otherDate, void *_Nullable context);

/* The Gregorian calendar of the older calls (CFCalendar replaces them): a date's fields, units to add, and the
   conversions to and from absolute time in a time zone (GMT when none). */
typedef const struct CF_BRIDGED_TYPE(NSTimeZone) __CFTimeZone *CFTimeZoneRef;

/* Fields hold calendar values rather than offsets: month 1 to 12, day 1 to 31, hour 0 to 23,
   minute 0 to 59. Each of these fits in an SInt8. */
typedef struct {
    SInt32 year;
    SInt8 month;
    SInt8 day;
    SInt8 hour;
    SInt8 minute;
    double second;
} CFGregorianDate CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendar or NSCalendar API instead");

/* Fields are signed amounts, so negative values move backward. The struct also carries the results
   of a difference. */
typedef struct {
    SInt32 years;
    SInt32 months;
    SInt32 days;
    SInt32 hours;
    SInt32 minutes;
    double seconds;
} CFGregorianUnits CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendar or NSCalendar API instead");

/* The flags choose which fields are checked by validation or reported in a difference.
   kCFGregorianAllUnits sets all of these bits and more. */
typedef CF_OPTIONS(CFOptionFlags, CFGregorianUnitFlags) {
    kCFGregorianUnitsYears = (1UL << 0),
    kCFGregorianUnitsMonths = (1UL << 1),
    kCFGregorianUnitsDays = (1UL << 2),
    kCFGregorianUnitsHours = (1UL << 3),
    kCFGregorianUnitsMinutes = (1UL << 4),
    kCFGregorianUnitsSeconds = (1UL << 5),
    kCFGregorianAllUnits = 0x00FFFFFF
} CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendar or NSCalendar API instead");

/* Only fields whose flag is set in unitFlags are checked. For example, month 13 passes when
   kCFGregorianUnitsMonths is clear. */
CF_EXPORT Boolean CFGregorianDateIsValid(CFGregorianDate gdate, CFOptionFlags unitFlags)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendar or NSCalendar API instead");
CF_EXPORT CFAbsoluteTime CFGregorianDateGetAbsoluteTime(CFGregorianDate gdate, CFTimeZoneRef _Nullable tz)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarComposeAbsoluteTime or NSCalendar API instead");
CF_EXPORT CFGregorianDate CFAbsoluteTimeGetGregorianDate(CFAbsoluteTime at, CFTimeZoneRef _Nullable tz)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarDecomposeAbsoluteTime or NSCalendar API instead");
/* The structs are passed by value, so the result is a new time and the caller's at is unchanged. */
CF_EXPORT CFAbsoluteTime CFAbsoluteTimeAddGregorianUnits(CFAbsoluteTime at, CFTimeZoneRef _Nullable tz,
                                                         CFGregorianUnits units)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarAddComponents or NSCalendar API instead");
/* Only the units selected by unitFlags are computed. */
CF_EXPORT CFGregorianUnits CFAbsoluteTimeGetDifferenceAsGregorianUnits(CFAbsoluteTime at1, CFAbsoluteTime at2,
                                                                       CFTimeZoneRef _Nullable tz,
                                                                       CFOptionFlags unitFlags)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarGetComponentDifference or NSCalendar API instead");
/* The result runs from 1 to 7, with 1 as Monday. */
CF_EXPORT SInt32 CFAbsoluteTimeGetDayOfWeek(CFAbsoluteTime at, CFTimeZoneRef _Nullable tz)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarGetOrdinalityOfUnit or NSCalendar API instead");
/* The result runs from 1 to 366. */
CF_EXPORT SInt32 CFAbsoluteTimeGetDayOfYear(CFAbsoluteTime at, CFTimeZoneRef _Nullable tz)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarGetOrdinalityOfUnit or NSCalendar API instead");
/* Weeks are numbered from 1 up to at most 53. */
CF_EXPORT SInt32 CFAbsoluteTimeGetWeekOfYear(CFAbsoluteTime at, CFTimeZoneRef _Nullable tz)
    CF_DEPRECATED(10_4, 10_10, 2_0, 8_0, "Use CFCalendarGetOrdinalityOfUnit or NSCalendar API instead");

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFDATE__ */
