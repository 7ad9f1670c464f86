/* HKSource.h: the app or device that saved health data. */
#import <HealthKit/HKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKSource : NSObject <NSSecureCoding, NSCopying>
@property (readonly, strong) NSString *name;
@property (readonly, strong) NSString *bundleIdentifier;
+ (HKSource *)defaultSource;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
