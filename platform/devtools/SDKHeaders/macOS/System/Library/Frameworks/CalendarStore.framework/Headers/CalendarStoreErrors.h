/* CalendarStoreErrors.h: the error domain of the calendar store and the codes of its own errors. */
#import <Foundation/Foundation.h>

extern NSString *const CalCalendarStoreErrorDomain API_DEPRECATED("Use EventKit", macos(10.5, 10.8));

enum {
    CalCalendarNotEditableError = 1025,
    CalDateInvalidError = 1026,
    CalCalendarNotInRepository = 1027,
    CalCalendarTitleNotUniqueError = 1028
};
