/* AVCapture.h: capture from cameras and microphones: sessions, devices, inputs, outputs and their connections. */
#import <Foundation/Foundation.h>
#import <QuartzCore/QuartzCore.h>
#import <CoreMedia/CoreMedia.h>
#import <AVFoundation/AVMediaFormat.h>
#import <AVFoundation/AVSettings.h>

/* These forward declarations let ports, inputs, outputs, connections and metadata objects refer to
   one another before all of them are declared. */
@class AVCaptureInput, AVCaptureOutput, AVCaptureConnection, AVCaptureInputPort, AVMetadataObject;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVCaptureSessionPreset NS_TYPED_ENUM;
/* Presets are strings. Check a preset with canSetSessionPreset: before assigning it to
   sessionPreset, and with supportsAVCaptureSessionPreset: per device. Photo, High, Medium and Low
   choose quality by purpose. The size presets name a fixed frame as width by height in pixels, so
   1280x720 is 1280 wide and 720 high. */
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPresetPhoto API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPresetHigh API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPresetMedium API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPresetLow API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPreset352x288 API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPreset640x480 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPreset1280x720 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPreset1920x1080 API_AVAILABLE(macos(10.15), ios(5.0));
FOUNDATION_EXTERN AVCaptureSessionPreset const AVCaptureSessionPreset3840x2160 API_AVAILABLE(macos(10.15), ios(9.0));

/* Unspecified matches any position when it is used as a search filter, as in
   defaultDeviceWithDeviceType:mediaType:position: and discovery sessions. */
typedef NS_ENUM(NSInteger, AVCaptureDevicePosition) {
    AVCaptureDevicePositionUnspecified = 0,
    AVCaptureDevicePositionBack = 1,
    AVCaptureDevicePositionFront = 2
};

/* The values start at 1, so a zeroed field holds none of these orientations. */
typedef NS_ENUM(NSInteger, AVCaptureVideoOrientation) {
    AVCaptureVideoOrientationPortrait = 1,
    AVCaptureVideoOrientationPortraitUpsideDown = 2,
    AVCaptureVideoOrientationLandscapeRight = 3,
    AVCaptureVideoOrientationLandscapeLeft = 4,
};

/* Auto is -1, outside the run of real modes. Set it as preferredVideoStabilizationMode to let the
   system choose, then read the mode actually used from activeVideoStabilizationMode. */
typedef NS_ENUM(NSInteger, AVCaptureVideoStabilizationMode) {
    AVCaptureVideoStabilizationModeOff = 0,
    AVCaptureVideoStabilizationModeStandard = 1,
    AVCaptureVideoStabilizationModeCinematic = 2,
    AVCaptureVideoStabilizationModeCinematicExtended API_AVAILABLE(ios(13.0)) = 3,
    AVCaptureVideoStabilizationModePreviewOptimized API_AVAILABLE(ios(17.0)) = 4,
    AVCaptureVideoStabilizationModeCinematicExtendedEnhanced API_AVAILABLE(ios(18.0)) = 5,
    AVCaptureVideoStabilizationModeAuto = -1
} API_AVAILABLE(ios(8.0), macCatalyst(14.0)) API_UNAVAILABLE(macos, tvos);

/* This is the reason a session stopped delivering data. It arrives under
   AVCaptureSessionInterruptionReasonKey in the user info of the was-interrupted notification. */
typedef NS_ENUM(NSInteger, AVCaptureSessionInterruptionReason) {
    AVCaptureSessionInterruptionReasonVideoDeviceNotAvailableInBackground = 1,
    AVCaptureSessionInterruptionReasonAudioDeviceInUseByAnotherClient = 2,
    AVCaptureSessionInterruptionReasonVideoDeviceInUseByAnotherClient = 3,
    AVCaptureSessionInterruptionReasonVideoDeviceNotAvailableWithMultipleForegroundApps = 4,
    AVCaptureSessionInterruptionReasonVideoDeviceNotAvailableDueToSystemPressure API_AVAILABLE(ios(11.1)) = 5
} API_AVAILABLE(ios(9.0), macCatalyst(14.0)) API_UNAVAILABLE(macos, tvos);

