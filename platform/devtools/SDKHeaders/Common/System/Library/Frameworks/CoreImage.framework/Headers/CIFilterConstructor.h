/* CIFilterConstructor.h: what makes the filters of a name that an application or plug-in registers. */
#import <CoreImage/CoreImageDefines.h>

@class CIFilter;

NS_ASSUME_NONNULL_BEGIN

@protocol CIFilterConstructor
- (nullable CIFilter *)filterWithName:(NSString *)name;
@end

NS_ASSUME_NONNULL_END
