/* MTLSampler.h: how shaders sample textures: filters, address modes and sampler states. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLDepthStencil.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;

typedef NS_ENUM(NSUInteger, MTLSamplerMinMagFilter) {
    /* Nearest takes the single closest texel and Linear blends neighbouring texels; minFilter
       applies when the texture is shrunk on screen and magFilter when it is enlarged. */
    MTLSamplerMinMagFilterNearest = 0,
    MTLSamplerMinMagFilterLinear = 1
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLSamplerMipFilter) {
    /* NotMipmapped always samples the base level, Nearest picks the closest mip level, and Linear
       blends the two closest levels. */
    MTLSamplerMipFilterNotMipmapped = 0,
    MTLSamplerMipFilterNearest = 1,
    MTLSamplerMipFilterLinear = 2
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLSamplerAddressMode) {
    /* Handles coordinates outside 0 to 1: with Repeat 1.25 reads as 0.25 and with MirrorRepeat as
       0.75, ClampToEdge repeats the edge texel, ClampToZero returns zero and ClampToBorderColor
       returns a fixed border colour. */
    MTLSamplerAddressModeClampToEdge = 0,
    MTLSamplerAddressModeMirrorClampToEdge API_AVAILABLE(macos(10.11), ios(14.0)) = 1,
    MTLSamplerAddressModeRepeat = 2,
    MTLSamplerAddressModeMirrorRepeat = 3,
    MTLSamplerAddressModeClampToZero = 4,
    MTLSamplerAddressModeClampToBorderColor API_AVAILABLE(macos(10.12), ios(14.0)) = 5
} API_AVAILABLE(macos(10.11), ios(8.0));

MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLSamplerDescriptor : NSObject <NSCopying>
@property (nonatomic) MTLSamplerMinMagFilter minFilter;
@property (nonatomic) MTLSamplerMinMagFilter magFilter;
@property (nonatomic) MTLSamplerMipFilter mipFilter;
@property (nonatomic) NSUInteger maxAnisotropy;
/* s, t and r apply to the width, height and depth axes. */
@property (nonatomic) MTLSamplerAddressMode sAddressMode;
@property (nonatomic) MTLSamplerAddressMode tAddressMode;
@property (nonatomic) MTLSamplerAddressMode rAddressMode;
/* NO switches the sampler to pixel coordinates, running from 0 to the width instead of 0 to 1. */
@property (nonatomic) BOOL normalizedCoordinates;
/* With lodMaxClamp, bounds the mip level of detail the sampler may choose; a lodMinClamp of 1
   keeps it from ever reading level 0. */
@property (nonatomic) float lodMinClamp;
@property (nonatomic) float lodMaxClamp;
/* Comparison used when a depth texture is sampled with a compare operation. */
@property (nonatomic) MTLCompareFunction compareFunction API_AVAILABLE(macos(10.11), ios(9.0));
@property (nonatomic) BOOL supportArgumentBuffers API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, copy, nonatomic) NSString *label;
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLSamplerState <NSObject>
@property (nullable, readonly) NSString *label;
/* The device that created the sampler. */
@property (readonly) id<MTLDevice> device;
@end

NS_ASSUME_NONNULL_END
