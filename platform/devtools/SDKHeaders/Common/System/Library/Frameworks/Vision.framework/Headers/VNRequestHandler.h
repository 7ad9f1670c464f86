/* VNRequestHandler.h: performing requests on one image, given as a file, data, a Core Graphics or Core Image image
 * or a pixel buffer. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <CoreVideo/CoreVideo.h>
#import <ImageIO/ImageIO.h>
#import <Vision/VNTypes.h>
#import <Vision/VNRequest.h>

NS_ASSUME_NONNULL_BEGIN

@class CIImage;

/* The initializer binds a handler to one image, and init is unavailable, so there is no handler
   without an image. performRequests:error: runs an array of VNRequest objects on that image and
   reports failure through its BOOL and the NSError out-parameter. Each options dictionary is
   nonnull, so a caller with no options passes an empty dictionary rather than nil. Only one
   initializer, for a CGImage, also takes an orientation. */
API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNImageRequestHandler : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithCVPixelBuffer:(CVPixelBufferRef)pixelBuffer options:(NSDictionary<VNImageOption, id> *)options;
- (instancetype)initWithCGImage:(CGImageRef)image options:(NSDictionary<VNImageOption, id> *)options;
- (instancetype)initWithCGImage:(CGImageRef)image
                    orientation:(CGImagePropertyOrientation)orientation
                        options:(NSDictionary<VNImageOption, id> *)options;
- (instancetype)initWithCIImage:(CIImage *)image options:(NSDictionary<VNImageOption, id> *)options;
- (instancetype)initWithURL:(NSURL *)imageURL options:(NSDictionary<VNImageOption, id> *)options;
- (instancetype)initWithData:(NSData *)imageData options:(NSDictionary<VNImageOption, id> *)options;
- (BOOL)performRequests:(NSArray<VNRequest *> *)requests error:(NSError **)error;
@end

NS_ASSUME_NONNULL_END
