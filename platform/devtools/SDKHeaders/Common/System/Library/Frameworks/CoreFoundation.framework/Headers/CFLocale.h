/* CFLocale.h: locales: the user's current locale, identifiers and the values of locale components. */
#ifndef __COREFOUNDATION_CFLOCALE__
#define __COREFOUNDATION_CFLOCALE__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFNotificationCenter.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CFStringRef CFLocaleIdentifier CF_EXTENSIBLE_STRING_ENUM;
typedef CFStringRef CFLocaleKey CF_STRING_ENUM;
/* A locale is immutable, being a const struct, so any change needs a new locale. */
typedef const struct CF_BRIDGED_TYPE(NSLocale) __CFLocale *CFLocaleRef;

CF_EXPORT CFTypeID CFLocaleGetTypeID(void);
/* The result follows the Get rule and may be NULL. */
CF_EXPORT CFLocaleRef _Nullable CFLocaleGetSystem(void);
/* The returned locale is a snapshot that does not follow later preference changes. Copy it again
   after kCFLocaleCurrentLocaleDidChangeNotification. The caller releases it. */
CF_EXPORT CFLocaleRef CFLocaleCopyCurrent(void);
CF_EXPORT CFArrayRef CFLocaleCopyAvailableLocaleIdentifiers(void);
/* The user's languages come in order of preference, most preferred first. */
CF_EXPORT CFArrayRef CFLocaleCopyPreferredLanguages(void);
/* The result is the canonical form of the string as a locale identifier, or NULL when none is
   found. The caller releases it. */
CF_EXPORT CFLocaleIdentifier _Nullable CFLocaleCreateCanonicalLocaleIdentifierFromString(
    CFAllocatorRef _Nullable allocator, CFStringRef localeIdentifier);
/* The result follows the Create rule and is NULL when no locale can be made. */
CF_EXPORT CFLocaleRef _Nullable CFLocaleCreate(CFAllocatorRef _Nullable allocator,
                                               CFLocaleIdentifier _Nullable localeIdentifier);
CF_EXPORT CFLocaleRef _Nullable CFLocaleCreateCopy(CFAllocatorRef _Nullable allocator, CFLocaleRef locale);
CF_EXPORT CFLocaleIdentifier CFLocaleGetIdentifier(CFLocaleRef locale);
/* The result follows the Get rule. Its type depends on key: kCFLocaleUsesMetricSystem gives a
   CFBoolean, kCFLocaleCalendar a CFCalendar, kCFLocaleExemplarCharacterSet a CFCharacterSet, and
   most other keys a CFString. */
CF_EXPORT CFTypeRef _Nullable CFLocaleGetValue(CFLocaleRef locale, CFLocaleKey key);
/* The result names value in displayLocale's language. For example, key kCFLocaleLanguageCode with
   value "fr" and an English display locale gives "French". */
CF_EXPORT CFStringRef _Nullable CFLocaleCopyDisplayNameForPropertyValue(CFLocaleRef displayLocale, CFLocaleKey key,
                                                                        CFStringRef value);

/* Observe this notification to learn when copies of the current locale have gone stale. */
CF_EXPORT const CFNotificationName kCFLocaleCurrentLocaleDidChangeNotification API_AVAILABLE(macos(10.5), ios(2.0));
/* These keys are passed to CFLocaleGetValue, and the language, country, script and variant codes
   also name entries in the component dictionaries. */
CF_EXPORT const CFLocaleKey kCFLocaleIdentifier;
CF_EXPORT const CFLocaleKey kCFLocaleLanguageCode;
CF_EXPORT const CFLocaleKey kCFLocaleCountryCode;
CF_EXPORT const CFLocaleKey kCFLocaleScriptCode;
CF_EXPORT const CFLocaleKey kCFLocaleVariantCode;
/* The value is a CFCalendarIdentifier, which CFCalendarCreateWithIdentifier accepts. */
CF_EXPORT const CFLocaleKey kCFLocaleCalendarIdentifier;
CF_EXPORT const CFLocaleKey kCFLocaleCalendar;
CF_EXPORT const CFLocaleKey kCFLocaleDecimalSeparator;
CF_EXPORT const CFLocaleKey kCFLocaleGroupingSeparator;
CF_EXPORT const CFLocaleKey kCFLocaleCurrencySymbol;
CF_EXPORT const CFLocaleKey kCFLocaleCurrencyCode;
CF_EXPORT const CFLocaleKey kCFLocaleUsesMetricSystem;
CF_EXPORT const CFLocaleKey kCFLocaleExemplarCharacterSet;
CF_EXPORT const CFLocaleKey kCFLocaleCollationIdentifier;
CF_EXPORT const CFLocaleKey kCFLocaleMeasurementSystem;
CF_EXPORT const CFLocaleKey kCFLocaleCollatorIdentifier API_AVAILABLE(macos(10.6), ios(4.0));
/* These delimiter keys give the quotation marks the locale uses, with the alternate ones for
   quotes nested inside quotes. */
