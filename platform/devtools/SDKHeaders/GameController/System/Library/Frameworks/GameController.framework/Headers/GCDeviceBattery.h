/* GCDeviceBattery.h: the charge level and charging state of a controller's battery. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, GCDeviceBatteryState) {
    GCDeviceBatteryStateUnknown = -1,
    GCDeviceBatteryStateDischarging,
    GCDeviceBatteryStateCharging,
    GCDeviceBatteryStateFull
} API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDeviceBattery : NSObject
/* From 0 (empty) to 1 (full). */
@property (nonatomic, readonly) float batteryLevel;
@property (nonatomic, readonly) GCDeviceBatteryState batteryState;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
