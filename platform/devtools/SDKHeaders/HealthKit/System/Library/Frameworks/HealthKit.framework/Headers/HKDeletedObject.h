/* HKDeletedObject.h: what an anchored query reports of an object deleted from the health store. */
#import <HealthKit/HKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0))
@interface HKDeletedObject : NSObject <NSSecureCoding>
@property (readonly, strong) NSUUID *UUID;
@property (readonly, copy, nullable) NSDictionary<NSString *, id> *metadata API_AVAILABLE(ios(11.0), watchos(4.0));
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
