/* CIKernel.h: custom image processing routines: general, color and warp kernels, applied to images. */
#import <CoreImage/CoreImageDefines.h>

@class CIImage;

NS_ASSUME_NONNULL_BEGIN

typedef CGRect (^CIKernelROICallback)(int index, CGRect destRect);

/* The string-based creators are deprecated. kernelWithFunctionName loads from compiled Metal
   library data and reports failure through the error pointer along with a nil result. For
   applyWithExtent, the ROI callback receives each input's index and a destination rectangle and
   returns the input area that is needed. A kernel that reads one pixel around each output pixel
   would return destRect inset by -1 on every side, so a 10 by 10 request asks for 12 by 12. */
API_AVAILABLE(macos(10.4), ios(8.0))
@interface CIKernel : NSObject
+ (nullable NSArray<CIKernel *> *)kernelsWithString:(NSString *)string API_DEPRECATED("Core Image Kernel Language API deprecated", macos(10.4, 10.14), ios(8.0, 12.0));
+ (nullable instancetype)kernelWithString:(NSString *)string API_DEPRECATED("Core Image Kernel Language API deprecated", macos(10.10, 10.14), ios(8.0, 12.0));
+ (nullable instancetype)kernelWithFunctionName:(NSString *)name fromMetalLibraryData:(NSData *)data error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic, readonly) NSString *name API_AVAILABLE(macos(10.14), ios(8.0));
- (nullable CIImage *)applyWithExtent:(CGRect)extent roiCallback:(CIKernelROICallback)callback arguments:(nullable NSArray<id> *)args API_AVAILABLE(macos(10.11), ios(8.0));
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@interface CIColorKernel : CIKernel
- (nullable CIImage *)applyWithExtent:(CGRect)extent arguments:(nullable NSArray<id> *)args;
@end

typedef CGRect (^CIWarpKernelROICallback)(int index, CGRect destRect);

/* Takes exactly one input image, and still needs an ROI callback, whereas the colour kernel's
   variant above takes none. */
API_AVAILABLE(macos(10.11), ios(8.0))
@interface CIWarpKernel : CIKernel
- (nullable CIImage *)applyWithExtent:(CGRect)extent roiCallback:(CIKernelROICallback)callback inputImage:(CIImage *)image arguments:(nullable NSArray<id> *)args;
@end

NS_ASSUME_NONNULL_END
