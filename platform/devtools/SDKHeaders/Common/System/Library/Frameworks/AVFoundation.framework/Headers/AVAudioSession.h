/* AVAudioSession.h: the application's audio session: its category, mode and options, its preferred and current
 * hardware values, its route with the ports it passes, the notifications of interruptions and route changes, and the
 * permission to record. */
#import <Foundation/Foundation.h>
#import <CoreAudioTypes/CoreAudioTypes.h>

/* Up to the END marker, unannotated object pointers are nonnull; the nullable ones below, such as
   availableInputs, preferredInput and the data source properties, can be nil and must be checked. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVAudioSessionCategory NS_STRING_ENUM;
/* NS_STRING_ENUM makes the category a typed string, so only these extern constants are meant to be
   passed to setCategory:; compare against the constants, since their string contents are not
   declared here. Ambient mixes with other apps' audio. */
extern AVAudioSessionCategory const AVAudioSessionCategoryAmbient API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionCategory const AVAudioSessionCategoryPlayback API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionCategory const AVAudioSessionCategoryRecord API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionCategory const AVAudioSessionCategoryPlayAndRecord API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);

/* Unlike Ambient, this category silences other apps' audio when the session becomes active. */
extern AVAudioSessionCategory const AVAudioSessionCategorySoloAmbient API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);
/* Lets audio go to and come from several routes at once, such as headphones and HDMI together. */
extern AVAudioSessionCategory const AVAudioSessionCategoryMultiRoute API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionCategory const AVAudioSessionCategoryAudioProcessing
    API_DEPRECATED("no longer supported", ios(3.0, 10.0)) API_UNAVAILABLE(macos);

/* Bit flags ORed together and passed with a category. Each is a single bit except
   InterruptSpokenAudioAndMixWithOthers, 0x11, which also holds the 0x1 bit of MixWithOthers, so a
   test of options & MixWithOthers is nonzero whenever it is set. */
