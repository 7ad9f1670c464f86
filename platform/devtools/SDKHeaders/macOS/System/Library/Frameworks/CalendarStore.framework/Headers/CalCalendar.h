/* CalCalendar.h: a calendar of iCal: its title, colour, notes and kind (local, CalDAV, Exchange, subscribed...). */
#import <Foundation/Foundation.h>

@class NSColor;

extern NSString *const CalCalendarTypeBirthday API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarTypeCalDAV API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarTypeLocal API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarTypeSubscription API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarTypeIMAP API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalCalendarTypeExchange API_DEPRECATED("Use EventKit", macos(10.6, 10.8));

API_DEPRECATED("Use EKCalendar", macos(10.5, 10.8))
@interface CalCalendar : NSObject <NSCopying>
+ (id)calendar;
@property (copy) NSColor *color;
@property (copy) NSString *notes;
@property (copy) NSString *title;
@property (readonly) NSString *type;
@property (readonly) NSString *uid;
@property (readonly) BOOL isEditable;
@end
