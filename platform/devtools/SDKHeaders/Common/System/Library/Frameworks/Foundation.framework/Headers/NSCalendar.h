/* NSCalendar.h: calendars and date components: splitting dates into components and date arithmetic. */
#import <Foundation/NSObject.h>
#import <Foundation/NSRange.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSNotification.h>

/* Forward declarations, so the interfaces can name these classes as pointer types. */
@class NSDateComponents, NSLocale, NSTimeZone, NSString, NSArray<ObjectType>;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSCalendarIdentifier NS_TYPED_ENUM;

/* Identifiers for calendarWithIdentifier: and initWithCalendarIdentifier:, which give nil for an
   unknown identifier. NS_TYPED_ENUM groups these string constants into one type, which Swift
   imports as a struct with one member per constant. */
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierGregorian API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierBuddhist API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierChinese API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierCoptic API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierEthiopicAmeteMihret API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierEthiopicAmeteAlem API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierHebrew API_AVAILABLE(macos(10.6), ios(8.0));
/* The ISO 8601 calendar is Gregorian with weeks that start on Monday and a first week holding at
   least four days of the new year, which governs weekOfYear and yearForWeekOfYear. */
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierISO8601 API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierIndian API_AVAILABLE(macos(10.6), ios(8.0));
/* The Islamic identifiers follow different rules for when a month starts, so the same NSDate can
   fall on different days in each. */
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierIslamic API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierIslamicCivil API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierJapanese API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierPersian API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierRepublicOfChina API_AVAILABLE(macos(10.6), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierIslamicTabular API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSCalendarIdentifier const NSCalendarIdentifierIslamicUmmAlQura API_AVAILABLE(macos(10.10), ios(8.0));

/* Each unit is one bit, so units are ORed into a set for components:fromDate: and similar calls:
   Year | Month | Day is 4 | 8 | 16 = 28. Bit 0 is unused, and bit 8 belongs to the deprecated
   NSWeekCalendarUnit. Calendar and TimeZone fill the calendar and timeZone properties of the
   result instead of an integer. Methods that take a single unit, such as component:fromDate:,
   expect exactly one bit. */
typedef NS_OPTIONS(NSUInteger, NSCalendarUnit) {
    /* The deprecated names further down reuse these same bits, so masks mixing old and new names
       come out identical; only NSWeekCalendarUnit has a bit of its own with no current name. */
    NSCalendarUnitEra = (1UL << 1),
    NSCalendarUnitYear = (1UL << 2),
    NSCalendarUnitMonth = (1UL << 3),
    NSCalendarUnitDay = (1UL << 4),
    NSCalendarUnitHour = (1UL << 5),
    NSCalendarUnitMinute = (1UL << 6),
    NSCalendarUnitSecond = (1UL << 7),
    NSCalendarUnitWeekday = (1UL << 9),
    NSCalendarUnitWeekdayOrdinal = (1UL << 10),
    NSCalendarUnitQuarter API_AVAILABLE(macos(10.6), ios(4.0)) = (1UL << 11),
    NSCalendarUnitWeekOfMonth API_AVAILABLE(macos(10.7), ios(5.0)) = (1UL << 12),
    NSCalendarUnitWeekOfYear API_AVAILABLE(macos(10.7), ios(5.0)) = (1UL << 13),
    NSCalendarUnitYearForWeekOfYear API_AVAILABLE(macos(10.7), ios(5.0)) = (1UL << 14),
    NSCalendarUnitNanosecond API_AVAILABLE(macos(10.7), ios(5.0)) = (1UL << 15),
    NSCalendarUnitCalendar API_AVAILABLE(macos(10.7), ios(4.0)) = (1UL << 20),
    NSCalendarUnitTimeZone API_AVAILABLE(macos(10.7), ios(4.0)) = (1UL << 21),

    NSEraCalendarUnit API_DEPRECATED("Use NSCalendarUnitEra", macos(10.4, 10.10), ios(2.0, 8.0)) = NSCalendarUnitEra,
    NSYearCalendarUnit API_DEPRECATED("Use NSCalendarUnitYear", macos(10.4, 10.10), ios(2.0, 8.0)) = NSCalendarUnitYear,
    NSMonthCalendarUnit API_DEPRECATED("Use NSCalendarUnitMonth", macos(10.4, 10.10), ios(2.0, 8.0)) =
        NSCalendarUnitMonth,
    NSDayCalendarUnit API_DEPRECATED("Use NSCalendarUnitDay", macos(10.4, 10.10), ios(2.0, 8.0)) = NSCalendarUnitDay,
    NSHourCalendarUnit API_DEPRECATED("Use NSCalendarUnitHour", macos(10.4, 10.10), ios(2.0, 8.0)) = NSCalendarUnitHour,
    NSMinuteCalendarUnit API_DEPRECATED("Use NSCalendarUnitMinute", macos(10.4, 10.10), ios(2.0, 8.0)) =
        NSCalendarUnitMinute,
    NSSecondCalendarUnit API_DEPRECATED("Use NSCalendarUnitSecond", macos(10.4, 10.10), ios(2.0, 8.0)) =
        NSCalendarUnitSecond,
    NSWeekCalendarUnit API_DEPRECATED("Use NSCalendarUnitWeekOfMonth or NSCalendarUnitWeekOfYear",
                                      macos(10.4, 10.10), ios(2.0, 8.0)) = (1UL << 8),
    NSWeekdayCalendarUnit API_DEPRECATED("Use NSCalendarUnitWeekday", macos(10.4, 10.10), ios(2.0, 8.0)) =
        NSCalendarUnitWeekday,
    NSWeekdayOrdinalCalendarUnit API_DEPRECATED("Use NSCalendarUnitWeekdayOrdinal", macos(10.4, 10.10),
                                                ios(2.0, 8.0)) = NSCalendarUnitWeekdayOrdinal,
    NSQuarterCalendarUnit API_DEPRECATED("Use NSCalendarUnitQuarter", macos(10.6, 10.10), ios(4.0, 8.0)) =
        NSCalendarUnitQuarter,
    NSWeekOfMonthCalendarUnit API_DEPRECATED("Use NSCalendarUnitWeekOfMonth", macos(10.7, 10.10), ios(5.0, 8.0)) =
        NSCalendarUnitWeekOfMonth,
    NSWeekOfYearCalendarUnit API_DEPRECATED("Use NSCalendarUnitWeekOfYear", macos(10.7, 10.10), ios(5.0, 8.0)) =
        NSCalendarUnitWeekOfYear,
    NSYearForWeekOfYearCalendarUnit API_DEPRECATED("Use NSCalendarUnitYearForWeekOfYear", macos(10.7, 10.10),
                                                   ios(5.0, 8.0)) = NSCalendarUnitYearForWeekOfYear,
    NSCalendarCalendarUnit API_DEPRECATED("Use NSCalendarUnitCalendar", macos(10.7, 10.10), ios(4.0, 8.0)) =
        NSCalendarUnitCalendar,
    NSTimeZoneCalendarUnit API_DEPRECATED("Use NSCalendarUnitTimeZone", macos(10.7, 10.10), ios(4.0, 8.0)) =
        NSCalendarUnitTimeZone,
};

/* Options for arithmetic and for matching components. When the wanted components do not exist, as
   with day 30 searched from early February, MatchNextTimePreservingSmallerUnits gives March 1
   keeping hour, minute and second, MatchNextTime the start of the next existing time,
   MatchPreviousTimePreservingSmallerUnits the last day of February, and MatchStrictly goes on to a
   real match, March 30; the matching methods need exactly one of these four. MatchFirst and
   MatchLast choose between the two copies of an hour repeated when clocks go back; SearchBackwards
   looks before the date. */
typedef NS_OPTIONS(NSUInteger, NSCalendarOptions) {
    /* With this bit, adding lets each unit roll over without carrying into larger units: 23:00
       plus 2 hours gives 01:00 of the same day, while without it the result is 01:00 of the next
       day. */
    NSCalendarWrapComponents = (1UL << 0),
    NSCalendarMatchStrictly API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 1),
    NSCalendarSearchBackwards API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 2),
    NSCalendarMatchPreviousTimePreservingSmallerUnits API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 8),
    NSCalendarMatchNextTimePreservingSmallerUnits API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 9),
    NSCalendarMatchNextTime API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 10),
    NSCalendarMatchFirst API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 12),
    NSCalendarMatchLast API_AVAILABLE(macos(10.9), ios(7.0)) = (1ULL << 13)
};

