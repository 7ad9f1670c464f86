/* AVCapturePhotoOutput.h: capturing still photos: the output and what it supports, the settings of one capture
 * (format, RAW, flash, quality prioritisation), the settings the output resolved them to, the captured photo with
 * its representations, and the delegate told of each stage of a capture. */
#import <AVFoundation/AVCapture.h>
#import <AVFoundation/AVSettings.h>
#import <CoreVideo/CoreVideo.h>

/* These forward declarations let the output's capture method and prepared-settings methods name
   classes declared further down the file. */
@class AVCapturePhotoSettings, AVCaptureResolvedPhotoSettings, AVCapturePhoto;
@protocol AVCapturePhotoCaptureDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVCapturePhotoQualityPrioritization) {
    /* Values start at 1 and rise toward quality, so Speed < Balanced < Quality compares
       numerically. The output's maxPhotoQualityPrioritization and each settings object's
       photoQualityPrioritization share this type. */
    AVCapturePhotoQualityPrioritizationSpeed = 1,
    AVCapturePhotoQualityPrioritizationBalanced = 2,
    AVCapturePhotoQualityPrioritizationQuality = 3
} API_AVAILABLE(macos(13.0), ios(13.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos);

/* Each capture passes one settings object together with a delegate. The delegate then receives
   AVCaptureResolvedPhotoSettings at each stage and an AVCapturePhoto once processing finishes. */
API_AVAILABLE(macos(10.15), ios(10.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCapturePhotoOutput : AVCaptureOutput
- (instancetype)init;
+ (instancetype)new;
- (void)capturePhotoWithSettings:(AVCapturePhotoSettings *)settings delegate:(id<AVCapturePhotoCaptureDelegate>)delegate;
/* The prepared array is readonly and changes only through the setter below. That setter reports
   through an optional completion block that receives a BOOL and a nullable error. */
@property (nonatomic, readonly) NSArray<AVCapturePhotoSettings *> *preparedPhotoSettingsArray
    API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos);
- (void)setPreparedPhotoSettingsArray:(NSArray<AVCapturePhotoSettings *> *)preparedPhotoSettingsArray
                    completionHandler:(nullable void (^)(BOOL prepared, NSError *_Nullable error))completionHandler
    API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos);
/* Pixel format lists hold NSNumber-boxed values, while codec and file type lists hold
   AVVideoCodecType and AVFileType strings. */
@property (nonatomic, readonly) NSArray<NSNumber *> *availablePhotoPixelFormatTypes;
@property (nonatomic, readonly) NSArray<AVVideoCodecType> *availablePhotoCodecTypes;
@property (nonatomic, readonly) NSArray<NSNumber *> *availableRawPhotoPixelFormatTypes API_AVAILABLE(macos(10.15), ios(10.0));
@property (nonatomic, readonly) NSArray<AVFileType> *availablePhotoFileTypes API_AVAILABLE(macos(10.15), ios(11.0));
@property (nonatomic, readonly) NSArray<AVFileType> *availableRawPhotoFileTypes API_AVAILABLE(macos(10.15), ios(11.0));
+ (BOOL)isBayerRAWPixelFormat:(OSType)pixelFormat API_AVAILABLE(macos(11.0), ios(14.0));
+ (BOOL)isAppleProRAWPixelFormat:(OSType)pixelFormat API_AVAILABLE(macos(11.0), ios(14.0));
/* The supported flag is readonly and sits beside a writable enabled flag. The same pairing recurs
   for live photo capture and depth data delivery. */
@property (nonatomic, readonly, getter=isAppleProRAWSupported) BOOL appleProRAWSupported API_AVAILABLE(ios(14.3))
    API_UNAVAILABLE(macos);
@property (nonatomic, getter=isAppleProRAWEnabled) BOOL appleProRAWEnabled API_AVAILABLE(ios(14.3)) API_UNAVAILABLE(macos);
@property (nonatomic) AVCapturePhotoQualityPrioritization maxPhotoQualityPrioritization
    API_AVAILABLE(macos(13.0), ios(13.0));
/* Flash modes arrive boxed in NSNumber, while each settings object stores its choice as an
   AVCaptureFlashMode in flashMode. */
@property (nonatomic, readonly) NSArray<NSNumber *> *supportedFlashModes;
@property (nonatomic, readonly, getter=isLivePhotoCaptureSupported) BOOL livePhotoCaptureSupported
    API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos);
