/* SKTileSet.h: the tiles a tile map is made of: tile sets of a layout (grid, isometric, hexagonal), their groups of
 * tiles, and the rules that pick a group's tile from the tiles adjacent to it. */
#import <SpriteKit/SpriteKitBase.h>

/* SKTileGroup and SKTileGroupRule are declared later in this header, so forward declarations let
   SKTileSet name them first. */
@class SKTileGroup, SKTileGroupRule, SKTileDefinition;

/* Pointers below are nonnull unless marked, so both tileSetNamed: and tileSetFromURL: may return
   nil when nothing is found. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, SKTileSetType) {
    /* The values run 0 to 3, and the chosen type decides which family of adjacency names below
       applies. */
    SKTileSetTypeGrid,
    SKTileSetTypeIsometric,
    SKTileSetTypeHexagonalFlat,
    SKTileSetTypeHexagonalPointy
} API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

/* The options combine with the OR operator. The three families reuse the same bits with different
   meanings: 4 is Right for a grid, but LowerRight for a flat hexagon set. */
typedef NS_OPTIONS(NSUInteger, SKTileAdjacencyMask) {
    /* The grid family uses 8 bits, so its All value is 0xFF, or 255, while each hexagon family
       uses 6 bits, so its All value is 0x3F, or 63. For example, Up, Right and Down together give
       1 + 4 + 16 = 21. */
    SKTileAdjacencyUp = 1 << 0,
    SKTileAdjacencyUpperRight = 1 << 1,
    SKTileAdjacencyRight = 1 << 2,
    SKTileAdjacencyLowerRight = 1 << 3,
    SKTileAdjacencyDown = 1 << 4,
    SKTileAdjacencyLowerLeft = 1 << 5,
    SKTileAdjacencyLeft = 1 << 6,
    SKTileAdjacencyUpperLeft = 1 << 7,
    SKTileAdjacencyAll = SKTileAdjacencyUp | SKTileAdjacencyUpperRight | SKTileAdjacencyRight |
                         SKTileAdjacencyLowerRight | SKTileAdjacencyDown | SKTileAdjacencyLowerLeft |
                         SKTileAdjacencyLeft | SKTileAdjacencyUpperLeft,
    SKTileHexFlatAdjacencyUp = 1 << 0,
    SKTileHexFlatAdjacencyUpperRight = 1 << 1,
    SKTileHexFlatAdjacencyLowerRight = 1 << 2,
    SKTileHexFlatAdjacencyDown = 1 << 3,
    SKTileHexFlatAdjacencyLowerLeft = 1 << 4,
    SKTileHexFlatAdjacencyUpperLeft = 1 << 5,
    SKTileHexFlatAdjacencyAll = 0x3F,
    SKTileHexPointyAdjacencyUpperLeft = 1 << 0,
    SKTileHexPointyAdjacencyUpperRight = 1 << 1,
    SKTileHexPointyAdjacencyRight = 1 << 2,
    SKTileHexPointyAdjacencyLowerRight = 1 << 3,
    SKTileHexPointyAdjacencyLowerLeft = 1 << 4,
    SKTileHexPointyAdjacencyLeft = 1 << 5,
    SKTileHexPointyAdjacencyAll = 0x3F
} API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

/* Holds the data a tile map draws from: a set holds groups, a group holds rules, and a rule pairs
   an adjacency mask with the definitions it may place. */
API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKTileSet : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)tileSetWithTileGroups:(NSArray<SKTileGroup *> *)tileGroups;
+ (instancetype)tileSetWithTileGroups:(NSArray<SKTileGroup *> *)tileGroups tileSetType:(SKTileSetType)tileSetType;
- (instancetype)initWithTileGroups:(NSArray<SKTileGroup *> *)tileGroups;
- (instancetype)initWithTileGroups:(NSArray<SKTileGroup *> *)tileGroups tileSetType:(SKTileSetType)tileSetType;
+ (nullable instancetype)tileSetNamed:(NSString *)name;
+ (nullable instancetype)tileSetFromURL:(NSURL *)url;
/* The groups a map built on this set can place. */
@property (nonatomic, copy) NSArray<SKTileGroup *> *tileGroups;
@property (nonatomic, copy, nullable) NSString *name;
/* Chooses the grid, isometric or hexagonal layout, and with it how the adjacency bits are read. */
@property (nonatomic) SKTileSetType type;
/* Nullable, so a set may have no default group. */
@property (nonatomic, retain, nullable) SKTileGroup *defaultTileGroup;
@property (nonatomic) CGSize defaultTileSize;
@end

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKTileGroup : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)tileGroupWithTileDefinition:(SKTileDefinition *)tileDefinition;
+ (instancetype)tileGroupWithRules:(NSArray<SKTileGroupRule *> *)rules;
+ (instancetype)emptyTileGroup;
- (instancetype)initWithTileDefinition:(SKTileDefinition *)tileDefinition;
- (instancetype)initWithRules:(NSArray<SKTileGroupRule *> *)rules;
/* A group's tiles come only through these rules, each rule matched by its adjacency mask. */
@property (nonatomic, copy) NSArray<SKTileGroupRule *> *rules;
@property (nonatomic, copy, nullable) NSString *name;
@end

API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0))
@interface SKTileGroupRule : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)tileGroupRuleWithAdjacency:(SKTileAdjacencyMask)adjacency
                           tileDefinitions:(NSArray<SKTileDefinition *> *)tileDefinitions;
- (instancetype)initWithAdjacency:(SKTileAdjacencyMask)adjacency
                  tileDefinitions:(NSArray<SKTileDefinition *> *)tileDefinitions;
/* The neighbour directions this rule answers to, read in the family that matches the set's type. */
@property (nonatomic) SKTileAdjacencyMask adjacency;
/* When several definitions are listed, the placementWeight of each one decides how often it is
   chosen. */
@property (nonatomic, copy) NSArray<SKTileDefinition *> *tileDefinitions;
@property (nonatomic, copy, nullable) NSString *name;
@end

NS_ASSUME_NONNULL_END
