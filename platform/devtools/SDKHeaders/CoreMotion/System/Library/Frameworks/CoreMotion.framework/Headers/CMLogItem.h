/* CMLogItem.h: the base of every sample the motion sensors report, with the time it was taken. */
#import <CoreMotion/CMAvailability.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.0), watchos(2.0), macos(10.15))
@interface CMLogItem : NSObject <NSSecureCoding, NSCopying>
/* Seconds since the device booted. */
@property (readonly, nonatomic) NSTimeInterval timestamp;
@end

NS_ASSUME_NONNULL_END
