/* NSCalendarDate.h: the old date class that carries a time zone and a format, and the NSDate methods that make one
 * (macOS only; NSCalendar, NSDateComponents and NSDateFormatter replace them). */
#import <Foundation/NSDate.h>

/* NSString and NSTimeZone appear here only as pointer types, so forward declarations suffice. */
@class NSString, NSTimeZone;

/* Until NS_ASSUME_NONNULL_END, unannotated pointers are non-null. Only the arguments marked
   nullable accept nil, such as the time zone, locale, format and each out-pointer of
   years:months:days:hours:minutes:seconds:sinceDate:, where nil skips that unit. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use NSCalendar, NSDateComponents and NSDateFormatter", macos(10.4, 10.10))
@interface NSCalendarDate : NSDate
+ (id)calendarDate;
+ (nullable id)dateWithString:(NSString *)description calendarFormat:(NSString *)format locale:(nullable id)locale;
+ (nullable id)dateWithString:(NSString *)description calendarFormat:(NSString *)format;
+ (id)dateWithYear:(NSInteger)year
             month:(NSUInteger)month
               day:(NSUInteger)day
              hour:(NSUInteger)hour
            minute:(NSUInteger)minute
            second:(NSUInteger)second
          timeZone:(nullable NSTimeZone *)aTimeZone;
- (NSCalendarDate *)dateByAddingYears:(NSInteger)year
                               months:(NSInteger)month
                                 days:(NSInteger)day
                                hours:(NSInteger)hour
                              minutes:(NSInteger)minute
                              seconds:(NSInteger)second;
- (NSInteger)dayOfCommonEra;
- (NSInteger)dayOfMonth;
- (NSInteger)dayOfWeek;
- (NSInteger)dayOfYear;
- (NSInteger)hourOfDay;
- (NSInteger)minuteOfHour;
- (NSInteger)monthOfYear;
- (NSInteger)secondOfMinute;
- (NSInteger)yearOfCommonEra;
- (NSString *)calendarFormat;
- (NSString *)descriptionWithCalendarFormat:(NSString *)format locale:(nullable id)locale;
- (NSString *)descriptionWithCalendarFormat:(NSString *)format;
- (NSTimeZone *)timeZone;
- (void)setCalendarFormat:(nullable NSString *)format;
- (void)setTimeZone:(nullable NSTimeZone *)aTimeZone;
- (void)years:(nullable NSInteger *)yp
       months:(nullable NSInteger *)mop
         days:(nullable NSInteger *)dp
        hours:(nullable NSInteger *)hp
      minutes:(nullable NSInteger *)mip
      seconds:(nullable NSInteger *)sp
    sinceDate:(NSCalendarDate *)date;
/* Each NSCalendarDate keeps its own time zone and calendar format. Getters such as hourOfDay and
   dayOfMonth read the date in that zone, and setTimeZone: therefore changes what they return
   without moving the instant. */
@end

@interface NSDate (NSCalendarDateExtras)
+ (nullable id)dateWithNaturalLanguageString:(NSString *)string locale:(nullable id)locale
    API_DEPRECATED("use NSDataDetector", macos(10.4, 10.10));
+ (nullable id)dateWithNaturalLanguageString:(NSString *)string
    API_DEPRECATED("use NSDataDetector", macos(10.4, 10.10));
+ (id)dateWithString:(NSString *)aString API_DEPRECATED("use NSDateFormatter", macos(10.4, 10.10));
- (NSCalendarDate *)dateWithCalendarFormat:(nullable NSString *)format timeZone:(nullable NSTimeZone *)aTimeZone
    API_DEPRECATED("use NSCalendar and NSDateFormatter", macos(10.4, 10.10));
- (nullable NSString *)descriptionWithCalendarFormat:(nullable NSString *)format
                                            timeZone:(nullable NSTimeZone *)aTimeZone
                                              locale:(nullable id)locale
    API_DEPRECATED("use NSDateFormatter", macos(10.4, 10.10));
/* Every method of this category carries its own deprecation, and dateWithCalendarFormat:timeZone:
   is the bridge that turns any NSDate into an NSCalendarDate. */
@end

NS_ASSUME_NONNULL_END