/* An unnamed enum keeps the old option name as an alias with the same value, 1. */
enum {
    NSWrapCalendarComponents API_DEPRECATED("Use NSCalendarWrapComponents", macos(10.4, 10.10), ios(2.0, 8.0)) =
        NSCalendarWrapComponents,
};

/* A calendar turns absolute NSDate instants into components and back using its identifier, time
   zone, locale and week rules, so the same date can split into different components in two
   calendars. */
@interface NSCalendar : NSObject <NSCopying, NSSecureCoding>

@property (class, readonly, copy) NSCalendar *currentCalendar;
/* currentCalendar holds the user's calendar settings as they were at the call;
   autoupdatingCurrentCalendar follows later changes to those settings. */
@property (class, readonly, strong) NSCalendar *autoupdatingCurrentCalendar API_AVAILABLE(macos(10.5), ios(2.0));
+ (nullable NSCalendar *)calendarWithIdentifier:(NSCalendarIdentifier)calendarIdentifierConstant
    API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable id)initWithCalendarIdentifier:(NSCalendarIdentifier)ident NS_DESIGNATED_INITIALIZER;

/* Fixed at creation; another calendar system needs another NSCalendar. */
@property (readonly, copy) NSCalendarIdentifier calendarIdentifier;
/* Supplies the language of the symbol arrays below, such as monthSymbols and AMSymbol. */
@property (nullable, copy) NSLocale *locale;
/* Every split into components and every arithmetic step uses this zone: an instant that is 23:30
   in UTC is 00:30 of the next day in UTC+1, so the day component differs by one. */
