/* SKTileMapNode.h: a node that draws a grid of tiles from a tile set: its columns, rows and tile size, the group and
 * definition of each tile, the tile at a position and the centre of a tile, automapping, colouring, lighting and
 * shader. */
#import <SpriteKit/SKNode.h>
#import <SpriteKit/SKTileSet.h>
#import <SpriteKit/SKTileDefinition.h>

/* Only the class name is declared, because the map refers to its shader through a pointer. */
@class SKShader;

/* The tile set and the groups passed to the fill and layout constructors are nonnull, while
   per-tile setters and lookups take or return nil for an empty tile. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKTileMapNode : SKNode <NSCopying, NSSecureCoding>
+ (instancetype)tileMapNodeWithTileSet:(SKTileSet *)tileSet
                               columns:(NSUInteger)columns
                                  rows:(NSUInteger)rows
                              tileSize:(CGSize)tileSize;
+ (instancetype)tileMapNodeWithTileSet:(SKTileSet *)tileSet
                               columns:(NSUInteger)columns
                                  rows:(NSUInteger)rows
                              tileSize:(CGSize)tileSize
                     fillWithTileGroup:(SKTileGroup *)tileGroup;
+ (instancetype)tileMapNodeWithTileSet:(SKTileSet *)tileSet
                               columns:(NSUInteger)columns
                                  rows:(NSUInteger)rows
                              tileSize:(CGSize)tileSize
                       tileGroupLayout:(NSArray<SKTileGroup *> *)tileGroupLayout;
- (instancetype)initWithTileSet:(SKTileSet *)tileSet
                        columns:(NSUInteger)columns
                           rows:(NSUInteger)rows
                       tileSize:(CGSize)tileSize;
- (instancetype)initWithTileSet:(SKTileSet *)tileSet
                        columns:(NSUInteger)columns
                           rows:(NSUInteger)rows
                       tileSize:(CGSize)tileSize
              fillWithTileGroup:(SKTileGroup *)tileGroup;
- (instancetype)initWithTileSet:(SKTileSet *)tileSet
                        columns:(NSUInteger)columns
                           rows:(NSUInteger)rows
                       tileSize:(CGSize)tileSize
                tileGroupLayout:(NSArray<SKTileGroup *> *)tileGroupLayout;

/* Columns and rows, together with tileSize, fix the grid: a column or row index must be below
   these counts. */
@property (nonatomic) NSUInteger numberOfColumns;
@property (nonatomic) NSUInteger numberOfRows;
@property (nonatomic) CGSize tileSize;
/* Read-only and derived. For example, 10 columns by 8 rows of 32 by 32 tiles gives 320 by 256. */
@property (nonatomic, readonly) CGSize mapSize;
/* Every group placed on the map is drawn from this set, and the set's type decides how
   neighbouring tiles are found. */
@property (nonatomic) SKTileSet *tileSet;
/* Colouring works as on a sprite: 0 keeps the tile textures' colours, and 1 tints them fully with
   color. */
@property (nonatomic) CGFloat colorBlendFactor;
@property (nonatomic) SKColor *color;
@property (nonatomic) SKBlendMode blendMode;
/* Given in unit coordinates of mapSize: (0.5, 0.5) centres the grid on the node's position. */
@property (nonatomic) CGPoint anchorPoint;
@property (nonatomic, nullable) SKShader *shader;
/* A 32-bit mask that applies to the whole map, not to single tiles. */
@property (nonatomic) uint32_t lightingBitMask;
/* When on, placing a group lets the map pick each tile's definition from the group's rules, by
   looking at which neighbours share the group. */
@property (nonatomic) BOOL enableAutomapping;

- (void)fillWithTileGroup:(nullable SKTileGroup *)tileGroup;
- (nullable SKTileDefinition *)tileDefinitionAtColumn:(NSUInteger)column row:(NSUInteger)row;
- (nullable SKTileGroup *)tileGroupAtColumn:(NSUInteger)column row:(NSUInteger)row;
- (void)setTileGroup:(nullable SKTileGroup *)tileGroup forColumn:(NSUInteger)column row:(NSUInteger)row;
- (void)setTileGroup:(SKTileGroup *)tileGroup
    andTileDefinition:(SKTileDefinition *)tileDefinition
            forColumn:(NSUInteger)column
                  row:(NSUInteger)row API_AVAILABLE(ios(10.3), macos(10.12.4), tvos(10.2), watchos(3.2));
- (NSUInteger)tileColumnIndexFromPosition:(CGPoint)position;
- (NSUInteger)tileRowIndexFromPosition:(CGPoint)position;
- (CGPoint)centerOfTileAtColumn:(NSUInteger)column row:(NSUInteger)row;
@end

NS_ASSUME_NONNULL_END
