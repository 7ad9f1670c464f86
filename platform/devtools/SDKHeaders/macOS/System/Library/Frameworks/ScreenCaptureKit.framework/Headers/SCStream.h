/* SCStream.h: a stream of a display's, window's or application's frames and audio: what it captures (the content
 * filter), how (the configuration), where its samples go (outputs by type) and its delegate. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <CoreMedia/CoreMedia.h>
#import <ScreenCaptureKit/SCShareableContent.h>

/* Pointers in this region are nonnull unless marked; among the nullable ones are the delegate, the
   sample handler queue, the synchronization clock, the stream name, the microphone device ID and
   the completion handlers. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SCStreamOutputType) {
    /* The kind of sample an output is added for; Screen is 0, Audio needs macOS 13.0 and
       Microphone 15.0, matching the availability of the audio and microphone configuration
       properties. */
    SCStreamOutputTypeScreen,
    SCStreamOutputTypeAudio API_AVAILABLE(macos(13.0)),
    SCStreamOutputTypeMicrophone API_AVAILABLE(macos(15.0)),
} API_AVAILABLE(macos(12.3));

/* Complete is 0 and each value rises by one, so Stopped is 5; SCStreamFrameInfoStatus is the
   frame-info key named for this status. */
typedef NS_ENUM(NSInteger, SCFrameStatus) {
    SCFrameStatusComplete,
    SCFrameStatusIdle,
    SCFrameStatusBlank,
    SCFrameStatusSuspended,
    SCFrameStatusStarted,
    SCFrameStatusStopped
} API_AVAILABLE(macos(12.3));

/* Type of the configuration's captureResolution: Automatic is 0, Best 1, Nominal 2. */
typedef NS_ENUM(NSInteger, SCCaptureResolutionType) {
    SCCaptureResolutionAutomatic,
    SCCaptureResolutionBest,
    SCCaptureResolutionNominal
} API_AVAILABLE(macos(14.0));

/* Type of the configuration's presenterOverlayPrivacyAlertSetting: System is 0, Never 1, Always 2. */
typedef NS_ENUM(NSInteger, SCPresenterOverlayAlertSetting) {
    SCPresenterOverlayAlertSettingSystem,
    SCPresenterOverlayAlertSettingNever,
    SCPresenterOverlayAlertSettingAlways
} API_AVAILABLE(macos(14.0));

/* NS_TYPED_ENUM groups these string constants as one key type, which Swift imports as a struct
   with a static member per key. */
typedef NSString *SCStreamFrameInfo NS_TYPED_ENUM API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoStatus API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoDisplayTime API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoScaleFactor API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoContentScale API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoContentRect API_AVAILABLE(macos(12.3));
extern SCStreamFrameInfo const SCStreamFrameInfoDirtyRects API_AVAILABLE(macos(12.3));
/* ScreenRect needs macOS 13.1, BoundingRect 14.0 and PresenterOverlayContentRect 14.2, all later
   than the type's 12.3, so using them on older systems needs an availability check. */
extern SCStreamFrameInfo const SCStreamFrameInfoScreenRect API_AVAILABLE(macos(13.1));
extern SCStreamFrameInfo const SCStreamFrameInfoBoundingRect API_AVAILABLE(macos(14.0));
extern SCStreamFrameInfo const SCStreamFrameInfoPresenterOverlayContentRect API_AVAILABLE(macos(14.2));

/* The selection is fixed by the initializer: every property but includeMenuBar is read-only, so
   capturing something else takes a new filter, which a running stream accepts through
   updateContentFilter. */
API_AVAILABLE(macos(12.3))
@interface SCContentFilter : NSObject
- (instancetype)initWithDesktopIndependentWindow:(SCWindow *)window;
- (instancetype)initWithDisplay:(SCDisplay *)display excludingWindows:(NSArray<SCWindow *> *)excluded;
- (instancetype)initWithDisplay:(SCDisplay *)display includingWindows:(NSArray<SCWindow *> *)includedWindows;
- (instancetype)initWithDisplay:(SCDisplay *)display
          includingApplications:(NSArray<SCRunningApplication *> *)applications
               exceptingWindows:(NSArray<SCWindow *> *)exceptingWindows;
- (instancetype)initWithDisplay:(SCDisplay *)display
          excludingApplications:(NSArray<SCRunningApplication *> *)applications
               exceptingWindows:(NSArray<SCWindow *> *)exceptingWindows;
@property (readonly) SCShareableContentStyle style API_AVAILABLE(macos(14.0));
@property (readonly) float pointPixelScale API_AVAILABLE(macos(14.0));
@property (readonly) CGRect contentRect API_AVAILABLE(macos(14.0));
@property BOOL includeMenuBar API_AVAILABLE(macos(14.2));
@end

API_AVAILABLE(macos(12.3))
@interface SCStreamConfiguration : NSObject
@property size_t width;
/* width and height are size_t, so a negative value computed in signed arithmetic wraps when
   assigned: -1 becomes SIZE_MAX. */
