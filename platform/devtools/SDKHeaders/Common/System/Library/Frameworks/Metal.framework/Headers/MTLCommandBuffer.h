/* MTLCommandBuffer.h: a unit of GPU work: its status, errors, encoders, presentation and completion. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLRenderPass.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;
@protocol MTLCommandQueue;
@protocol MTLCommandBuffer;
@protocol MTLDrawable;
@protocol MTLRenderCommandEncoder;
@protocol MTLComputeCommandEncoder;
@protocol MTLBlitCommandEncoder;

/* Explicit values 0 to 5, so numeric comparisons follow the listed order; Completed is 4 and Error
   is 5. */
typedef NS_ENUM(NSUInteger, MTLCommandBufferStatus) {
    MTLCommandBufferStatusNotEnqueued = 0,
    MTLCommandBufferStatusEnqueued = 1,
    MTLCommandBufferStatusCommitted = 2,
    MTLCommandBufferStatusScheduled = 3,
    MTLCommandBufferStatusCompleted = 4,
    MTLCommandBufferStatusError = 5
} API_AVAILABLE(macos(10.11), ios(8.0));

MTL_EXTERN NSErrorDomain const MTLCommandBufferErrorDomain API_AVAILABLE(macos(10.11), ios(8.0));

/* Codes are explicit and skip 5 and 6, so NotPermitted is 7; Memoryless, DeviceRemoved and
   StackOverflow carry their own availability, and DeviceRemoved is unavailable on iOS. */
typedef NS_ENUM(NSUInteger, MTLCommandBufferError) {
    MTLCommandBufferErrorNone = 0,
    MTLCommandBufferErrorInternal = 1,
    MTLCommandBufferErrorTimeout = 2,
    MTLCommandBufferErrorPageFault = 3,
    MTLCommandBufferErrorAccessRevoked = 4,
    MTLCommandBufferErrorNotPermitted = 7,
    MTLCommandBufferErrorOutOfMemory = 8,
    MTLCommandBufferErrorInvalidResource = 9,
    MTLCommandBufferErrorMemoryless API_AVAILABLE(macos(11.0), ios(10.0)) = 10,
    MTLCommandBufferErrorDeviceRemoved API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios) = 11,
    MTLCommandBufferErrorStackOverflow API_AVAILABLE(macos(12.0), ios(15.0)) = 12
} API_AVAILABLE(macos(10.11), ios(8.0));

/* Serial is 0 and Concurrent 1 by implicit numbering; the value is passed to
   computeCommandEncoderWithDispatchType:. */
typedef NS_ENUM(NSInteger, MTLDispatchType) {
    MTLDispatchTypeSerial,
    MTLDispatchTypeConcurrent
} API_AVAILABLE(macos(10.14), ios(12.0));

/* One block type serves both addScheduledHandler: and addCompletedHandler:; it gets the command
   buffer as its only argument, so a handler can read status and error from that argument without
   capturing the buffer. */
typedef void (^MTLCommandBufferHandler)(id<MTLCommandBuffer>);

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLCommandBuffer <NSObject>
@property (readonly) id<MTLDevice> device;
@property (readonly) id<MTLCommandQueue> commandQueue;
/* Read-only; MTLCommandQueue offers commandBuffer and commandBufferWithUnretainedReferences as
   separate factories, and this protocol gives no way to change the flag afterwards. */
@property (readonly) BOOL retainedReferences;
@property (nullable, copy, atomic) NSString *label;
/* CFTimeInterval is a double count of seconds, so a duration comes from subtracting a start from
   its end, e.g. GPUEndTime 10.004 minus GPUStartTime 10.001 gives 0.003 seconds. */
@property (readonly) CFTimeInterval kernelStartTime API_AVAILABLE(macos(10.15), ios(10.3));
@property (readonly) CFTimeInterval kernelEndTime API_AVAILABLE(macos(10.15), ios(10.3));
@property (readonly) CFTimeInterval GPUStartTime API_AVAILABLE(macos(10.15), ios(10.3));
@property (readonly) CFTimeInterval GPUEndTime API_AVAILABLE(macos(10.15), ios(10.3));
- (void)enqueue;
- (void)commit;
- (void)addScheduledHandler:(MTLCommandBufferHandler)block;
- (void)presentDrawable:(id<MTLDrawable>)drawable;
- (void)presentDrawable:(id<MTLDrawable>)drawable atTime:(CFTimeInterval)presentationTime;
- (void)presentDrawable:(id<MTLDrawable>)drawable
    afterMinimumDuration:(CFTimeInterval)duration API_AVAILABLE(macos(10.15.4), ios(10.3));
- (void)waitUntilScheduled;
- (void)addCompletedHandler:(MTLCommandBufferHandler)block;
- (void)waitUntilCompleted;
/* One of the six explicit MTLCommandBufferStatus values, read-only to callers. */
@property (readonly) MTLCommandBufferStatus status;
/* Nullable, so check for nil before reading its domain or code; the encoder factories that follow
   are nullable too and need the same check before any encoding. */
@property (nullable, readonly) NSError *error;
- (nullable id<MTLBlitCommandEncoder>)blitCommandEncoder;
- (nullable id<MTLRenderCommandEncoder>)renderCommandEncoderWithDescriptor:
    (MTLRenderPassDescriptor *)renderPassDescriptor;
- (nullable id<MTLComputeCommandEncoder>)computeCommandEncoder;
- (nullable id<MTLComputeCommandEncoder>)computeCommandEncoderWithDispatchType:(MTLDispatchType)dispatchType
    API_AVAILABLE(macos(10.14), ios(12.0));
- (void)pushDebugGroup:(NSString *)string API_AVAILABLE(macos(10.13), ios(11.0));
- (void)popDebugGroup API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