/* The flash fires only for still captures, while the torch stays lit. Both modes are device
   settings: check them with isFlashModeSupported: or isTorchModeSupported:, and set them only
   while holding the configuration lock. */
typedef NS_ENUM(NSInteger, AVCaptureFlashMode) {
    AVCaptureFlashModeOff = 0,
    AVCaptureFlashModeOn = 1,
    AVCaptureFlashModeAuto = 2
};

typedef NS_ENUM(NSInteger, AVCaptureTorchMode) {
    AVCaptureTorchModeOff = 0,
    AVCaptureTorchModeOn = 1,
    AVCaptureTorchModeAuto = 2
};

/* Locked holds the lens where it is. AutoFocus focuses once and then locks. ContinuousAutoFocus
   keeps refocusing as the scene changes. */
typedef NS_ENUM(NSInteger, AVCaptureFocusMode) {
    AVCaptureFocusModeLocked = 0,
    AVCaptureFocusModeAutoFocus = 1,
    AVCaptureFocusModeContinuousAutoFocus = 2
};

/* The exposure modes follow the same pattern as focus. Custom uses a set duration and ISO, bounded
   by the active format's minISO, maxISO and exposure durations. */
typedef NS_ENUM(NSInteger, AVCaptureExposureMode) {
    AVCaptureExposureModeLocked = 0,
    AVCaptureExposureModeAutoExpose = 1,
    AVCaptureExposureModeContinuousAutoExposure = 2,
    AVCaptureExposureModeCustom API_AVAILABLE(macos(10.15), ios(8.0)) = 3
};

/* NotDetermined means the user has not been asked yet, so
   requestAccessForMediaType:completionHandler: will prompt. Restricted and Denied both mean no
   access, but Restricted cannot be changed by the user. */
typedef NS_ENUM(NSInteger, AVAuthorizationStatus) {
    AVAuthorizationStatusNotDetermined = 0,
    AVAuthorizationStatusRestricted = 1,
    AVAuthorizationStatusDenied = 2,
    AVAuthorizationStatusAuthorized = 3
} API_AVAILABLE(macos(10.14), ios(7.0));

/* Device types name kinds of hardware, for use with a discovery session or
   defaultDeviceWithDeviceType:mediaType:position:. Most of the camera kinds below are unavailable
   on macOS. */
