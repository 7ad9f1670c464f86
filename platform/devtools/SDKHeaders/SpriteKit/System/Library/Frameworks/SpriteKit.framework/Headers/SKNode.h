/* SKNode.h: the node, what every element of a SpriteKit scene is: its place, scale, rotation, transparency and order
 * in the tree of nodes, its children, the actions it runs, its physics body, constraints and attribute values, the
 * conversion of points between nodes, the blend modes of the nodes that draw, and where a touch (iOS, tvOS) or a
 * mouse event (macOS) lies in a node. A node is a responder, but on watchOS, which has none. */
#import <SpriteKit/SpriteKitBase.h>

/* Forward declarations are enough here because only pointers to these classes appear in this
   header. */
@class SKAction, SKScene, SKPhysicsBody, SKConstraint, SKReachConstraints, SKAttributeValue;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKBlendMode) {
    /* The values are explicit, from 0 to 7. SKBlendModeMultiplyAlpha has later availability than
       the enum itself, so code that picks it must check the OS version. */
    SKBlendModeAlpha = 0,
    SKBlendModeAdd = 1,
    SKBlendModeSubtract = 2,
    SKBlendModeMultiply = 3,
    SKBlendModeMultiplyX2 = 4,
    SKBlendModeScreen = 5,
    SKBlendModeReplace = 6,
    SKBlendModeMultiplyAlpha API_AVAILABLE(ios(13.0), macos(10.15), tvos(13.0), watchos(6.0)) = 7
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

typedef NS_ENUM(NSInteger, SKNodeFocusBehavior) {
    /* Numbered 0, 1 and 2, with None as 0. */
    SKNodeFocusBehaviorNone = 0,
    SKNodeFocusBehaviorOccluding,
    SKNodeFocusBehaviorFocusable
} API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));

/* The superclass depends on the platform: NSResponder on macOS, NSObject on watchOS and
   UIResponder elsewhere. This is why the event and touch categories at the end of this file follow
   the same split. */
API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
#if TARGET_OS_OSX
@interface SKNode : NSResponder <NSCopying, NSSecureCoding>
#elif TARGET_OS_WATCH
@interface SKNode : NSObject <NSCopying, NSSecureCoding>
#else
@interface SKNode : UIResponder <NSCopying, NSSecureCoding>
#endif

- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
+ (instancetype)node;
+ (nullable instancetype)nodeWithFileNamed:(NSString *)filename
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (nullable instancetype)nodeWithFileNamed:(NSString *)filename
                       securelyWithClasses:(NSSet<Class> *)classes
                                  andError:(NSError **)error
    API_AVAILABLE(ios(12.0), macos(10.14), tvos(12.0), watchos(5.0));

/* A readonly rectangle in the parent's coordinates that covers only this node's own content.
   calculateAccumulatedFrame also takes in the frames of all descendants. */
@property (nonatomic, readonly) CGRect frame;
- (CGRect)calculateAccumulatedFrame;

@property (nonatomic) CGPoint position;
/* Relative to the parent, so a node's effective depth is its parent's depth plus its own
   zPosition. */
@property (nonatomic) CGFloat zPosition;
@property (nonatomic) CGFloat zRotation;
@property (nonatomic) CGFloat xScale;
@property (nonatomic) CGFloat yScale;
/* Multiplies the speed of actions down the tree. For example, a parent at 0.5 with a child at 2
   runs the child's actions at 1.0, and 0 stops them. */
@property (nonatomic) CGFloat speed;
/* Like speed, alpha multiplies down the tree, so a child at 0.5 under a parent at 0.5 draws at
   0.25. */
@property (nonatomic) CGFloat alpha;
@property (nonatomic, getter=isPaused) BOOL paused;
@property (nonatomic, getter=isHidden) BOOL hidden;
@property (nonatomic, getter=isUserInteractionEnabled) BOOL userInteractionEnabled;
@property (nonatomic) SKNodeFocusBehavior focusBehavior
    API_AVAILABLE(ios(11.0), macos(10.13), tvos(11.0), watchos(4.0));

