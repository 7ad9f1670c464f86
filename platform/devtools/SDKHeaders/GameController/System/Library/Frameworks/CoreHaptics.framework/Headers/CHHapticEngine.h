/* CHHapticEngine.h: the engine that plays patterns on the device's actuators (or a game controller's) and speakers:
 * started and stopped, told when it stops or resets, registering audio resources and making players. */
#import <Foundation/Foundation.h>
#import <CoreHaptics/CHHapticDeviceCapability.h>
#import <CoreHaptics/CHHapticEvent.h>
#import <CoreHaptics/CHHapticPattern.h>
#import <CoreHaptics/CHHapticPatternPlayer.h>

/* Pointers up to the END are nonnull unless marked, so a pattern, URL or data passed in must not
   be nil, while the completion handlers of start and stop and the audio session may be. */
NS_ASSUME_NONNULL_BEGIN

@class AVAudioSession;

/* Reasons 1 to 6 are given explicitly and SystemError is -1; values 5 and 6 need later systems
   than the enum itself, so a switch over reasons should keep a default case. */
typedef NS_ENUM(NSInteger, CHHapticEngineStoppedReason) {
    CHHapticEngineStoppedReasonAudioSessionInterrupt = 1,
    CHHapticEngineStoppedReasonApplicationSuspended = 2,
    CHHapticEngineStoppedReasonIdleTimeout = 3,
    CHHapticEngineStoppedReasonNotifyWhenFinished = 4,
    CHHapticEngineStoppedReasonEngineDestroyed API_AVAILABLE(ios(14.0), macos(11.0), tvos(14.0)) = 5,
    CHHapticEngineStoppedReasonGameControllerDisconnect API_AVAILABLE(ios(14.0), macos(11.0), tvos(14.0)) = 6,
    CHHapticEngineStoppedReasonSystemError = -1
} API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

/* The value a CHHapticEngineFinishedHandler returns, which tells the engine whether to stop or
   keep running once its players finish. */
typedef NS_ENUM(NSInteger, CHHapticEngineFinishedAction) {
    CHHapticEngineFinishedActionStopEngine = 1,
    CHHapticEngineFinishedActionLeaveEngineRunning = 2
} API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));

typedef void (^CHHapticCompletionHandler)(NSError *_Nullable error);
/* Receives a nullable error and must return one of the two finished actions. */
typedef CHHapticEngineFinishedAction (^CHHapticEngineFinishedHandler)(NSError *_Nullable error)
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
/* Receives only a reason, no NSError, so the reason code is the whole report. */
typedef void (^CHHapticEngineStoppedHandler)(CHHapticEngineStoppedReason stoppedReason)
    API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0));
typedef void (^CHHapticEngineResetHandler)(void);

/* Plain init is unavailable; both designated initialisers can fail and return nil, with the cause
   available through their error argument. Start and stop each come in a block form, and start also
   in a blocking form that returns BOOL. Players are made from a CHHapticPattern and can come back
   nil, and each registered audio resource ID is paired with an unregister call. */
API_AVAILABLE(ios(13.0), macos(10.15), tvos(14.0))
@interface CHHapticEngine : NSObject
+ (id<CHHapticDeviceCapability>)capabilitiesForHardware;
/* An NSTimeInterval, so a double count of seconds. */
@property (readonly) NSTimeInterval currentTime;
/* copy keeps the engine's own copy of the block. */
@property (nonatomic, copy) CHHapticEngineStoppedHandler stoppedHandler;
@property (nonatomic, copy) CHHapticEngineResetHandler resetHandler;
@property (nonatomic, readwrite) BOOL playsHapticsOnly;
/* Needs later systems than the rest of the class, unlike playsHapticsOnly. */
@property (nonatomic, readwrite) BOOL playsAudioOnly API_AVAILABLE(ios(16.0), macos(13.0), tvos(16.0));
@property (nonatomic, readwrite) BOOL isMutedForAudio;
@property (nonatomic, readwrite) BOOL isMutedForHaptics;
/* The getter is renamed, so reading uses isAutoShutdownEnabled while setting uses
   setAutoShutdownEnabled:. */
@property (nonatomic, readwrite, getter=isAutoShutdownEnabled) BOOL autoShutdownEnabled;
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initAndReturnError:(NSError **)error NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithAudioSession:(nullable AVAudioSession *)audioSession
                                        error:(NSError **)error NS_DESIGNATED_INITIALIZER;
- (void)startWithCompletionHandler:(nullable CHHapticCompletionHandler)completionHandler;
- (BOOL)startAndReturnError:(NSError **)outError;
- (void)stopWithCompletionHandler:(nullable CHHapticCompletionHandler)completionHandler;
- (void)notifyWhenPlayersFinished:(CHHapticEngineFinishedHandler)finishedHandler;
- (nullable id<CHHapticPatternPlayer>)createPlayerWithPattern:(CHHapticPattern *)pattern error:(NSError **)outError;
- (nullable id<CHHapticAdvancedPatternPlayer>)createAdvancedPlayerWithPattern:(CHHapticPattern *)pattern
                                                                        error:(NSError **)outError;
- (CHHapticAudioResourceID)registerAudioResource:(NSURL *)resourceURL
                                         options:(NSDictionary *)options
                                           error:(NSError **)outError;
- (BOOL)unregisterAudioResource:(CHHapticAudioResourceID)resourceID error:(NSError **)outError;
- (BOOL)playPatternFromURL:(NSURL *)fileURL error:(NSError **)outError;
- (BOOL)playPatternFromData:(NSData *)data error:(NSError **)outError;
@end

NS_ASSUME_NONNULL_END
