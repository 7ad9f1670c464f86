/* MTLComputePipeline.h: compute pipelines: their descriptors and states. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLLibrary.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;

/* NSCopying, so a copied descriptor can be edited without changing the one it was copied from. */
MTL_EXPORT API_AVAILABLE(macos(10.11), ios(9.0))
@interface MTLComputePipelineDescriptor : NSObject <NSCopying>
@property (nullable, copy, nonatomic) NSString *label;
/* Strong and nullable, so the descriptor keeps the function alive and may exist before one is set. */
@property (nullable, readwrite, nonatomic, strong) id<MTLFunction> computeFunction;
@property (readwrite, nonatomic) BOOL threadGroupSizeIsMultipleOfThreadExecutionWidth;
@property (readwrite, nonatomic) NSUInteger maxTotalThreadsPerThreadgroup API_AVAILABLE(macos(10.14), ios(12.0));
- (void)reset;
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLComputePipelineState <NSObject>
@property (nullable, readonly) NSString *label API_AVAILABLE(macos(10.13), ios(11.0));
@property (readonly) id<MTLDevice> device;
@property (readonly) NSUInteger maxTotalThreadsPerThreadgroup;
/* Read-only limits of the built state; e.g. with threadExecutionWidth 32 and
   maxTotalThreadsPerThreadgroup 1024, a threadgroup of 32 by 32 stays within the limit. */
@property (readonly) NSUInteger threadExecutionWidth;
@property (readonly) NSUInteger staticThreadgroupMemoryLength API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
