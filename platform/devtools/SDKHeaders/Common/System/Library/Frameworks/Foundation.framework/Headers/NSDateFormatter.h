/* NSDateFormatter.h: formatting dates as text and parsing them, by style or by format pattern. */
#import <Foundation/NSFormatter.h>

/* Forward declarations, including the generic form of NSArray, so that NSArray<NSString *> can be
   written below without importing its header. */
@class NSLocale, NSDate, NSCalendar, NSTimeZone, NSError, NSArray<ObjectType>, NSMutableDictionary, NSString;

/* Pointers are nonnull unless marked: stringFromDate: always returns a string, while
   dateFromString: returns nil when the text does not parse. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSDateFormatterStyle) {
    /* The values are fixed at 0 to 4, one per style. NoStyle (0) is the value that leaves the date
       part or the time part out when it is used for dateStyle or timeStyle. */
    NSDateFormatterNoStyle = 0,
    NSDateFormatterShortStyle = 1,
    NSDateFormatterMediumStyle = 2,
    NSDateFormatterLongStyle = 3,
    NSDateFormatterFullStyle = 4
};

/* Both values are given explicitly and are not consecutive, so compare against the names rather
   than assuming a range. */
typedef NS_ENUM(NSUInteger, NSDateFormatterBehavior) {
    NSDateFormatterBehaviorDefault = 0,
    NSDateFormatterBehavior10_4 = 1040,
};

/* Formats and parses dates through the properties below. getObjectValue:forString:range:error:
   takes a nullable in-out range, so it may change the caller's range. It reports failure through
   its BOOL result and the NSError out-parameter. */
@interface NSDateFormatter : NSFormatter

@property NSFormattingContext formattingContext API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)getObjectValue:(out id _Nullable *_Nullable)obj
             forString:(NSString *)string
                 range:(inout nullable NSRange *)rangep
                 error:(out NSError **)error;
- (NSString *)stringFromDate:(NSDate *)date;
- (nullable NSDate *)dateFromString:(NSString *)string;
+ (NSString *)localizedStringFromDate:(NSDate *)date
                            dateStyle:(NSDateFormatterStyle)dstyle
                            timeStyle:(NSDateFormatterStyle)tstyle API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable NSString *)dateFormatFromTemplate:(NSString *)tmplate
                                      options:(NSUInteger)opts
                                       locale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.6), ios(4.0));
- (void)setLocalizedDateFormatFromTemplate:(NSString *)dateFormatTemplate API_AVAILABLE(macos(10.10), ios(8.0));

/* Under null_resettable, assigning nil restores a default instead of storing nil, so the getter
   never returns nil. The same rule holds for every null_resettable property below. */
@property (null_resettable, copy) NSString *dateFormat;
/* dateStyle and timeStyle take the NSDateFormatterStyle values declared above. */
@property NSDateFormatterStyle dateStyle;
@property NSDateFormatterStyle timeStyle;
/* locale, timeZone and calendar are all null_resettable, so setting any of them to nil resets it
   to a default rather than clearing it. */
@property (null_resettable, copy) NSLocale *locale;
@property BOOL generatesCalendarDates;
/* Takes an NSDateFormatterBehavior value. The class-level defaultFormatterBehavior at the end of
   the interface is a separate property. */
@property NSDateFormatterBehavior formatterBehavior;
@property (null_resettable, copy) NSTimeZone *timeZone;
@property (null_resettable, copy) NSCalendar *calendar;
/* The getter is renamed, so read it as isLenient, or f.lenient in dot syntax, while the setter
   stays setLenient:. */
@property (getter=isLenient) BOOL lenient;
/* twoDigitStartDate, defaultDate and gregorianStartDate are nullable but not null_resettable, so
   nil is a legal stored value and is not replaced by a default. */
@property (nullable, copy) NSDate *twoDigitStartDate;
@property (nullable, copy) NSDate *defaultDate;
/* Each symbol array is an NSArray of NSString and is null_resettable, so assigning nil brings back
   the default list instead of leaving it empty. */
@property (null_resettable, copy) NSArray<NSString *> *monthSymbols;
@property (null_resettable, copy) NSArray<NSString *> *shortMonthSymbols;
@property (null_resettable, copy) NSArray<NSString *> *weekdaySymbols;
@property (null_resettable, copy) NSArray<NSString *> *shortWeekdaySymbols;
/* AMSymbol and PMSymbol are single strings rather than arrays. They also reset to a default when
   set to nil. */
