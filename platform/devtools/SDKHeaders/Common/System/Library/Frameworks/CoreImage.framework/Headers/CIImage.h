/*
 * CIImage.h: the images of Core Image: recipes made from Core Graphics images, data, colours and filters, which a
 * context renders; transformed, cropped, composited and oriented without being drawn; and images of video frames.
 */
#import <CoreImage/CoreImageDefines.h>
#import <CoreImage/CIColor.h>
#import <CoreVideo/CoreVideo.h>
#import <ImageIO/CGImageProperties.h>

@class CIFilter;

/* From here on, pointers are non-null unless marked. The creators from Core Graphics images,
   bitmaps, colours and video buffers are declared to return an image. Those from data or a URL are
   nullable and give nil when they fail. */
NS_ASSUME_NONNULL_BEGIN

typedef int CIFormat;
/* The format constants are extern int variables, not compile-time constants, so they cannot be
   used as switch case labels or static initialisers. For imageWithBitmapData, bytesPerRow must
   cover a full row. For example, a 100 by 50 image in kCIFormatRGBA8, at four bytes per pixel,
   needs at least 400 bytes per row and 20000 bytes of data. */
CORE_IMAGE_EXPORT CIFormat kCIFormatARGB8 API_AVAILABLE(macos(10.4), ios(6.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatBGRA8 API_AVAILABLE(macos(10.4), ios(5.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatRGBA8 API_AVAILABLE(macos(10.4), ios(5.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatABGR8 API_AVAILABLE(macos(10.11), ios(9.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatRGBAh API_AVAILABLE(macos(10.4), ios(6.0));
/* Reaches iOS only at 10.0, though it is on macOS from 10.4. */
CORE_IMAGE_EXPORT CIFormat kCIFormatRGBA16 API_AVAILABLE(macos(10.4), ios(10.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatRGBAf API_AVAILABLE(macos(10.4), ios(7.0));
/* Single-channel formats at one byte per pixel, newer than the four-channel formats above. */
CORE_IMAGE_EXPORT CIFormat kCIFormatA8 API_AVAILABLE(macos(10.11), ios(9.0));
CORE_IMAGE_EXPORT CIFormat kCIFormatL8 API_AVAILABLE(macos(10.12), ios(10.0));

/* Keys for the options dictionaries of the image creators; the typed enum lets Swift import them
   as a type of their own. */
typedef NSString *CIImageOption NS_TYPED_ENUM;
CORE_IMAGE_EXPORT CIImageOption const kCIImageColorSpace;
/* These are the newest options: this one needs macOS 11 and iOS 14.1, and kCIImageExpandToHDR
   needs macOS 14 and iOS 17. */
CORE_IMAGE_EXPORT CIImageOption const kCIImageToneMapHDRtoSDR API_AVAILABLE(macos(11.0), ios(14.1));
CORE_IMAGE_EXPORT CIImageOption const kCIImageNearestSampling API_AVAILABLE(macos(10.13), ios(11.0));
CORE_IMAGE_EXPORT CIImageOption const kCIImageProperties API_AVAILABLE(macos(10.8), ios(5.0));
/* Applies the orientation found in the image's properties when the image is created, in place of a
   later call to imageByApplyingCGOrientation. */
CORE_IMAGE_EXPORT CIImageOption const kCIImageApplyOrientationProperty API_AVAILABLE(macos(10.13), ios(11.0));
CORE_IMAGE_EXPORT CIImageOption const kCIImageExpandToHDR API_AVAILABLE(macos(14.0), ios(17.0));

/* Each imageBy method returns a new image and leaves the receiver unchanged, so the result must be
   taken from the return value. The int orientation methods are available earlier than the
   CGImagePropertyOrientation ones, which need macOS 10.13 and iOS 11. */
API_AVAILABLE(macos(10.4), ios(5.0))
@interface CIImage : NSObject <NSSecureCoding, NSCopying>
+ (CIImage *)imageWithCGImage:(CGImageRef)image;
+ (CIImage *)imageWithCGImage:(CGImageRef)image options:(nullable NSDictionary<CIImageOption, id> *)options;
+ (CIImage *)imageWithBitmapData:(NSData *)data
                     bytesPerRow:(size_t)bytesPerRow
                            size:(CGSize)size
                          format:(CIFormat)format
                      colorSpace:(nullable CGColorSpaceRef)colorSpace;
+ (nullable CIImage *)imageWithData:(NSData *)data;
+ (nullable CIImage *)imageWithData:(NSData *)data options:(nullable NSDictionary<CIImageOption, id> *)options;
+ (nullable CIImage *)imageWithContentsOfURL:(NSURL *)url;
+ (nullable CIImage *)imageWithContentsOfURL:(NSURL *)url options:(nullable NSDictionary<CIImageOption, id> *)options;
+ (CIImage *)imageWithColor:(CIColor *)color;
+ (CIImage *)emptyImage;
/* These class properties need macOS 10.15 and iOS 13; emptyImage and imageWithColor: cover older
   systems. */
@property (class, strong, readonly) CIImage *blackImage API_AVAILABLE(macos(10.15), ios(13.0));
@property (class, strong, readonly) CIImage *whiteImage API_AVAILABLE(macos(10.15), ios(13.0));
@property (class, strong, readonly) CIImage *clearImage API_AVAILABLE(macos(10.15), ios(13.0));

- (instancetype)initWithCGImage:(CGImageRef)image;
- (instancetype)initWithCGImage:(CGImageRef)image options:(nullable NSDictionary<CIImageOption, id> *)options;
+ (CIImage *)imageWithCVImageBuffer:(CVImageBufferRef)imageBuffer API_AVAILABLE(macos(10.4), ios(9.0));
+ (CIImage *)imageWithCVPixelBuffer:(CVPixelBufferRef)pixelBuffer API_AVAILABLE(macos(10.11), ios(5.0));
- (instancetype)initWithCVImageBuffer:(CVImageBufferRef)imageBuffer API_AVAILABLE(macos(10.4), ios(9.0));
- (instancetype)initWithCVPixelBuffer:(CVPixelBufferRef)pixelBuffer API_AVAILABLE(macos(10.11), ios(5.0));
- (nullable instancetype)initWithData:(NSData *)data;
- (nullable instancetype)initWithData:(NSData *)data options:(nullable NSDictionary<CIImageOption, id> *)options;
- (instancetype)initWithBitmapData:(NSData *)data
                       bytesPerRow:(size_t)bytesPerRow
                              size:(CGSize)size
                            format:(CIFormat)format
                        colorSpace:(nullable CGColorSpaceRef)colorSpace;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url options:(nullable NSDictionary<CIImageOption, id> *)options;
- (instancetype)initWithColor:(CIColor *)color;

- (CIImage *)imageByApplyingTransform:(CGAffineTransform)matrix;
- (CIImage *)imageByApplyingOrientation:(int)orientation API_AVAILABLE(macos(10.10), ios(8.0));
- (CGAffineTransform)imageTransformForOrientation:(int)orientation API_AVAILABLE(macos(10.10), ios(8.0));
- (CIImage *)imageByApplyingCGOrientation:(CGImagePropertyOrientation)orientation API_AVAILABLE(macos(10.13), ios(11.0));
- (CGAffineTransform)imageTransformForCGOrientation:(CGImagePropertyOrientation)orientation
    API_AVAILABLE(macos(10.13), ios(11.0));
- (CIImage *)imageByCompositingOverImage:(CIImage *)dest API_AVAILABLE(macos(10.4), ios(8.0));
- (CIImage *)imageByCroppingToRect:(CGRect)rect;
- (CIImage *)imageByClampingToExtent API_AVAILABLE(macos(10.10), ios(8.0));
- (CIImage *)imageByClampingToRect:(CGRect)rect API_AVAILABLE(macos(10.12), ios(10.0));
- (CIImage *)imageByApplyingFilter:(NSString *)filterName
               withInputParameters:(nullable NSDictionary<NSString *, id> *)params API_AVAILABLE(macos(10.10), ios(8.0));
- (CIImage *)imageByApplyingFilter:(NSString *)filterName API_AVAILABLE(macos(10.13), ios(11.0));
- (CIImage *)imageBySettingAlphaOneInExtent:(CGRect)extent API_AVAILABLE(macos(10.12), ios(10.0));
- (CIImage *)imageByApplyingGaussianBlurWithSigma:(double)sigma API_AVAILABLE(macos(10.12), ios(10.0));
- (CIImage *)imageBySettingProperties:(NSDictionary *)properties API_AVAILABLE(macos(10.12), ios(10.0));
- (CIImage *)imageBySamplingLinear API_AVAILABLE(macos(10.13), ios(11.0));
- (CIImage *)imageBySamplingNearest API_AVAILABLE(macos(10.13), ios(11.0));
- (CIImage *)imageByInsertingIntermediate API_AVAILABLE(macos(10.14), ios(12.0));
- (CIImage *)imageByUnpremultiplyingAlpha API_AVAILABLE(macos(10.12), ios(10.0));
- (CIImage *)imageByPremultiplyingAlpha API_AVAILABLE(macos(10.12), ios(10.0));

/* Images from imageWithColor: or imageByClampingToExtent have an infinite extent. Crop them with
   imageByCroppingToRect: before anything needs a finite size. */
@property (readonly) CGRect extent;
@property (readonly) NSDictionary<NSString *, id> *properties API_AVAILABLE(macos(10.8), ios(5.0));
@property (readonly, nullable) NSURL *url API_AVAILABLE(macos(10.4), ios(9.0));
/* Returned without a retain, so do not release it. Retain it yourself with CGColorSpaceRetain to
   keep it past the image's lifetime. It may also be nil. */
@property (readonly, nullable) CGColorSpaceRef colorSpace API_AVAILABLE(macos(10.4), ios(9.0)) CF_RETURNS_NOT_RETAINED;
/* Gives the Core Graphics image the receiver was created from, and nil otherwise. */
@property (nonatomic, readonly, nullable) CGImageRef CGImage API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic, readonly, getter=isOpaque) BOOL opaque API_AVAILABLE(macos(14.0), ios(17.0));
@end

NS_ASSUME_NONNULL_END