typedef NSString *AVCaptureDeviceType NS_TYPED_ENUM API_AVAILABLE(macos(10.15), ios(10.0));
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInWideAngleCamera API_AVAILABLE(macos(10.15), ios(10.0));
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInTelephotoCamera API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInUltraWideCamera API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(macos);
/* Dual, dual wide and triple cameras each appear as a single device that combines several physical
   cameras. */
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInDualCamera API_AVAILABLE(ios(10.2)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInDualWideCamera API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInTripleCamera API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInTrueDepthCamera API_AVAILABLE(ios(11.1)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInLiDARDepthCamera API_AVAILABLE(ios(15.4)) API_UNAVAILABLE(macos);
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeBuiltInMicrophone
    API_DEPRECATED_WITH_REPLACEMENT("AVCaptureDeviceTypeMicrophone", macos(10.15, 14.0), ios(10.0, 17.0));
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeMicrophone API_AVAILABLE(macos(14.0), ios(17.0));
/* External covers attached devices such as USB cameras. */
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeExternal API_AVAILABLE(macos(14.0), ios(17.0));
FOUNDATION_EXTERN AVCaptureDeviceType const AVCaptureDeviceTypeContinuityCamera API_AVAILABLE(macos(14.0), ios(17.0));

/* A range of frame rates a capture format supports. */
API_AVAILABLE(macos(10.7), ios(5.0))
@interface AVFrameRateRange : NSObject
@property (readonly) Float64 minFrameRate;
/* Rates are frames per second and durations are their inverses, so maxFrameDuration pairs with
   minFrameRate. A range of 1 to 30 fps has a max duration of 1/1 s and a min duration of 1/30 s. */
@property (readonly) Float64 maxFrameRate;
@property (readonly) CMTime maxFrameDuration;
@property (readonly) CMTime minFrameDuration;
@end

/* One format a capture device can capture in: its media type and format description (dimensions, codec), frame
 * rates, field of view, zoom and exposure limits. */
API_AVAILABLE(macos(10.7), ios(7.0))
@interface AVCaptureDeviceFormat : NSObject
@property (nonatomic, readonly) AVMediaType mediaType;
/* A Core Media description of the format. Dimensions and pixel format are read from it, for
   example with CMVideoFormatDescriptionGetDimensions. */
@property (nonatomic, readonly) CMFormatDescriptionRef formatDescription;
/* While this format is active, the device's activeVideoMinFrameDuration and
   activeVideoMaxFrameDuration must fall within one of these ranges. */
@property (nonatomic, readonly) NSArray<AVFrameRateRange *> *videoSupportedFrameRateRanges;
/* Horizontal field of view, in degrees. */
@property (nonatomic, readonly) float videoFieldOfView API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
/* The upper limit for videoZoomFactor while this format is active, where a factor of 1.0 means no
   zoom. */
@property (nonatomic, readonly) CGFloat videoMaxZoomFactor API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
@property (nonatomic, readonly, getter=isVideoHDRSupported) BOOL videoHDRSupported API_AVAILABLE(ios(8.0))
    API_UNAVAILABLE(macos);
/* The ISO and exposure duration limits bound the values usable in custom exposure mode. */
@property (nonatomic, readonly) float minISO API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
@property (nonatomic, readonly) float maxISO API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
@property (nonatomic, readonly) CMTime minExposureDuration API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
@property (nonatomic, readonly) CMTime maxExposureDuration API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos);
@end

/* The brightest level the torch can be lit at now, for -setTorchModeOnWithLevel:error:. */
extern const float AVCaptureMaxAvailableTorchLevel API_AVAILABLE(macos(10.15), ios(6.0));

/* One camera or microphone. Changing its modes, points of interest, active format, zoom or frame
   durations requires lockForConfiguration: to return YES first, and unlockForConfiguration
   afterwards. Check each mode with its Supported method before setting it. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureDevice : NSObject
+ (nullable AVCaptureDevice *)defaultDeviceWithDeviceType:(AVCaptureDeviceType)deviceType
                                                mediaType:(nullable AVMediaType)mediaType
                                                 position:(AVCaptureDevicePosition)position
    API_AVAILABLE(macos(10.15), ios(10.0));
@property (nonatomic, readonly) AVCaptureDeviceType deviceType API_AVAILABLE(macos(10.15), ios(10.0));
+ (NSArray<AVCaptureDevice *> *)devices API_DEPRECATED("use AVCaptureDeviceDiscoverySession", macos(10.7, 10.15), ios(4.0, 10.0));
+ (NSArray<AVCaptureDevice *> *)devicesWithMediaType:(AVMediaType)mediaType
    API_DEPRECATED("use AVCaptureDeviceDiscoverySession", macos(10.7, 10.15), ios(4.0, 10.0));
+ (nullable AVCaptureDevice *)defaultDeviceWithMediaType:(AVMediaType)mediaType;
+ (nullable AVCaptureDevice *)deviceWithUniqueID:(NSString *)deviceUniqueID;
+ (AVAuthorizationStatus)authorizationStatusForMediaType:(AVMediaType)mediaType API_AVAILABLE(macos(10.14), ios(7.0));
+ (void)requestAccessForMediaType:(AVMediaType)mediaType completionHandler:(void (^)(BOOL granted))handler
    API_AVAILABLE(macos(10.14), ios(7.0));
/* uniqueID stays the same across connections and launches, so it can be stored and passed to
   deviceWithUniqueID: later. That call returns nil if the device is not present. */
@property (nonatomic, readonly) NSString *uniqueID;
/* The model identifier is shared by every device of that model, unlike uniqueID. */
@property (nonatomic, readonly) NSString *modelID;
@property (nonatomic, readonly) NSString *localizedName;
@property (nonatomic, readonly) NSString *manufacturer API_AVAILABLE(macos(10.9), ios(14.0));
/* The transport of the device (a four-character code of IOAudioTypes.h or IOVideoTypes.h: USB, built-in, ...). */
@property (nonatomic, readonly) int32_t transportType API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
/* Becomes NO when the device is unplugged, together with
   AVCaptureDeviceWasDisconnectedNotification. */
@property (nonatomic, readonly, getter=isConnected) BOOL connected;
@property (nonatomic, readonly, getter=isInUseByAnotherApplication) BOOL inUseByAnotherApplication
    API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios);
