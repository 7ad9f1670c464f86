/* SKScene.h: the root node of what a SpriteKit view shows: its size and how it fills the view, its anchor point,
 * background colour, camera, audio listener and engine, physics world, the loop of its frames (update, actions,
 * physics, constraints) for a subclass or a delegate to take part in, and its arrival in a view and departure. */
#import <SpriteKit/SKEffectNode.h>

@class SKView, SKCameraNode, SKPhysicsWorld, AVAudioEngine, SKScene;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SKSceneScaleMode) {
    SKSceneScaleModeFill,
    SKSceneScaleModeAspectFill,
    SKSceneScaleModeAspectFit,
    SKSceneScaleModeResizeFill
} API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0));

// What a scene's delegate may do at each step of a frame, in place of a subclass of the scene.
@protocol SKSceneDelegate <NSObject>
@optional
- (void)update:(NSTimeInterval)currentTime forScene:(SKScene *)scene;
- (void)didEvaluateActionsForScene:(SKScene *)scene;
- (void)didSimulatePhysicsForScene:(SKScene *)scene;
- (void)didApplyConstraintsForScene:(SKScene *)scene;
- (void)didFinishUpdateForScene:(SKScene *)scene;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKScene : SKEffectNode
+ (instancetype)sceneWithSize:(CGSize)size;
- (instancetype)initWithSize:(CGSize)size NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;

- (void)sceneDidLoad API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0), watchos(3.0));

@property (nonatomic) CGSize size;
@property (nonatomic) SKSceneScaleMode scaleMode;
@property (nonatomic, weak, nullable) SKCameraNode *camera
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
@property (nonatomic, weak, nullable) SKNode *listener API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
// watchOS has AVFoundation's audio engine from watchOS 4.
@property (nonatomic, retain, readonly) AVAudioEngine *audioEngine
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(4.0));
@property (nonatomic, retain) SKColor *backgroundColor;
@property (nonatomic, weak, nullable) id<SKSceneDelegate> delegate
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
@property (nonatomic) CGPoint anchorPoint;
@property (nonatomic, readonly) SKPhysicsWorld *physicsWorld;

- (CGPoint)convertPointFromView:(CGPoint)point API_UNAVAILABLE(watchos);
- (CGPoint)convertPointToView:(CGPoint)point API_UNAVAILABLE(watchos);

@property (nonatomic, weak, readonly, nullable) SKView *view API_UNAVAILABLE(watchos);

- (void)update:(NSTimeInterval)currentTime;
- (void)didEvaluateActions;
- (void)didSimulatePhysics;
- (void)didApplyConstraints API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (void)didFinishUpdate API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (void)didMoveToView:(SKView *)view API_UNAVAILABLE(watchos);
- (void)willMoveFromView:(SKView *)view API_UNAVAILABLE(watchos);
- (void)didChangeSize:(CGSize)oldSize;
@end

NS_ASSUME_NONNULL_END
