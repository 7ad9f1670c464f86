/* CFDateFormatter.h: formatting dates as text and parsing them, by style, format pattern or ISO 8601 options
   (bridged to NSDateFormatter). */
#ifndef __COREFOUNDATION_CFDATEFORMATTER__
#define __COREFOUNDATION_CFDATEFORMATTER__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFLocale.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CFStringRef CFDateFormatterKey CF_STRING_ENUM;
/* The formatter is not const, so SetFormat and SetProperty change it in place. */
typedef struct __CFDateFormatter *CFDateFormatterRef;

/* Larger values give more detailed output. NoStyle omits that part, so a medium date style with no
   time style prints a date only. */
typedef CF_ENUM(CFIndex, CFDateFormatterStyle) {
    kCFDateFormatterNoStyle = 0,
    kCFDateFormatterShortStyle = 1,
    kCFDateFormatterMediumStyle = 2,
    kCFDateFormatterLongStyle = 3,
    kCFDateFormatterFullStyle = 4
};

/* The options are ORed bits, and bit 3 is unused. The composites add up as follows: full date is
   1|2|16|256 = 275, full time is 32|64|512|1024 = 1632, and internet date-time is 1907, which is
   275 | 1632. Fractional seconds are not part of any composite and must be ORed in. */
typedef CF_OPTIONS(CFOptionFlags, CFISO8601DateFormatOptions) {
    kCFISO8601DateFormatWithYear API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 0),
    kCFISO8601DateFormatWithMonth API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 1),
    kCFISO8601DateFormatWithWeekOfYear API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 2),
    kCFISO8601DateFormatWithDay API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 4),
    kCFISO8601DateFormatWithTime API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 5),
    kCFISO8601DateFormatWithTimeZone API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 6),
    kCFISO8601DateFormatWithSpaceBetweenDateAndTime API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 7),
    kCFISO8601DateFormatWithDashSeparatorInDate API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 8),
    kCFISO8601DateFormatWithColonSeparatorInTime API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 9),
    kCFISO8601DateFormatWithColonSeparatorInTimeZone API_AVAILABLE(macos(10.12), ios(10.0)) = (1UL << 10),
    kCFISO8601DateFormatWithFractionalSeconds API_AVAILABLE(macos(10.13), ios(11.0)) = (1UL << 11),
    kCFISO8601DateFormatWithFullDate API_AVAILABLE(macos(10.12), ios(10.0)) =
        kCFISO8601DateFormatWithYear | kCFISO8601DateFormatWithMonth | kCFISO8601DateFormatWithDay |
        kCFISO8601DateFormatWithDashSeparatorInDate,
    kCFISO8601DateFormatWithFullTime API_AVAILABLE(macos(10.12), ios(10.0)) =
        kCFISO8601DateFormatWithTime | kCFISO8601DateFormatWithColonSeparatorInTime |
        kCFISO8601DateFormatWithTimeZone | kCFISO8601DateFormatWithColonSeparatorInTimeZone,
    kCFISO8601DateFormatWithInternetDateTime API_AVAILABLE(macos(10.12), ios(10.0)) =
        kCFISO8601DateFormatWithFullDate | kCFISO8601DateFormatWithFullTime,
};

/* tmplate lists the date fields wanted, such as "yMMMd", and the result is a pattern with those
   fields ordered and punctuated for the locale. The result follows the Create rule and may be
   NULL. */
CF_EXPORT CFStringRef _Nullable CFDateFormatterCreateDateFormatFromTemplate(CFAllocatorRef _Nullable allocator,
                                                                            CFStringRef tmplate,
                                                                            CFOptionFlags options,
                                                                            CFLocaleRef _Nullable locale)
    API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT CFTypeID CFDateFormatterGetTypeID(void);
/* The formatting comes from formatOptions alone, and the result is never NULL. */
CF_EXPORT CFDateFormatterRef CFDateFormatterCreateISO8601Formatter(CFAllocatorRef _Nullable allocator,
                                                                   CFISO8601DateFormatOptions formatOptions)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* dateStyle and timeStyle give the initial pattern, which CFDateFormatterSetFormat can later
   replace. */
CF_EXPORT CFDateFormatterRef _Nullable CFDateFormatterCreate(CFAllocatorRef _Nullable allocator,
                                                             CFLocaleRef _Nullable locale,
                                                             CFDateFormatterStyle dateStyle,
                                                             CFDateFormatterStyle timeStyle);
