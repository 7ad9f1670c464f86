/* SKView.h: the view that shows a SpriteKit scene (a UIView on iOS and tvOS, an NSView on macOS; watchOS shows
 * scenes through WatchKit): the scenes it presents, with or without a transition, its frame rate and the delegate
 * that may skip frames, the statistics and outlines it draws for debugging, how it orders and culls nodes, the
 * textures it renders nodes into, and the conversion of points between it and its scene. */
#import <SpriteKit/SpriteKitBase.h>

@class SKScene, SKTransition, SKTexture, SKNode, SKView;

#if !TARGET_OS_WATCH

NS_ASSUME_NONNULL_BEGIN

// Decides, frame by frame, whether the view renders.
@protocol SKViewDelegate <NSObject>
@optional
- (BOOL)view:(SKView *)view shouldRenderAtTime:(NSTimeInterval)time;
@end

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0)) API_UNAVAILABLE(watchos)
#if TARGET_OS_OSX
@interface SKView : NSView
#else
@interface SKView : UIView
#endif
@property (nonatomic, getter=isPaused) BOOL paused;
@property (nonatomic) BOOL showsFPS;
@property (nonatomic) BOOL showsDrawCount;
@property (nonatomic) BOOL showsNodeCount;
@property (nonatomic) BOOL showsQuadCount API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0));
@property (nonatomic) BOOL showsPhysics API_AVAILABLE(ios(7.1), macos(10.10), tvos(9.0));
@property (nonatomic) BOOL showsFields API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0));
@property (nonatomic, getter=isAsynchronous) BOOL asynchronous;
@property (nonatomic) BOOL allowsTransparency API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0));
@property (nonatomic) BOOL ignoresSiblingOrder;
@property (nonatomic) BOOL shouldCullNonVisibleNodes API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0));
@property (nonatomic) NSInteger preferredFramesPerSecond API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0));
@property (nonatomic) BOOL disableDepthStencilBuffer API_AVAILABLE(ios(13.0), macos(10.15), tvos(13.0));
@property (nonatomic, weak, nullable) NSObject<SKViewDelegate> *delegate
    API_AVAILABLE(ios(10.0), macos(10.12), tvos(10.0));
@property (nonatomic) NSInteger frameInterval
    API_DEPRECATED("Use preferredFramesPerSecond", ios(7.0, 10.0), tvos(9.0, 10.0)) API_UNAVAILABLE(macos);
@property (nonatomic) float preferredFrameRate
    API_DEPRECATED("Use preferredFramesPerSecond", macos(10.9, 10.12)) API_UNAVAILABLE(ios, tvos);

- (void)presentScene:(nullable SKScene *)scene;
- (void)presentScene:(SKScene *)scene transition:(SKTransition *)transition;
@property (nonatomic, readonly, nullable) SKScene *scene;

- (nullable SKTexture *)textureFromNode:(SKNode *)node;
- (nullable SKTexture *)textureFromNode:(SKNode *)node crop:(CGRect)crop
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0));
- (CGPoint)convertPoint:(CGPoint)point toScene:(SKScene *)scene;
- (CGPoint)convertPoint:(CGPoint)point fromScene:(SKScene *)scene;
@end

NS_ASSUME_NONNULL_END

#endif