/* YES while the device is present but cannot deliver data, such as a laptop camera with the lid
   closed. */
@property (nonatomic, readonly, getter=isSuspended) BOOL suspended API_AVAILABLE(macos(10.7), ios(14.0));
/* Unspecified for devices that are not fixed to one side, such as external cameras and
   microphones. */
@property (nonatomic, readonly) AVCaptureDevicePosition position;
- (BOOL)hasMediaType:(AVMediaType)mediaType;
- (BOOL)lockForConfiguration:(NSError *_Nullable *_Nullable)outError;
- (void)unlockForConfiguration;
- (BOOL)supportsAVCaptureSessionPreset:(AVCaptureSessionPreset)preset;
/* Says whether the hardware exists at all. The isFlashModeSupported: and isTorchModeSupported:
   methods say which modes can be set. */
@property (nonatomic, readonly) BOOL hasFlash;
@property (nonatomic, readonly) BOOL hasTorch;
/* Setting a mode whose Supported check returns NO raises an exception. So does setting one without
   holding the configuration lock. */
@property (nonatomic) AVCaptureFlashMode flashMode;
@property (nonatomic) AVCaptureTorchMode torchMode;
- (BOOL)isFlashModeSupported:(AVCaptureFlashMode)flashMode;
- (BOOL)isTorchModeSupported:(AVCaptureTorchMode)torchMode;
/* Whether the torch can be used now (it cannot when it overheats) and is lit, and how brightly (0 to 1). */
@property (nonatomic, readonly, getter=isTorchAvailable) BOOL torchAvailable API_AVAILABLE(macos(10.15), ios(5.0));
@property (nonatomic, readonly, getter=isTorchActive) BOOL torchActive API_AVAILABLE(macos(10.15), ios(6.0));
/* Brightness of the lit torch. It is set with setTorchModeOnWithLevel:error:, which takes a level
   above 0 and up to 1 or AVCaptureMaxAvailableTorchLevel, and returns NO with an error when the
   torch cannot be lit. */
@property (nonatomic, readonly) float torchLevel API_AVAILABLE(macos(10.15), ios(5.0));
- (BOOL)setTorchModeOnWithLevel:(float)torchLevel
                          error:(NSError *_Nullable *_Nullable)outError API_AVAILABLE(macos(10.15), ios(6.0));
@property (nonatomic) AVCaptureFocusMode focusMode;
- (BOOL)isFocusModeSupported:(AVCaptureFocusMode)focusMode;
/* Points of interest are normalized from 0 to 1 in the sensor's unrotated landscape frame, not in
   view pixels. The preview layer's captureDevicePointOfInterestForPoint: converts a tapped layer
   point. A new point takes effect only when focusMode is next set. */