@property (copy) NSTimeZone *timeZone;
/* The weekday that starts a week, numbered like the weekday component (in the Gregorian calendar 1
   is Sunday, 2 Monday); it shifts weekOfMonth and weekOfYear but not weekday values. */
@property NSUInteger firstWeekday;
/* How many days of the new year the first week must hold, from 1 to 7. With weeks from Monday and
   a value of 4, a year that begins on a Friday has only three days, Friday to Sunday, in its first
   week, so they count as the last week of the previous year: weekOfYear is 52 or 53 and
   yearForWeekOfYear is the previous year. */
@property NSUInteger minimumDaysInFirstWeek;

- (NSRange)rangeOfUnit:(NSCalendarUnit)smaller inUnit:(NSCalendarUnit)larger forDate:(NSDate *)date;
- (nullable NSDate *)dateFromComponents:(NSDateComponents *)comps;
- (NSDateComponents *)components:(NSCalendarUnit)unitFlags fromDate:(NSDate *)date;
- (nullable NSDate *)dateByAddingComponents:(NSDateComponents *)comps toDate:(NSDate *)date options:(NSCalendarOptions)opts;
- (NSDateComponents *)components:(NSCalendarUnit)unitFlags
                        fromDate:(NSDate *)startingDate
                          toDate:(NSDate *)resultDate
                         options:(NSCalendarOptions)opts;
- (NSInteger)component:(NSCalendarUnit)unit fromDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (NSDate *)startOfDayForDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDate:(NSDate *)date1 inSameDayAsDate:(NSDate *)date2 API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDateInToday:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDateInYesterday:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDateInTomorrow:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDateInWeekend:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)dateByAddingUnit:(NSCalendarUnit)unit
                                value:(NSInteger)value
                               toDate:(NSDate *)date
                              options:(NSCalendarOptions)options API_AVAILABLE(macos(10.9), ios(8.0));

- (NSRange)minimumRangeOfUnit:(NSCalendarUnit)unit;
- (NSRange)maximumRangeOfUnit:(NSCalendarUnit)unit;
- (NSUInteger)ordinalityOfUnit:(NSCalendarUnit)smaller inUnit:(NSCalendarUnit)larger forDate:(NSDate *)date;
- (BOOL)rangeOfUnit:(NSCalendarUnit)unit
          startDate:(out NSDate *_Nullable *_Nullable)datep
           interval:(out nullable NSTimeInterval *)tip
            forDate:(NSDate *)date API_AVAILABLE(macos(10.5), ios(2.0));

/* Symbol arrays count from 0 while month counts from 1, so month 3 reads monthSymbols[2]. The
   standalone forms are for a name shown alone, such as a heading, the others for names inside a
   formatted date; some languages spell them differently. Very short forms can repeat, such as one
   letter for several months. */
@property (readonly, copy) NSArray<NSString *> *eraSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *longEraSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *monthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortMonthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *veryShortMonthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *standaloneMonthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortStandaloneMonthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *veryShortStandaloneMonthSymbols API_AVAILABLE(macos(10.7), ios(5.0));
/* Indexed by weekday - 1 in the calendar's weekday numbering, so the first entry is weekday 1
   whatever firstWeekday is set to. */
@property (readonly, copy) NSArray<NSString *> *weekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortWeekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *veryShortWeekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *standaloneWeekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortStandaloneWeekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy)
    NSArray<NSString *> *veryShortStandaloneWeekdaySymbols API_AVAILABLE(macos(10.7), ios(5.0));