typedef NS_OPTIONS(NSUInteger, AVAudioSessionCategoryOptions) {
    /* MixWithOthers plays alongside other apps' audio; DuckOthers lowers their volume while this
       session is active. */
    AVAudioSessionCategoryOptionMixWithOthers = 0x1,
    AVAudioSessionCategoryOptionDuckOthers = 0x2,
    AVAudioSessionCategoryOptionAllowBluetooth = 0x4,
    AVAudioSessionCategoryOptionDefaultToSpeaker = 0x8,
    AVAudioSessionCategoryOptionInterruptSpokenAudioAndMixWithOthers API_AVAILABLE(ios(9.0)) = 0x11,
    AVAudioSessionCategoryOptionAllowBluetoothA2DP API_AVAILABLE(ios(10.0)) = 0x20,
    AVAudioSessionCategoryOptionAllowAirPlay API_AVAILABLE(ios(10.0)) = 0x40,
    AVAudioSessionCategoryOptionOverrideMutedMicrophoneInterruption API_AVAILABLE(ios(14.5)) = 0x80,
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Passed to setActive:withOptions:error:; NotifyOthersOnDeactivation matters only when
   deactivating, so that other apps learn they may resume. */
typedef NS_OPTIONS(NSUInteger, AVAudioSessionSetActiveOptions) {
    AVAudioSessionSetActiveOptionNotifyOthersOnDeactivation = 1
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Modes refine a category; availableModes lists the ones the device offers, and setMode:error:
   returns NO and fills outError when the mode cannot be set. */
typedef NSString *AVAudioSessionMode NS_STRING_ENUM;
extern AVAudioSessionMode const AVAudioSessionModeDefault API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
/* VoiceChat, GameChat and VideoChat turn on voice processing for two-way audio and go with the
   PlayAndRecord category. */
extern AVAudioSessionMode const AVAudioSessionModeVoiceChat API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeGameChat API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeVideoRecording API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
/* Asks for the least system processing of input and output, for apps that analyse the raw signal. */
extern AVAudioSessionMode const AVAudioSessionModeMeasurement API_AVAILABLE(ios(5.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeMoviePlayback API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeVideoChat API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeSpokenAudio API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionMode const AVAudioSessionModeVoicePrompt API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos);

/* Values of a port description's portType; comparing a route's ports against them tells headphones
   from the built-in speaker and so on. */
typedef NSString *AVAudioSessionPort NS_STRING_ENUM;
extern AVAudioSessionPort const AVAudioSessionPortLineIn API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortBuiltInMic API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortHeadsetMic API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortLineOut API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortHeadphones API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
/* A2DP carries output only, while HFP, further down, carries both a microphone and output. */
extern AVAudioSessionPort const AVAudioSessionPortBluetoothA2DP API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortBuiltInReceiver API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortBuiltInSpeaker API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortHDMI API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortAirPlay API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortBluetoothLE API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortBluetoothHFP API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortUSBAudio API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPort const AVAudioSessionPortCarAudio API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);

/* Passed to overrideOutputAudioPort:error:; Speaker sends output to the built-in speaker, and None
   returns to the route the category chose. Speaker's value is a multi-character literal, so
   compare with the constant rather than with a typed number. */
typedef NS_ENUM(NSUInteger, AVAudioSessionPortOverride) {
    AVAudioSessionPortOverrideNone = 0,
    AVAudioSessionPortOverrideSpeaker = 'spkr'
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Began is 1 and Ended is 0, the reverse of their order here; since messaging a nil NSNumber
   returns 0, a missing InterruptionTypeKey reads as Ended. */
typedef NS_ENUM(NSUInteger, AVAudioSessionInterruptionType) {
    AVAudioSessionInterruptionTypeBegan = 1,
    AVAudioSessionInterruptionTypeEnded = 0,
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Read from InterruptionReasonKey; the values are 0, 1, 2 and 4, with 3 unused, so a switch over
   received values needs a default. */
typedef NS_ENUM(NSUInteger, AVAudioSessionInterruptionReason) {
    AVAudioSessionInterruptionReasonDefault = 0,
    AVAudioSessionInterruptionReasonAppWasSuspended API_DEPRECATED("no longer sent", ios(14.5, 16.0)) = 1,
    AVAudioSessionInterruptionReasonBuiltInMicMuted = 2,
    AVAudioSessionInterruptionReasonRouteDisconnected API_AVAILABLE(ios(17.0)) = 4
} API_AVAILABLE(ios(14.5)) API_UNAVAILABLE(macos);

/* Sent under SilenceSecondaryAudioHintTypeKey; Begin, value 1, means another app's primary audio
   started and secondary audio should go quiet. */
typedef NS_ENUM(NSUInteger, AVAudioSessionSilenceSecondaryAudioHintType) {
    AVAudioSessionSilenceSecondaryAudioHintTypeBegin = 1,
    AVAudioSessionSilenceSecondaryAudioHintTypeEnd = 0
} API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);

/* LongForm is declared equal to LongFormAudio, so both names have the value 1 and a switch cannot
   list them as separate cases. */
typedef NS_ENUM(NSUInteger, AVAudioSessionRouteSharingPolicy) {
    AVAudioSessionRouteSharingPolicyDefault = 0,
    AVAudioSessionRouteSharingPolicyLongFormAudio = 1,
    AVAudioSessionRouteSharingPolicyLongForm API_DEPRECATED_WITH_REPLACEMENT("AVAudioSessionRouteSharingPolicyLongFormAudio",
                                                                              ios(11.0, 13.0)) = AVAudioSessionRouteSharingPolicyLongFormAudio,
    AVAudioSessionRouteSharingPolicyIndependent = 2,
    AVAudioSessionRouteSharingPolicyLongFormVideo API_AVAILABLE(ios(13.0)) = 3
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);

/* Read from promptStyle; all three values are multi-character literals, so compare with the
   constants. */
typedef NS_ENUM(NSUInteger, AVAudioSessionPromptStyle) {
    AVAudioSessionPromptStyleNone = 'none',
    AVAudioSessionPromptStyleShort = 'shrt',
    AVAudioSessionPromptStyleNormal = 'nrml'
} API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(macos);

/* Codes of the errors the session returns; most are multi-character literals, but None is 0 and
   BadParam is -50, so an error's code is matched against these constants and not by range. */
typedef NS_ENUM(NSInteger, AVAudioSessionErrorCode) {
    AVAudioSessionErrorCodeNone = 0,
    AVAudioSessionErrorCodeMediaServicesFailed = 'msrv',
    AVAudioSessionErrorCodeIsBusy = '!act',
    AVAudioSessionErrorCodeIncompatibleCategory = '!cat',
    AVAudioSessionErrorCodeCannotInterruptOthers = '!int',
    AVAudioSessionErrorCodeMissingEntitlement = 'ent?',
    AVAudioSessionErrorCodeSiriIsRecording = 'siri',
    AVAudioSessionErrorCodeCannotStartPlaying = '!pla',
    AVAudioSessionErrorCodeCannotStartRecording = '!rec',
    AVAudioSessionErrorCodeBadParam = -50,
    AVAudioSessionErrorCodeInsufficientPriority = '!pri',
    AVAudioSessionErrorCodeResourceNotAvailable = '!res',
    AVAudioSessionErrorCodeUnspecified = 'what'
} API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);

/* Arrives under InterruptionOptionKey with an Ended interruption; test flags & ShouldResume before
   restarting audio. */
typedef NS_OPTIONS(NSUInteger, AVAudioSessionInterruptionOptions) {
    AVAudioSessionInterruptionOptionShouldResume = 1
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Value 5 is not declared (4 is followed by 6), so a switch over received reasons needs a default. */
typedef NS_ENUM(NSUInteger, AVAudioSessionRouteChangeReason) {
    AVAudioSessionRouteChangeReasonUnknown = 0,
    AVAudioSessionRouteChangeReasonNewDeviceAvailable = 1,
    AVAudioSessionRouteChangeReasonOldDeviceUnavailable = 2,
    AVAudioSessionRouteChangeReasonCategoryChange = 3,
    AVAudioSessionRouteChangeReasonOverride = 4,
    AVAudioSessionRouteChangeReasonWakeFromSleep = 6,
    AVAudioSessionRouteChangeReasonNoSuitableRouteForCategory = 7,
    AVAudioSessionRouteChangeReasonRouteConfigurationChange = 8
} API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

typedef NS_ENUM(NSUInteger, AVAudioSessionRecordPermission) {
    AVAudioSessionRecordPermissionUndetermined = 'undt',
    AVAudioSessionRecordPermissionDenied = 'deny',
    AVAudioSessionRecordPermissionGranted = 'grnt'
} API_DEPRECATED("use AVAudioApplicationRecordPermission", ios(8.0, 17.0)) API_UNAVAILABLE(macos);

/* Its userInfo holds NSNumber values: the type under InterruptionTypeKey and, on Ended, also the
   options under InterruptionOptionKey. */
extern NSNotificationName const AVAudioSessionInterruptionNotification API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
/* userInfo holds the reason under RouteChangeReasonKey and the previous
   AVAudioSessionRouteDescription under RouteChangePreviousRouteKey; the new route is currentRoute. */
extern NSNotificationName const AVAudioSessionRouteChangeNotification API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern NSNotificationName const AVAudioSessionMediaServicesWereLostNotification API_AVAILABLE(ios(7.0))
    API_UNAVAILABLE(macos);
/* After this reset, audio objects and the session's category, mode and activation have to be set
   up again. */
extern NSNotificationName const AVAudioSessionMediaServicesWereResetNotification API_AVAILABLE(ios(6.0))
    API_UNAVAILABLE(macos);
/* Sent when another app's primary audio starts or stops; secondaryAudioShouldBeSilencedHint gives
   the same state on demand. */
extern NSNotificationName const AVAudioSessionSilenceSecondaryAudioHintNotification API_AVAILABLE(ios(8.0))
    API_UNAVAILABLE(macos);
/* The keys below index the userInfo dictionaries of the notifications above; each value is an
   NSNumber except the previous route. */
extern NSString *const AVAudioSessionInterruptionTypeKey API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern NSString *const AVAudioSessionInterruptionOptionKey API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
extern NSString *const AVAudioSessionInterruptionReasonKey API_AVAILABLE(ios(14.5)) API_UNAVAILABLE(macos);
extern NSString *const AVAudioSessionSilenceSecondaryAudioHintTypeKey API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
extern NSString *const AVAudioSessionRouteChangeReasonKey API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
/* Its value is an AVAudioSessionRouteDescription holding the route as it was before the change. */
extern NSString *const AVAudioSessionRouteChangePreviousRouteKey API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);

/* Values of a data source's location, telling where on the device a microphone sits. */
typedef NSString *AVAudioSessionLocation NS_STRING_ENUM;
extern AVAudioSessionLocation const AVAudioSessionLocationUpper API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionLocation const AVAudioSessionLocationLower API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);

/* Values of a data source's orientation, the direction a microphone faces. */
typedef NSString *AVAudioSessionOrientation NS_STRING_ENUM;
extern AVAudioSessionOrientation const AVAudioSessionOrientationTop API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionOrientation const AVAudioSessionOrientationBottom API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionOrientation const AVAudioSessionOrientationFront API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionOrientation const AVAudioSessionOrientationBack API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionOrientation const AVAudioSessionOrientationLeft API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionOrientation const AVAudioSessionOrientationRight API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);