/* Readonly; a node's parent changes only through addChild:, insertChild:atIndex:, removeFromParent
   and moveToParent:. scene stays nil until the node is in a scene's tree. */
@property (nonatomic, readonly, nullable) SKNode *parent;
@property (nonatomic, readonly) NSArray<SKNode *> *children;
@property (nonatomic, copy, nullable) NSString *name;
@property (nonatomic, readonly, nullable) SKScene *scene;
@property (nonatomic, retain, nullable) SKPhysicsBody *physicsBody;
/* Declared retain, so the node shares the caller's dictionary rather than holding its own copy. */
@property (nonatomic, retain, nullable) NSMutableDictionary *userData;
@property (nonatomic, copy, nullable) SKReachConstraints *reachConstraints
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* Declared copy, so changing the constraint list means assigning a whole new array. */
@property (nonatomic, copy, nullable) NSArray<SKConstraint *> *constraints
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

/* Keyed by SKAttribute name. Because the dictionary property is declared copy, changing a single
   entry goes through setValue:forAttributeNamed:. */
@property (nonatomic, copy) NSDictionary<NSString *, SKAttributeValue *> *attributeValues
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (nullable SKAttributeValue *)valueForAttributeNamed:(NSString *)key
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
- (void)setValue:(SKAttributeValue *)value forAttributeNamed:(NSString *)key
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

- (void)setScale:(CGFloat)scale;

- (void)addChild:(SKNode *)node;
- (void)insertChild:(SKNode *)node atIndex:(NSInteger)index;
- (void)removeChildrenInArray:(NSArray<SKNode *> *)nodes;
- (void)removeAllChildren;
- (void)removeFromParent;
- (void)moveToParent:(SKNode *)parent API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
- (nullable SKNode *)childNodeWithName:(NSString *)name;
- (void)enumerateChildNodesWithName:(NSString *)name usingBlock:(void (^)(SKNode *node, BOOL *stop))block;
- (NSArray<SKNode *> *)objectForKeyedSubscript:(NSString *)name
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (BOOL)inParentHierarchy:(SKNode *)parent;

- (void)runAction:(SKAction *)action;
- (void)runAction:(SKAction *)action completion:(void (^)(void))block;
- (void)runAction:(SKAction *)action withKey:(NSString *)key;
- (BOOL)hasActions;
- (nullable SKAction *)actionForKey:(NSString *)key;
- (void)removeActionForKey:(NSString *)key;
- (void)removeAllActions;

- (BOOL)containsPoint:(CGPoint)p;
- (SKNode *)nodeAtPoint:(CGPoint)p;
- (NSArray<SKNode *> *)nodesAtPoint:(CGPoint)p;
- (CGPoint)convertPoint:(CGPoint)point fromNode:(SKNode *)node;
- (CGPoint)convertPoint:(CGPoint)point toNode:(SKNode *)node;
- (BOOL)intersectsNode:(SKNode *)node;
- (BOOL)isEqualToNode:(SKNode *)node API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
/* A node can have only one parent at a time: it must be removed from its old parent before
   addChild:, or moved with moveToParent:. runAction:withKey: replaces any action already running
   under the same key. The convert and intersect methods need both nodes in the same tree. */
@end

#if TARGET_OS_OSX
@interface NSEvent (SKNodeEvent)
- (CGPoint)locationInNode:(SKNode *)node;
/* On macOS, converts the event's window location into the given node's coordinate system. */
@end
#elif !TARGET_OS_WATCH
@interface UITouch (SKNodeTouches)
- (CGPoint)locationInNode:(SKNode *)node;
- (CGPoint)previousLocationInNode:(SKNode *)node;
/* Subtracting previousLocationInNode: from locationInNode: gives the drag since the last touch
   event. For example, (110, 50) minus (100, 50) is a move of 10 points to the right. */
@end
#endif

NS_ASSUME_NONNULL_END
