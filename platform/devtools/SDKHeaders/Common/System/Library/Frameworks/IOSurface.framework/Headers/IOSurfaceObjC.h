/* IOSurfaceObjC.h: the IOSurface class, toll-free bridged with IOSurfaceRef. */
#import <Foundation/Foundation.h>
#import <IOSurface/IOSurfaceRef.h>

/* Inside this region, pointers are non-null unless marked nullable, so initWithProperties: needs a
   dictionary but may itself return nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *IOSurfacePropertyKey NS_TYPED_ENUM;
/* Keys for the dictionary given to initWithProperties:. IOSurfacePropertyKey is a typed NSString,
   so Swift imports these keys as members of one type. */
extern IOSurfacePropertyKey IOSurfacePropertyKeyAllocSize API_AVAILABLE(macos(10.12), ios(11.0));
extern IOSurfacePropertyKey IOSurfacePropertyKeyWidth API_AVAILABLE(macos(10.12), ios(11.0));
extern IOSurfacePropertyKey IOSurfacePropertyKeyHeight API_AVAILABLE(macos(10.12), ios(11.0));
extern IOSurfacePropertyKey IOSurfacePropertyKeyBytesPerRow API_AVAILABLE(macos(10.12), ios(11.0));
extern IOSurfacePropertyKey IOSurfacePropertyKeyBytesPerElement API_AVAILABLE(macos(10.12), ios(11.0));
extern IOSurfacePropertyKey IOSurfacePropertyKeyPixelFormat API_AVAILABLE(macos(10.12), ios(11.0));

/* API_AVAILABLE marks the class itself, so code targeting earlier systems must check availability
   before using it. */
API_AVAILABLE(macos(10.12), ios(11.0))
@interface IOSurface : NSObject <NSSecureCoding>
- (nullable instancetype)initWithProperties:(NSDictionary<IOSurfacePropertyKey, id> *)properties;
- (kern_return_t)lockWithOptions:(IOSurfaceLockOptions)options seed:(nullable uint32_t *)seed;
- (kern_return_t)unlockWithOptions:(IOSurfaceLockOptions)options seed:(nullable uint32_t *)seed;
@property (readonly) NSInteger allocationSize;
@property (readonly) NSInteger width;
@property (readonly) NSInteger height;
/* NS_RETURNS_INNER_POINTER marks this as memory owned by the surface, valid only while the object
   lives. CPU reads and writes belong between lockWithOptions:seed: and unlockWithOptions:seed:. */
@property (readonly) void *baseAddress NS_RETURNS_INNER_POINTER;
@property (readonly) OSType pixelFormat;
@property (readonly) NSInteger bytesPerRow;
@property (readonly) NSInteger bytesPerElement;
@property (readonly) uint32_t seed;
@property (readonly) NSUInteger planeCount;
/* Reflects the count kept by incrementUseCount and decrementUseCount, which callers must balance. */
@property (readonly, getter=isInUse) BOOL inUse;
- (void)incrementUseCount;
- (void)decrementUseCount;
@end

NS_ASSUME_NONNULL_END
