/* MTLDevice.h: a GPU: finding devices, their features and limits, and making every other Metal object. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLTypes.h>
#import <Metal/MTLPixelFormat.h>
#import <Metal/MTLResource.h>
#import <Metal/MTLLibrary.h>
#import <IOSurface/IOSurfaceRef.h>

/* Until NS_ASSUME_NONNULL_END, unannotated pointers count as nonnull, so the results marked
   nullable below are the ones that may be nil and must be checked. */
NS_ASSUME_NONNULL_BEGIN

@protocol MTLCommandQueue;
/* Forward declarations let this header name these protocols and classes without importing them;
   code that calls their members still needs their own headers. */
@protocol MTLBuffer;
@protocol MTLTexture;
@protocol MTLSamplerState;
@protocol MTLDepthStencilState;
@protocol MTLRenderPipelineState;
@protocol MTLComputePipelineState;
@class MTLTextureDescriptor;
@class MTLSamplerDescriptor;
@class MTLDepthStencilDescriptor;
@class MTLRenderPipelineDescriptor;
@class MTLComputePipelineDescriptor;
@class MTLCompileOptions;
@class MTLRenderPipelineReflection;
@class MTLComputePipelineReflection;

/* Deprecated in favour of MTLGPUFamily; iOS sets take 0 to 4 and macOS sets start at 10000, so a
   value's range shows its platform. */
typedef NS_ENUM(NSUInteger, MTLFeatureSet) {
    MTLFeatureSet_iOS_GPUFamily1_v1 API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos) = 0,
    MTLFeatureSet_iOS_GPUFamily2_v1 API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos) = 1,
    MTLFeatureSet_iOS_GPUFamily1_v2 API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos) = 2,
    MTLFeatureSet_iOS_GPUFamily2_v2 API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos) = 3,
    MTLFeatureSet_iOS_GPUFamily3_v1 API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos) = 4,
    MTLFeatureSet_macOS_GPUFamily1_v1 API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios) = 10000,
    MTLFeatureSet_macOS_GPUFamily1_v2 API_AVAILABLE(macos(10.12)) API_UNAVAILABLE(ios) = 10001,
    MTLFeatureSet_macOS_ReadWriteTextureTier2 API_AVAILABLE(macos(10.12)) API_UNAVAILABLE(ios) = 10002,
    MTLFeatureSet_macOS_GPUFamily1_v3 API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios) = 10003,
    MTLFeatureSet_macOS_GPUFamily1_v4 API_AVAILABLE(macos(10.14)) API_UNAVAILABLE(ios) = 10004,
    MTLFeatureSet_macOS_GPUFamily2_v1 API_AVAILABLE(macos(10.14)) API_UNAVAILABLE(ios) = 10005
} API_DEPRECATED("Use MTLGPUFamily instead", macos(10.11, 13.0), ios(8.0, 16.0));

/* Families are grouped by thousands: Apple 1001 to 1009, Mac 2001 to 2002, Common 3001 to 3003,
   MacCatalyst 4001 to 4002 and Metal3 5001; each is tested with supportsFamily:. */
typedef NS_ENUM(NSInteger, MTLGPUFamily) {
    MTLGPUFamilyApple1 = 1001,
    MTLGPUFamilyApple2 = 1002,
    MTLGPUFamilyApple3 = 1003,
    MTLGPUFamilyApple4 = 1004,
    MTLGPUFamilyApple5 = 1005,
    MTLGPUFamilyApple6 = 1006,
    MTLGPUFamilyApple7 = 1007,
    MTLGPUFamilyApple8 = 1008,
    MTLGPUFamilyApple9 = 1009,
    MTLGPUFamilyMac1 API_DEPRECATED("Use MTLGPUFamilyMac2 instead", macos(10.15, 13.0), ios(13.0, 16.0)) = 2001,
    MTLGPUFamilyMac2 = 2002,
    MTLGPUFamilyCommon1 = 3001,
    MTLGPUFamilyCommon2 = 3002,
    MTLGPUFamilyCommon3 = 3003,
    MTLGPUFamilyMacCatalyst1 API_DEPRECATED("Use MTLGPUFamilyMac2 instead", macos(10.15, 13.0), ios(13.0, 16.0)) =
        4001,
    MTLGPUFamilyMacCatalyst2 API_DEPRECATED("Use MTLGPUFamilyMac2 instead", macos(10.15, 13.0), ios(13.0, 16.0)) =
        4002,
    MTLGPUFamilyMetal3 API_AVAILABLE(macos(13.0), ios(16.0)) = 5001
} API_AVAILABLE(macos(10.15), ios(13.0));

