/* SKWarpGeometry.h: the warps of nodes that can be warped: a grid of source positions moved to destination positions,
 * and the protocol of the nodes that take one. */
#import <SpriteKit/SpriteKitBase.h>

/* Pointers in this region are non-null by default. The grid initializers override this by marking
   both position arrays _Nullable, whereas the replacing methods take non-null arrays. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKWarpGeometry : NSObject <NSCopying, NSSecureCoding>
@end

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKWarpGeometryGrid : SKWarpGeometry <NSSecureCoding>
+ (instancetype)grid;
+ (instancetype)gridWithColumns:(NSInteger)cols rows:(NSInteger)rows;
+ (instancetype)gridWithColumns:(NSInteger)cols
                           rows:(NSInteger)rows
                sourcePositions:(const vector_float2 *_Nullable)sourcePositions
                  destPositions:(const vector_float2 *_Nullable)destPositions;
- (instancetype)initWithColumns:(NSInteger)cols
                           rows:(NSInteger)rows
                sourcePositions:(const vector_float2 *_Nullable)sourcePositions
                  destPositions:(const vector_float2 *_Nullable)destPositions NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
/* Columns, rows and vertex count have no setters. Positions change only through the
   gridByReplacing methods, which return an instance instead of changing this one. */
@property (nonatomic, readonly) NSInteger numberOfColumns;
@property (nonatomic, readonly) NSInteger numberOfRows;
/* The position arrays are bare pointers with no length parameter, so the grid's vertex count is
   what tells how many entries they must hold and which indexes the at-index getters accept. */
@property (nonatomic, readonly) NSInteger vertexCount;
- (vector_float2)sourcePositionAtIndex:(NSInteger)index;
- (vector_float2)destPositionAtIndex:(NSInteger)index;
- (instancetype)gridByReplacingSourcePositions:(const vector_float2 *)sourcePositions;
- (instancetype)gridByReplacingDestPositions:(const vector_float2 *)destPositions;
@end

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@protocol SKWarpable <NSObject>
@property (nonatomic, nullable) SKWarpGeometry *warpGeometry;
/* Any SKWarpable carries both a nullable warp geometry and a subdivision level count. */
@property (nonatomic) NSInteger subdivisionLevels;
@end

NS_ASSUME_NONNULL_END
