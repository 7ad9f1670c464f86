/* NSLocale.h: locales: the current and system locales, identifiers and their components. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>

@class NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>, NSString, NSCharacterSet, NSCalendar;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSLocaleKey NS_TYPED_ENUM;

/* objectForKey: takes the NSLocale keys declared below and returns nil when the locale has no
   value. displayNameForKey:value: renders the value in this locale's language, so a French locale
   given NSLocaleIdentifier and en_US returns a French name for US English. */
@interface NSLocale : NSObject <NSCopying, NSSecureCoding>

- (nullable id)objectForKey:(NSLocaleKey)key;
- (nullable NSString *)displayNameForKey:(NSLocaleKey)key value:(id)value;
- (instancetype)initWithLocaleIdentifier:(NSString *)string NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* autoupdatingCurrentLocale follows the user's settings as they change, while currentLocale is a
   copy that keeps the settings from when it was fetched. NSCurrentLocaleDidChangeNotification
   tells when to fetch it again. systemLocale is the neutral locale, not the user's. */
@property (class, readonly, strong) NSLocale *autoupdatingCurrentLocale API_AVAILABLE(macos(10.5), ios(2.0));
@property (class, readonly, copy) NSLocale *currentLocale;
@property (class, readonly, copy) NSLocale *systemLocale;
+ (instancetype)localeWithLocaleIdentifier:(NSString *)ident API_AVAILABLE(macos(10.6), ios(4.0));

/* For the identifier zh_Hans_CN, languageCode is zh, scriptCode Hans and countryCode CN. The
   component properties are nil when the identifier lacks that part, as scriptCode is for en_US. */
@property (readonly, copy) NSString *localeIdentifier;
@property (nullable, readonly, copy) NSString *languageCode API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSString *countryCode API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSString *regionCode API_AVAILABLE(macos(13), ios(16));
@property (nullable, readonly, copy) NSString *scriptCode API_AVAILABLE(macos(10.12), ios(10.0));
/* Formatting conventions of this locale: en_US has a period as decimal separator and a comma as
   grouping separator, USD as currency code, and usesMetricSystem NO. */
@property (readonly, copy) NSString *decimalSeparator API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *groupingSeparator API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSString *currencyCode API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly) BOOL usesMetricSystem API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForLocaleIdentifier:(NSString *)localeIdentifier
    API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForLanguageCode:(NSString *)languageCode API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForCountryCode:(NSString *)countryCode API_AVAILABLE(macos(10.12), ios(10.0));

@property (class, readonly, copy) NSArray<NSString *> *availableLocaleIdentifiers;
@property (class, readonly, copy) NSArray<NSString *> *ISOLanguageCodes;
@property (class, readonly, copy) NSArray<NSString *> *ISOCountryCodes;
/* The user's languages in order of preference, as language IDs such as en-US. The component
   methods after it split and join identifiers: en_US gives en under NSLocaleLanguageCode and US
   under NSLocaleCountryCode, and joining that dictionary gives en_US again. */
@property (class, readonly, copy) NSArray<NSString *> *preferredLanguages API_AVAILABLE(macos(10.5), ios(2.0));
+ (NSDictionary<NSString *, NSString *> *)componentsFromLocaleIdentifier:(NSString *)string;
+ (NSString *)localeIdentifierFromComponents:(NSDictionary<NSString *, NSString *> *)dict;
+ (NSString *)canonicalLocaleIdentifierFromString:(NSString *)string;
+ (NSString *)canonicalLanguageIdentifierFromString:(NSString *)string;

/* These read the same values as objectForKey: with the matching keys, but typed. Those marked
   nullable are nil when the locale defines no value. */
@property (nullable, readonly, copy) NSString *variantCode API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSCharacterSet *exemplarCharacterSet API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *calendarIdentifier API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSString *collationIdentifier API_AVAILABLE(macos(10.12), ios(10.0));
@property (nullable, readonly, copy) NSString *currencySymbol API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *collatorIdentifier API_AVAILABLE(macos(10.12), ios(10.0));
/* For en_US the quotation delimiters are curly double quotes, and the alternate ones curly single
   quotes. */
@property (readonly, copy) NSString *quotationBeginDelimiter API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *quotationEndDelimiter API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *alternateQuotationBeginDelimiter API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly, copy) NSString *alternateQuotationEndDelimiter API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForScriptCode:(NSString *)scriptCode API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForVariantCode:(NSString *)variantCode API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForCalendarIdentifier:(NSString *)calendarIdentifier
    API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForCollationIdentifier:(NSString *)collationIdentifier
    API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForCurrencyCode:(NSString *)currencyCode API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable NSString *)localizedStringForCollatorIdentifier:(NSString *)collatorIdentifier
    API_AVAILABLE(macos(10.12), ios(10.0));