/* Polar patterns that a data source lists in supportedPolarPatterns;
   setPreferredPolarPattern:error: accepts one of those, and Stereo needs a source that offers it. */
typedef NSString *AVAudioSessionPolarPattern NS_STRING_ENUM;
extern AVAudioSessionPolarPattern const AVAudioSessionPolarPatternOmnidirectional API_AVAILABLE(ios(7.0))
    API_UNAVAILABLE(macos);
extern AVAudioSessionPolarPattern const AVAudioSessionPolarPatternCardioid API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
extern AVAudioSessionPolarPattern const AVAudioSessionPolarPatternSubcardioid API_AVAILABLE(ios(7.0))
    API_UNAVAILABLE(macos);
extern AVAudioSessionPolarPattern const AVAudioSessionPolarPatternStereo API_AVAILABLE(ios(14.0)) API_UNAVAILABLE(macos);

/* One channel of a port, by name, number and Core Audio label. */
API_AVAILABLE(ios(6.0), watchos(2.0), tvos(9.0)) API_UNAVAILABLE(macos)
@interface AVAudioSessionChannelDescription : NSObject
@property (readonly) NSString *channelName;
/* Equals the UID of the AVAudioSessionPortDescription the channel belongs to, which links a
   channel back to its port. */
@property (readonly) NSString *owningPortUID;
@property (readonly) NSUInteger channelNumber;
/* A Core Audio AudioChannelLabel, such as left or right, from CoreAudioTypes. */
@property (readonly) AudioChannelLabel channelLabel API_AVAILABLE(ios(8.0));
@end