CF_EXPORT const CFLocaleKey kCFLocaleQuotationBeginDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFLocaleKey kCFLocaleQuotationEndDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFLocaleKey kCFLocaleAlternateQuotationBeginDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFLocaleKey kCFLocaleAlternateQuotationEndDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));

/* Unknown is 0, so a code that has no known direction gives 0. */
typedef CF_ENUM(CFIndex, CFLocaleLanguageDirection) {
    kCFLocaleLanguageDirectionUnknown = 0,
    kCFLocaleLanguageDirectionLeftToRight = 1,
    kCFLocaleLanguageDirectionRightToLeft = 2,
    kCFLocaleLanguageDirectionTopToBottom = 3,
    kCFLocaleLanguageDirectionBottomToTop = 4
};

/* Each of these arrays follows the Copy rule, so the caller releases it. */
CF_EXPORT CFArrayRef CFLocaleCopyISOLanguageCodes(void);
CF_EXPORT CFArrayRef CFLocaleCopyISOCountryCodes(void);
CF_EXPORT CFArrayRef CFLocaleCopyISOCurrencyCodes(void);
CF_EXPORT CFArrayRef CFLocaleCopyCommonISOCurrencyCodes(void) API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT CFLocaleIdentifier CFLocaleCreateCanonicalLanguageIdentifierFromString(CFAllocatorRef _Nullable allocator,
                                                                                 CFStringRef localeIdentifier);
/* The result splits an identifier into a dictionary keyed by the locale keys. For example, "en_US"
   gives kCFLocaleLanguageCode "en" and kCFLocaleCountryCode "US". */
CF_EXPORT CFDictionaryRef CFLocaleCreateComponentsFromLocaleIdentifier(CFAllocatorRef _Nullable allocator,
                                                                       CFLocaleIdentifier localeID);
/* The reverse of the split: the dictionary's components are joined back into one identifier, which
   the caller releases. */
CF_EXPORT CFLocaleIdentifier CFLocaleCreateLocaleIdentifierFromComponents(CFAllocatorRef _Nullable allocator,
                                                                          CFDictionaryRef dictionary);
/* This is the direction of characters within a line, while the next function gives the direction
   in which lines follow one another. */
CF_EXPORT CFLocaleLanguageDirection CFLocaleGetLanguageCharacterDirection(CFStringRef isoLangCode)
    API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT CFLocaleLanguageDirection CFLocaleGetLanguageLineDirection(CFStringRef isoLangCode)
    API_AVAILABLE(macos(10.6), ios(4.0));

/* These identifiers are accepted by CFCalendarCreateWithIdentifier and are returned for
   kCFLocaleCalendarIdentifier. */
typedef CFStringRef CFCalendarIdentifier CF_STRING_ENUM;
CF_EXPORT const CFCalendarIdentifier kCFGregorianCalendar;
CF_EXPORT const CFCalendarIdentifier kCFBuddhistCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFChineseCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFHebrewCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFIslamicCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFIslamicCivilCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFJapaneseCalendar API_AVAILABLE(macos(10.4), ios(2.0));
CF_EXPORT const CFCalendarIdentifier kCFRepublicOfChinaCalendar API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFCalendarIdentifier kCFPersianCalendar API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFCalendarIdentifier kCFIndianCalendar API_AVAILABLE(macos(10.6), ios(4.0));
/* The ISO 8601 calendar is separate from the ISO 8601 date formatter options, which do not select
   a calendar. */
CF_EXPORT const CFCalendarIdentifier kCFISO8601Calendar API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFCalendarIdentifier kCFIslamicTabularCalendar API_AVAILABLE(macos(10.10), ios(8.0));
CF_EXPORT const CFCalendarIdentifier kCFIslamicUmmAlQuraCalendar API_AVAILABLE(macos(10.10), ios(8.0));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFLOCALE__ */
