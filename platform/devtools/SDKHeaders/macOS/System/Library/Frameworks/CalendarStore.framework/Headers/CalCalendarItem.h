/* CalCalendarItem.h: what events and tasks share: their calendar, title, notes, address, identifier and alarms. */
#import <Foundation/Foundation.h>
#import <CalendarStore/CalAlarm.h>
#import <CalendarStore/CalCalendar.h>

API_DEPRECATED("Use EKCalendarItem", macos(10.5, 10.8))
@interface CalCalendarItem : NSObject <NSCopying>
@property (retain) CalCalendar *calendar;
@property (copy) NSString *notes;
@property (copy) NSURL *url;
@property (copy) NSString *title;
@property (readonly) NSString *uid;
@property (readonly) NSDate *dateStamp;
@property (copy) NSArray *alarms;
- (BOOL)hasAlarm;
- (NSDate *)nextAlarmDate;
- (void)addAlarm:(CalAlarm *)alarm;
- (void)addAlarms:(NSArray *)alarms;
- (void)removeAlarm:(CalAlarm *)alarm;
- (void)removeAlarms:(NSArray *)alarms;
@end