/* A data source of a port, such as one of the microphones of the built-in microphone port, with its polar
 * patterns. */
API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos)
@interface AVAudioSessionDataSourceDescription : NSObject
@property (readonly) NSNumber *dataSourceID;
/* An NSNumber, so compare two IDs with isEqual:, not with pointer equality. */
@property (readonly) NSString *dataSourceName;
/* Location and orientation are nil when the source does not report them. */
@property (readonly, nullable) AVAudioSessionLocation location API_AVAILABLE(ios(7.0));
@property (readonly, nullable) AVAudioSessionOrientation orientation API_AVAILABLE(ios(7.0));
@property (readonly, nullable) NSArray<AVAudioSessionPolarPattern> *supportedPolarPatterns API_AVAILABLE(ios(7.0));
@property (readonly, nullable) AVAudioSessionPolarPattern selectedPolarPattern API_AVAILABLE(ios(7.0));
/* preferredPolarPattern is the one requested through the setter below; selectedPolarPattern is the
   one in effect, and the two can differ. */
@property (readonly, nullable) AVAudioSessionPolarPattern preferredPolarPattern API_AVAILABLE(ios(7.0));
- (BOOL)setPreferredPolarPattern:(nullable AVAudioSessionPolarPattern)pattern
                           error:(NSError **)outError API_AVAILABLE(ios(7.0));
