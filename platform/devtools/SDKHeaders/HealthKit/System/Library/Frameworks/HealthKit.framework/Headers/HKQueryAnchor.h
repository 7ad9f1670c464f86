/* HKQueryAnchor.h: where an anchored query stopped, to resume from there. */
#import <HealthKit/HKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0))
@interface HKQueryAnchor : NSObject <NSSecureCoding, NSCopying>
/* An anchor from the value the deprecated anchored queries returned. */
+ (instancetype)anchorFromValue:(NSUInteger)value;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