@property (nonatomic, readonly, getter=isFocusPointOfInterestSupported) BOOL focusPointOfInterestSupported;
/* For example, (0.5, 0.5) is the centre of the frame. */
@property (nonatomic) CGPoint focusPointOfInterest;
@property (nonatomic) AVCaptureExposureMode exposureMode;
- (BOOL)isExposureModeSupported:(AVCaptureExposureMode)exposureMode;
/* Uses the same coordinates as the focus point, and takes effect when exposureMode is next set. */
@property (nonatomic, readonly, getter=isExposurePointOfInterestSupported) BOOL exposurePointOfInterestSupported;
@property (nonatomic) CGPoint exposurePointOfInterest;
/* The formats the device supports. activeFormat must be set to one of these entries. */
@property (nonatomic, readonly) NSArray<AVCaptureDeviceFormat *> *formats API_AVAILABLE(macos(10.7), ios(7.0));
/* Assigning a format overrides the session preset for this device. Frame durations must then lie
   within the new format's videoSupportedFrameRateRanges. */
@property (nonatomic, retain) AVCaptureDeviceFormat *activeFormat API_AVAILABLE(macos(10.7), ios(7.0));
/* Ranges from 1 up to activeFormat.videoMaxZoomFactor. Assigning it jumps at once.
   rampToVideoZoomFactor:withRate: changes it smoothly at a rate in powers of two per second, so a
   rate of 1 takes the factor from 2 to 4 in one second. */
@property (nonatomic) CGFloat videoZoomFactor API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
- (void)rampToVideoZoomFactor:(CGFloat)factor withRate:(float)rate API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos);
/* The duration of one frame. The min duration caps the frame rate, so CMTimeMake(1, 30) allows at
   most 30 fps. The max duration sets the lowest rate. */
@property (nonatomic) CMTime activeVideoMinFrameDuration API_AVAILABLE(macos(10.7), ios(7.0));
@property (nonatomic) CMTime activeVideoMaxFrameDuration API_AVAILABLE(macos(10.9), ios(7.0));
@end

/* The capture devices of the given types, media type and position, found and kept up to date. */
API_AVAILABLE(macos(10.15), ios(10.0))
@interface AVCaptureDeviceDiscoverySession : NSObject
+ (instancetype)discoverySessionWithDeviceTypes:(NSArray<AVCaptureDeviceType> *)deviceTypes
                                      mediaType:(nullable AVMediaType)mediaType
                                       position:(AVCaptureDevicePosition)position;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* Updated as matching devices come and go, and observable with key-value observing. The array is
   empty when no device matches. */
@property (nonatomic, readonly) NSArray<AVCaptureDevice *> *devices;
@end

FOUNDATION_EXTERN NSString *const AVCaptureDeviceWasConnectedNotification API_AVAILABLE(macos(10.7), ios(4.0));
/* Both connection notifications are posted with the AVCaptureDevice as the notification object. */
FOUNDATION_EXTERN NSString *const AVCaptureDeviceWasDisconnectedNotification API_AVAILABLE(macos(10.7), ios(4.0));

/* One stream an input provides, such as a camera's video. Disabling a port stops its data from
   reaching connections. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureInputPort : NSObject
@property (nonatomic, readonly) AVCaptureInput *input;
@property (nonatomic, readonly) AVMediaType mediaType;
@property (nonatomic, getter=isEnabled) BOOL enabled;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureInput : NSObject
@property (nonatomic, readonly) NSArray<AVCaptureInputPort *> *ports;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureDeviceInput : AVCaptureInput
+ (nullable instancetype)deviceInputWithDevice:(AVCaptureDevice *)device error:(NSError *_Nullable *_Nullable)outError;
- (nullable instancetype)initWithDevice:(AVCaptureDevice *)device error:(NSError *_Nullable *_Nullable)outError;
/* The device this input reads from. initWithDevice:error: returns nil with an error when the
   device cannot be opened, for example when access is denied. */
@property (nonatomic, readonly) AVCaptureDevice *device;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureOutput : NSObject
@property (nonatomic, readonly) NSArray<AVCaptureConnection *> *connections;
- (nullable AVCaptureConnection *)connectionWithMediaType:(AVMediaType)mediaType API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable AVMetadataObject *)transformedMetadataObjectForMetadataObject:(AVMetadataObject *)metadataObject
                                                              connection:(AVCaptureConnection *)connection
    API_AVAILABLE(macos(10.15), ios(6.0)) API_UNAVAILABLE(tvos);
