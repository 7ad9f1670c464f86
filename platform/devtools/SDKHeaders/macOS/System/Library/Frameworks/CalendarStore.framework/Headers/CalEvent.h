/* CalEvent.h: an event: its dates, whether it lasts all day, its place, attendees and recurrence, and which
 * occurrence of a repeating event it is. */
#import <Foundation/Foundation.h>
#import <CalendarStore/CalCalendarItem.h>
#import <CalendarStore/CalRecurrenceRule.h>

API_DEPRECATED("Use EKEvent", macos(10.5, 10.8))
@interface CalEvent : CalCalendarItem
+ (id)event;
@property BOOL isAllDay;
@property (copy) NSString *location;
@property (copy) CalRecurrenceRule *recurrenceRule;
@property (copy) NSDate *startDate;
@property (copy) NSDate *endDate;
@property (readonly) NSArray *attendees;
@property (readonly) BOOL isDetached;
@property (readonly) NSDate *occurrence;
@end
