/* HKObject.h: what every object in the health store has: a UUID, its metadata and the source that saved it. */
#import <HealthKit/HKSourceRevision.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKObject : NSObject <NSSecureCoding>
@property (readonly, strong) NSUUID *UUID;
@property (readonly, strong) HKSource *source API_DEPRECATED_WITH_REPLACEMENT("sourceRevision", ios(8.0, 9.0));
@property (readonly, strong) HKSourceRevision *sourceRevision API_AVAILABLE(ios(9.0), watchos(2.0));
@property (readonly, copy, nullable) NSDictionary<NSString *, id> *metadata;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