- (CGRect)metadataOutputRectOfInterestForRect:(CGRect)rectInOutputCoordinates API_AVAILABLE(macos(10.15), ios(7.0));
- (CGRect)rectForMetadataOutputRectOfInterest:(CGRect)rectInMetadataOutputCoordinates
    API_AVAILABLE(macos(10.15), ios(7.0));
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureConnection : NSObject
@property (nonatomic, readonly) NSArray<AVCaptureInputPort *> *inputPorts;
/* Links input ports to an output. The output is nil for the connection that feeds a preview layer. */
@property (nonatomic, readonly, nullable) AVCaptureOutput *output;
/* enabled is the caller's switch. active is read-only and reports whether data actually flows. */
@property (nonatomic, getter=isEnabled) BOOL enabled;
@property (nonatomic, readonly, getter=isActive) BOOL active;
/* Check the matching supported flag before setting videoOrientation or videoMirrored. */
@property (nonatomic, readonly, getter=isVideoOrientationSupported) BOOL supportsVideoOrientation;
@property (nonatomic) AVCaptureVideoOrientation videoOrientation;
@property (nonatomic, readonly, getter=isVideoMirroringSupported) BOOL supportsVideoMirroring;
@property (nonatomic, getter=isVideoMirrored) BOOL videoMirrored;
/* Must be NO before videoMirrored can be set by hand. */
@property (nonatomic) BOOL automaticallyAdjustsVideoMirroring;
@property (nonatomic) CMTime videoMinFrameDuration API_AVAILABLE(macos(10.7), ios(5.0));
@property (nonatomic) CMTime videoMaxFrameDuration API_AVAILABLE(macos(10.9), ios(5.0));
@property (nonatomic, readonly, getter=isVideoStabilizationSupported) BOOL supportsVideoStabilization
    API_AVAILABLE(ios(6.0), macCatalyst(14.0)) API_UNAVAILABLE(macos, tvos);
/* The mode that was requested. The mode actually in use may differ, or be Off, and is read from
   activeVideoStabilizationMode. */
@property (nonatomic) AVCaptureVideoStabilizationMode preferredVideoStabilizationMode
    API_AVAILABLE(ios(8.0), macCatalyst(14.0)) API_UNAVAILABLE(macos, tvos);
@property (nonatomic, readonly) AVCaptureVideoStabilizationMode activeVideoStabilizationMode
    API_AVAILABLE(ios(8.0), macCatalyst(14.0)) API_UNAVAILABLE(macos, tvos);
- (BOOL)isVideoRotationAngleSupported:(CGFloat)videoRotationAngle API_AVAILABLE(macos(14.0), ios(17.0));
/* Angle in degrees. Check it with isVideoRotationAngleSupported: first, because setting an
   unsupported value raises an exception. */
@property (nonatomic) CGFloat videoRotationAngle API_AVAILABLE(macos(14.0), ios(17.0));
@end

@protocol AVCaptureVideoDataOutputSampleBufferDelegate <NSObject>
@optional
- (void)captureOutput:(AVCaptureOutput *)output didOutputSampleBuffer:(CMSampleBufferRef)sampleBuffer
       fromConnection:(AVCaptureConnection *)connection;
- (void)captureOutput:(AVCaptureOutput *)output didDropSampleBuffer:(CMSampleBufferRef)sampleBuffer
       fromConnection:(AVCaptureConnection *)connection API_AVAILABLE(macos(10.7), ios(6.0));
@end

@protocol AVCaptureAudioDataOutputSampleBufferDelegate <NSObject>
@optional
- (void)captureOutput:(AVCaptureOutput *)output didOutputSampleBuffer:(CMSampleBufferRef)sampleBuffer
       fromConnection:(AVCaptureConnection *)connection;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureVideoDataOutput : AVCaptureOutput
- (void)setSampleBufferDelegate:(nullable id<AVCaptureVideoDataOutputSampleBufferDelegate>)sampleBufferDelegate
                          queue:(nullable dispatch_queue_t)sampleBufferCallbackQueue;