@property size_t height;
/* A CMTime is a value over a timescale: CMTimeMake(1, 60) is 1/60 s, and a minimum of that between
   frames allows at most 60 frames per second. */
@property CMTime minimumFrameInterval;
@property OSType pixelFormat;
@property BOOL scalesToFit;
@property BOOL preservesAspectRatio API_AVAILABLE(macos(14.0));
@property (nullable, copy) NSString *streamName API_AVAILABLE(macos(14.0));
@property BOOL showsCursor;
@property BOOL showMouseClicks API_AVAILABLE(macos(15.0));
@property CGColorRef backgroundColor;
@property CGRect sourceRect;
@property CGRect destinationRect;
@property NSInteger queueDepth;
@property CFStringRef colorMatrix;
@property CFStringRef colorSpaceName;
@property BOOL shouldBeOpaque API_AVAILABLE(macos(14.0));
@property BOOL capturesShadowsOnly API_AVAILABLE(macos(14.0));
@property BOOL ignoreShadowsDisplay API_AVAILABLE(macos(14.0));
@property BOOL ignoreShadowsSingleWindow API_AVAILABLE(macos(14.0));
@property SCCaptureResolutionType captureResolution API_AVAILABLE(macos(14.0));
@property BOOL ignoreGlobalClipDisplay API_AVAILABLE(macos(14.0));
@property BOOL ignoreGlobalClipSingleWindow API_AVAILABLE(macos(14.0));
@property SCPresenterOverlayAlertSetting presenterOverlayPrivacyAlertSetting API_AVAILABLE(macos(14.0));
@property BOOL includeChildWindows API_AVAILABLE(macos(14.2));
/* The audio settings need macOS 13.0, the same as SCStreamOutputTypeAudio, and the microphone ones
   15.0, the same as SCStreamOutputTypeMicrophone. */
@property BOOL capturesAudio API_AVAILABLE(macos(13.0));
@property NSInteger sampleRate API_AVAILABLE(macos(13.0));
@property NSInteger channelCount API_AVAILABLE(macos(13.0));
@property BOOL excludesCurrentProcessAudio API_AVAILABLE(macos(13.0));
@property BOOL captureMicrophone API_AVAILABLE(macos(15.0));
@property (nullable, copy) NSString *microphoneCaptureDeviceID API_AVAILABLE(macos(15.0));
@end

@class SCStream;
/* Declared ahead because SCStream's initializer names it before its definition at the end. */
@protocol SCStreamDelegate;

/* addStreamOutput and removeStreamOutput pair an output with a type, so one object can serve
   several types and tell them apart by the callback's type argument. */
API_AVAILABLE(macos(12.3))
@protocol SCStreamOutput <NSObject>
@optional
- (void)stream:(SCStream *)stream didOutputSampleBuffer:(CMSampleBufferRef)sampleBuffer ofType:(SCStreamOutputType)type;
@end

API_AVAILABLE(macos(12.3))
@interface SCStream : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithFilter:(SCContentFilter *)contentFilter
                 configuration:(SCStreamConfiguration *)streamConfig
                      delegate:(nullable id<SCStreamDelegate>)delegate;
/* Nullable, so code that times other media against the stream must handle its absence. */
@property (nullable, nonatomic, readonly) CMClockRef synchronizationClock API_AVAILABLE(macos(13.0));
- (BOOL)addStreamOutput:(id<SCStreamOutput>)output
                    type:(SCStreamOutputType)type
      sampleHandlerQueue:(nullable dispatch_queue_t)sampleHandlerQueue
                   error:(NSError **)error;
- (BOOL)removeStreamOutput:(id<SCStreamOutput>)output type:(SCStreamOutputType)type error:(NSError **)error;
- (void)updateContentFilter:(SCContentFilter *)contentFilter
          completionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler;
- (void)updateConfiguration:(SCStreamConfiguration *)streamConfig
          completionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler;
- (void)startCaptureWithCompletionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler;
- (void)stopCaptureWithCompletionHandler:(nullable void (^)(NSError *_Nullable error))completionHandler;
/* Start, stop and both updates report only through optional handlers, so passing nil drops any
   error; adding and removing outputs instead return a BOOL with an NSError out-pointer, NO on
   failure by Cocoa convention. */
@end

API_AVAILABLE(macos(12.3))
@protocol SCStreamDelegate <NSObject>
@optional
- (void)stream:(SCStream *)stream didStopWithError:(NSError *)error;
- (void)outputVideoEffectDidStartForStream:(SCStream *)stream API_AVAILABLE(macos(14.0));
- (void)outputVideoEffectDidStopForStream:(SCStream *)stream API_AVAILABLE(macos(14.0));
/* All three are optional; only stream:didStopWithError: carries an error, and the video effect
   pair needs macOS 14.0. */
@end

NS_ASSUME_NONNULL_END