/* Unspecified is NSUIntegerMax rather than 3, so a loop over the values 0 to 2 does not reach it. */
typedef NS_ENUM(NSUInteger, MTLDeviceLocation) {
    MTLDeviceLocationBuiltIn = 0,
    MTLDeviceLocationSlot = 1,
    MTLDeviceLocationExternal = 2,
    MTLDeviceLocationUnspecified = NSUIntegerMax
} API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);

/* Tiers run 0 to 2, with None as 0, and are read from readWriteTextureSupport. */
typedef NS_ENUM(NSUInteger, MTLReadWriteTextureTier) {
    MTLReadWriteTextureTierNone = 0,
    MTLReadWriteTextureTier1 = 1,
    MTLReadWriteTextureTier2 = 2
} API_AVAILABLE(macos(10.13), ios(11.0));

/* Bit flags combined with |, None being 0; passed together with a reflection pointer to the
   pipeline factories that take options. */
typedef NS_OPTIONS(NSUInteger, MTLPipelineOption) {
    MTLPipelineOptionNone = 0,
    MTLPipelineOptionArgumentInfo = 1 << 0,
    MTLPipelineOptionBufferTypeInfo = 1 << 1
} API_AVAILABLE(macos(10.11), ios(8.0));

/* Result of heapBufferSizeAndAlignWithLength:options:. align rounds an offset up: with align 256,
   an offset of 100 becomes (100 + 255) / 256 * 256 = 256, and size is what is reserved from there. */
typedef struct {
    NSUInteger size;
    NSUInteger align;
} MTLSizeAndAlign;

/* Redeclared here because the C functions below name id<MTLDevice> before the protocol body
   appears. */
@protocol MTLDevice;

/* Nullable, so nil must be handled; NS_RETURNS_RETAINED means the caller receives an owned
   reference, which ARC releases and manual retain-release code must release itself. */
MTL_EXTERN id<MTLDevice> __nullable MTLCreateSystemDefaultDevice(void) API_AVAILABLE(macos(10.11), ios(8.0))
    NS_RETURNS_RETAINED;
/* Not nullable, so callers get an array even when it is empty; it is also returned retained and is
   unavailable on iOS. */
MTL_EXTERN NSArray<id<MTLDevice>> *MTLCopyAllDevices(void) API_AVAILABLE(macos(10.11), macCatalyst(13.0))
    API_UNAVAILABLE(ios) NS_RETURNS_RETAINED;

/* NS_STRING_ENUM typedef for the three macOS-only device notification names that follow, each an
   extern constant supplied by the framework. */
typedef NSString *MTLDeviceNotificationName NS_STRING_ENUM API_AVAILABLE(macos(10.13)) API_UNAVAILABLE(ios);
MTL_EXTERN MTLDeviceNotificationName const MTLDeviceWasAddedNotification API_AVAILABLE(macos(10.13))
    API_UNAVAILABLE(ios);
MTL_EXTERN MTLDeviceNotificationName const MTLDeviceRemovalRequestedNotification API_AVAILABLE(macos(10.13))
    API_UNAVAILABLE(ios);
MTL_EXTERN MTLDeviceNotificationName const MTLDeviceWasRemovedNotification API_AVAILABLE(macos(10.13))
    API_UNAVAILABLE(ios);

/* Both block parameters are nullable, so a handler checks the library or pipeline state for nil
   rather than assuming which argument is set. */
typedef void (^MTLNewLibraryCompletionHandler)(id<MTLLibrary> __nullable library, NSError *__nullable error);
typedef void (^MTLNewRenderPipelineStateCompletionHandler)(id<MTLRenderPipelineState> __nullable renderPipelineState,
                                                            NSError *__nullable error);