/* The delegate is called on the queue passed to setSampleBufferDelegate:queue:. That queue must be
   serial so frames arrive in order. */
@property (nonatomic, readonly, nullable) id<AVCaptureVideoDataOutputSampleBufferDelegate> sampleBufferDelegate;
/* Keys are CoreVideo pixel buffer attributes, and kCVPixelBufferPixelFormatTypeKey picks one of
   availableVideoCVPixelFormatTypes. Assigning nil resets to the default settings. */
@property (nonatomic, copy, null_resettable) NSDictionary<NSString *, id> *videoSettings;
@property (nonatomic, readonly) NSArray<NSNumber *> *availableVideoCVPixelFormatTypes API_AVAILABLE(macos(10.7), ios(5.0));
@property (nonatomic, readonly) NSArray<AVVideoCodecType> *availableVideoCodecTypes API_AVAILABLE(macos(10.13), ios(11.0));
/* When YES, frames that arrive while the delegate is still busy are dropped and reported to
   didDropSampleBuffer:. When NO, they queue up and use more memory. */
@property (nonatomic) BOOL alwaysDiscardsLateVideoFrames;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureAudioDataOutput : AVCaptureOutput
- (void)setSampleBufferDelegate:(nullable id<AVCaptureAudioDataOutputSampleBufferDelegate>)sampleBufferDelegate
                          queue:(nullable dispatch_queue_t)sampleBufferCallbackQueue;
/* Set together with its callback queue through setSampleBufferDelegate:queue:. Passing nil for
   both stops delivery. */
@property (nonatomic, readonly, nullable) id<AVCaptureAudioDataOutputSampleBufferDelegate> sampleBufferDelegate;
@end

API_DEPRECATED("use AVCapturePhotoOutput", macos(10.7, 10.15), ios(4.0, 10.0))
@interface AVCaptureStillImageOutput : AVCaptureOutput
@property (nonatomic, copy) NSDictionary<NSString *, id> *outputSettings;
/* The pixel formats and codecs that outputSettings may name. */
@property (nonatomic, readonly) NSArray<NSNumber *> *availableImageDataCVPixelFormatTypes;
@property (nonatomic, readonly) NSArray<AVVideoCodecType> *availableImageDataCodecTypes;
/* YES while a capture started by captureStillImageAsynchronouslyFromConnection: is in progress.
   Its handler receives either a sample buffer or an error. jpegStillImageNSDataRepresentation:
   turns a JPEG buffer into data. */
@property (readonly, getter=isCapturingStillImage) BOOL capturingStillImage API_AVAILABLE(macos(10.8), ios(5.0));
- (void)captureStillImageAsynchronouslyFromConnection:(AVCaptureConnection *)connection
                                    completionHandler:(void (^)(CMSampleBufferRef _Nullable imageDataSampleBuffer,
                                                                NSError *_Nullable error))handler;
+ (nullable NSData *)jpegStillImageNSDataRepresentation:(CMSampleBufferRef)jpegSampleBuffer;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureSession : NSObject
- (BOOL)canSetSessionPreset:(AVCaptureSessionPreset)preset;
/* Assign only a preset for which canSetSessionPreset: has returned YES. */
@property (nonatomic, copy) AVCaptureSessionPreset sessionPreset;
/* Add an input only after canAddInput: returns YES, and an output only after canAddOutput: returns
   YES. Adding them creates connections between matching ports. */
@property (nonatomic, readonly) NSArray<__kindof AVCaptureInput *> *inputs;
- (BOOL)canAddInput:(AVCaptureInput *)input;
- (void)addInput:(AVCaptureInput *)input;
- (void)removeInput:(AVCaptureInput *)input;
@property (nonatomic, readonly) NSArray<__kindof AVCaptureOutput *> *outputs;
- (BOOL)canAddOutput:(AVCaptureOutput *)output;
- (void)addOutput:(AVCaptureOutput *)output;
- (void)removeOutput:(AVCaptureOutput *)output;
/* Connections the session has formed between its inputs and outputs. Changes made between
   beginConfiguration and commitConfiguration are applied together at the outermost commit. */
