/* SKVideoNode.h: a node that plays a video, from a file of the bundle, a URL or an AVFoundation player. */
#import <SpriteKit/SKNode.h>

/* AVPlayer is only forward-declared, so this header does not pull in AVFoundation; code that calls
   initWithAVPlayer: has to import it itself. */
@class AVPlayer;

/* Every initializer argument here is non-null. Only initWithCoder: is declared as able to return
   nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(7.0), macos(10.9), tvos(9.0), watchos(3.0))
@interface SKVideoNode : SKNode
+ (SKVideoNode *)videoNodeWithAVPlayer:(AVPlayer *)player;
+ (SKVideoNode *)videoNodeWithVideoFileNamed:(NSString *)videoFile
    API_DEPRECATED_WITH_REPLACEMENT("videoNodeWithFileNamed:", ios(7.0, 8.0), macos(10.9, 10.10));
+ (SKVideoNode *)videoNodeWithFileNamed:(NSString *)videoFile
    API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
+ (SKVideoNode *)videoNodeWithVideoURL:(NSURL *)videoURL
    API_DEPRECATED_WITH_REPLACEMENT("videoNodeWithURL:", ios(7.0, 8.0), macos(10.9, 10.10));
+ (SKVideoNode *)videoNodeWithURL:(NSURL *)videoURL API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (instancetype)initWithAVPlayer:(AVPlayer *)player NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFileNamed:(NSString *)videoFile API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (instancetype)initWithURL:(NSURL *)url API_AVAILABLE(ios(8.0), macos(10.10), tvos(9.0), watchos(3.0));
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
- (void)play;
- (void)pause;
/* Size and anchor point are plain read-write values of the node; nothing declared here ties them
   to the player's video. */
@property (nonatomic) CGSize size;
@property (nonatomic) CGPoint anchorPoint;
@end

NS_ASSUME_NONNULL_END