@property (nonatomic, getter=isLivePhotoCaptureEnabled) BOOL livePhotoCaptureEnabled API_AVAILABLE(ios(10.0))
    API_UNAVAILABLE(macos);
/* This property is deprecated in favour of maxPhotoDimensions, which AVCapturePhotoSettings also
   carries as a per-capture value. */
@property (nonatomic, getter=isHighResolutionCaptureEnabled) BOOL highResolutionCaptureEnabled
    API_DEPRECATED("use maxPhotoDimensions", macos(10.15, 13.0), ios(10.0, 16.0));
@property (nonatomic) CMVideoDimensions maxPhotoDimensions API_AVAILABLE(macos(13.0), ios(16.0));
@property (nonatomic, readonly, getter=isDepthDataDeliverySupported) BOOL depthDataDeliverySupported
    API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);
@property (nonatomic, getter=isDepthDataDeliveryEnabled) BOOL depthDataDeliveryEnabled API_AVAILABLE(ios(11.0))
    API_UNAVAILABLE(macos);
@end

API_AVAILABLE(macos(10.15), ios(10.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCapturePhotoSettings : NSObject <NSCopying>
+ (instancetype)photoSettings;
+ (instancetype)photoSettingsWithFormat:(nullable NSDictionary<NSString *, id> *)format;
+ (instancetype)photoSettingsWithRawPixelFormatType:(OSType)rawPixelFormatType;
+ (instancetype)photoSettingsWithRawPixelFormatType:(OSType)rawPixelFormatType
                                    processedFormat:(nullable NSDictionary<NSString *, id> *)processedFormat;
+ (instancetype)photoSettingsWithRawPixelFormatType:(OSType)rawPixelFormatType
                                        rawFileType:(nullable AVFileType)rawFileType
                                    processedFormat:(nullable NSDictionary<NSString *, id> *)processedFormat
                                  processedFileType:(nullable AVFileType)processedFileType
    API_AVAILABLE(macos(10.15), ios(11.0));
+ (instancetype)photoSettingsFromPhotoSettings:(AVCapturePhotoSettings *)photoSettings;
/* Both this class and AVCaptureResolvedPhotoSettings carry a readonly int64_t uniqueID. This lets
   delegate callbacks be matched to the settings object that started the capture. */
@property (readonly) int64_t uniqueID;
/* Format, raw pixel format and file types are readonly, so they are fixed by whichever factory
   method built the settings. To change them, create a new settings object. */
@property (readonly, copy, nullable) NSDictionary<NSString *, id> *format;
@property (readonly) OSType rawPhotoPixelFormatType;
@property (readonly, nullable) AVFileType processedFileType API_AVAILABLE(macos(10.15), ios(11.0));
@property (readonly, nullable) AVFileType rawFileType API_AVAILABLE(macos(10.15), ios(11.0));
/* Unlike the readonly fields above, these per-capture options are writable after the object is
   created. */
@property (nonatomic) AVCaptureFlashMode flashMode;
@property (nonatomic) AVCapturePhotoQualityPrioritization photoQualityPrioritization API_AVAILABLE(macos(13.0), ios(13.0));
/* Both deprecated flags name their replacements in the macro: photoQualityPrioritization and
   maxPhotoDimensions. */
@property (nonatomic, getter=isAutoStillImageStabilizationEnabled) BOOL autoStillImageStabilizationEnabled
    API_DEPRECATED("use photoQualityPrioritization", ios(10.0, 13.0)) API_UNAVAILABLE(macos);
@property (nonatomic, getter=isHighResolutionPhotoEnabled) BOOL highResolutionPhotoEnabled
    API_DEPRECATED("use maxPhotoDimensions", macos(10.15, 13.0), ios(10.0, 16.0));
@property (nonatomic) CMVideoDimensions maxPhotoDimensions API_AVAILABLE(macos(13.0), ios(16.0));
@property (nonatomic, getter=isDepthDataDeliveryEnabled) BOOL depthDataDeliveryEnabled API_AVAILABLE(ios(11.0))
    API_UNAVAILABLE(macos);
/* The copy attribute means the URL is copied on assignment. Nil is allowed. */
@property (nonatomic, copy, nullable) NSURL *livePhotoMovieFileURL API_AVAILABLE(ios(10.0)) API_UNAVAILABLE(macos);
/* The readonly list of preview formats sits beside the writable previewPhotoFormat dictionary. The
   same pairing is used for the embedded thumbnail codec types and their format below. */
@property (nonatomic, readonly) NSArray<NSNumber *> *availablePreviewPhotoPixelFormatTypes;
@property (nonatomic, copy, nullable) NSDictionary<NSString *, id> *previewPhotoFormat;
@property (nonatomic, readonly) NSArray<AVVideoCodecType> *availableEmbeddedThumbnailPhotoCodecTypes
    API_AVAILABLE(macos(10.15), ios(11.0));
@property (nonatomic, copy, nullable) NSDictionary<NSString *, id> *embeddedThumbnailPhotoFormat
    API_AVAILABLE(macos(10.15), ios(11.0));
@end

API_AVAILABLE(macos(10.15), ios(10.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCaptureResolvedPhotoSettings : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* init and new are marked unavailable, so callers cannot create this class themselves and only
   receive it. All of its properties are readonly. */
@property (readonly) int64_t uniqueID;
@property (readonly) CMVideoDimensions photoDimensions;
@property (readonly) CMVideoDimensions rawPhotoDimensions;
@property (readonly) CMVideoDimensions previewDimensions;
@property (readonly) CMVideoDimensions embeddedThumbnailDimensions API_AVAILABLE(macos(10.15), ios(11.0));
@property (readonly, getter=isFlashEnabled) BOOL flashEnabled;
/* NSUInteger: a count of photos expected from the capture. */
@property (readonly) NSUInteger expectedPhotoCount API_AVAILABLE(macos(10.15), ios(11.0));
/* CMTimeRange gives a start time and a duration for the processing window rather than a single
   instant. */
@property (readonly) CMTimeRange photoProcessingTimeRange API_AVAILABLE(macos(10.15), ios(13.0));
@end

API_AVAILABLE(macos(10.15), ios(11.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCapturePhoto : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* init and new are unavailable, so instances only reach callers, for example through the
   delegate's didFinishProcessingPhoto callback. */
@property (readonly) CMTime timestamp;
@property (readonly, getter=isRawPhoto) BOOL rawPhoto;
/* NS_RETURNS_INNER_POINTER means the buffer belongs to the photo object. The photo must stay alive
   while the returned pointer is in use. Either buffer may be NULL. */
@property (nullable, readonly) CVPixelBufferRef pixelBuffer NS_RETURNS_INNER_POINTER;
@property (nullable, readonly) CVPixelBufferRef previewPixelBuffer NS_RETURNS_INNER_POINTER;
@property (readonly) NSDictionary<NSString *, id> *metadata;
/* The resolved settings link this photo back, through uniqueID, to the settings passed when the
   capture was requested. */
@property (readonly) AVCaptureResolvedPhotoSettings *resolvedSettings;
@property (readonly) NSInteger photoCount;
- (nullable NSData *)fileDataRepresentation;
- (nullable CGImageRef)CGImageRepresentation;
- (nullable CGImageRef)previewCGImageRepresentation;
@end

API_AVAILABLE(macos(10.15), ios(10.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@protocol AVCapturePhotoCaptureDelegate <NSObject>
@optional
- (void)captureOutput:(AVCapturePhotoOutput *)output
    willBeginCaptureForResolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings;
- (void)captureOutput:(AVCapturePhotoOutput *)output
    willCapturePhotoForResolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings;
- (void)captureOutput:(AVCapturePhotoOutput *)output
    didCapturePhotoForResolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings;
- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishProcessingPhoto:(AVCapturePhoto *)photo
                       error:(nullable NSError *)error API_AVAILABLE(macos(10.15), ios(11.0));
- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishRecordingLivePhotoMovieForEventualFileAtURL:(NSURL *)outputFileURL
                                        resolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings
    API_UNAVAILABLE(macos);
- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishProcessingLivePhotoToMovieFileAtURL:(NSURL *)outputFileURL
                                        duration:(CMTime)duration
                                photoDisplayTime:(CMTime)photoDisplayTime
                                resolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings
                                           error:(nullable NSError *)error API_UNAVAILABLE(macos);
- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishCaptureForResolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings
                                  error:(nullable NSError *)error;
/* Every method of this delegate protocol is optional, including the final didFinishCapture
   callback, so a delegate implements only the stages it needs. Callbacks that report failure pass
   a nullable error. */
@end

NS_ASSUME_NONNULL_END
