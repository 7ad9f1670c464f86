/* CMPedometer.h: steps, distance, floors, pace and cadence counted between two dates or live from one, and the
 * pause and resume events of a walk or run. */
#import <CoreMotion/CMAuthorization.h>

/* Inside this region every unannotated pointer is nonnull, so only the properties and handler
   parameters marked nullable may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMPedometerData : NSObject <NSSecureCoding, NSCopying>
@property (readonly, nonatomic) NSDate *startDate;
/* Together with startDate, it bounds the interval that the counts of this object cover. */
@property (readonly, nonatomic) NSDate *endDate;
/* Unlike distance, floors, pace and cadence below, this is nonnull, so a data object always
   carries a step count. */
@property (readonly, nonatomic) NSNumber *numberOfSteps;
/* Meters. */
@property (readonly, nonatomic, nullable) NSNumber *distance;
/* This is nullable like the other optional measures; +isFloorCountingAvailable on CMPedometer
   reports whether floor counting is available. */
@property (readonly, nonatomic, nullable) NSNumber *floorsAscended;
@property (readonly, nonatomic, nullable) NSNumber *floorsDescended;
/* Seconds per meter. */
@property (readonly, nonatomic, nullable) NSNumber *currentPace API_AVAILABLE(ios(9.0));
/* Steps per second. */
@property (readonly, nonatomic, nullable) NSNumber *currentCadence API_AVAILABLE(ios(9.0));
@property (readonly, nonatomic, nullable) NSNumber *averageActivePace API_AVAILABLE(ios(10.0), watchos(3.0));
@end

typedef NS_ENUM(NSInteger, CMPedometerEventType) {
    /* NS_ENUM numbers from zero, so Pause is 0 and Resume is 1. */
    CMPedometerEventTypePause,
    CMPedometerEventTypeResume
} API_AVAILABLE(ios(10.0), watchos(3.0)) API_UNAVAILABLE(macos);

API_AVAILABLE(ios(10.0), watchos(3.0)) API_UNAVAILABLE(macos)
@interface CMPedometerEvent : NSObject <NSSecureCoding, NSCopying>
@property (readonly, nonatomic) NSDate *date;
@property (readonly, nonatomic) CMPedometerEventType type;
@end

typedef void (^CMPedometerHandler)(CMPedometerData *_Nullable pedometerData, NSError *_Nullable error)
    API_AVAILABLE(ios(8.0), watchos(2.0)) API_UNAVAILABLE(macos);
/* Both parameters are nullable, so a handler has to test the error as well as the event before it
   uses either. */
typedef void (^CMPedometerEventHandler)(CMPedometerEvent *_Nullable pedometerEvent, NSError *_Nullable error)
    API_AVAILABLE(ios(10.0), watchos(3.0)) API_UNAVAILABLE(macos);

/* The class is declared unavailable on macOS; its class methods let a caller check each measure,
   event tracking and the authorization status before it queries or starts updates. */
API_AVAILABLE(ios(8.0), watchos(2.0)) API_UNAVAILABLE(macos)
@interface CMPedometer : NSObject
+ (BOOL)isStepCountingAvailable;
+ (BOOL)isDistanceAvailable;
+ (BOOL)isFloorCountingAvailable;
+ (BOOL)isPaceAvailable API_AVAILABLE(ios(9.0));
+ (BOOL)isCadenceAvailable API_AVAILABLE(ios(9.0));
+ (BOOL)isPedometerEventTrackingAvailable API_AVAILABLE(ios(10.0), watchos(3.0));
+ (CMAuthorizationStatus)authorizationStatus API_AVAILABLE(ios(11.0), watchos(4.0));
- (void)queryPedometerDataFromDate:(NSDate *)start toDate:(NSDate *)end withHandler:(CMPedometerHandler)handler;
- (void)startPedometerUpdatesFromDate:(NSDate *)start withHandler:(CMPedometerHandler)handler;
- (void)stopPedometerUpdates;
- (void)startPedometerEventUpdatesWithHandler:(CMPedometerEventHandler)handler API_AVAILABLE(ios(10.0), watchos(3.0));
- (void)stopPedometerEventUpdates API_AVAILABLE(ios(10.0), watchos(3.0));
@end

NS_ASSUME_NONNULL_END
