/* SCScreenshotManager.h: single captures of what a content filter selects, as a sample buffer or an image. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <CoreMedia/CoreMedia.h>
#import <ScreenCaptureKit/SCStream.h>

/* init is unavailable, so captures go only through the class methods; their handlers are optional
   and receive a nullable result and a nullable error, so each handler checks both. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(14.0))
@interface SCScreenshotManager : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (void)captureSampleBufferWithFilter:(SCContentFilter *)contentFilter
                        configuration:(SCStreamConfiguration *)config
                    completionHandler:(nullable void (^)(CMSampleBufferRef _Nullable sampleBuffer,
                                                         NSError *_Nullable error))completionHandler;
+ (void)captureImageWithFilter:(SCContentFilter *)contentFilter
                 configuration:(SCStreamConfiguration *)config
             completionHandler:(nullable void (^)(CGImageRef _Nullable image,
                                                  NSError *_Nullable error))completionHandler;
+ (void)captureImageInRect:(CGRect)rect
         completionHandler:(nullable void (^)(CGImageRef _Nullable image, NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(15.2));
/* The rectangle variant takes no filter or configuration and needs macOS 15.2, later than the
   class's 14.0, so code that also runs on 14.x guards it with an availability check. */
@end

NS_ASSUME_NONNULL_END
