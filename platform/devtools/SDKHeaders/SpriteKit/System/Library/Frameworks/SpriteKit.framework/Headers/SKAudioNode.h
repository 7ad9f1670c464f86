/* SKAudioNode.h: a node that plays a sound, positioned in the scene relative to its listener, and the actions that
 * change a playing sound: stereo pan, reverb, obstruction, occlusion, volume and rate, play and pause. */
#import <SpriteKit/SKNode.h>
#import <SpriteKit/SKAction.h>

// Only pointers to AVAudioNode appear below, so a forward declaration is enough and this header
// does not import AVFoundation.
@class AVAudioNode;

// Inside this region, any pointer not marked nullable is nonnull. So the name and URL given to the
// initializers must not be nil, while the AVAudioNode may be.
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0))
@interface SKAudioNode : SKNode <NSSecureCoding>
// watchOS has AVFoundation's audio nodes from watchOS 4.
- (instancetype)initWithAVAudioNode:(nullable AVAudioNode *)node NS_DESIGNATED_INITIALIZER
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(4.0));
- (nullable instancetype)initWithCoder:(NSCoder *)aDecoder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFileNamed:(NSString *)name;
- (instancetype)initWithURL:(NSURL *)url;
// Declared retain and nullable, matching initWithAVAudioNode:, which accepts nil. On watchOS 3 the
// class exists but this property does not, so code there can only build the node from a file name
// or a URL.
@property (nonatomic, retain, nullable) AVAudioNode *avAudioNode
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(4.0));
// When set, the node starts its sound and loops it without being told. When cleared, playback is
// driven by running the play and pause actions below on the node.
@property (nonatomic, assign) BOOL autoplayLooped;
// A BOOL property whose getter is renamed, so it is read as isPositional and set as positional.
@property (nonatomic, assign, getter=isPositional) BOOL positional;
@end

@interface SKAction (SKAudioNode)
+ (SKAction *)stereoPanTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)stereoPanBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeReverbTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeReverbBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeObstructionTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeObstructionBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeOcclusionTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeOcclusionBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeVolumeTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changeVolumeBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changePlaybackRateTo:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)changePlaybackRateBy:(float)v duration:(NSTimeInterval)duration
    API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)play API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
+ (SKAction *)pause API_AVAILABLE(ios(9.0), macos(10.11), tvos(9.0), watchos(3.0));
// Each To action above moves a value to a fixed target over the duration, and each By action adds
// a delta to the value the node has when the action starts. For example, changeVolumeBy:0.2 run on
// a node at volume 0.5 ends at 0.7.
@end

NS_ASSUME_NONNULL_END