CF_EXPORT CFLocaleRef _Nullable CFDateFormatterGetLocale(CFDateFormatterRef formatter);
CF_EXPORT CFDateFormatterStyle CFDateFormatterGetDateStyle(CFDateFormatterRef formatter);
CF_EXPORT CFDateFormatterStyle CFDateFormatterGetTimeStyle(CFDateFormatterRef formatter);
/* Right after creation this returns the pattern that the styles produced. */
CF_EXPORT CFStringRef _Nullable CFDateFormatterGetFormat(CFDateFormatterRef formatter);
/* The pattern uses Unicode date field letters, such as "yyyy-MM-dd". */
CF_EXPORT void CFDateFormatterSetFormat(CFDateFormatterRef formatter, CFStringRef formatString);
/* The caller releases the string, which is NULL when formatting fails. */
CF_EXPORT CFStringRef _Nullable CFDateFormatterCreateStringWithDate(CFAllocatorRef _Nullable allocator,
                                                                    CFDateFormatterRef formatter, CFDateRef date);
/* This does the same as the CFDate call, but takes the absolute time directly, so no CFDate has to
   be created. */
CF_EXPORT CFStringRef _Nullable CFDateFormatterCreateStringWithAbsoluteTime(CFAllocatorRef _Nullable allocator,
                                                                            CFDateFormatterRef formatter,
                                                                            CFAbsoluteTime at);
/* On input, *rangep limits parsing to that part of string, and NULL means the whole string. On
   return it holds the range actually consumed. The result is NULL when no date is parsed. */
CF_EXPORT CFDateRef _Nullable CFDateFormatterCreateDateFromString(CFAllocatorRef _Nullable allocator,
                                                                  CFDateFormatterRef formatter, CFStringRef string,
                                                                  CFRange *_Nullable rangep);
/* This parses like the CFDate call, but writes the time to *atp and reports success as the Boolean
   result. */
CF_EXPORT Boolean CFDateFormatterGetAbsoluteTimeFromString(CFDateFormatterRef formatter, CFStringRef string,
                                                           CFRange *_Nullable rangep,
                                                           CFAbsoluteTime *_Nullable atp);
/* The type of value depends on key. For example, kCFDateFormatterTimeZone takes a CFTimeZone and
   kCFDateFormatterIsLenient takes a CFBoolean. */
CF_EXPORT void CFDateFormatterSetProperty(CFDateFormatterRef formatter, CFStringRef key,
                                          CFTypeRef _Nullable value);
/* The result follows the Copy rule, so the caller releases it. */
CF_EXPORT CFTypeRef _Nullable CFDateFormatterCopyProperty(CFDateFormatterRef formatter, CFDateFormatterKey key);

/* The value is a CFBoolean. When it is true, parsing accepts strings that only loosely match the
   pattern. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterIsLenient;
/* The value is a CFTimeZone used both for formatting and for parsing. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterTimeZone;
/* The value is a CFString calendar identifier, one of the CFCalendarIdentifier constants. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterCalendarName;
/* The value is a CFString holding the pattern that the styles produced. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterDefaultFormat;
/* The value is a CFDate. A two-digit year is parsed into the hundred-year window that starts at
   this date. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterTwoDigitStartDate;
/* The value is a CFDate that supplies the fields a parsed string leaves out. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterDefaultDate;
/* The value is a CFCalendar used to interpret the date fields. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterCalendar;
/* This and the symbol keys below take a CFArray of CFStrings. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterEraSymbols;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterMonthSymbols;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortMonthSymbols;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterWeekdaySymbols;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortWeekdaySymbols;
/* The value is a single CFString, not an array, as is the PM symbol below. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterAMSymbol;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterPMSymbol;
CF_EXPORT const CFDateFormatterKey kCFDateFormatterLongEraSymbols API_AVAILABLE(macos(10.5), ios(2.0));
/* The very short forms are usually one letter per month. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterVeryShortMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
/* Standalone forms are the names used on their own, outside a full date. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterStandaloneMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortStandaloneMonthSymbols
    API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterVeryShortStandaloneMonthSymbols
    API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterVeryShortWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterStandaloneWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortStandaloneWeekdaySymbols
    API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterVeryShortStandaloneWeekdaySymbols
    API_AVAILABLE(macos(10.5), ios(2.0));
/* The array holds one name per quarter, four in all. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterStandaloneQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT const CFDateFormatterKey kCFDateFormatterShortStandaloneQuarterSymbols
    API_AVAILABLE(macos(10.5), ios(2.0));
/* The value is a CFDate marking where the calendar switches from Julian to Gregorian reckoning. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterGregorianStartDate API_AVAILABLE(macos(10.5), ios(2.0));
/* The value is a CFBoolean. When it is true, dates near today print as relative words in the
   locale's language. */
CF_EXPORT const CFDateFormatterKey kCFDateFormatterDoesRelativeDateFormattingKey
    API_AVAILABLE(macos(10.6), ios(4.0));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFDATEFORMATTER__ */
