/* CalAlarm.h: an alarm of an event or task: what it does (a message, a sound, an e-mail, a script) and when, relative
 * to the item or at a date. */
#import <Foundation/Foundation.h>

extern NSString *const CalAlarmActionDisplay API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAlarmActionEmail API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAlarmActionProcedure API_DEPRECATED("Use EventKit", macos(10.5, 10.8));
extern NSString *const CalAlarmActionSound API_DEPRECATED("Use EventKit", macos(10.5, 10.8));

API_DEPRECATED("Use EKAlarm", macos(10.5, 10.8))
@interface CalAlarm : NSObject <NSCopying>
+ (id)alarm;
@property (copy) NSString *action;
@property (copy) NSString *sound;
@property (copy) NSString *emailAddress;
@property (copy) NSURL *url;
@property NSTimeInterval relativeTrigger;
@property (copy) NSDate *absoluteTrigger;
@end
