/* CalendarStore.h: the calendars, events and to-do items of iCal (before EventKit took its place): the store that
 * fetches and saves them by predicate, their alarms, attendees and recurrence rules, and the notifications of their
 * changes. */
#import <CalendarStore/CalendarStoreErrors.h>
#import <CalendarStore/CalCalendar.h>
#import <CalendarStore/CalAlarm.h>
#import <CalendarStore/CalAttendee.h>
#import <CalendarStore/CalNthWeekDay.h>
#import <CalendarStore/CalRecurrenceRule.h>
#import <CalendarStore/CalCalendarItem.h>
#import <CalendarStore/CalEvent.h>
#import <CalendarStore/CalTask.h>
#import <CalendarStore/CalCalendarStore.h>
