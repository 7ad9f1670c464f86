/* GCDeviceLight.h: the light of a controller (a DualShock's or DualSense's light bar), set to a colour. */
#import <Foundation/Foundation.h>
#import <GameController/GCColor.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCDeviceLight : NSObject
@property (nonatomic, copy) GCColor *color;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