@end

/* One port of the audio route: a microphone, a speaker, headphones, a Bluetooth device. */
API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos)
@interface AVAudioSessionPortDescription : NSObject
@property (readonly) AVAudioSessionPort portType;
@property (readonly) NSString *portName;
/* Unique per port, and the value that channel descriptions carry in owningPortUID. */
@property (readonly) NSString *UID;
@property (readonly) BOOL hasHardwareVoiceCallProcessing API_AVAILABLE(ios(10.0));
@property (readonly, getter=isSpatialAudioEnabled) BOOL spatialAudioEnabled API_AVAILABLE(ios(15.0));
/* Nil for a port without channel descriptions; each entry's owningPortUID is this port's UID. */
@property (readonly, nullable) NSArray<AVAudioSessionChannelDescription *> *channels;
@property (readonly, nullable) NSArray<AVAudioSessionDataSourceDescription *> *dataSources API_AVAILABLE(ios(6.0));
@property (readonly, nullable) AVAudioSessionDataSourceDescription *selectedDataSource API_AVAILABLE(ios(7.0));
/* selectedDataSource is the one in use, and preferredDataSource is the one requested through the
   setter below, which may be passed nil to clear the request. */
@property (readonly, nullable) AVAudioSessionDataSourceDescription *preferredDataSource API_AVAILABLE(ios(7.0));
- (BOOL)setPreferredDataSource:(nullable AVAudioSessionDataSourceDescription *)dataSource
                         error:(NSError **)outError API_AVAILABLE(ios(7.0));
@end

/* The ports that audio currently comes in through and goes out through. */
API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos)
@interface AVAudioSessionRouteDescription : NSObject
@property (readonly) NSArray<AVAudioSessionPortDescription *> *inputs;
/* Both arrays hold port descriptions; an empty inputs array means no input is routed. */
@property (readonly) NSArray<AVAudioSessionPortDescription *> *outputs;
@end

typedef void (^PermissionBlock)(BOOL granted);

/* The single shared session comes from sharedInstance, and every set method returns NO and fills
   outError on failure. The preferred values are requests only: the matching read-only properties
   report what the hardware uses, so a preferred 48000 Hz can still leave sampleRate at 44100. */
API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface AVAudioSession : NSObject
+ (AVAudioSession *)sharedInstance;
- (BOOL)setCategory:(AVAudioSessionCategory)category error:(NSError **)outError;
- (BOOL)setCategory:(AVAudioSessionCategory)category withOptions:(AVAudioSessionCategoryOptions)options
              error:(NSError **)outError API_AVAILABLE(ios(6.0));
- (BOOL)setActive:(BOOL)active error:(NSError **)outError;
- (BOOL)setActive:(BOOL)active withOptions:(AVAudioSessionSetActiveOptions)options error:(NSError **)outError
    API_AVAILABLE(ios(6.0));
/* Set together with the category by the setCategory: variants that take options; this property
   reads back the flags in effect. */
@property (readonly) AVAudioSessionCategoryOptions categoryOptions API_AVAILABLE(ios(6.0));
/* YES while another app is playing audio. */
@property (readonly, getter=isOtherAudioPlaying) BOOL otherAudioPlaying API_AVAILABLE(ios(6.0));
/* System output volume from 0.0 to 1.0, read-only here; apps observe it rather than set it. */
@property (readonly) float outputVolume API_AVAILABLE(ios(6.0));
- (void)requestRecordPermission:(PermissionBlock)response
    API_DEPRECATED("use +[AVAudioApplication requestRecordPermissionWithCompletionHandler:]", ios(7.0, 17.0));
/* Changes only through the setCategory: methods. */
@property (readonly) AVAudioSessionCategory category;
- (BOOL)setMode:(AVAudioSessionMode)mode error:(NSError **)outError API_AVAILABLE(ios(5.0));
@property (readonly) AVAudioSessionMode mode API_AVAILABLE(ios(5.0));
- (BOOL)setCategory:(AVAudioSessionCategory)category
               mode:(AVAudioSessionMode)mode
            options:(AVAudioSessionCategoryOptions)options
              error:(NSError **)outError API_AVAILABLE(ios(10.0));
