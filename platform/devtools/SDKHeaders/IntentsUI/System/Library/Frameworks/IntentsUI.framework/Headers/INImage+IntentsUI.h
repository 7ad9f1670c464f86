/* INImage+IntentsUI.h: images of intents made from UIKit's and Core Graphics' images, read back as UIKit images, and
   the size an intent response's images are shown in. */
#import <Intents/Intents.h>
#import <UIKit/UIKit.h>

NS_ASSUME_NONNULL_BEGIN

@interface INImage (IntentsUI)
+ (instancetype)imageWithCGImage:(CGImageRef)imageRef API_AVAILABLE(ios(11.0));
+ (instancetype)imageWithUIImage:(UIImage *)image API_AVAILABLE(ios(11.0));
+ (CGSize)imageSizeForIntentResponse:(INIntentResponse *)response API_AVAILABLE(ios(11.0));
- (void)fetchUIImageWithCompletion:(void (^)(UIImage *_Nullable image))completion API_AVAILABLE(ios(11.0));
@end

NS_ASSUME_NONNULL_END
