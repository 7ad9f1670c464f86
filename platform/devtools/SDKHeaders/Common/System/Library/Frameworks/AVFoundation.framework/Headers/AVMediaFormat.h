/* AVMediaFormat.h: media types, media characteristics and file types, with the utilities of geometry. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

/* Until the matching end macro, every pointer here without a nullability mark is declared nonnull,
   so passing nil to these symbols, or expecting nil back, breaks their contract. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVMediaType NS_EXTENSIBLE_STRING_ENUM;
/* Media types are NSString constants, and NS_EXTENSIBLE_STRING_ENUM lets Swift treat them as an
   extensible struct. In Objective-C, compare them with isEqualToString:, since an equal string
   need not be the same object. */
FOUNDATION_EXTERN AVMediaType const AVMediaTypeVideo API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMediaType const AVMediaTypeAudio API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMediaType const AVMediaTypeText API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMediaType const AVMediaTypeSubtitle API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMediaType const AVMediaTypeMuxed API_AVAILABLE(macos(10.7), ios(4.0));
/* The metadata type arrived with macOS 10.8 and iOS 6.0, later than the other media types, so code
   for older systems must check availability first. */
FOUNDATION_EXTERN AVMediaType const AVMediaTypeMetadata API_AVAILABLE(macos(10.8), ios(6.0));

/* File types name containers by string, in the same way as media types. */
typedef NSString *AVFileType NS_EXTENSIBLE_STRING_ENUM;
FOUNDATION_EXTERN AVFileType const AVFileTypeQuickTimeMovie API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeMPEG4 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeAppleM4V API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeAppleM4A API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeWAVE API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeAIFF API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeCoreAudioFormat API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVFileType const AVFileTypeMPEGLayer3 API_AVAILABLE(macos(10.9), ios(7.0));

/* Returns the largest rect with aspectRatio's proportions that fits in boundingRect, centered in
   it. For example, a 16 by 9 ratio in a 100 by 100 rect gives width 100, height 56.25 and a y
   offset of (100 − 56.25) / 2 = 21.875. */
FOUNDATION_EXTERN CGRect AVMakeRectWithAspectRatioInsideRect(CGSize aspectRatio, CGRect boundingRect)
    API_AVAILABLE(macos(10.7), ios(4.0));

/* NSError objects in this domain carry AVError codes, and the keys below name entries in their
   userInfo. */
FOUNDATION_EXTERN NSString *const AVFoundationErrorDomain API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorDeviceKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorTimeKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorFileSizeKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorPIDKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorRecordingSuccessfullyFinishedKey API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVErrorMediaTypeKey API_AVAILABLE(macos(10.7), ios(4.3));
FOUNDATION_EXTERN NSString *const AVErrorMediaSubTypeKey API_AVAILABLE(macos(10.7), ios(4.3));
FOUNDATION_EXTERN NSString *const AVErrorFileTypeKey API_AVAILABLE(macos(10.10), ios(8.0));

typedef NS_ENUM(NSInteger, AVError) {
    /* The codes are negative and not contiguous: −11802 and −11816 are absent, and −11830 is
       declared before −11828. Treat them as distinct values, not as a range or an ordered list. */
    AVErrorUnknown = -11800,
    AVErrorOutOfMemory = -11801,
    AVErrorSessionNotRunning = -11803,
    AVErrorDeviceAlreadyUsedByAnotherSession = -11804,
    AVErrorNoDataCaptured = -11805,
    AVErrorSessionConfigurationChanged = -11806,
    AVErrorDiskFull = -11807,
    AVErrorDeviceWasDisconnected = -11808,
    AVErrorMediaChanged = -11809,
    AVErrorMaximumDurationReached = -11810,
    AVErrorMaximumFileSizeReached = -11811,
    AVErrorMediaDiscontinuity = -11812,
    AVErrorMaximumNumberOfSamplesForFileFormatReached = -11813,
    AVErrorDeviceNotConnected = -11814,
    AVErrorDeviceInUseByAnotherApplication = -11815,
    AVErrorDeviceLockedForConfigurationByAnotherProcess = -11817,
    AVErrorSessionWasInterrupted = -11818,
    AVErrorMediaServicesWereReset = -11819,
    AVErrorMaximumStillImageCaptureRequestsExceeded = -11830,
    AVErrorFileFormatNotRecognized = -11828,
    AVErrorContentIsProtected = -11831,
    AVErrorNoImageAtTime = -11832,
    AVErrorDecoderNotFound = -11833,
    AVErrorEncoderNotFound = -11834,
    AVErrorOperationNotSupportedForAsset = -11838,
};

NS_ASSUME_NONNULL_END
