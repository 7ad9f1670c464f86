/* MTLTypes.h: origins, sizes, regions and sample positions of Metal, with their constructors. */
#import <Metal/MTLDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef struct {
    NSUInteger x, y, z;
} MTLOrigin;

typedef struct {
    NSUInteger width, height, depth;
} MTLSize;

typedef struct {
    /* Covers origin through origin + size − 1 on each axis; a size of 0 on any axis covers
       nothing. */
    MTLOrigin origin;
    MTLSize size;
} MTLRegion;

typedef struct {
    float x, y;
} MTLSamplePosition;

typedef uint64_t MTLResourceID_t;

MTL_INLINE MTLOrigin MTLOriginMake(NSUInteger x, NSUInteger y, NSUInteger z) {
    MTLOrigin origin = {x, y, z};
    return origin;
}

MTL_INLINE MTLSize MTLSizeMake(NSUInteger width, NSUInteger height, NSUInteger depth) {
    MTLSize size = {width, height, depth};
    return size;
}

MTL_INLINE MTLRegion MTLRegionMake1D(NSUInteger x, NSUInteger width) {
    /* Height and depth are 1, so MTLRegionMake1D(4, 10) covers the single row from x 4 to 13. */
    MTLRegion region = {{x, 0, 0}, {width, 1, 1}};
    return region;
}

MTL_INLINE MTLRegion MTLRegionMake2D(NSUInteger x, NSUInteger y, NSUInteger width, NSUInteger height) {
    /* z starts at 0 with depth 1, so MTLRegionMake2D(0, 0, 64, 32) covers one slice of 2048
       pixels. */
    MTLRegion region = {{x, y, 0}, {width, height, 1}};
    return region;
}

MTL_INLINE MTLRegion MTLRegionMake3D(NSUInteger x, NSUInteger y, NSUInteger z, NSUInteger width, NSUInteger height,
                                     NSUInteger depth) {
    /* All six values are given, and the region holds width × height × depth elements. */
    MTLRegion region = {{x, y, z}, {width, height, depth}};
    return region;
}

MTL_INLINE MTLSamplePosition MTLSamplePositionMake(float x, float y) API_AVAILABLE(macos(10.13), ios(11.0)) {
    MTLSamplePosition position = {x, y};
    return position;
}

NS_ASSUME_NONNULL_END
