/* CalCalendarStore.h: the user's calendar store: its calendars, the events and tasks that predicates fetch, saving and
 * removing them (a repeating event's one occurrence, the future ones or all), and the notifications of changes made
 * by this process or by others, with the records inserted, updated and deleted. */
#import <Foundation/Foundation.h>
#import <CalendarStore/CalCalendar.h>
#import <CalendarStore/CalEvent.h>
#import <CalendarStore/CalTask.h>

extern NSString *const CalCalendarsChangedNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarsChangedExternallyNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalEventsChangedNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalEventsChangedExternallyNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalTasksChangedNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalTasksChangedExternallyNotification API_DEPRECATED("Use EventKit", macos(10.5, 10.8));

/* Keys of those notifications' user info. */
extern NSString *const CalSenderProcessIDKey API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalUserUIDKey API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalInsertedRecordsKey API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalUpdatedRecordsKey API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalDeletedRecordsKey API_DEPRECATED("Use EventKit", macos(10.5, 10.8));

typedef enum {
    CalSpanThisEvent,
    CalSpanFutureEvents,
    CalSpanAllEvents
} CalSpan;

API_DEPRECATED("Use EKEventStore", macos(10.5, 10.8))
@interface CalCalendarStore : NSObject
+ (CalCalendarStore *)defaultCalendarStore;
- (NSArray *)calendars;
- (CalCalendar *)calendarWithUID:(NSString *)UID;
- (BOOL)saveCalendar:(CalCalendar *)calendar error:(NSError **)error;
- (BOOL)removeCalendar:(CalCalendar *)calendar error:(NSError **)error;
- (NSArray *)eventsWithPredicate:(NSPredicate *)predicate;
- (CalEvent *)eventWithUID:(NSString *)uid occurrence:(NSDate *)date;
- (BOOL)saveEvent:(CalEvent *)event span:(CalSpan)span error:(NSError **)error;
- (BOOL)removeEvent:(CalEvent *)event span:(CalSpan)span error:(NSError **)error;
- (NSArray *)tasksWithPredicate:(NSPredicate *)predicate;
- (CalTask *)taskWithUID:(NSString *)uid;
- (BOOL)saveTask:(CalTask *)task error:(NSError **)error;
- (BOOL)removeTask:(CalTask *)task error:(NSError **)error;
@end

@interface CalCalendarStore (CalendarStorePredicates)
+ (NSPredicate *)eventPredicateWithStartDate:(NSDate *)startDate
                                     endDate:(NSDate *)endDate
                                   calendars:(NSArray *)calendars;
+ (NSPredicate *)eventPredicateWithStartDate:(NSDate *)startDate
                                     endDate:(NSDate *)endDate
                                         UID:(NSString *)UID
                                   calendars:(NSArray *)calendars;
+ (NSPredicate *)taskPredicateWithCalendars:(NSArray *)calendars;
+ (NSPredicate *)taskPredicateWithUncompletedTasks:(NSArray *)calendars;
+ (NSPredicate *)taskPredicateWithUncompletedTasksDueBefore:(NSDate *)dueDate calendars:(NSArray *)calendars;
+ (NSPredicate *)taskPredicateWithTasksCompletedSince:(NSDate *)completedSince calendars:(NSArray *)calendars;
@end
