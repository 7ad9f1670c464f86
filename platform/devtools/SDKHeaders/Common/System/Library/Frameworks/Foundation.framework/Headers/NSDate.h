/* NSDate.h: points in time, as seconds relative to 1 January 2001 GMT, and time intervals. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>
#include <CoreFoundation/CFDate.h>

@class NSString;

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSNotificationName const NSSystemClockDidChangeNotification API_AVAILABLE(macos(10.6), ios(4.0));

/* Seconds as a double, so fractions of a second are kept and negative values mean earlier times. */
typedef double NSTimeInterval;

/* The seconds between the Unix epoch and the reference date. timeIntervalSince1970 equals
   timeIntervalSinceReferenceDate plus this value, so a reference interval of 0 gives 978307200.0. */
#define NSTimeIntervalSince1970 978307200.0

/* An immutable instant with no time zone or calendar. The designated initializers fix the single
   interval that the comparison and arithmetic methods below read. */
@interface NSDate : NSObject <NSCopying, NSSecureCoding>

@property (readonly) NSTimeInterval timeIntervalSinceReferenceDate;
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithTimeIntervalSinceReferenceDate:(NSTimeInterval)ti NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

@end

@interface NSDate (NSExtendedDate)
- (NSTimeInterval)timeIntervalSinceDate:(NSDate *)anotherDate;
/* Negative when the receiver lies in the past, and read against the clock at each access. */
@property (readonly) NSTimeInterval timeIntervalSinceNow;
@property (readonly) NSTimeInterval timeIntervalSince1970;
- (instancetype)dateByAddingTimeInterval:(NSTimeInterval)ti API_AVAILABLE(macos(10.6), ios(2.0));
- (NSDate *)earlierDate:(NSDate *)anotherDate;
- (NSDate *)laterDate:(NSDate *)anotherDate;
- (NSComparisonResult)compare:(NSDate *)other;
- (BOOL)isEqualToDate:(NSDate *)otherDate;
@property (readonly, copy) NSString *description;
- (NSString *)descriptionWithLocale:(nullable id)locale;
@property (class, readonly) NSTimeInterval timeIntervalSinceReferenceDate;
@end

@interface NSDate (NSDateCreation)
+ (instancetype)date;
+ (instancetype)dateWithTimeIntervalSinceNow:(NSTimeInterval)secs;
+ (instancetype)dateWithTimeIntervalSinceReferenceDate:(NSTimeInterval)ti;
+ (instancetype)dateWithTimeIntervalSince1970:(NSTimeInterval)secs;
+ (instancetype)dateWithTimeInterval:(NSTimeInterval)secsToBeAdded sinceDate:(NSDate *)date;
/* These sentinels lie far beyond any practical range, which makes them useful as deadlines that
   never expire and as open-ended timeouts. */
@property (class, readonly, copy) NSDate *distantFuture;
@property (class, readonly, copy) NSDate *distantPast;
/* The current instant, like +date. */
@property (class, readonly, copy) NSDate *now API_AVAILABLE(macos(10.15), ios(13.0));
- (instancetype)initWithTimeIntervalSinceNow:(NSTimeInterval)secs;
- (instancetype)initWithTimeIntervalSince1970:(NSTimeInterval)secs;
- (instancetype)initWithTimeInterval:(NSTimeInterval)secsToBeAdded sinceDate:(NSDate *)date;
@end

@interface NSDate (NSDeprecated)
- (id)addTimeInterval:(NSTimeInterval)seconds
    API_DEPRECATED("Use dateByAddingTimeInterval instead", macos(10.0, 10.6), ios(2.0, 4.0));
@end

NS_ASSUME_NONNULL_END
