/* MTLTexture.h: formatted image memory: texture types, usages, descriptors and the texture protocol. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLResource.h>
#import <Metal/MTLBuffer.h>
#import <Metal/MTLTypes.h>
#import <Metal/MTLPixelFormat.h>
#import <IOSurface/IOSurfaceRef.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, MTLTextureType) {
    /* Decides which size fields matter: 1D types use width, 2D types use width and height, and 3D
       uses all three. Array types repeat the image arrayLength times, a cube has six faces and a
       cube array has 6 × arrayLength slices. TextureBuffer textures take their memory from a
       buffer. */
    MTLTextureType1D = 0,
    MTLTextureType1DArray = 1,
    MTLTextureType2D = 2,
    MTLTextureType2DArray = 3,
    MTLTextureType2DMultisample = 4,
    MTLTextureTypeCube = 5,
    MTLTextureTypeCubeArray API_AVAILABLE(macos(10.11), ios(11.0)) = 6,
    MTLTextureType3D = 7,
    MTLTextureType2DMultisampleArray API_AVAILABLE(macos(10.14), ios(14.0)) = 8,
    MTLTextureTypeTextureBuffer API_AVAILABLE(macos(10.14), ios(12.0)) = 9
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(uint8_t, MTLTextureSwizzle) {
    /* Values for each output channel: Zero and One give constants and the others pick a source
       channel, so {Red, Red, Red, One} shows a one-channel texture as opaque grey. */
    MTLTextureSwizzleZero = 0,
    MTLTextureSwizzleOne = 1,
    MTLTextureSwizzleRed = 2,
    MTLTextureSwizzleGreen = 3,
    MTLTextureSwizzleBlue = 4,
    MTLTextureSwizzleAlpha = 5
} API_AVAILABLE(macos(10.15), ios(13.0));

typedef struct API_AVAILABLE(macos(10.15), ios(13.0)) {
    /* One byte per output channel, since MTLTextureSwizzle has uint8_t as its underlying type,
       which makes the struct four bytes. */
    MTLTextureSwizzle red, green, blue, alpha;
} MTLTextureSwizzleChannels API_AVAILABLE(macos(10.15), ios(13.0));

typedef NS_OPTIONS(NSUInteger, MTLTextureUsage) {
    /* Flags are OR-ed together, so reading, writing and rendering gives 0x7; PixelFormatView
       allows views with a different pixel format through newTextureViewWithPixelFormat. */
    MTLTextureUsageUnknown = 0x0000,
    MTLTextureUsageShaderRead = 0x0001,
    MTLTextureUsageShaderWrite = 0x0002,
    MTLTextureUsageRenderTarget = 0x0004,
    MTLTextureUsagePixelFormatView = 0x0010
} API_AVAILABLE(macos(10.11), ios(9.0));

/* Describes a texture to be created, and the factory methods fill the usual fields. texture2D with
   mipmapped YES gives a full mip chain, 9 levels for 256 × 256 (log2 256 + 1); the cube size sets
   both the width and the height of each face. */
MTL_EXPORT API_AVAILABLE(macos(10.11), ios(8.0))
@interface MTLTextureDescriptor : NSObject <NSCopying>
+ (MTLTextureDescriptor *)texture2DDescriptorWithPixelFormat:(MTLPixelFormat)pixelFormat
                                                       width:(NSUInteger)width
                                                      height:(NSUInteger)height
                                                   mipmapped:(BOOL)mipmapped;
+ (MTLTextureDescriptor *)textureCubeDescriptorWithPixelFormat:(MTLPixelFormat)pixelFormat
                                                          size:(NSUInteger)size
                                                     mipmapped:(BOOL)mipmapped;
+ (MTLTextureDescriptor *)textureBufferDescriptorWithPixelFormat:(MTLPixelFormat)pixelFormat
                                                           width:(NSUInteger)width
                                                 resourceOptions:(MTLResourceOptions)resourceOptions
                                                           usage:(MTLTextureUsage)usage
    API_AVAILABLE(macos(10.14), ios(12.0));
@property (readwrite, nonatomic) MTLTextureType textureType;
@property (readwrite, nonatomic) MTLPixelFormat pixelFormat;
@property (readwrite, nonatomic) NSUInteger width;
@property (readwrite, nonatomic) NSUInteger height;
@property (readwrite, nonatomic) NSUInteger depth;
/* 1 means no mipmaps; the full chain for a size is the largest count allowed. */
@property (readwrite, nonatomic) NSUInteger mipmapLevelCount;
/* Greater than 1 only for the multisample texture types. */
@property (readwrite, nonatomic) NSUInteger sampleCount;
@property (readwrite, nonatomic) NSUInteger arrayLength;
/* Packs the cpuCacheMode, storageMode and hazardTrackingMode choices into the MTLResourceOptions
   field layout. */