typedef void (^MTLNewComputePipelineStateCompletionHandler)(
    id<MTLComputePipelineState> __nullable computePipelineState, NSError *__nullable error);

/* Methods named new... return objects the caller owns under Cocoa naming rules; the
   completionHandler variants hand their result to a block instead of returning it, and
   newBufferWithBytesNoCopy:length:options:deallocator: takes an optional block that receives the
   pointer and length. */
API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLDevice <NSObject>
@property (nonnull, readonly) NSString *name;
@property (readonly) uint64_t registryID API_AVAILABLE(macos(10.13), ios(11.0));
/* An MTLSize, so it gives a separate limit for each dimension rather than one total. */
@property (readonly) MTLSize maxThreadsPerThreadgroup API_AVAILABLE(macos(10.11), ios(9.0));
/* The getter attributes give these BOOL properties the accessor names isLowPower, isHeadless and
   isRemovable, and all three are unavailable on iOS. */
@property (readonly, getter=isLowPower) BOOL lowPower API_AVAILABLE(macos(10.11), macCatalyst(13.0))
    API_UNAVAILABLE(ios);
@property (readonly, getter=isHeadless) BOOL headless API_AVAILABLE(macos(10.11), macCatalyst(13.0))
    API_UNAVAILABLE(ios);
@property (readonly, getter=isRemovable) BOOL removable API_AVAILABLE(macos(10.13), macCatalyst(13.0))
    API_UNAVAILABLE(ios);
@property (readonly) BOOL hasUnifiedMemory API_AVAILABLE(macos(10.15), ios(13.0));
/* uint64_t here while currentAllocatedSize is NSUInteger; subtracting one from the other gives the
   remaining room, e.g. 8589934592 minus 6442450944 leaves 2147483648. */
@property (readonly) uint64_t recommendedMaxWorkingSetSize API_AVAILABLE(macos(10.12), macCatalyst(13.0))
    API_UNAVAILABLE(ios);
/* macOS only; location may be Unspecified, which is NSUIntegerMax. */
@property (readonly) MTLDeviceLocation location API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
@property (readonly) NSUInteger locationNumber API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
@property (readonly) uint64_t maxTransferRate API_AVAILABLE(macos(10.15)) API_UNAVAILABLE(ios);
@property (readonly, getter=isDepth24Stencil8PixelFormatSupported) BOOL depth24Stencil8PixelFormatSupported
    API_AVAILABLE(macos(10.11), macCatalyst(13.0)) API_UNAVAILABLE(ios);
/* One of the MTLReadWriteTextureTier values 0 to 2. */
@property (readonly) MTLReadWriteTextureTier readWriteTextureSupport API_AVAILABLE(macos(10.13), ios(11.0));
@property (readonly) NSUInteger currentAllocatedSize API_AVAILABLE(macos(10.13), ios(11.0));
@property (readonly) NSUInteger maxThreadgroupMemoryLength API_AVAILABLE(macos(10.13), ios(11.0));
/* Bound to compare with the length argument of the newBuffer methods before creating a buffer. */
@property (readonly) NSUInteger maxBufferLength API_AVAILABLE(macos(10.14), ios(12.0));
/* The getter is renamed areProgrammableSamplePositionsSupported; this is the last property before
   the factory and query methods. */
@property (readonly, getter=areProgrammableSamplePositionsSupported) BOOL programmableSamplePositionsSupported
    API_AVAILABLE(macos(10.13), ios(11.0));
- (nullable id<MTLCommandQueue>)newCommandQueue;
- (nullable id<MTLCommandQueue>)newCommandQueueWithMaxCommandBufferCount:(NSUInteger)maxCommandBufferCount;
- (nullable id<MTLBuffer>)newBufferWithLength:(NSUInteger)length options:(MTLResourceOptions)options;
- (nullable id<MTLBuffer>)newBufferWithBytes:(const void *)pointer
                                      length:(NSUInteger)length
                                     options:(MTLResourceOptions)options;
- (nullable id<MTLBuffer>)newBufferWithBytesNoCopy:(void *)pointer
                                            length:(NSUInteger)length
                                           options:(MTLResourceOptions)options
                                       deallocator:(void (^__nullable)(void *pointer, NSUInteger length))deallocator;
