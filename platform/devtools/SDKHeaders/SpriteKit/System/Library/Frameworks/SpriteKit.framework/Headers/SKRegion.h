/* SKRegion.h: an area of the plane (a circle, a rectangle, a path, everywhere) and the regions made of regions. */
#import <SpriteKit/SpriteKitBase.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0))
@interface SKRegion : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, readonly, nullable) CGPathRef path;
+ (instancetype)infiniteRegion;
- (instancetype)initWithRadius:(float)radius;
- (instancetype)initWithSize:(CGSize)size;
- (instancetype)initWithPath:(CGPathRef)path;
- (instancetype)inverseRegion;
- (instancetype)regionByUnionWithRegion:(SKRegion *)region;
- (instancetype)regionByDifferenceFromRegion:(SKRegion *)region;
- (instancetype)regionByIntersectionWithRegion:(SKRegion *)region;
- (BOOL)containsPoint:(CGPoint)point;
@end

NS_ASSUME_NONNULL_END