@property (readwrite, nonatomic) MTLResourceOptions resourceOptions;
@property (readwrite, nonatomic) MTLCPUCacheMode cpuCacheMode API_AVAILABLE(macos(10.11), ios(9.0));
@property (readwrite, nonatomic) MTLStorageMode storageMode API_AVAILABLE(macos(10.11), ios(9.0));
@property (readwrite, nonatomic) MTLHazardTrackingMode hazardTrackingMode API_AVAILABLE(macos(10.15), ios(13.0));
@property (readwrite, nonatomic) MTLTextureUsage usage API_AVAILABLE(macos(10.11), ios(9.0));
@property (readwrite, nonatomic) BOOL allowGPUOptimizedContents API_AVAILABLE(macos(10.14), ios(12.0));
/* Channel mapping applied when shaders read the texture. */
@property (readwrite, nonatomic) MTLTextureSwizzleChannels swizzle API_AVAILABLE(macos(10.15), ios(13.0));
@end

API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLTexture <MTLResource>
@property (nullable, readonly) id<MTLResource> rootResource
    API_DEPRECATED("Use parentTexture or buffer instead", macos(10.11, 10.12), ios(8.0, 10.0));
/* Set for views made by newTextureViewWithPixelFormat; parentRelativeLevel and parentRelativeSlice
   give where the view starts in the parent, so a view of levels {2, 3} reports level 2. */
@property (nullable, readonly) id<MTLTexture> parentTexture API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSUInteger parentRelativeLevel API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSUInteger parentRelativeSlice API_AVAILABLE(macos(10.11), ios(9.0));
/* Set for textures whose memory comes from a buffer; bufferOffset and bufferBytesPerRow locate the
   pixels inside it. */
@property (nullable, readonly) id<MTLBuffer> buffer API_AVAILABLE(macos(10.12), ios(9.0));
@property (readonly) NSUInteger bufferOffset API_AVAILABLE(macos(10.12), ios(9.0));
@property (readonly) NSUInteger bufferBytesPerRow API_AVAILABLE(macos(10.12), ios(9.0));
/* The IOSurface backing the texture, or NULL when there is none; iosurfacePlane names which plane
   of it. */
@property (nullable, readonly) IOSurfaceRef iosurface API_AVAILABLE(macos(10.11), ios(11.0));
@property (readonly) NSUInteger iosurfacePlane API_AVAILABLE(macos(10.11), ios(11.0));
@property (readonly) MTLTextureType textureType;
/* Fixes the bytes per pixel and so the bytesPerRow that getBytes and replaceRegion need: a
   64-pixel row of a 4-byte format needs at least 256. */
@property (readonly) MTLPixelFormat pixelFormat;
/* Size of level 0; level n is max(1, size >> n) on each axis, so level 2 of a 256-wide texture is
   64 wide, and a region passed to getBytes or replaceRegion must fit inside the chosen level. */
@property (readonly) NSUInteger width;
@property (readonly) NSUInteger height;
@property (readonly) NSUInteger depth;
@property (readonly) NSUInteger mipmapLevelCount;
@property (readonly) NSUInteger sampleCount;
@property (readonly) NSUInteger arrayLength;
@property (readonly) MTLTextureUsage usage;
/* Whether the texture can be shared with another process. */
@property (readonly, getter=isShareable) BOOL shareable API_AVAILABLE(macos(10.14), ios(13.0));
/* A framebuffer-only texture can serve only as a render target, so CPU copies and shader reads are
   not allowed on it. */
@property (readonly, getter=isFramebufferOnly) BOOL framebufferOnly;
@property (readonly) BOOL allowGPUOptimizedContents API_AVAILABLE(macos(10.14), ios(12.0));
@property (readonly) MTLTextureSwizzleChannels swizzle API_AVAILABLE(macos(10.15), ios(13.0));
- (void)getBytes:(void *)pixelBytes
      bytesPerRow:(NSUInteger)bytesPerRow
    bytesPerImage:(NSUInteger)bytesPerImage
       fromRegion:(MTLRegion)region
      mipmapLevel:(NSUInteger)level
            slice:(NSUInteger)slice;
- (void)replaceRegion:(MTLRegion)region
          mipmapLevel:(NSUInteger)level
                slice:(NSUInteger)slice
            withBytes:(const void *)pixelBytes
          bytesPerRow:(NSUInteger)bytesPerRow
        bytesPerImage:(NSUInteger)bytesPerImage;
- (void)getBytes:(void *)pixelBytes
     bytesPerRow:(NSUInteger)bytesPerRow
      fromRegion:(MTLRegion)region
     mipmapLevel:(NSUInteger)level;
- (void)replaceRegion:(MTLRegion)region
          mipmapLevel:(NSUInteger)level
            withBytes:(const void *)pixelBytes
          bytesPerRow:(NSUInteger)bytesPerRow;
- (nullable id<MTLTexture>)newTextureViewWithPixelFormat:(MTLPixelFormat)pixelFormat;
- (nullable id<MTLTexture>)newTextureViewWithPixelFormat:(MTLPixelFormat)pixelFormat
                                             textureType:(MTLTextureType)textureType
                                                  levels:(NSRange)levelRange
                                                  slices:(NSRange)sliceRange API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