- (nullable id<MTLDepthStencilState>)newDepthStencilStateWithDescriptor:(MTLDepthStencilDescriptor *)descriptor;
- (nullable id<MTLTexture>)newTextureWithDescriptor:(MTLTextureDescriptor *)descriptor;
- (nullable id<MTLTexture>)newTextureWithDescriptor:(MTLTextureDescriptor *)descriptor
                                          iosurface:(IOSurfaceRef)iosurface
                                              plane:(NSUInteger)plane API_AVAILABLE(macos(10.11), ios(11.0));
- (nullable id<MTLSamplerState>)newSamplerStateWithDescriptor:(MTLSamplerDescriptor *)descriptor;
- (nullable id<MTLLibrary>)newDefaultLibrary;
- (nullable id<MTLLibrary>)newDefaultLibraryWithBundle:(NSBundle *)bundle
                                                 error:(__autoreleasing NSError **)error
    API_AVAILABLE(macos(10.12), ios(10.0));
- (nullable id<MTLLibrary>)newLibraryWithFile:(NSString *)filepath error:(__autoreleasing NSError **)error
    API_DEPRECATED("Use -newLibraryWithURL:error: instead", macos(10.11, 13.0), ios(8.0, 16.0));
- (nullable id<MTLLibrary>)newLibraryWithURL:(NSURL *)url
                                       error:(__autoreleasing NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
- (nullable id<MTLLibrary>)newLibraryWithSource:(NSString *)source
                                        options:(nullable MTLCompileOptions *)options
                                          error:(__autoreleasing NSError **)error;
- (void)newLibraryWithSource:(NSString *)source
                     options:(nullable MTLCompileOptions *)options
           completionHandler:(MTLNewLibraryCompletionHandler)completionHandler;
- (nullable id<MTLRenderPipelineState>)newRenderPipelineStateWithDescriptor:(MTLRenderPipelineDescriptor *)descriptor
                                                                      error:(__autoreleasing NSError **)error;
- (nullable id<MTLRenderPipelineState>)
    newRenderPipelineStateWithDescriptor:(MTLRenderPipelineDescriptor *)descriptor
                                 options:(MTLPipelineOption)options
                              reflection:(MTLRenderPipelineReflection *__autoreleasing _Nullable *_Nullable)reflection
                                   error:(__autoreleasing NSError **)error;
- (void)newRenderPipelineStateWithDescriptor:(MTLRenderPipelineDescriptor *)descriptor
                           completionHandler:(MTLNewRenderPipelineStateCompletionHandler)completionHandler;
- (nullable id<MTLComputePipelineState>)newComputePipelineStateWithFunction:(id<MTLFunction>)computeFunction
                                                                      error:(__autoreleasing NSError **)error;
- (void)newComputePipelineStateWithFunction:(id<MTLFunction>)computeFunction
                          completionHandler:(MTLNewComputePipelineStateCompletionHandler)completionHandler;
- (nullable id<MTLComputePipelineState>)
    newComputePipelineStateWithDescriptor:(MTLComputePipelineDescriptor *)descriptor
                                  options:(MTLPipelineOption)options
                               reflection:(MTLComputePipelineReflection *__autoreleasing _Nullable *_Nullable)reflection
                                    error:(__autoreleasing NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
- (BOOL)supportsFeatureSet:(MTLFeatureSet)featureSet
    API_DEPRECATED("Use supportsFamily instead", macos(10.11, 13.0), ios(8.0, 16.0));
- (BOOL)supportsFamily:(MTLGPUFamily)gpuFamily API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)supportsTextureSampleCount:(NSUInteger)sampleCount API_AVAILABLE(macos(10.11), ios(9.0));
- (NSUInteger)minimumLinearTextureAlignmentForPixelFormat:(MTLPixelFormat)format
    API_AVAILABLE(macos(10.13), ios(11.0));
- (MTLSizeAndAlign)heapBufferSizeAndAlignWithLength:(NSUInteger)length
                                            options:(MTLResourceOptions)options API_AVAILABLE(macos(10.13), ios(10.0));
@end

NS_ASSUME_NONNULL_END