@property (null_resettable, copy) NSString *AMSymbol;
@property (null_resettable, copy) NSString *PMSymbol;
@property BOOL doesRelativeDateFormatting API_AVAILABLE(macos(10.6), ios(4.0));
@property (null_resettable, copy) NSArray<NSString *> *eraSymbols;
@property (null_resettable, copy) NSArray<NSString *> *longEraSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *veryShortMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *standaloneMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy)
    NSArray<NSString *> *shortStandaloneMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy)
    NSArray<NSString *> *veryShortStandaloneMonthSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *veryShortWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *standaloneWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy)
    NSArray<NSString *> *shortStandaloneWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy)
    NSArray<NSString *> *veryShortStandaloneWeekdaySymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *quarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *shortQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy) NSArray<NSString *> *standaloneQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (null_resettable, copy)
    NSArray<NSString *> *shortStandaloneQuarterSymbols API_AVAILABLE(macos(10.5), ios(2.0));
@property (nullable, copy) NSDate *gregorianStartDate API_AVAILABLE(macos(10.5), ios(2.0));
/* A class property: read and write it on NSDateFormatter itself, as [NSDateFormatter
   defaultFormatterBehavior], not on an instance. */
@property (class) NSDateFormatterBehavior defaultFormatterBehavior;
- (id)initWithDateFormat:(NSString *)format
    allowNaturalLanguage:(BOOL)flag API_DEPRECATED("Use -setDateFormat: instead", macos(10.4, 10.15))
        API_UNAVAILABLE(ios);
- (BOOL)allowsNaturalLanguage API_DEPRECATED("There is no replacement", macos(10.4, 10.15)) API_UNAVAILABLE(ios);

/* The two deprecated methods above are marked unavailable on iOS, so calling them there fails to
   compile. */
@end

/* Dates in the ISO 8601 format (2020-01-31T12:00:00Z). */
typedef NS_OPTIONS(NSUInteger, NSISO8601DateFormatOptions) {
    /* The bits are powers of two combined with OR, and no option uses 8. Worked out: FullDate = 1
       | 2 | 16 | 256 = 275, FullTime = 32 | 512 | 64 | 1024 = 1632, and InternetDateTime = 275 |
       1632 = 1907. FractionalSeconds (2048) is in none of the composites, so it must be OR-ed in
       explicitly. */
    NSISO8601DateFormatWithYear = 1UL,
    NSISO8601DateFormatWithMonth = 2UL,
    NSISO8601DateFormatWithWeekOfYear = 4UL,
    NSISO8601DateFormatWithDay = 16UL,
    NSISO8601DateFormatWithTime = 32UL,
    NSISO8601DateFormatWithTimeZone = 64UL,
    NSISO8601DateFormatWithSpaceBetweenDateAndTime = 128UL,
    NSISO8601DateFormatWithDashSeparatorInDate = 256UL,
    NSISO8601DateFormatWithColonSeparatorInTime = 512UL,
    NSISO8601DateFormatWithColonSeparatorInTimeZone = 1024UL,
    NSISO8601DateFormatWithFractionalSeconds API_AVAILABLE(macos(10.13), ios(11.0)) = 2048UL,
    NSISO8601DateFormatWithFullDate = NSISO8601DateFormatWithYear | NSISO8601DateFormatWithMonth |
                                      NSISO8601DateFormatWithDay | NSISO8601DateFormatWithDashSeparatorInDate,
    NSISO8601DateFormatWithFullTime = NSISO8601DateFormatWithTime | NSISO8601DateFormatWithColonSeparatorInTime |
                                      NSISO8601DateFormatWithTimeZone |
                                      NSISO8601DateFormatWithColonSeparatorInTimeZone,
    NSISO8601DateFormatWithInternetDateTime = NSISO8601DateFormatWithFullDate | NSISO8601DateFormatWithFullTime,
} API_AVAILABLE(macos(10.12), ios(10.0));

/* Output depends only on timeZone and formatOptions, and init is the designated initializer. The
   class method formats one date with the time zone and options passed to it, without a configured
   instance. The class conforms to NSSecureCoding, so a configured formatter can be archived. */
API_AVAILABLE(macos(10.12), ios(10.0))
@interface NSISO8601DateFormatter : NSFormatter <NSSecureCoding>
@property (null_resettable, copy) NSTimeZone *timeZone;
/* Any OR of NSISO8601DateFormatOptions, for example InternetDateTime | FractionalSeconds = 1907 |
   2048 = 3955. */
@property NSISO8601DateFormatOptions formatOptions;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (NSString *)stringFromDate:(NSDate *)date;
- (nullable NSDate *)dateFromString:(NSString *)string;
+ (NSString *)stringFromDate:(NSDate *)date
                    timeZone:(NSTimeZone *)timeZone
               formatOptions:(NSISO8601DateFormatOptions)formatOptions;
@end

NS_ASSUME_NONNULL_END