- (BOOL)setCategory:(AVAudioSessionCategory)category
                  mode:(AVAudioSessionMode)mode
    routeSharingPolicy:(AVAudioSessionRouteSharingPolicy)policy
               options:(AVAudioSessionCategoryOptions)options
                 error:(NSError **)outError API_AVAILABLE(ios(11.0));
/* Set only through setCategory:mode:routeSharingPolicy:options:error:. */
@property (readonly) AVAudioSessionRouteSharingPolicy routeSharingPolicy API_AVAILABLE(ios(11.0));
/* The categories and modes this device offers; a value outside these lists is not meant for
   setCategory: or setMode:. */
@property (readonly) NSArray<AVAudioSessionCategory> *availableCategories API_AVAILABLE(ios(9.0));
@property (readonly) NSArray<AVAudioSessionMode> *availableModes API_AVAILABLE(ios(9.0));
- (BOOL)setAllowHapticsAndSystemSoundsDuringRecording:(BOOL)inValue error:(NSError **)outError API_AVAILABLE(ios(13.0));
/* Reads back the value set by the method above; when it is NO, haptics and system sounds are muted
   while recording. */
@property (readonly) BOOL allowHapticsAndSystemSoundsDuringRecording API_AVAILABLE(ios(13.0));
@property (readonly) AVAudioSessionPromptStyle promptStyle API_AVAILABLE(ios(13.0));
- (BOOL)overrideOutputAudioPort:(AVAudioSessionPortOverride)portOverride error:(NSError **)outError
    API_AVAILABLE(ios(6.0));
/* The ports in use now; it changes with each route change notification. */
@property (readonly) AVAudioSessionRouteDescription *currentRoute API_AVAILABLE(ios(6.0));
/* Nil or a list of input ports; setPreferredInput:error: takes one of these, or nil to remove the
   preference. */
@property (readonly, nullable) NSArray<AVAudioSessionPortDescription *> *availableInputs API_AVAILABLE(ios(7.0));
/* Nil when no preferred input has been set, which leaves the choice to the system. */
@property (readonly, nullable) AVAudioSessionPortDescription *preferredInput API_AVAILABLE(ios(7.0));
- (BOOL)setPreferredInput:(nullable AVAudioSessionPortDescription *)inPort error:(NSError **)outError
    API_AVAILABLE(ios(7.0));
- (BOOL)setPreferredSampleRate:(double)sampleRate error:(NSError **)outError API_AVAILABLE(ios(6.0));
/* Holds the requested rate; sampleRate reports the rate in use. */
@property (readonly) double preferredSampleRate API_AVAILABLE(ios(6.0));
- (BOOL)setPreferredIOBufferDuration:(NSTimeInterval)duration error:(NSError **)outError;
/* The requested buffer length in seconds; at 48000 Hz a request of 0.005 s corresponds to 240
   frames, and IOBufferDuration reports what was granted. */
@property (readonly) NSTimeInterval preferredIOBufferDuration;
- (BOOL)setPreferredInputNumberOfChannels:(NSInteger)count error:(NSError **)outError API_AVAILABLE(ios(7.0));
/* A request bounded by maximumInputNumberOfChannels; inputNumberOfChannels reports the count in
   use. */
@property (readonly) NSInteger preferredInputNumberOfChannels API_AVAILABLE(ios(7.0));
- (BOOL)setPreferredOutputNumberOfChannels:(NSInteger)count error:(NSError **)outError API_AVAILABLE(ios(7.0));
/* The output counterpart, bounded by maximumOutputNumberOfChannels. */
@property (readonly) NSInteger preferredOutputNumberOfChannels API_AVAILABLE(ios(7.0));
/* Nil when the current input port has no selectable data sources; setInputDataSource:error: takes
   one of these. */
