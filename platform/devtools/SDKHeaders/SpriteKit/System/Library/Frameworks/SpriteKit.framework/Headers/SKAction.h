/* SKAction.h: actions that nodes run: moves, rotations, resizes and scales, fades, textures and their animations,
 * sounds, colourings, paths to follow, speeds, inverse kinematics, waits, removals, blocks and selectors to run,
 * custom actions, sequences, groups and repetitions, the physics forces and impulses applied to a node's body, the
 * changes of its warp, and the timing of them all. */
#import <SpriteKit/SpriteKitBase.h>

// Forward declarations suffice because this header names these classes only through pointers; code
// that calls their methods must import their own headers.
@class SKNode, SKTexture, SKPhysicsBody, SKWarpGeometry;

// Until the matching END at the bottom of the file, unannotated pointers in parameters and results
// are nonnull, so every factory here is declared to return an action except those marked nullable,
// whose results callers must check for nil.
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKActionTimingMode) {
    // With no explicit values these count up from 0, so linear is 0 and ease-in-ease-out is 3.
    // Under linear timing the effect is proportional to elapsed time: a 2-second move of 100
    // points has covered 50 points after 1 second. The easing modes progress more slowly at the
    // start, at the end, or at both.
    SKActionTimingLinear,
    SKActionTimingEaseIn,
    SKActionTimingEaseOut,
    SKActionTimingEaseInEaseOut
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

// Maps the elapsed fraction of an action's duration (0 to 1) to the fraction of its effect.
typedef float (^SKActionTimingFunction)(float time);

// The class needs these releases. Members that carry their own API_AVAILABLE need later ones;
// timingFunction, for example, needs iOS 8 and must be guarded when deploying back to iOS 7.
// NSCopying and NSSecureCoding let an action be copied and archived.
API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKAction : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic) NSTimeInterval duration;
// Picks one of the curves above; it shapes how the effect progresses within the duration and does
// not change the duration itself.
@property (nonatomic) SKActionTimingMode timingMode;
@property (nonatomic) SKActionTimingFunction timingFunction
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
// Multiplies the rate at which the action runs: at 2 a 1-second action ends after half a second,
// at 0.5 it ends after two seconds, and at 0 it makes no progress.
@property (nonatomic) CGFloat speed;
- (SKAction *)reversedAction;
// The factories that build actions are class methods in the categories below; the duration, timing
// and speed of each result can still be set through the properties above.
@end

@interface SKAction (SKActions)
+ (SKAction *)moveByX:(CGFloat)deltaX y:(CGFloat)deltaY duration:(NSTimeInterval)duration;
+ (SKAction *)moveBy:(CGVector)delta duration:(NSTimeInterval)duration;
+ (SKAction *)moveTo:(CGPoint)location duration:(NSTimeInterval)duration;
+ (SKAction *)moveToX:(CGFloat)x duration:(NSTimeInterval)duration;
+ (SKAction *)moveToY:(CGFloat)y duration:(NSTimeInterval)duration;

+ (SKAction *)rotateByAngle:(CGFloat)radians duration:(NSTimeInterval)duration;
+ (SKAction *)rotateToAngle:(CGFloat)radians duration:(NSTimeInterval)duration;
+ (SKAction *)rotateToAngle:(CGFloat)radians duration:(NSTimeInterval)duration shortestUnitArc:(BOOL)shortestUnitArc;

+ (SKAction *)resizeByWidth:(CGFloat)width height:(CGFloat)height duration:(NSTimeInterval)duration;
+ (SKAction *)resizeToWidth:(CGFloat)width height:(CGFloat)height duration:(NSTimeInterval)duration;
+ (SKAction *)resizeToWidth:(CGFloat)width duration:(NSTimeInterval)duration;
+ (SKAction *)resizeToHeight:(CGFloat)height duration:(NSTimeInterval)duration;

+ (SKAction *)scaleBy:(CGFloat)scale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleXBy:(CGFloat)xScale y:(CGFloat)yScale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleTo:(CGFloat)scale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleXTo:(CGFloat)xScale y:(CGFloat)yScale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleXTo:(CGFloat)scale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleYTo:(CGFloat)scale duration:(NSTimeInterval)duration;
+ (SKAction *)scaleToSize:(CGSize)size duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

+ (SKAction *)sequence:(NSArray<SKAction *> *)actions;
+ (SKAction *)group:(NSArray<SKAction *> *)actions;
+ (SKAction *)repeatAction:(SKAction *)action count:(NSUInteger)count;
+ (SKAction *)repeatActionForever:(SKAction *)action;

+ (SKAction *)fadeInWithDuration:(NSTimeInterval)duration;
+ (SKAction *)fadeOutWithDuration:(NSTimeInterval)duration;
+ (SKAction *)fadeAlphaBy:(CGFloat)factor duration:(NSTimeInterval)duration;
+ (SKAction *)fadeAlphaTo:(CGFloat)alpha duration:(NSTimeInterval)duration;

+ (SKAction *)hide API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)unhide API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));