/* Four entries, indexed by quarter - 1. */
@property (readonly, copy) NSArray<NSString *> *quarterSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortQuarterSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *standaloneQuarterSymbols API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSArray<NSString *> *shortStandaloneQuarterSymbols API_AVAILABLE(macos(10.7), ios(5.0));
/* The names the locale gives the two halves of the day on a twelve-hour clock. */
@property (readonly, copy) NSString *AMSymbol API_AVAILABLE(macos(10.7), ios(5.0));
@property (readonly, copy) NSString *PMSymbol API_AVAILABLE(macos(10.7), ios(5.0));

- (void)getEra:(out nullable NSInteger *)eraValuePointer
          year:(out nullable NSInteger *)yearValuePointer
         month:(out nullable NSInteger *)monthValuePointer
           day:(out nullable NSInteger *)dayValuePointer
      fromDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (void)getEra:(out nullable NSInteger *)eraValuePointer
    yearForWeekOfYear:(out nullable NSInteger *)yearValuePointer
           weekOfYear:(out nullable NSInteger *)weekValuePointer
              weekday:(out nullable NSInteger *)weekdayValuePointer
             fromDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (void)getHour:(out nullable NSInteger *)hourValuePointer
         minute:(out nullable NSInteger *)minuteValuePointer
         second:(out nullable NSInteger *)secondValuePointer
     nanosecond:(out nullable NSInteger *)nanosecondValuePointer
       fromDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)dateWithEra:(NSInteger)eraValue
                            year:(NSInteger)yearValue
                           month:(NSInteger)monthValue
                             day:(NSInteger)dayValue
                            hour:(NSInteger)hourValue
                          minute:(NSInteger)minuteValue
                          second:(NSInteger)secondValue
                      nanosecond:(NSInteger)nanosecondValue API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)dateWithEra:(NSInteger)eraValue
               yearForWeekOfYear:(NSInteger)yearValue
                      weekOfYear:(NSInteger)weekValue
                         weekday:(NSInteger)weekdayValue
                            hour:(NSInteger)hourValue
                          minute:(NSInteger)minuteValue
                          second:(NSInteger)secondValue
                      nanosecond:(NSInteger)nanosecondValue API_AVAILABLE(macos(10.9), ios(8.0));
- (NSDateComponents *)componentsInTimeZone:(NSTimeZone *)timezone
                                  fromDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (NSComparisonResult)compareDate:(NSDate *)date1
                           toDate:(NSDate *)date2
                toUnitGranularity:(NSCalendarUnit)unit API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isDate:(NSDate *)date1
        equalToDate:(NSDate *)date2
    toUnitGranularity:(NSCalendarUnit)unit API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)rangeOfWeekendStartDate:(out NSDate *_Nullable *_Nullable)datep
                       interval:(out nullable NSTimeInterval *)tip
                    containingDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)nextWeekendStartDate:(out NSDate *_Nullable *_Nullable)datep
                    interval:(out nullable NSTimeInterval *)tip
                     options:(NSCalendarOptions)options
                       afterDate:(NSDate *)date API_AVAILABLE(macos(10.9), ios(8.0));
- (NSDateComponents *)components:(NSCalendarUnit)unitFlags
            fromDateComponents:(NSDateComponents *)startingDateComp
              toDateComponents:(NSDateComponents *)resultDateComp
                       options:(NSCalendarOptions)options API_AVAILABLE(macos(10.9), ios(8.0));
- (void)enumerateDatesStartingAfterDate:(NSDate *)start
                     matchingComponents:(NSDateComponents *)comps
                                options:(NSCalendarOptions)opts
                             usingBlock:(void(NS_NOESCAPE ^)(NSDate *_Nullable date, BOOL exactMatch, BOOL *stop))block
    API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)nextDateAfterDate:(NSDate *)date
                    matchingComponents:(NSDateComponents *)comps
                               options:(NSCalendarOptions)options API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)nextDateAfterDate:(NSDate *)date
                          matchingUnit:(NSCalendarUnit)unit
                                 value:(NSInteger)value
                               options:(NSCalendarOptions)options API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)nextDateAfterDate:(NSDate *)date
                          matchingHour:(NSInteger)hourValue
                                minute:(NSInteger)minuteValue
                                second:(NSInteger)secondValue
                               options:(NSCalendarOptions)options API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)dateBySettingUnit:(NSCalendarUnit)unit
                                 value:(NSInteger)v
                                ofDate:(NSDate *)date
                               options:(NSCalendarOptions)opts API_AVAILABLE(macos(10.9), ios(8.0));
