/* MTLCaptureManager.h: capturing GPU work for Xcode or into a trace document. */
#import <Metal/MTLDefines.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;
@protocol MTLCommandQueue;

/* NSError domain for the MTLCaptureError codes below; it is declared extern with default
   visibility, so its value comes from the framework and not from this header. */
MTL_EXTERN NSErrorDomain const MTLCaptureErrorDomain API_AVAILABLE(macos(10.15), ios(13.0));

typedef NS_ENUM(NSInteger, MTLCaptureError) {
    /* Codes start at 1, so AlreadyCapturing is 2 and InvalidDescriptor is 3; no capture error uses
       0. */
    MTLCaptureErrorNotSupported = 1,
    MTLCaptureErrorAlreadyCapturing,
    MTLCaptureErrorInvalidDescriptor
} API_AVAILABLE(macos(10.15), ios(13.0));

typedef NS_ENUM(NSInteger, MTLCaptureDestination) {
    /* Starts at 1, so GPUTraceDocument is 2; supportsDestination: answers for a destination before
       a descriptor naming it is passed to startCaptureWithDescriptor:error:. */
    MTLCaptureDestinationDeveloperTools = 1,
    MTLCaptureDestinationGPUTraceDocument
} API_AVAILABLE(macos(10.15), ios(13.0));

/* device is declared nonnull while commandQueue is nullable, so code that reads a scope's queue
   must handle nil. */
API_AVAILABLE(macos(10.13), ios(11.0))
@protocol MTLCaptureScope <NSObject>
- (void)beginScope;
- (void)endScope;
@property (nullable, copy, atomic) NSString *label;
@property (nonnull, readonly, nonatomic) id<MTLDevice> device;
@property (nullable, readonly, nonatomic) id<MTLCommandQueue> commandQueue;
@end

MTL_EXPORT API_AVAILABLE(macos(10.15), ios(13.0))
@interface MTLCaptureDescriptor : NSObject <NSCopying>
@property (nonatomic, strong, nullable) id captureObject;
@property (nonatomic, assign) MTLCaptureDestination destination;
/* copy means the descriptor keeps its own copy of the URL set here; nullable, so it may be left
   unset. */
@property (nonatomic, copy, nullable) NSURL *outputURL;
@end

MTL_EXPORT API_AVAILABLE(macos(10.13), ios(11.0))
@interface MTLCaptureManager : NSObject
+ (MTLCaptureManager *)sharedCaptureManager;
- (instancetype)init API_UNAVAILABLE(macos, ios);
- (id<MTLCaptureScope>)newCaptureScopeWithDevice:(id<MTLDevice>)device;
- (id<MTLCaptureScope>)newCaptureScopeWithCommandQueue:(id<MTLCommandQueue>)commandQueue;
- (BOOL)supportsDestination:(MTLCaptureDestination)destination API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)startCaptureWithDescriptor:(MTLCaptureDescriptor *)descriptor
                             error:(__autoreleasing NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (void)startCaptureWithDevice:(id<MTLDevice>)device
    API_DEPRECATED("Use startCaptureWithDescriptor:error: instead", macos(10.13, 10.15), ios(11.0, 13.0));
- (void)startCaptureWithCommandQueue:(id<MTLCommandQueue>)commandQueue
    API_DEPRECATED("Use startCaptureWithDescriptor:error: instead", macos(10.13, 10.15), ios(11.0, 13.0));
- (void)stopCapture;
/* Strong reference, so the manager keeps the assigned scope alive until it is replaced or set to
   nil. */
@property (nullable, strong) id<MTLCaptureScope> defaultCaptureScope;
/* The manager is reached through sharedCaptureManager, because init is marked unavailable on macOS
   and iOS. */
@property (readonly) BOOL isCapturing;
@end

NS_ASSUME_NONNULL_END