@property (nonatomic, readonly) NSArray<AVCaptureConnection *> *connections API_AVAILABLE(macos(10.7), ios(13.0));
- (void)beginConfiguration;
- (void)commitConfiguration;
/* startRunning blocks until the session starts, and stopRunning blocks until it stops, so both
   calls belong on a background queue. */
@property (nonatomic, readonly, getter=isRunning) BOOL running;
/* YES during an interruption, between the was-interrupted notification and the interruption-ended
   notification. */
@property (nonatomic, readonly, getter=isInterrupted) BOOL interrupted API_AVAILABLE(ios(4.0)) API_UNAVAILABLE(macos);
- (void)startRunning;
- (void)stopRunning;
@end

FOUNDATION_EXTERN NSString *const AVCaptureSessionRuntimeErrorNotification API_AVAILABLE(macos(10.7), ios(4.0));
/* The start and stop notifications are posted with the session as the notification object. */
FOUNDATION_EXTERN NSString *const AVCaptureSessionDidStartRunningNotification API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVCaptureSessionDidStopRunningNotification API_AVAILABLE(macos(10.7), ios(4.0));
/* The key in a runtime-error notification's user info that holds the NSError. */
FOUNDATION_EXTERN NSString *const AVCaptureSessionErrorKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVCaptureSessionWasInterruptedNotification API_AVAILABLE(macos(10.14), ios(4.0));
FOUNDATION_EXTERN NSString *const AVCaptureSessionInterruptionEndedNotification API_AVAILABLE(macos(10.14), ios(4.0));
/* Its value is an NSNumber holding an AVCaptureSessionInterruptionReason. */
FOUNDATION_EXTERN NSString *const AVCaptureSessionInterruptionReasonKey API_AVAILABLE(ios(9.0), macCatalyst(14.0))
    API_UNAVAILABLE(macos, tvos);
FOUNDATION_EXTERN NSString *const AVCaptureSessionInterruptionSystemPressureStateKey API_AVAILABLE(ios(11.1))
    API_UNAVAILABLE(macos, tvos);

/* A layer that shows a session's video through a connection of its own to the video input. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVCaptureVideoPreviewLayer : CALayer
+ (instancetype)layerWithSession:(AVCaptureSession *)session;
- (instancetype)initWithSession:(AVCaptureSession *)session;
@property (nonatomic, retain, nullable) AVCaptureSession *session;
/* The layer's connection to the video input. Its output is nil, so orientation and mirroring of
   the preview are set here. */
@property (nonatomic, readonly, nullable) AVCaptureConnection *connection API_AVAILABLE(macos(10.7), ios(6.0));
/* How the video fits the layer bounds: ResizeAspect letterboxes, ResizeAspectFill crops, and
   Resize stretches. The point-conversion methods below take this into account when they map layer
   points to device points. */
@property (copy) NSString *videoGravity;
- (CGPoint)captureDevicePointOfInterestForPoint:(CGPoint)pointInLayer API_AVAILABLE(macos(10.15), ios(6.0));
- (CGPoint)pointForCaptureDevicePointOfInterest:(CGPoint)captureDevicePointOfInterest
    API_AVAILABLE(macos(10.15), ios(6.0));
- (CGRect)metadataOutputRectOfInterestForRect:(CGRect)rectInLayerCoordinates API_AVAILABLE(macos(10.15), ios(7.0));
- (CGRect)rectForMetadataOutputRectOfInterest:(CGRect)rectInMetadataOutputCoordinates
    API_AVAILABLE(macos(10.15), ios(7.0));
- (nullable AVMetadataObject *)transformedMetadataObjectForMetadataObject:(AVMetadataObject *)metadataObject
    API_AVAILABLE(macos(10.15), ios(6.0)) API_UNAVAILABLE(tvos);
@end

NS_ASSUME_NONNULL_END