- (nullable NSDate *)dateBySettingHour:(NSInteger)h
                                minute:(NSInteger)m
                                second:(NSInteger)s
                                ofDate:(NSDate *)date
                               options:(NSCalendarOptions)opts API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)date:(NSDate *)date matchesComponents:(NSDateComponents *)components API_AVAILABLE(macos(10.9), ios(8.0));

/* In the arithmetic above a result that does not exist is clamped, not rolled over: the 31st of a
   month plus one month, landing in a 30-day month, gives the 30th. The
   components:...toDate:options: methods express the difference only in the requested units, so 90
   minutes asked for in hours and minutes is 1 and 30, in minutes alone 90. */
@end

FOUNDATION_EXPORT NSNotificationName const NSCalendarDayChangedNotification API_AVAILABLE(macos(10.9), ios(8.0));

/* The value of every integer field of NSDateComponents that was never set; components:fromDate:
   leaves unrequested units at it, so compare with NSDateComponentUndefined before using a field
   such as year. */
NS_ENUM(NSInteger) {
    NSDateComponentUndefined = NSIntegerMax,
    NSUndefinedDateComponent API_DEPRECATED_WITH_REPLACEMENT("NSDateComponentUndefined", macos(10.4, 10.10),
                                                             ios(2.0, 8.0)) = NSDateComponentUndefined
};

/* A plain bag of integers with no range checks: month 13 or day 40 can be stored. NSCalendar
   methods read only the fields that are set, and validDate says whether those name a date that
   exists. */
@interface NSDateComponents : NSObject <NSCopying, NSSecureCoding>
@property (nullable, copy) NSCalendar *calendar API_AVAILABLE(macos(10.7), ios(4.0));
@property (nullable, copy) NSTimeZone *timeZone API_AVAILABLE(macos(10.7), ios(4.0));
@property NSInteger era;
@property NSInteger year;
@property NSInteger month;
@property NSInteger day;
@property NSInteger hour;
@property NSInteger minute;
@property NSInteger second;
/* Within one second, from 0 to 999,999,999. */
@property NSInteger nanosecond API_AVAILABLE(macos(10.7), ios(5.0));
/* weekday counts from 1 in the calendar's weekday numbering; weekdayOrdinal picks its occurrence
   within the month, so weekday 3 with weekdayOrdinal 2 is the second Tuesday in the Gregorian
   calendar. */
@property NSInteger weekday;
@property NSInteger weekdayOrdinal;
@property NSInteger quarter API_AVAILABLE(macos(10.6), ios(4.0));
/* Both depend on the calendar's firstWeekday and minimumDaysInFirstWeek. */
@property NSInteger weekOfMonth API_AVAILABLE(macos(10.7), ios(5.0));
@property NSInteger weekOfYear API_AVAILABLE(macos(10.7), ios(5.0));
/* The year that weekOfYear counts in, which can differ from year near the turn of the year; pair
   weekOfYear with it rather than with year. */
@property NSInteger yearForWeekOfYear API_AVAILABLE(macos(10.7), ios(5.0));
/* Tells a leap month apart from the regular month with the same number, in calendars that insert
   one, such as the Chinese calendar. */
@property (getter=isLeapMonth) BOOL leapMonth API_AVAILABLE(macos(10.8), ios(6.0));
@property (nullable, readonly, copy) NSDate *date API_AVAILABLE(macos(10.7), ios(4.0));
- (void)setValue:(NSInteger)value forComponent:(NSCalendarUnit)unit API_AVAILABLE(macos(10.9), ios(8.0));
- (NSInteger)valueForComponent:(NSCalendarUnit)unit API_AVAILABLE(macos(10.9), ios(8.0));
/* Checks the set fields against the components' own calendar, so month 2 with day 30 is invalid in
   the Gregorian calendar; isValidDateInCalendar: checks against the given calendar instead. */
@property (getter=isValidDate, readonly) BOOL validDate API_AVAILABLE(macos(10.9), ios(8.0));
- (BOOL)isValidDateInCalendar:(NSCalendar *)calendar API_AVAILABLE(macos(10.9), ios(8.0));
- (NSInteger)week API_DEPRECATED("Use weekOfMonth or weekOfYear", macos(10.4, 10.9), ios(2.0, 7.0));
- (void)setWeek:(NSInteger)v API_DEPRECATED("Use weekOfMonth or weekOfYear", macos(10.4, 10.9), ios(2.0, 7.0));
@end

NS_ASSUME_NONNULL_END
