/* AVAudioConnectionPoint.h: one end of a connection between audio engine nodes: a node and one of its busses. */
#import <AVFoundation/AVAudioTypes.h>

@class AVAudioNode;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0))
@interface AVAudioConnectionPoint : NSObject
- (instancetype)initWithNode:(AVAudioNode *)node bus:(AVAudioNodeBus)bus NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@property (nonatomic, readonly, weak) AVAudioNode *node;
@property (nonatomic, readonly) AVAudioNodeBus bus;
@end

NS_ASSUME_NONNULL_END
