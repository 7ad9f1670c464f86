/* MTLRenderPipeline.h: render pipelines: blending, colour write masks, primitive topologies, their descriptors and
   states. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLPixelFormat.h>
#import <Metal/MTLLibrary.h>
#import <Metal/MTLVertexDescriptor.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;

typedef NS_ENUM(NSUInteger, MTLBlendFactor) {
    /* Multipliers for blending, where the result is source × source factor combined with
       destination × destination factor by the blend operation. SourceAlpha and OneMinusSourceAlpha
       with Add and a source alpha of 0.25 give 0.25 × source + 0.75 × destination. The Source1
       factors read a second colour output of the fragment function. */
    MTLBlendFactorZero = 0,
    MTLBlendFactorOne = 1,
    MTLBlendFactorSourceColor = 2,
    MTLBlendFactorOneMinusSourceColor = 3,
    MTLBlendFactorSourceAlpha = 4,
    MTLBlendFactorOneMinusSourceAlpha = 5,
    MTLBlendFactorDestinationColor = 6,
    MTLBlendFactorOneMinusDestinationColor = 7,
    MTLBlendFactorDestinationAlpha = 8,
    MTLBlendFactorOneMinusDestinationAlpha = 9,
    MTLBlendFactorSourceAlphaSaturated = 10,
    MTLBlendFactorBlendColor = 11,
    MTLBlendFactorOneMinusBlendColor = 12,
    MTLBlendFactorBlendAlpha = 13,
    MTLBlendFactorOneMinusBlendAlpha = 14,
    MTLBlendFactorSource1Color API_AVAILABLE(macos(10.12), ios(11.0)) = 15,
    MTLBlendFactorOneMinusSource1Color API_AVAILABLE(macos(10.12), ios(11.0)) = 16,
    MTLBlendFactorSource1Alpha API_AVAILABLE(macos(10.12), ios(11.0)) = 17,
    MTLBlendFactorOneMinusSource1Alpha API_AVAILABLE(macos(10.12), ios(11.0)) = 18
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLBlendOperation) {
    /* Add sums the two weighted terms, Subtract gives source minus destination, ReverseSubtract
       gives destination minus source, and Min and Max keep the smaller or larger value of each
       channel. */
    MTLBlendOperationAdd = 0,
    MTLBlendOperationSubtract = 1,
    MTLBlendOperationReverseSubtract = 2,
    MTLBlendOperationMin = 3,
    MTLBlendOperationMax = 4
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_OPTIONS(NSUInteger, MTLColorWriteMask) {
    /* Red is the highest bit and alpha the lowest, so All is 0xf and colour without alpha is Red |
       Green | Blue = 0xe; channels left out of the mask keep their old values. */
    MTLColorWriteMaskNone = 0,
    MTLColorWriteMaskRed = 0x1 << 3,
    MTLColorWriteMaskGreen = 0x1 << 2,
    MTLColorWriteMaskBlue = 0x1 << 1,
    MTLColorWriteMaskAlpha = 0x1 << 0,
    MTLColorWriteMaskAll = 0xf
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLPrimitiveTopologyClass) {
    /* Groups primitive types by kind: Point covers MTLPrimitiveTypePoint, Line covers Line and
       LineStrip, and Triangle covers Triangle and TriangleStrip. */
    MTLPrimitiveTopologyClassUnspecified = 0,
    MTLPrimitiveTopologyClassPoint = 1,
    MTLPrimitiveTopologyClassLine = 2,
    MTLPrimitiveTopologyClassTriangle = 3
} API_AVAILABLE(macos(10.11), ios(12.0));

/* Output settings for one colour attachment. pixelFormat must match the texture at the same index
   in the render pass, and RGB and alpha are blended separately, each with its own factors and
   operation. */
MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPipelineColorAttachmentDescriptor : NSObject <NSCopying>
@property (nonatomic) MTLPixelFormat pixelFormat;
/* When NO, the fragment output replaces the destination and the six factor and operation fields
   are ignored; writeMask applies either way. */
@property (nonatomic, getter=isBlendingEnabled) BOOL blendingEnabled;
@property (nonatomic) MTLBlendFactor sourceRGBBlendFactor;
@property (nonatomic) MTLBlendFactor destinationRGBBlendFactor;
@property (nonatomic) MTLBlendOperation rgbBlendOperation;
@property (nonatomic) MTLBlendFactor sourceAlphaBlendFactor;
@property (nonatomic) MTLBlendFactor destinationAlphaBlendFactor;
@property (nonatomic) MTLBlendOperation alphaBlendOperation;
@property (nonatomic) MTLColorWriteMask writeMask;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPipelineColorAttachmentDescriptorArray : NSObject
- (MTLRenderPipelineColorAttachmentDescriptor *)objectAtIndexedSubscript:(NSUInteger)attachmentIndex;
- (void)setObject:(nullable MTLRenderPipelineColorAttachmentDescriptor *)attachment
    atIndexedSubscript:(NSUInteger)attachmentIndex;
@end

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLRenderPipelineDescriptor : NSObject <NSCopying>
@property (nullable, copy, nonatomic) NSString *label;
@property (nullable, readwrite, nonatomic, strong) id<MTLFunction> vertexFunction;
@property (nullable, readwrite, nonatomic, strong) id<MTLFunction> fragmentFunction;
/* Copied on assignment; when nil, the vertex function reads its inputs from buffers itself instead
   of through attribute descriptions. */
@property (nullable, copy, nonatomic) MTLVertexDescriptor *vertexDescriptor;
/* Must equal the sample count of the attachments the pipeline renders into; 1 means no
   multisampling. */
@property (readwrite, nonatomic) NSUInteger sampleCount;
@property (readwrite, nonatomic) NSUInteger rasterSampleCount API_AVAILABLE(macos(10.13), ios(11.0));
/* Alpha to coverage turns the fragment's alpha into a sample coverage mask; alpha to one then
   replaces the alpha with 1. */
@property (readwrite, nonatomic, getter=isAlphaToCoverageEnabled) BOOL alphaToCoverageEnabled;
@property (readwrite, nonatomic, getter=isAlphaToOneEnabled) BOOL alphaToOneEnabled;
/* With rasterization off only the vertex function runs, so no fragments are produced and no
   fragment function is needed. */
@property (readwrite, nonatomic, getter=isRasterizationEnabled) BOOL rasterizationEnabled;
@property (readonly) MTLRenderPipelineColorAttachmentDescriptorArray *colorAttachments;
/* Must match the pixel formats of the render pass's depth and stencil attachments; a combined
   depth-stencil format is set in both. */
@property (nonatomic) MTLPixelFormat depthAttachmentPixelFormat;
@property (nonatomic) MTLPixelFormat stencilAttachmentPixelFormat;
@property (readwrite, nonatomic) MTLPrimitiveTopologyClass inputPrimitiveTopology
    API_AVAILABLE(macos(10.11), ios(12.0));
/* Needed for pipelines used from indirect command buffers, and the resulting state reports the
   same flag. */
@property (readwrite, nonatomic) BOOL supportIndirectCommandBuffers API_AVAILABLE(macos(10.14), ios(12.0));
- (void)reset;
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLRenderPipelineState <NSObject>
@property (nullable, readonly) NSString *label;
/* The device that built the state; the state can only be used with encoders of command buffers
   from that device. */
@property (readonly) id<MTLDevice> device;
@property (readonly) NSUInteger maxTotalThreadsPerThreadgroup API_AVAILABLE(macos(11.0), ios(11.0));
@property (readonly) BOOL supportIndirectCommandBuffers API_AVAILABLE(macos(10.14), ios(12.0));
@end

NS_ASSUME_NONNULL_END