+ (SKAction *)setTexture:(SKTexture *)texture API_AVAILABLE(ios(7.1), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)setNormalTexture:(SKTexture *)texture API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (SKAction *)setTexture:(SKTexture *)texture resize:(BOOL)resize
    API_AVAILABLE(ios(7.1), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)setNormalTexture:(SKTexture *)texture resize:(BOOL)resize
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (SKAction *)animateWithTextures:(NSArray<SKTexture *> *)textures timePerFrame:(NSTimeInterval)sec;
+ (SKAction *)animateWithNormalTextures:(NSArray<SKTexture *> *)textures timePerFrame:(NSTimeInterval)sec
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (SKAction *)animateWithTextures:(NSArray<SKTexture *> *)textures
                     timePerFrame:(NSTimeInterval)sec
                           resize:(BOOL)resize
                          restore:(BOOL)restore;
+ (SKAction *)animateWithNormalTextures:(NSArray<SKTexture *> *)textures
                           timePerFrame:(NSTimeInterval)sec
                                 resize:(BOOL)resize
                                restore:(BOOL)restore
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

+ (SKAction *)playSoundFileNamed:(NSString *)soundFile waitForCompletion:(BOOL)wait;

+ (SKAction *)colorizeWithColor:(SKColor *)color
                colorBlendFactor:(CGFloat)colorBlendFactor
                        duration:(NSTimeInterval)duration;
+ (SKAction *)colorizeWithColorBlendFactor:(CGFloat)colorBlendFactor duration:(NSTimeInterval)duration;

+ (SKAction *)falloffTo:(float)falloff duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)falloffBy:(float)falloff duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

+ (SKAction *)followPath:(CGPathRef)path duration:(NSTimeInterval)duration;
+ (SKAction *)followPath:(CGPathRef)path
                asOffset:(BOOL)offset
            orientToPath:(BOOL)orient
                duration:(NSTimeInterval)duration;
+ (SKAction *)followPath:(CGPathRef)path speed:(CGFloat)speed
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)followPath:(CGPathRef)path asOffset:(BOOL)offset orientToPath:(BOOL)orient speed:(CGFloat)speed
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

+ (SKAction *)speedBy:(CGFloat)speed duration:(NSTimeInterval)duration;
+ (SKAction *)speedTo:(CGFloat)speed duration:(NSTimeInterval)duration;

+ (SKAction *)reachTo:(CGPoint)position rootNode:(SKNode *)root duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)reachTo:(CGPoint)position rootNode:(SKNode *)root velocity:(CGFloat)velocity
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)reachToNode:(SKNode *)node rootNode:(SKNode *)root duration:(NSTimeInterval)sec
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)reachToNode:(SKNode *)node rootNode:(SKNode *)root velocity:(CGFloat)velocity
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

+ (SKAction *)strengthTo:(float)strength duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKAction *)strengthBy:(float)strength duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));

+ (SKAction *)waitForDuration:(NSTimeInterval)duration;
+ (SKAction *)waitForDuration:(NSTimeInterval)duration withRange:(NSTimeInterval)durationRange;

+ (SKAction *)removeFromParent;
+ (SKAction *)performSelector:(SEL)selector onTarget:(id)target;
+ (SKAction *)runBlock:(dispatch_block_t)block;
+ (SKAction *)runBlock:(dispatch_block_t)block queue:(dispatch_queue_t)queue;
+ (SKAction *)runAction:(SKAction *)action onChildWithName:(NSString *)name;
+ (SKAction *)customActionWithDuration:(NSTimeInterval)duration
                           actionBlock:(void (^)(SKNode *node, CGFloat elapsedTime))block;

+ (nullable SKAction *)actionNamed:(NSString *)name API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (nullable SKAction *)actionNamed:(NSString *)name duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (nullable SKAction *)actionNamed:(NSString *)name fromURL:(NSURL *)url
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (nullable SKAction *)actionNamed:(NSString *)name fromURL:(NSURL *)url duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
// sequence: runs its actions one after another and group: runs them all at once, so a 1-second and
// a 2-second action last 3 seconds in a sequence and 2 seconds in a group. repeatAction:count: of
// a 1-second action with count 3 lasts 3 seconds, and a sequence holding repeatActionForever:
// never moves past it. The actionNamed: lookups are the only nullable results in this category, so
// callers must check them for nil before running them.
@end

// Actions on the physics body of the node that runs them.
@interface SKAction (SKPhysicsActions)
+ (SKAction *)applyForce:(CGVector)force duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)applyForce:(CGVector)force atPoint:(CGPoint)point duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)applyTorque:(CGFloat)torque duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)applyImpulse:(CGVector)impulse duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)applyImpulse:(CGVector)impulse atPoint:(CGPoint)point duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)applyAngularImpulse:(CGFloat)impulse duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeChargeTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeChargeBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeMassTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeMassBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
// Unlike most node actions above, these need iOS 9, macOS 10.11 or tvOS 9, even though SKAction
// itself is older. The charge and mass amounts are float, not CGFloat, so on 64-bit platforms a
// CGFloat passed in is narrowed to single precision.
@end

// Actions that change the warp of a node that can be warped (a sprite, an effect node).
@interface SKAction (SKWarpable)
+ (nullable SKAction *)warpTo:(SKWarpGeometry *)warp duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (nullable SKAction *)animateWithWarps:(NSArray<SKWarpGeometry *> *)warps times:(NSArray<NSNumber *> *)times
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
+ (nullable SKAction *)animateWithWarps:(NSArray<SKWarpGeometry *> *)warps
                                  times:(NSArray<NSNumber *> *)times
                                restore:(BOOL)restore
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));
// All three warp factories are nullable, so a nil result must be checked before it is run; they
// need iOS 10, macOS 10.12 or tvOS 10.
@end

NS_ASSUME_NONNULL_END
