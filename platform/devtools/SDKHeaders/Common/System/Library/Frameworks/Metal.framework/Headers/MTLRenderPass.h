/* MTLRenderPass.h: the attachments of a render pass: load and store actions, clear values and descriptors. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLTexture.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLBuffer;

typedef NS_ENUM(NSUInteger, MTLLoadAction) {
    /* Decides an attachment's contents when the pass begins: Load keeps what the texture held,
       Clear fills it with the descriptor's clearColor, clearDepth or clearStencil, and DontCare
       leaves the contents undefined. */
    MTLLoadActionDontCare = 0,
    MTLLoadActionLoad = 1,
    MTLLoadActionClear = 2
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLStoreAction) {
    /* Decides what is kept when the pass ends: Store writes the rendered samples back,
       MultisampleResolve writes only the resolved result into resolveTexture,
       StoreAndMultisampleResolve does both, and DontCare discards the contents. */
    MTLStoreActionDontCare = 0,
    MTLStoreActionStore = 1,
    MTLStoreActionMultisampleResolve = 2,
    MTLStoreActionStoreAndMultisampleResolve API_AVAILABLE(macos(10.12), ios(10.0)) = 3,
    MTLStoreActionUnknown API_AVAILABLE(macos(10.12), ios(10.0)) = 4,
    MTLStoreActionCustomSampleDepthStore API_AVAILABLE(macos(10.13), ios(11.0)) = 5
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef struct {
    double red;
    double green;
    double blue;
    double alpha;
} MTLClearColor;

/* Builds a clear colour by value, with components normally from 0 to 1; MTLClearColorMake(0, 0, 0,
   1) gives opaque black. */
MTL_INLINE MTLClearColor MTLClearColorMake(double red, double green, double blue, double alpha) {
    MTLClearColor color = {red, green, blue, alpha};
    return color;
}

/* Names where one attachment renders: the texture, its mip level, its array or cube slice, and the
   depth plane of a 3D texture. The resolve fields name the same things for the multisample resolve
   target, which only the resolving store actions use. */
MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassAttachmentDescriptor : NSObject <NSCopying>
@property (nullable, nonatomic, strong) id<MTLTexture> texture;
@property (nonatomic) NSUInteger level;
@property (nonatomic) NSUInteger slice;
@property (nonatomic) NSUInteger depthPlane;
@property (nullable, nonatomic, strong) id<MTLTexture> resolveTexture;
@property (nonatomic) NSUInteger resolveLevel;
@property (nonatomic) NSUInteger resolveSlice;
@property (nonatomic) NSUInteger resolveDepthPlane;
@property (nonatomic) MTLLoadAction loadAction;
@property (nonatomic) MTLStoreAction storeAction;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassColorAttachmentDescriptor : MTLRenderPassAttachmentDescriptor
@property (nonatomic) MTLClearColor clearColor;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassDepthAttachmentDescriptor : MTLRenderPassAttachmentDescriptor
@property (nonatomic) double clearDepth;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassStencilAttachmentDescriptor : MTLRenderPassAttachmentDescriptor
@property (nonatomic) uint32_t clearStencil;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassColorAttachmentDescriptorArray : NSObject
- (MTLRenderPassColorAttachmentDescriptor *)objectAtIndexedSubscript:(NSUInteger)attachmentIndex;
- (void)setObject:(nullable MTLRenderPassColorAttachmentDescriptor *)attachment
    atIndexedSubscript:(NSUInteger)attachmentIndex;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPassDescriptor : NSObject <NSCopying>
+ (MTLRenderPassDescriptor *)renderPassDescriptor;
/* Indexed by colour attachment number, and the nonnull return type means subscripting yields a
   descriptor even for an index that was never set, so colorAttachments[0].texture can be assigned
   directly. */
@property (readonly) MTLRenderPassColorAttachmentDescriptorArray *colorAttachments;
/* Copy and null_resettable: the pass keeps its own copy of what is assigned, assigning nil
   restores a default descriptor, and the getter never returns nil. */
@property (copy, nonatomic, null_resettable) MTLRenderPassDepthAttachmentDescriptor *depthAttachment;
@property (copy, nonatomic, null_resettable) MTLRenderPassStencilAttachmentDescriptor *stencilAttachment;
/* Buffer that the encoder's setVisibilityResultMode writes its Boolean or Counting results into,
   at the offset given to that call. */
@property (nullable, nonatomic, strong) id<MTLBuffer> visibilityResultBuffer;
/* Number of layers rendered to when layered rendering is used. */
@property (nonatomic) NSUInteger renderTargetArrayLength API_AVAILABLE(macos(10.11), ios(12.0));
/* With renderTargetHeight, gives the render area an explicit size in pixels. */
@property (nonatomic) NSUInteger renderTargetWidth API_AVAILABLE(macos(10.15), ios(11.0));
@property (nonatomic) NSUInteger renderTargetHeight API_AVAILABLE(macos(10.15), ios(11.0));
@property (nonatomic) NSUInteger defaultRasterSampleCount API_AVAILABLE(macos(10.15), ios(11.0));
@end

NS_ASSUME_NONNULL_END
