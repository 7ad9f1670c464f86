/* CISampler.h: how a kernel reads an image: its transform, wrapping and filtering. */
#import <CoreImage/CoreImageDefines.h>

@class CIImage;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(9.0))
@interface CISampler : NSObject <NSCopying>
+ (instancetype)samplerWithImage:(CIImage *)im;
+ (instancetype)samplerWithImage:(CIImage *)im options:(nullable NSDictionary *)dict;
- (instancetype)initWithImage:(CIImage *)im;
- (instancetype)initWithImage:(CIImage *)im options:(nullable NSDictionary *)dict NS_DESIGNATED_INITIALIZER;
/* Fixed at creation. The other three creators lead to initWithImage:options:, the designated
   initialiser, which a subclass must override. */
@property (readonly) CGRect extent;
@end

CORE_IMAGE_EXPORT NSString *const kCISamplerAffineMatrix API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerWrapMode API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerFilterMode API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerWrapBlack API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerWrapClamp API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerFilterNearest API_AVAILABLE(macos(10.4), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCISamplerFilterLinear API_AVAILABLE(macos(10.4), ios(9.0));

NS_ASSUME_NONNULL_END
