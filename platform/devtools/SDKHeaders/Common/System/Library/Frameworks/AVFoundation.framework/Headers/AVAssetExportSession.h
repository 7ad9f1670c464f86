/* AVAssetExportSession.h: exporting an asset to a file in one of the named presets (qualities, sizes, audio only, or
 * the media as it is), with an optional time range, audio mix and video composition. */
#import <Foundation/Foundation.h>
#import <CoreMedia/CoreMedia.h>
#import <AVFoundation/AVMediaFormat.h>
#import <AVFoundation/AVAsset.h>

@class AVMetadataItem;

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXTERN NSString *const AVAssetExportPresetLowQuality API_AVAILABLE(macos(10.11), ios(4.0));
/* Preset names are passed as presetName. Not every preset suits every asset, so check with
   exportPresetsCompatibleWithAsset: or
   determineCompatibilityOfExportPreset:withAsset:outputFileType:completionHandler:; the
   initializer may return nil. */
FOUNDATION_EXTERN NSString *const AVAssetExportPresetMediumQuality API_AVAILABLE(macos(10.11), ios(4.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPresetHighestQuality API_AVAILABLE(macos(10.11), ios(4.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPresetHEVCHighestQuality API_AVAILABLE(macos(10.13), ios(11.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPreset640x480 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPreset960x540 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPreset1280x720 API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPreset1920x1080 API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXTERN NSString *const AVAssetExportPreset3840x2160 API_AVAILABLE(macos(10.10), ios(9.0));
/* Audio-only preset that writes an M4A file. */
FOUNDATION_EXTERN NSString *const AVAssetExportPresetAppleM4A API_AVAILABLE(macos(10.7), ios(4.0));
/* Keeps the media as it is, without re-encoding. */
FOUNDATION_EXTERN NSString *const AVAssetExportPresetPassthrough API_AVAILABLE(macos(10.7), ios(4.0));

typedef NS_ENUM(NSInteger, AVAssetExportSessionStatus) {
    /* Unknown is 0. A session moves through Waiting and Exporting and ends in Completed, Failed or
       Cancelled; on Failed, the error property holds the reason. */
    AVAssetExportSessionStatusUnknown,
    AVAssetExportSessionStatusWaiting,
    AVAssetExportSessionStatusExporting,
    AVAssetExportSessionStatusCompleted,
    AVAssetExportSessionStatusFailed,
    AVAssetExportSessionStatusCancelled
};

/* init and new are unavailable, so a session can only come from initWithAsset:presetName: or its
   class factory, and either one can return nil. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVAssetExportSession : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
+ (nullable instancetype)exportSessionWithAsset:(AVAsset *)asset presetName:(NSString *)presetName;
- (nullable instancetype)initWithAsset:(AVAsset *)asset presetName:(NSString *)presetName NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly) NSString *presetName;
@property (nonatomic, readonly, retain) AVAsset *asset;
/* Set outputFileType and outputURL before calling exportAsynchronouslyWithCompletionHandler:;
   supportedFileTypes lists the file types the preset allows. */
@property (nonatomic, copy, nullable) AVFileType outputFileType;
@property (nonatomic, copy, nullable) NSURL *outputURL;
@property (nonatomic) BOOL shouldOptimizeForNetworkUse;
@property (nonatomic, readonly) AVAssetExportSessionStatus status;
@property (nonatomic, readonly, nullable) NSError *error;
/* A fraction from 0.0 to 1.0, read repeatedly while status is Exporting. */
@property (nonatomic, readonly) float progress;
@property (nonatomic, readonly) NSArray<AVFileType> *supportedFileTypes;
/* Limits the export to this span; a start of 0 and a duration of 10 s exports only the first ten
   seconds. */
@property (nonatomic) CMTimeRange timeRange;
/* Limit on the output file's length, in bytes. */
@property (nonatomic) long long fileLengthLimit;
@property (nonatomic, copy, nullable) NSArray<AVMetadataItem *> *metadata;
/* Both the mix and the composition are copied on set, so later changes to a mutable instance do
   not reach the session. */
@property (nonatomic, copy, nullable) AVAudioMix *audioMix;
@property (nonatomic, copy, nullable) AVVideoComposition *videoComposition;
- (void)exportAsynchronouslyWithCompletionHandler:(void (^)(void))handler;
- (void)cancelExport;
+ (NSArray<NSString *> *)allExportPresets;
+ (NSArray<NSString *> *)exportPresetsCompatibleWithAsset:(AVAsset *)asset;
+ (void)determineCompatibilityOfExportPreset:(NSString *)presetName
                                   withAsset:(AVAsset *)asset
                              outputFileType:(nullable AVFileType)outputFileType
                           completionHandler:(void (^)(BOOL compatible))handler API_AVAILABLE(macos(10.9), ios(6.0));
- (void)determineCompatibleFileTypesWithCompletionHandler:(void (^)(NSArray<AVFileType> *compatibleFileTypes))handler
    API_AVAILABLE(macos(10.9), ios(6.0));
@end

NS_ASSUME_NONNULL_END
