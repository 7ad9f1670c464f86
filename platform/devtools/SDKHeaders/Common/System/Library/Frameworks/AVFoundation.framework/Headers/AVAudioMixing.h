/* AVAudioMixing.h: the mixing properties of a node's output into a mixer: volume, stereo pan, and the position,
 * rendering algorithm and environment blend of 3D mixing, set for all or for one mixer destination. */
#import <AVFoundation/AVAudioTypes.h>

/* Forward declarations are enough because these classes appear only as pointer types in the
   declarations below. */
@class AVAudioNode, AVAudioConnectionPoint, AVAudioMixingDestination;
/* The two sub-protocols are declared ahead so AVAudioMixing can adopt them before their
   definitions appear further down. */
@protocol AVAudioStereoMixing;
@protocol AVAudio3DMixing;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@protocol AVAudioMixing <AVAudioStereoMixing, AVAudio3DMixing>
- (nullable AVAudioMixingDestination *)destinationForMixer:(AVAudioNode *)mixer
                                                       bus:(AVAudioNodeBus)bus
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(4.0), tvos(9.0));
/* destinationForMixer:bus: returns nil when the node has no connection to that mixer bus, so check
   its result before setting per-connection values. */
@property (nonatomic) float volume;
@end

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@protocol AVAudioStereoMixing <NSObject>
@property (nonatomic) float pan;
@end

typedef NS_ENUM(NSInteger, AVAudio3DMixingRenderingAlgorithm) {
    /* The values skip 4 (0, 1, 2, 3, then 5, 6, 7), so code that indexes arrays by these values or
       loops over a range must account for the gap. */
    AVAudio3DMixingRenderingAlgorithmEqualPowerPanning = 0,
    AVAudio3DMixingRenderingAlgorithmSphericalHead = 1,
    AVAudio3DMixingRenderingAlgorithmHRTF = 2,
    AVAudio3DMixingRenderingAlgorithmSoundField = 3,
    AVAudio3DMixingRenderingAlgorithmStereoPassThrough = 5,
    AVAudio3DMixingRenderingAlgorithmHRTFHQ API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0)) = 6,
    AVAudio3DMixingRenderingAlgorithmAuto API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0)) = 7
} API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0));

typedef NS_ENUM(NSInteger, AVAudio3DMixingSourceMode) {
    /* Value 0, so a zeroed enum variable reads as this mode. */
    AVAudio3DMixingSourceModeSpatializeIfMono = 0,
    AVAudio3DMixingSourceModeBypass = 1,
    AVAudio3DMixingSourceModePointSource = 2,
    AVAudio3DMixingSourceModeAmbienceBed = 3
} API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

typedef NS_ENUM(NSInteger, AVAudio3DMixingPointSourceInHeadMode) {
    AVAudio3DMixingPointSourceInHeadModeMono = 0,
    AVAudio3DMixingPointSourceInHeadModeBypass = 1
} API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));

API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@protocol AVAudio3DMixing <NSObject>
@property (nonatomic) AVAudio3DMixingRenderingAlgorithm renderingAlgorithm;
/* Source mode and in-head mode share one availability that is later than the rest of the protocol,
   so guard their use with an availability check. */
@property (nonatomic) AVAudio3DMixingSourceMode sourceMode API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
@property (nonatomic) AVAudio3DMixingPointSourceInHeadMode pointSourceInHeadMode
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
@property (nonatomic) float rate;
@property (nonatomic) float reverbBlend;
@property (nonatomic) float obstruction;
@property (nonatomic) float occlusion;
@property (nonatomic) AVAudio3DPoint position;
@end

/* The mixing properties of one connection of a node's output to a mixer. */
API_AVAILABLE(macos(10.11), ios(9.0), watchos(4.0), tvos(9.0))
@interface AVAudioMixingDestination : NSObject <AVAudioMixing>
- (instancetype)init NS_UNAVAILABLE;
/* Identifies the mixer node and bus this destination belongs to, the same pair that was passed to
   destinationForMixer:bus: to obtain it. */
@property (nonatomic, readonly) AVAudioConnectionPoint *connectionPoint;
@end

NS_ASSUME_NONNULL_END
