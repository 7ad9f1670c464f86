/* ABImageLoading.h: the client that a person's image data is loaded for, in the background. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

@protocol ABImageClient <NSObject>
- (void)consumeImageData:(nullable NSData *)data forTag:(NSInteger)tag;
@end

NS_ASSUME_NONNULL_END
