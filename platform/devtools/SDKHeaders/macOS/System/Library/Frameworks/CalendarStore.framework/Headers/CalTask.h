/* CalTask.h: a to-do item: its due date, priority and completion. */
#import <Foundation/Foundation.h>
#import <CalendarStore/CalCalendarItem.h>

typedef enum {
    CalPriorityNone = 0,
    CalPriorityHigh = 1,
    CalPriorityMedium = 5,
    CalPriorityLow = 9
} CalPriority;

API_DEPRECATED("Use EKReminder", macos(10.5, 10.8))
@interface CalTask : CalCalendarItem
+ (id)task;
@property (copy) NSDate *dueDate;
@property CalPriority priority;
@property BOOL isCompleted;
@property (copy) NSDate *completedDate;
@end