/* commonISOCurrencyCodes is the subset of these codes in common use.
   localeIdentifierFromWindowsLocaleCode: below returns nil for a code it doesn't know. */
@property (class, readonly, copy) NSArray<NSString *> *ISOCurrencyCodes;
@property (class, readonly, copy) NSArray<NSString *> *commonISOCurrencyCodes API_AVAILABLE(macos(10.5), ios(2.0));
+ (nullable NSString *)localeIdentifierFromWindowsLocaleCode:(uint32_t)lcid API_AVAILABLE(macos(10.6), ios(4.0));
+ (uint32_t)windowsLocaleCodeFromLocaleIdentifier:(NSString *)localeIdentifier API_AVAILABLE(macos(10.6), ios(4.0));

@end

typedef NS_ENUM(NSUInteger, NSLocaleLanguageDirection) {
    /* Unknown (0) is returned for a language code whose direction isn't known. */
    NSLocaleLanguageDirectionUnknown = 0,
    NSLocaleLanguageDirectionLeftToRight = 1,
    NSLocaleLanguageDirectionRightToLeft = 2,
    NSLocaleLanguageDirectionTopToBottom = 3,
    NSLocaleLanguageDirectionBottomToTop = 4,
};

/* Character direction is how letters run within a line, and line direction is how lines follow
   each other. For ar the first is RightToLeft; for en the second is TopToBottom. */
@interface NSLocale (NSLocaleGeneralInfo)
+ (NSLocaleLanguageDirection)characterDirectionForLanguage:(NSString *)isoLangCode
    API_AVAILABLE(macos(10.6), ios(4.0));
+ (NSLocaleLanguageDirection)lineDirectionForLanguage:(NSString *)isoLangCode API_AVAILABLE(macos(10.6), ios(4.0));
@end

FOUNDATION_EXPORT NSNotificationName const NSCurrentLocaleDidChangeNotification API_AVAILABLE(macos(10.5), ios(2.0));
/* Keys for objectForKey:. Most values are strings, but NSLocaleExemplarCharacterSet gives an
   NSCharacterSet, NSLocaleCalendar an NSCalendar, and NSLocaleUsesMetricSystem an NSNumber holding
   a BOOL. */
FOUNDATION_EXPORT NSLocaleKey const NSLocaleIdentifier;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleLanguageCode;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCountryCode;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleScriptCode;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleVariantCode;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleExemplarCharacterSet;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCalendar;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCollationIdentifier;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleUsesMetricSystem;
/* The value is a string naming the system, such as Metric or U.S. */
FOUNDATION_EXPORT NSLocaleKey const NSLocaleMeasurementSystem;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleDecimalSeparator;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleGroupingSeparator;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCurrencySymbol;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCurrencyCode;
FOUNDATION_EXPORT NSLocaleKey const NSLocaleCollatorIdentifier API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSLocaleKey const NSLocaleQuotationBeginDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSLocaleKey const NSLocaleQuotationEndDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSLocaleKey const NSLocaleAlternateQuotationBeginDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSLocaleKey const NSLocaleAlternateQuotationEndDelimiterKey API_AVAILABLE(macos(10.6), ios(4.0));

/* The calendar identifiers of before NSCalendarIdentifier. */
FOUNDATION_EXPORT NSString *const NSGregorianCalendar
    API_DEPRECATED("Use NSCalendarIdentifierGregorian instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSBuddhistCalendar
    API_DEPRECATED("Use NSCalendarIdentifierBuddhist instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSChineseCalendar
    API_DEPRECATED("Use NSCalendarIdentifierChinese instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSHebrewCalendar
    API_DEPRECATED("Use NSCalendarIdentifierHebrew instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSIslamicCalendar
    API_DEPRECATED("Use NSCalendarIdentifierIslamic instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSIslamicCivilCalendar
    API_DEPRECATED("Use NSCalendarIdentifierIslamicCivil instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSJapaneseCalendar
    API_DEPRECATED("Use NSCalendarIdentifierJapanese instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSRepublicOfChinaCalendar
    API_DEPRECATED("Use NSCalendarIdentifierRepublicOfChina instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSPersianCalendar
    API_DEPRECATED("Use NSCalendarIdentifierPersian instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSIndianCalendar
    API_DEPRECATED("Use NSCalendarIdentifierIndian instead", macos(10.4, 10.10), ios(2.0, 8.0));
FOUNDATION_EXPORT NSString *const NSISO8601Calendar
    API_DEPRECATED("Use NSCalendarIdentifierISO8601 instead", macos(10.4, 10.10), ios(2.0, 8.0));

NS_ASSUME_NONNULL_END
