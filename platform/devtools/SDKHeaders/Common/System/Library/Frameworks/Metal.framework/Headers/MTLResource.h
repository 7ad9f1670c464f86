/* MTLResource.h: memory that a Metal device allocates: its storage and cache modes and its purgeability. */
#import <Metal/MTLDefines.h>

NS_ASSUME_NONNULL_BEGIN

@protocol MTLDevice;
@protocol MTLHeap;

typedef NS_ENUM(NSUInteger, MTLPurgeableState) {
    /* setPurgeableState returns the previous state, so passing KeepCurrent changes nothing and
       only reads it. Volatile lets the system discard the contents under memory pressure, Empty
       discards them at once, and NonVolatile protects them again. */
    MTLPurgeableStateKeepCurrent = 1,
    MTLPurgeableStateNonVolatile = 2,
    MTLPurgeableStateVolatile = 3,
    MTLPurgeableStateEmpty = 4
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLCPUCacheMode) {
    /* WriteCombined makes CPU writes cheaper but CPU reads slow, so it suits memory the CPU only
       fills. */
    MTLCPUCacheModeDefaultCache = 0,
    MTLCPUCacheModeWriteCombined = 1
} API_AVAILABLE(macos(10.11), ios(8.0));

typedef NS_ENUM(NSUInteger, MTLStorageMode) {
    /* Shared memory is visible to both CPU and GPU, Managed keeps a CPU copy and a GPU copy that
       must be synchronized, Private is GPU only, and Memoryless holds only on-chip render targets
       for one pass. */
    MTLStorageModeShared = 0,
    MTLStorageModeManaged API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios) = 1,
    MTLStorageModePrivate = 2,
    MTLStorageModeMemoryless API_AVAILABLE(macos(11.0), ios(10.0)) = 3
} API_AVAILABLE(macos(10.11), ios(9.0));

typedef NS_ENUM(NSUInteger, MTLHazardTrackingMode) {
    /* Tracked lets Metal order conflicting accesses to the resource itself, Untracked leaves
       ordering to fences and barriers, and Default chooses based on how the resource was
       allocated. */
    MTLHazardTrackingModeDefault = 0,
    MTLHazardTrackingModeUntracked = 1,
    MTLHazardTrackingModeTracked = 2
} API_AVAILABLE(macos(10.15), ios(13.0));

/* Field layout of MTLResourceOptions: bits 0 to 3 hold the CPU cache mode, bits 4 to 7 the storage
   mode and bits 8 and 9 the hazard tracking mode. A field is read as (options & Mask) >> Shift, so
   0x21 yields storage mode 2, Private, and cache mode 1, WriteCombined. */
#define MTLResourceCPUCacheModeShift 0
#define MTLResourceCPUCacheModeMask (0xfUL << MTLResourceCPUCacheModeShift)
#define MTLResourceStorageModeShift 4
#define MTLResourceStorageModeMask (0xfUL << MTLResourceStorageModeShift)
/* Only two bits are reserved for hazard tracking, enough for its values 0 to 2. */
#define MTLResourceHazardTrackingModeShift 8
#define MTLResourceHazardTrackingModeMask (0x3UL << MTLResourceHazardTrackingModeShift)

/* Each option is the matching enum value shifted into its field, so one option from each group can
   be OR-ed together. The options worth zero are the defaults, so an options word of 0 means
   default cache, shared storage and default tracking, and OR-ing those options adds nothing. */
typedef NS_OPTIONS(NSUInteger, MTLResourceOptions) {
    MTLResourceCPUCacheModeDefaultCache = MTLCPUCacheModeDefaultCache << MTLResourceCPUCacheModeShift,
    MTLResourceCPUCacheModeWriteCombined = MTLCPUCacheModeWriteCombined << MTLResourceCPUCacheModeShift,
    MTLResourceStorageModeShared API_AVAILABLE(macos(10.11), ios(9.0)) = MTLStorageModeShared
                                                                          << MTLResourceStorageModeShift,
    MTLResourceStorageModeManaged API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios) = MTLStorageModeManaged
                                                                                     << MTLResourceStorageModeShift,
    MTLResourceStorageModePrivate API_AVAILABLE(macos(10.11), ios(9.0)) = MTLStorageModePrivate
                                                                           << MTLResourceStorageModeShift,
    MTLResourceStorageModeMemoryless API_AVAILABLE(macos(11.0), ios(10.0)) = MTLStorageModeMemoryless
                                                                              << MTLResourceStorageModeShift,
    MTLResourceHazardTrackingModeDefault API_AVAILABLE(macos(10.13), ios(10.0)) =
        0UL << MTLResourceHazardTrackingModeShift,
    MTLResourceHazardTrackingModeUntracked API_AVAILABLE(macos(10.13), ios(10.0)) =
        1UL << MTLResourceHazardTrackingModeShift,
    MTLResourceHazardTrackingModeTracked API_AVAILABLE(macos(10.15), ios(13.0)) =
        2UL << MTLResourceHazardTrackingModeShift,
    MTLResourceOptionCPUCacheModeDefault API_DEPRECATED_WITH_REPLACEMENT("MTLResourceCPUCacheModeDefaultCache",
                                                                         macos(10.11, 13.0), ios(8.0, 16.0)) =
        MTLResourceCPUCacheModeDefaultCache,
    MTLResourceOptionCPUCacheModeWriteCombined API_DEPRECATED_WITH_REPLACEMENT(
        "MTLResourceCPUCacheModeWriteCombined", macos(10.11, 13.0), ios(8.0, 16.0)) =
        MTLResourceCPUCacheModeWriteCombined
} API_AVAILABLE(macos(10.11), ios(8.0));

/* Describes memory allocated by a device; resourceOptions packs cpuCacheMode, storageMode and
   hazardTrackingMode with the shifts above. */
API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLResource <NSObject>
@property (nullable, copy, atomic) NSString *label;
@property (readonly) id<MTLDevice> device;
@property (readonly) MTLCPUCacheMode cpuCacheMode;
@property (readonly) MTLStorageMode storageMode API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) MTLHazardTrackingMode hazardTrackingMode API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly) MTLResourceOptions resourceOptions API_AVAILABLE(macos(10.15), ios(13.0));
- (MTLPurgeableState)setPurgeableState:(MTLPurgeableState)state;
/* Nil when the resource was not allocated from a heap. */
@property (readonly, nullable) id<MTLHeap> heap API_AVAILABLE(macos(10.13), ios(10.0));
@property (readonly) NSUInteger allocatedSize API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
