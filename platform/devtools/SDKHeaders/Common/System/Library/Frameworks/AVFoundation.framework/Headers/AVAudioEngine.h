/* AVAudioEngine.h: a graph of audio nodes: attaching, connecting and disconnecting them, starting and stopping the
 * engine, its input, output and main mixer nodes, and rendering offline or in real time by hand. */
#import <AVFoundation/AVAudioTypes.h>
#import <AVFoundation/AVAudioConnectionPoint.h>
#include <AudioToolbox/MusicPlayer.h>

@class AVAudioFormat, AVAudioNode, AVAudioInputNode, AVAudioOutputNode, AVAudioMixerNode, AVAudioPCMBuffer;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVAudioEngineManualRenderingError) {
    /* Negative codes counting down from -80800, so NotRunning is -80802. They are a separate enum
       from the status values below. */
    AVAudioEngineManualRenderingErrorInvalidMode = -80800,
    AVAudioEngineManualRenderingErrorInitialized = -80801,
    AVAudioEngineManualRenderingErrorNotRunning = -80802
} API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

typedef NS_ENUM(NSInteger, AVAudioEngineManualRenderingStatus) {
    /* Returned by renderOffline:toBuffer:error: and the manual rendering block. Error is -1 and
       Success is 0, and the other two cases are positive, so a status below zero always means an
       error. */
    AVAudioEngineManualRenderingStatusError = -1,
    AVAudioEngineManualRenderingStatusSuccess = 0,
    AVAudioEngineManualRenderingStatusInsufficientDataFromInputNode = 1,
    AVAudioEngineManualRenderingStatusCannotDoInCurrentContext = 2
} API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

typedef NS_ENUM(NSInteger, AVAudioEngineManualRenderingMode) {
    /* Offline renders whenever the application asks, as fast as it can; Realtime is driven from a
       real-time audio context through manualRenderingBlock. */
    AVAudioEngineManualRenderingModeOffline = 0,
    AVAudioEngineManualRenderingModeRealtime = 1
} API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

/* Fills outBuffer with numberOfFrames frames, no more than manualRenderingMaximumFrameCount.
   outError is nullable, so callers may pass NULL. */
typedef AVAudioEngineManualRenderingStatus (^AVAudioEngineManualRenderingBlock)(AVAudioFrameCount numberOfFrames,
                                                                               AudioBufferList *outBuffer,
                                                                               OSStatus *_Nullable outError)
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));

/* Usual order: attachNode: each node, connect the nodes, optionally prepare, then
   startAndReturnError:. detachNode: removes a node along with its connections. The connect methods
   take a nullable format, and nil lets the engine choose one. */
API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0))
@interface AVAudioEngine : NSObject
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (void)attachNode:(AVAudioNode *)node;
- (void)detachNode:(AVAudioNode *)node;
- (void)connect:(AVAudioNode *)node1
             to:(AVAudioNode *)node2
        fromBus:(AVAudioNodeBus)bus1
          toBus:(AVAudioNodeBus)bus2
         format:(AVAudioFormat *_Nullable)format;
- (void)connect:(AVAudioNode *)node1 to:(AVAudioNode *)node2 format:(AVAudioFormat *_Nullable)format;
- (void)connect:(AVAudioNode *)sourceNode
    toConnectionPoints:(NSArray<AVAudioConnectionPoint *> *)destNodes
               fromBus:(AVAudioNodeBus)sourceBus
                format:(AVAudioFormat *_Nullable)format API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
- (void)disconnectNodeInput:(AVAudioNode *)node bus:(AVAudioNodeBus)bus;
- (void)disconnectNodeInput:(AVAudioNode *)node;
- (void)disconnectNodeOutput:(AVAudioNode *)node bus:(AVAudioNodeBus)bus;
- (void)disconnectNodeOutput:(AVAudioNode *)node;
- (void)prepare;
- (BOOL)startAndReturnError:(NSError **)outError;
- (void)pause;
- (void)reset;
- (void)stop;
- (nullable AVAudioConnectionPoint *)inputConnectionPointForNode:(AVAudioNode *)node
                                                        inputBus:(AVAudioNodeBus)bus
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
- (NSArray<AVAudioConnectionPoint *> *)outputConnectionPointsForNode:(AVAudioNode *)node
                                                           outputBus:(AVAudioNodeBus)bus
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0), tvos(9.0));
@property (nonatomic, nullable) MusicSequence musicSequence API_UNAVAILABLE(watchos);
/* outputNode, inputNode and mainMixerNode belong to the engine. Reading mainMixerNode creates the
   mixer and connects it to outputNode if that has not happened yet. */
@property (nonatomic, readonly) AVAudioOutputNode *outputNode;
/* Unavailable on watchOS, so code that uses it needs a platform condition there. */
@property (nonatomic, readonly) AVAudioInputNode *inputNode API_AVAILABLE(macos(10.10), ios(8.0), tvos(11.0))
    API_UNAVAILABLE(watchos);
@property (nonatomic, readonly) AVAudioMixerNode *mainMixerNode;
@property (nonatomic, readonly, getter=isRunning) BOOL running;
/* When enabled, the engine may stop its audio hardware while idle and start it again when needed. */
@property (nonatomic, getter=isAutoShutdownEnabled) BOOL autoShutdownEnabled
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
/* The nodes currently attached to the engine. */
@property (nonatomic, readonly) NSSet<AVAudioNode *> *attachedNodes
    API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0), tvos(13.0));
- (BOOL)enableManualRenderingMode:(AVAudioEngineManualRenderingMode)mode
                           format:(AVAudioFormat *)pcmFormat
                maximumFrameCount:(AVAudioFrameCount)maximumFrameCount
                            error:(NSError **)outError API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (void)disableManualRenderingMode API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
- (AVAudioEngineManualRenderingStatus)renderOffline:(AVAudioFrameCount)numberOfFrames
                                           toBuffer:(AVAudioPCMBuffer *)buffer
                                              error:(NSError **)outError
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
/* In Realtime manual rendering, fetch and keep this block ahead of time, so the render thread
   calls a block rather than sending an Objective-C message on every cycle. */
@property (nonatomic, readonly) AVAudioEngineManualRenderingBlock manualRenderingBlock
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
/* This property and the ones that follow read back the mode, format and maximum frame count given
   to enableManualRenderingMode:format:maximumFrameCount:error:; they are meaningful only while
   this is YES. */
@property (nonatomic, readonly) BOOL isInManualRenderingMode
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic, readonly) AVAudioEngineManualRenderingMode manualRenderingMode
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic, readonly) AVAudioFormat *manualRenderingFormat
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@property (nonatomic, readonly) AVAudioFrameCount manualRenderingMaximumFrameCount
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
/* Advances by the frames rendered; after two renders of 512 frames from a reset engine, it reads
   1024. */
@property (nonatomic, readonly) AVAudioFramePosition manualRenderingSampleTime
    API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0), tvos(11.0));
@end

extern NSNotificationName const AVAudioEngineConfigurationChangeNotification
    API_AVAILABLE(macos(10.10), ios(8.0), watchos(4.0), tvos(9.0));

NS_ASSUME_NONNULL_END
