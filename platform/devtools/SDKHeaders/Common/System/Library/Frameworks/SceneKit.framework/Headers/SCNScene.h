/* SCNScene.h: a scene: the root of a node hierarchy, with its background, fog and physics settings. */
#import <SceneKit/SceneKitTypes.h>

/* Forward declarations suffice because the scene only holds pointers to these classes. */
@class SCNNode, SCNMaterialProperty;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *SCNSceneSourceLoadingOption NS_STRING_ENUM;

/* Available from macOS 10.8 / iOS 8; writeToURL needs macOS 10.9 / iOS 10 and lightingEnvironment
   macOS 10.12 / iOS 10. */
API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNScene : NSObject <NSSecureCoding>
+ (instancetype)scene;
+ (nullable instancetype)sceneNamed:(NSString *)name;
+ (nullable instancetype)sceneNamed:(NSString *)name inDirectory:(nullable NSString *)directory options:(nullable NSDictionary<SCNSceneSourceLoadingOption, id> *)options;
+ (nullable instancetype)sceneWithURL:(NSURL *)url options:(nullable NSDictionary<SCNSceneSourceLoadingOption, id> *)options error:(NSError **)error;
/* Readonly and nonnull: a scene always has a root node, and the hierarchy is built by adding
   children to it. */
@property (nonatomic, readonly) SCNNode *rootNode;
/* background and lightingEnvironment are readonly material-property objects; change them by
   setting their contents, not by assignment. */
@property (nonatomic, readonly) SCNMaterialProperty *background;
@property (nonatomic, readonly) SCNMaterialProperty *lightingEnvironment API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic) CGFloat fogStartDistance;
@property (nonatomic) CGFloat fogEndDistance;
/* Typed id, so the compiler accepts any object as the fog color. */
@property (nonatomic, retain) id fogColor;
/* The only property here without nonatomic, so its accessors are atomic by default; read it as
   scene.isPaused. */
@property (getter=isPaused) BOOL paused;
- (nullable id)attributeForKey:(NSString *)key;
- (void)setAttribute:(nullable id)attribute forKey:(NSString *)key;
- (BOOL)writeToURL:(NSURL *)url options:(nullable NSDictionary<NSString *, id> *)options delegate:(nullable id)delegate progressHandler:(nullable void (^)(float totalProgress, NSError *_Nullable error, BOOL *stop))progressHandler API_AVAILABLE(macos(10.9), ios(10.0));
@end

NS_ASSUME_NONNULL_END
