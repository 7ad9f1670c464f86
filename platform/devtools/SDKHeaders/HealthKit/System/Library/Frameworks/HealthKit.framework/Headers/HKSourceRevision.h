/* HKSourceRevision.h: the version of the source, and the product and operating system it ran on, that saved an
 * object. */
#import <HealthKit/HKSource.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0))
@interface HKSourceRevision : NSObject <NSSecureCoding, NSCopying>
@property (readonly) HKSource *source;
@property (readonly, nullable) NSString *version;
@property (readonly, nullable) NSString *productType API_AVAILABLE(ios(11.0), watchos(4.0));
@property (readonly, assign) NSOperatingSystemVersion operatingSystemVersion API_AVAILABLE(ios(11.0), watchos(4.0));
- (instancetype)initWithSource:(HKSource *)source version:(nullable NSString *)version;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