@property (readonly, nullable) NSArray<AVAudioSessionDataSourceDescription *> *inputDataSources API_AVAILABLE(ios(6.0));
@property (readonly, nullable) AVAudioSessionDataSourceDescription *inputDataSource API_AVAILABLE(ios(6.0));
- (BOOL)setInputDataSource:(nullable AVAudioSessionDataSourceDescription *)dataSource
                     error:(NSError **)outError API_AVAILABLE(ios(6.0));
/* The same pattern, for the current output port. */
@property (readonly, nullable) NSArray<AVAudioSessionDataSourceDescription *> *outputDataSources API_AVAILABLE(ios(6.0));
@property (readonly, nullable) AVAudioSessionDataSourceDescription *outputDataSource API_AVAILABLE(ios(6.0));
- (BOOL)setOutputDataSource:(nullable AVAudioSessionDataSourceDescription *)dataSource
                      error:(NSError **)outError API_AVAILABLE(ios(6.0));
- (BOOL)setInputGain:(float)gain error:(NSError **)outError API_AVAILABLE(ios(6.0));
/* Gain from 0.0 to 1.0; the setter applies only when inputGainSettable is YES, so check that
   first. */
@property (readonly) float inputGain API_AVAILABLE(ios(6.0));
@property (readonly, getter=isInputGainSettable) BOOL inputGainSettable API_AVAILABLE(ios(6.0));
/* Check this before recording; NO means no input port can be used. */
@property (readonly, getter=isInputAvailable) BOOL inputAvailable API_AVAILABLE(ios(6.0));
/* Channel counts of the current route; they can change with each route change. */
@property (readonly) NSInteger inputNumberOfChannels API_AVAILABLE(ios(6.0));
@property (readonly) NSInteger outputNumberOfChannels API_AVAILABLE(ios(6.0));
/* Upper bounds for the preferred channel counts set above. */
@property (readonly) NSInteger maximumInputNumberOfChannels API_AVAILABLE(ios(7.0));
@property (readonly) NSInteger maximumOutputNumberOfChannels API_AVAILABLE(ios(7.0));
/* The hardware rate in use, which can differ from preferredSampleRate. */
@property (readonly) double sampleRate API_AVAILABLE(ios(6.0));
/* Input and output latency in seconds for the current route; they change when the route changes. */
@property (readonly) NSTimeInterval inputLatency API_AVAILABLE(ios(6.0));
@property (readonly) NSTimeInterval outputLatency API_AVAILABLE(ios(6.0));
/* The buffer duration that was granted, which can differ from preferredIOBufferDuration. */
@property (readonly) NSTimeInterval IOBufferDuration API_AVAILABLE(ios(6.0));
/* The same state the secondary audio hint notification reports, read on demand. */
@property (readonly) BOOL secondaryAudioShouldBeSilencedHint API_AVAILABLE(ios(8.0));
@property (readonly) AVAudioSessionRecordPermission recordPermission
    API_DEPRECATED("use AVAudioApplication.recordPermission", ios(8.0, 17.0));
@end

@interface AVAudioSession (AVAudioSessionDeprecated)
@property (readonly) BOOL inputIsAvailable API_DEPRECATED("use isInputAvailable", ios(3.0, 6.0));
/* Each deprecated property and method here reads or sets the same value as the replacement named
   in its macro. */
@property (readonly) double currentHardwareSampleRate API_DEPRECATED("use sampleRate", ios(3.0, 6.0));
@property (readonly) NSInteger currentHardwareInputNumberOfChannels
    API_DEPRECATED("use inputNumberOfChannels", ios(3.0, 6.0));
@property (readonly) NSInteger currentHardwareOutputNumberOfChannels
    API_DEPRECATED("use outputNumberOfChannels", ios(3.0, 6.0));
- (BOOL)setPreferredHardwareSampleRate:(double)sampleRate error:(NSError **)outError
    API_DEPRECATED("use setPreferredSampleRate:error:", ios(3.0, 6.0));
@property (readonly) double preferredHardwareSampleRate API_DEPRECATED("use preferredSampleRate", ios(3.0, 6.0));
@end

NS_ASSUME_NONNULL_END
