/* NSTimeZone.h: time zones: the system, local and named zones, offsets from GMT and daylight saving time. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSNotification.h>

@class NSString, NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>, NSData, NSLocale;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSTimeZoneNameStyle) {
    /* NS_ENUM numbers these from 0, so Standard is 0 and ShortGeneric is 5; each of standard,
       daylight saving and generic names has a long and a short style. */
    NSTimeZoneNameStyleStandard,
    NSTimeZoneNameStyleShortStandard,
    NSTimeZoneNameStyleDaylightSaving,
    NSTimeZoneNameStyleShortDaylightSaving,
    NSTimeZoneNameStyleGeneric,
    NSTimeZoneNameStyleShortGeneric
};

/* Time zones are immutable through this interface and can be copied and securely archived. */
@interface NSTimeZone : NSObject <NSCopying, NSSecureCoding>

@property (readonly, copy) NSString *name;
/* The raw time zone data the zone was built from, as accepted by the name-and-data initializer. */
@property (readonly, copy) NSData *data;
- (NSInteger)secondsFromGMTForDate:(NSDate *)aDate;
- (nullable NSString *)abbreviationForDate:(NSDate *)aDate;
- (BOOL)isDaylightSavingTimeForDate:(NSDate *)aDate;
/* Offset for the current date, in seconds east of GMT: a zone at UTC+5:30 gives 19800. */
@property (readonly) NSInteger secondsFromGMT;
@property (nullable, readonly, copy) NSString *abbreviation;
/* Like secondsFromGMT and abbreviation, this asks about the current date; the ForDate: methods
   answer for any date. */
@property (readonly, getter=isDaylightSavingTime) BOOL daylightSavingTime;
- (BOOL)isEqualToTimeZone:(NSTimeZone *)aTimeZone;
- (NSTimeInterval)daylightSavingTimeOffsetForDate:(NSDate *)aDate API_AVAILABLE(macos(10.5), ios(2.0));
/* Extra offset in seconds while daylight saving is in effect, e.g. 3600 during summer time and 0
   otherwise. */
@property (readonly) NSTimeInterval daylightSavingTimeOffset API_AVAILABLE(macos(10.5), ios(2.0));
- (nullable NSDate *)nextDaylightSavingTimeTransitionAfterDate:(NSDate *)aDate API_AVAILABLE(macos(10.5), ios(2.0));
/* nil when the zone has no later transition, as for a zone without daylight saving. */
@property (nullable, readonly, copy) NSDate *nextDaylightSavingTimeTransition API_AVAILABLE(macos(10.5), ios(2.0));
- (nullable NSString *)localizedName:(NSTimeZoneNameStyle)style
                              locale:(nullable NSLocale *)locale API_AVAILABLE(macos(10.5), ios(2.0));
/* Maps abbreviations to zone names, which timeZoneWithAbbreviation: relies on. */
@property (class, readonly, copy) NSDictionary<NSString *, NSString *> *abbreviationDictionary;
@property (class, readonly, copy) NSString *timeZoneDataVersion API_AVAILABLE(macos(10.6), ios(4.0));

/* The system zone is cached; resetSystemTimeZone clears the cache so the next read picks up a
   changed system setting. */
@property (class, readonly, copy) NSTimeZone *systemTimeZone;
+ (void)resetSystemTimeZone;
/* Until it is set, the default zone falls back to the system zone. */
@property (class, copy) NSTimeZone *defaultTimeZone;
/* Forwards to the default zone, so it follows later changes to defaultTimeZone. */
@property (class, readonly, copy) NSTimeZone *localTimeZone;
/* Names here are accepted by timeZoneWithName: and initWithName:. */
@property (class, readonly, copy) NSArray<NSString *> *knownTimeZoneNames;

+ (nullable instancetype)timeZoneWithName:(NSString *)tzName;
+ (nullable instancetype)timeZoneWithName:(NSString *)tzName data:(nullable NSData *)aData;
+ (instancetype)timeZoneForSecondsFromGMT:(NSInteger)seconds;
+ (nullable instancetype)timeZoneWithAbbreviation:(NSString *)abbreviation;
- (nullable instancetype)initWithName:(NSString *)tzName;
- (nullable instancetype)initWithName:(NSString *)tzName data:(nullable NSData *)aData;

@end

FOUNDATION_EXPORT NSNotificationName const NSSystemTimeZoneDidChangeNotification API_AVAILABLE(macos(10.5), ios(2.0));

NS_ASSUME_NONNULL_END
