/* CalRecurrenceRule.h: how an event repeats: daily, weekly, monthly or yearly at an interval, on given days, weeks or
 * months, until a date or for a number of occurrences. */
#import <Foundation/Foundation.h>

typedef enum {
    CalRecurrenceDaily,
    CalRecurrenceWeekly,
    CalRecurrenceMonthly,
    CalRecurrenceYearly
} CalRecurrenceType;

API_DEPRECATED("Use EKRecurrenceEnd", macos(10.5, 10.8))
@interface CalRecurrenceEnd : NSObject <NSCopying>
+ (id)recurrenceEndWithEndDate:(NSDate *)endDate;
+ (id)recurrenceEndWithOccurrenceCount:(NSUInteger)occurrenceCount;
@property (readonly) BOOL usesEndDate;
@property (readonly) NSDate *endDate;
@property (readonly) NSUInteger occurrenceCount;
@end

API_DEPRECATED("Use EKRecurrenceRule", macos(10.5, 10.8))
@interface CalRecurrenceRule : NSObject <NSCopying>
@property (readonly) CalRecurrenceType recurrenceType;
@property (readonly) NSUInteger recurrenceInterval;
@property (readonly) NSUInteger firstDayOfTheWeek;
@property (readonly) CalRecurrenceEnd *recurrenceEnd;
@property (readonly) NSArray *daysOfTheWeek;
@property (readonly) NSArray *daysOfTheMonth;
@property (readonly) NSArray *nthWeekDaysOfTheMonth;
@property (readonly) NSArray *monthsOfTheYear;
- (id)initDailyRecurrenceWithInterval:(NSUInteger)interval end:(CalRecurrenceEnd *)end;
- (id)initWeeklyRecurrenceWithInterval:(NSUInteger)interval end:(CalRecurrenceEnd *)end;
- (id)initWeeklyRecurrenceWithInterval:(NSUInteger)interval
                      forDaysOfTheWeek:(NSArray *)days
                                   end:(CalRecurrenceEnd *)end;
- (id)initMonthlyRecurrenceWithInterval:(NSUInteger)interval end:(CalRecurrenceEnd *)end;
- (id)initMonthlyRecurrenceWithInterval:(NSUInteger)interval
                      forDaysOfTheMonth:(NSArray *)monthDays
                                    end:(CalRecurrenceEnd *)end;
- (id)initMonthlyRecurrenceWithInterval:(NSUInteger)interval
                        forDayOfTheWeek:(NSUInteger)weekDay
                      forWeekOfTheMonth:(NSInteger)monthWeek
                                    end:(CalRecurrenceEnd *)end;
- (id)initYearlyRecurrenceWithInterval:(NSUInteger)interval end:(CalRecurrenceEnd *)end;
- (id)initYearlyRecurrenceWithInterval:(NSUInteger)interval
                       forDayOfTheWeek:(NSUInteger)weekDay
                     forWeekOfTheMonth:(NSInteger)monthWeek
                    forMonthsOfTheYear:(NSArray *)months
                                   end:(CalRecurrenceEnd *)end;
@end
