/* CalAttendee.h: an attendee of an event: address, name and reply. */
#import <Foundation/Foundation.h>

extern NSString *const CalAttendeeStatusNeedsAction API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAttendeeStatusAccepted API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAttendeeStatusDeclined API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAttendeeStatusTentative API_DEPRECATED("Use EventKit", macos(10.5, 10.8));

API_DEPRECATED("Use EKParticipant", macos(10.5, 10.8))
@interface CalAttendee : NSObject
@property (readonly) NSURL *address;
@property (readonly) NSString *commonName;
@property (readonly) NSString *status;
@end
