/* MTLRenderCommandEncoder.h: encoding draw calls: primitive types, viewports, scissor rectangles, culling and the
   render command encoder. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLCommandEncoder.h>
#import <Metal/MTLBuffer.h>
#import <Metal/MTLTexture.h>
#import <Metal/MTLSampler.h>
#import <Metal/MTLDepthStencil.h>
#import <Metal/MTLRenderPipeline.h>
#import <Metal/MTLRenderPass.h>

/* Between this macro and NS_ASSUME_NONNULL_END every unannotated pointer is treated as nonnull, so
   the pipeline state, byte pointers and index buffers below must not be nil, while the parameters
   marked nullable may be passed as nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, MTLPrimitiveType) {
    /* Chooses how consecutive vertices form primitives: list types use each vertex once, while
       strip types reuse earlier ones, so 6 vertices give 2 triangles as Triangle but 4 as
       TriangleStrip, and 3 lines as Line but 5 as LineStrip. */
    MTLPrimitiveTypePoint = 0,
    MTLPrimitiveTypeLine = 1,
    MTLPrimitiveTypeLineStrip = 2,
    MTLPrimitiveTypeTriangle = 3,
    MTLPrimitiveTypeTriangleStrip = 4
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLIndexType) {
    /* Width of each index that drawIndexedPrimitives reads: 2 bytes for UInt16 and 4 for UInt32,
       so 300 UInt16 indices take 600 bytes starting at indexBufferOffset. */
    MTLIndexTypeUInt16 = 0,
    MTLIndexTypeUInt32 = 1
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLVisibilityResultMode) {
    /* Chooses what setVisibilityResultMode writes at its byte offset into the pass's
       visibilityResultBuffer: Disabled writes nothing, Boolean records whether any sample passed
       the depth and stencil tests, and Counting records how many did. */
    MTLVisibilityResultModeDisabled = 0,
    MTLVisibilityResultModeBoolean = 1,
    MTLVisibilityResultModeCounting API_AVAILABLE(macos(10.11), ios(9.0)) = 2
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef struct {
    /* Scissor rectangle in pixels of the render target; the fields are unsigned, so the rectangle
       cannot start left of or above the target's origin. */
    NSUInteger x, y, width, height;
} MTLScissorRect;

typedef struct {
    /* Maps normalized device coordinates to pixels and depth: with originX 0 and width 800, an x
       of -1 lands at pixel 0 and an x of 1 at pixel 800, while znear and zfar set the depth range. */
    double originX, originY, width, height, znear, zfar;
} MTLViewport;

typedef NS_ENUM(NSUInteger, MTLCullMode) {
    /* None rasterizes both sides; Front and Back discard the triangles whose facing, as decided by
       setFrontFacingWinding, matches the named side. */
    MTLCullModeNone = 0,
    MTLCullModeFront = 1,
    MTLCullModeBack = 2
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLWinding) {
    /* Sets which on-screen vertex order counts as front-facing, which is what the Front and Back
       cull modes test against. */
    MTLWindingClockwise = 0,
    MTLWindingCounterClockwise = 1
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLDepthClipMode) {
    /* Clip discards fragments whose depth falls outside the viewport's near and far range; Clamp
       keeps them and clamps their depth to that range. */
    MTLDepthClipModeClip = 0,
    MTLDepthClipModeClamp = 1
} API_AVAILABLE(macos(10.11), ios(9.0));

typedef NS_ENUM(NSUInteger, MTLTriangleFillMode) {
    /* Lines draws only triangle edges, as a wireframe; point and line primitives are unaffected. */
    MTLTriangleFillModeFill = 0,
    MTLTriangleFillModeLines = 1
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_OPTIONS(NSUInteger, MTLRenderStages) {
    /* Bit flags that can be combined, so Vertex | Fragment is 3; memoryBarrierWithScope takes one
       set for the stages that must finish and one for the stages that must wait. */
    MTLRenderStageVertex = (1UL << 0),
    MTLRenderStageFragment = (1UL << 1)
} API_AVAILABLE(macos(10.13), ios(10.0));

/* Records render state and draw calls, and each setter's value stays in effect for every later
   draw until it is set again, so a pipeline state must be set before the first draw. Buffers,
   textures and samplers bind to numbered slots per stage, and the range variants bind array
   element i to slot range.location + i, so range {2, 3} fills slots 2, 3 and 4.
   setVertexBufferOffset changes only the offset of the buffer already bound at a slot. Draws
   without instanceCount draw one instance. */
API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLRenderCommandEncoder <MTLCommandEncoder>
- (void)setRenderPipelineState:(id<MTLRenderPipelineState>)pipelineState;
- (void)setVertexBytes:(const void *)bytes
                length:(NSUInteger)length
               atIndex:(NSUInteger)index API_AVAILABLE(macos(10.11), ios(8.3));
- (void)setVertexBuffer:(nullable id<MTLBuffer>)buffer offset:(NSUInteger)offset atIndex:(NSUInteger)index;
- (void)setVertexBufferOffset:(NSUInteger)offset atIndex:(NSUInteger)index API_AVAILABLE(macos(10.11), ios(8.3));
- (void)setVertexBuffers:(const id<MTLBuffer> _Nullable[_Nonnull])buffers
                 offsets:(const NSUInteger[_Nonnull])offsets
               withRange:(NSRange)range;
- (void)setVertexTexture:(nullable id<MTLTexture>)texture atIndex:(NSUInteger)index;
- (void)setVertexSamplerState:(nullable id<MTLSamplerState>)sampler atIndex:(NSUInteger)index;
- (void)setViewport:(MTLViewport)viewport;
- (void)setFrontFacingWinding:(MTLWinding)frontFacingWinding;
- (void)setCullMode:(MTLCullMode)cullMode;
- (void)setDepthClipMode:(MTLDepthClipMode)depthClipMode API_AVAILABLE(macos(10.11), ios(11.0));
- (void)setDepthBias:(float)depthBias slopeScale:(float)slopeScale clamp:(float)clamp;
- (void)setScissorRect:(MTLScissorRect)rect;
- (void)setTriangleFillMode:(MTLTriangleFillMode)fillMode;
- (void)setFragmentBytes:(const void *)bytes
                  length:(NSUInteger)length
                 atIndex:(NSUInteger)index API_AVAILABLE(macos(10.11), ios(8.3));
- (void)setFragmentBuffer:(nullable id<MTLBuffer>)buffer offset:(NSUInteger)offset atIndex:(NSUInteger)index;
- (void)setFragmentBufferOffset:(NSUInteger)offset atIndex:(NSUInteger)index API_AVAILABLE(macos(10.11), ios(8.3));
- (void)setFragmentTexture:(nullable id<MTLTexture>)texture atIndex:(NSUInteger)index;
- (void)setFragmentTextures:(const id<MTLTexture> _Nullable[_Nonnull])textures withRange:(NSRange)range;
- (void)setFragmentSamplerState:(nullable id<MTLSamplerState>)sampler atIndex:(NSUInteger)index;
- (void)setBlendColorRed:(float)red green:(float)green blue:(float)blue alpha:(float)alpha;
- (void)setDepthStencilState:(nullable id<MTLDepthStencilState>)depthStencilState;
- (void)setStencilReferenceValue:(uint32_t)referenceValue;
- (void)setVisibilityResultMode:(MTLVisibilityResultMode)mode offset:(NSUInteger)offset;
- (void)drawPrimitives:(MTLPrimitiveType)primitiveType
           vertexStart:(NSUInteger)vertexStart
           vertexCount:(NSUInteger)vertexCount
         instanceCount:(NSUInteger)instanceCount;
- (void)drawPrimitives:(MTLPrimitiveType)primitiveType
           vertexStart:(NSUInteger)vertexStart
           vertexCount:(NSUInteger)vertexCount;
- (void)drawIndexedPrimitives:(MTLPrimitiveType)primitiveType
                   indexCount:(NSUInteger)indexCount
                    indexType:(MTLIndexType)indexType
                  indexBuffer:(id<MTLBuffer>)indexBuffer
            indexBufferOffset:(NSUInteger)indexBufferOffset
                instanceCount:(NSUInteger)instanceCount;
- (void)drawIndexedPrimitives:(MTLPrimitiveType)primitiveType
                   indexCount:(NSUInteger)indexCount
                    indexType:(MTLIndexType)indexType
                  indexBuffer:(id<MTLBuffer>)indexBuffer
            indexBufferOffset:(NSUInteger)indexBufferOffset;
- (void)drawPrimitives:(MTLPrimitiveType)primitiveType
           vertexStart:(NSUInteger)vertexStart
           vertexCount:(NSUInteger)vertexCount
         instanceCount:(NSUInteger)instanceCount
          baseInstance:(NSUInteger)baseInstance API_AVAILABLE(macos(10.11), ios(9.0));
- (void)textureBarrier API_DEPRECATED_WITH_REPLACEMENT("memoryBarrierWithScope:MTLBarrierScopeRenderTargets",
                                                       macos(10.11, 10.14)) API_UNAVAILABLE(ios);
- (void)useResource:(id<MTLResource>)resource usage:(MTLResourceUsage)usage API_AVAILABLE(macos(10.13), ios(11.0));
- (void)memoryBarrierWithScope:(MTLBarrierScope)scope
                   afterStages:(MTLRenderStages)after
                  beforeStages:(MTLRenderStages)before API_AVAILABLE(macos(10.14)) API_UNAVAILABLE(ios);
@end

NS_ASSUME_NONNULL_END
