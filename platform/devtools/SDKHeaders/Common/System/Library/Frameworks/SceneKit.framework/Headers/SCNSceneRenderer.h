/* SCNSceneRenderer.h: what every renderer of a scene offers (views, layers and offscreen renderers): the scene and
   point of view, hit testing, projection, and the delegate called around each frame. */
#import <SceneKit/SCNHitTest.h>

@class SCNScene, SCNNode;
/* Forward declaration of the delegate protocol, needed because the delegate property names it
   before its definition further down. */
@protocol SCNSceneRendererDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, SCNDebugOptions) {
    /* Bit flags, each one bit from 1 << 0 to 1 << 5, so they combine with |: ShowBoundingBoxes |
       ShowWireframe is 2 | 32 = 34, and None is 0. */
    SCNDebugOptionNone = 0,
    SCNDebugOptionShowPhysicsShapes = 1 << 0,
    SCNDebugOptionShowBoundingBoxes = 1 << 1,
    SCNDebugOptionShowLightInfluences = 1 << 2,
    SCNDebugOptionShowLightExtents = 1 << 3,
    SCNDebugOptionShowPhysicsFields = 1 << 4,
    SCNDebugOptionShowWireframe = 1 << 5
} API_AVAILABLE(macos(10.11), ios(9.0));

typedef NS_ENUM(NSUInteger, SCNRenderingAPI) {
    /* Metal 0, OpenGLLegacy 1, OpenGLCore32 2, OpenGLCore41 3; OpenGLES2 is written as 1, equal to
       OpenGLLegacy, so a switch cannot list both. */
    SCNRenderingAPIMetal,
    SCNRenderingAPIOpenGLLegacy,
    SCNRenderingAPIOpenGLCore32,
    SCNRenderingAPIOpenGLCore41,
    SCNRenderingAPIOpenGLES2 = 1
} API_AVAILABLE(macos(10.11), ios(9.0));

/* SCNView adopts this protocol; its members are what any renderer must offer. */
@protocol SCNSceneRenderer <NSObject>
@property (nonatomic, retain, nullable) SCNScene *scene;
@property (nonatomic) NSTimeInterval sceneTime API_AVAILABLE(macos(10.10), ios(8.0));
/* weak: the renderer does not keep its delegate alive, and under ARC it reads nil once the
   delegate is freed; every delegate method is optional, so check respondsToSelector: before
   calling one. */
@property (nonatomic, weak, nullable) id<SCNSceneRendererDelegate> delegate;
- (NSArray<SCNHitTestResult *> *)hitTest:(CGPoint)point options:(nullable NSDictionary<SCNHitTestOption, id> *)options;
- (BOOL)isNodeInsideFrustum:(SCNNode *)node withPointOfView:(SCNNode *)pointOfView API_AVAILABLE(macos(10.9), ios(8.0));
- (SCNVector3)projectPoint:(SCNVector3)point API_AVAILABLE(macos(10.9), ios(8.0));
- (SCNVector3)unprojectPoint:(SCNVector3)point API_AVAILABLE(macos(10.9), ios(8.0));
/* Custom getter: read as renderer.isPlaying; loops is a separate BOOL. */
@property (nonatomic, getter=isPlaying) BOOL playing;
@property (nonatomic) BOOL loops;
@property (nonatomic, retain, nullable) SCNNode *pointOfView;
@property (nonatomic) BOOL autoenablesDefaultLighting;
@property (nonatomic) BOOL jitteringEnabled;
@property (nonatomic) BOOL showsStatistics API_AVAILABLE(macos(10.9), ios(8.0));
/* Takes a combination of the SCNDebugOptions flags above, 0 meaning none. */
@property (nonatomic) SCNDebugOptions debugOptions API_AVAILABLE(macos(10.11), ios(9.0));
/* Readonly: the renderer reports which SCNRenderingAPI it runs on. */
@property (nonatomic, readonly) SCNRenderingAPI renderingAPI API_AVAILABLE(macos(10.11), ios(9.0));
@end

@protocol SCNSceneRendererDelegate <NSObject>
@optional
- (void)renderer:(id<SCNSceneRenderer>)renderer updateAtTime:(NSTimeInterval)time API_AVAILABLE(macos(10.10), ios(8.0));
- (void)renderer:(id<SCNSceneRenderer>)renderer didApplyAnimationsAtTime:(NSTimeInterval)time API_AVAILABLE(macos(10.10), ios(8.0));
- (void)renderer:(id<SCNSceneRenderer>)renderer willRenderScene:(SCNScene *)scene atTime:(NSTimeInterval)time;
- (void)renderer:(id<SCNSceneRenderer>)renderer didRenderScene:(SCNScene *)scene atTime:(NSTimeInterval)time;
@end

NS_ASSUME_NONNULL_END
