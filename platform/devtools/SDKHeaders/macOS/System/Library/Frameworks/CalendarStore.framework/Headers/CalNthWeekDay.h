/* CalNthWeekDay.h: a weekday of a given week of the month (the second Tuesday, the last Friday), in recurrence rules. */
#import <Foundation/Foundation.h>

API_DEPRECATED("Use EKRecurrenceDayOfWeek", macos(10.5, 10.8))
@interface CalNthWeekDay : NSObject
/* 1 is Sunday. */
@property (readonly) NSUInteger dayOfTheWeek;
/* From the start of the month when positive, from its end when negative. */
@property (readonly) NSInteger weekNumber;
@end
