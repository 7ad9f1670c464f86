/* UIImageAsset.h: the variants of one image for different traits and configurations (scale, appearance, size
 * classes), as an asset catalogue holds them. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

@class UIImage, UITraitCollection, UIImageConfiguration;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(6.0))
@interface UIImageAsset : NSObject <NSSecureCoding>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (UIImage *)imageWithConfiguration:(UIImageConfiguration *)configuration API_AVAILABLE(ios(13.0));
- (void)registerImage:(UIImage *)image withConfiguration:(UIImageConfiguration *)configuration
    API_AVAILABLE(ios(13.0));
- (void)unregisterImageWithConfiguration:(UIImageConfiguration *)configuration API_AVAILABLE(ios(13.0));
- (UIImage *)imageWithTraitCollection:(UITraitCollection *)traitCollection;
- (void)registerImage:(UIImage *)image withTraitCollection:(UITraitCollection *)traitCollection;
- (void)unregisterImageWithTraitCollection:(UITraitCollection *)traitCollection;
@end

NS_ASSUME_NONNULL_END
