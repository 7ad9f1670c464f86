/* NSDateIntervalFormatter.h: the span between two dates as text ("3–5 June 2020"), by style or by template. */
#import <Foundation/NSFormatter.h>

@class NSLocale, NSCalendar, NSTimeZone, NSDateInterval, NSDate, NSString;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSDateIntervalFormatterStyle) {
    /* These have the same raw values, 0 to 4, as NSDateFormatterStyle, but they are a distinct
       type, so pass these constants here rather than the date formatter's. */
    NSDateIntervalFormatterNoStyle = 0,
    NSDateIntervalFormatterShortStyle = 1,
    NSDateIntervalFormatterMediumStyle = 2,
    NSDateIntervalFormatterLongStyle = 3,
    NSDateIntervalFormatterFullStyle = 4
} API_AVAILABLE(macos(10.10), ios(8.0));

/* Formats the span between two dates from the properties below. stringFromDate:toDate: always
   returns a string, while the NSDateInterval method may return nil. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSDateIntervalFormatter : NSFormatter
@property (null_resettable, copy) NSLocale *locale;
@property (null_resettable, copy) NSCalendar *calendar;
@property (null_resettable, copy) NSTimeZone *timeZone;
/* null_resettable like locale, calendar and timeZone, so assigning nil restores a default. */
@property (null_resettable, copy) NSString *dateTemplate;
/* dateStyle and timeStyle take the NSDateIntervalFormatterStyle values above. */
@property NSDateIntervalFormatterStyle dateStyle;
@property NSDateIntervalFormatterStyle timeStyle;
- (NSString *)stringFromDate:(NSDate *)fromDate toDate:(NSDate *)toDate;
- (nullable NSString *)stringFromDateInterval:(NSDateInterval *)dateInterval API_AVAILABLE(macos(10.12), ios(10.0));
@end

NS_ASSUME_NONNULL_END
