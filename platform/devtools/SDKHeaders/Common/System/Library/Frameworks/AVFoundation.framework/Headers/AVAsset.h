/* AVAsset.h: timed media assets and their tracks, loaded asynchronously by key. */
#import <Foundation/Foundation.h>
#import <CoreMedia/CoreMedia.h>
#import <AVFoundation/AVMediaFormat.h>
#import <AVFoundation/AVMetadataFormat.h>

/* These forward declarations let the interfaces below name the classes as pointer types without
   importing their headers; AVAssetTrack itself is declared further down. */
@class AVAssetTrack, AVMetadataItem;

/* Up to the matching end marker, unannotated object pointers count as nonnull; anything that may
   be nil is marked nullable or _Nullable explicitly. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVKeyValueStatus) {
    /* Values run from 0 to 4 in declaration order, so Loaded is 2, and a zero-initialized status
       variable reads as Unknown. */
    AVKeyValueStatusUnknown,
    AVKeyValueStatusLoading,
    AVKeyValueStatusLoaded,
    AVKeyValueStatusFailed,
    AVKeyValueStatusCancelled
};

/* Keys are property names such as @"duration" or @"tracks". One handler call covers the whole key
   array, and some keys may have failed or been cancelled while others loaded, so the handler
   checks statusOfValueForKey:error: for each key before reading the property. */
@protocol AVAsynchronousKeyValueLoading
- (AVKeyValueStatus)statusOfValueForKey:(NSString *)key error:(NSError *_Nullable *_Nullable)outError;
- (void)loadValuesAsynchronouslyForKeys:(NSArray<NSString *> *)keys completionHandler:(nullable void (^)(void))handler;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVAsset : NSObject <NSCopying, AVAsynchronousKeyValueLoading>
+ (instancetype)assetWithURL:(NSURL *)URL;
/* A CMTime is a count over a timescale rather than seconds; value 300 with timescale 600 is half a
   second. */
@property (nonatomic, readonly) CMTime duration;
@property (nonatomic, readonly) float preferredRate;
@property (nonatomic, readonly) float preferredVolume;
/* The transform to apply when displaying the asset's visual content, for example a rotation for
   footage stored sideways. */
@property (nonatomic, readonly) CGAffineTransform preferredTransform;
/* Deprecated; read naturalSize on a video AVAssetTrack instead. */
@property (nonatomic, readonly) CGSize naturalSize API_DEPRECATED("use the tracks' naturalSize", macos(10.7, 10.8), ios(4.0, 5.0));
/* All tracks of the asset. tracksWithMediaType: narrows them to one media type, and
   trackWithTrackID: returns nil when no track has the given ID. */
@property (nonatomic, readonly) NSArray<AVAssetTrack *> *tracks;
- (NSArray<AVAssetTrack *> *)tracksWithMediaType:(AVMediaType)mediaType;
- (nullable AVAssetTrack *)trackWithTrackID:(CMPersistentTrackID)trackID;
/* These three flags tell whether the asset can be played, read with AVAssetReader and exported
   with AVAssetExportSession. */
@property (nonatomic, readonly, getter=isPlayable) BOOL playable API_AVAILABLE(macos(10.7), ios(4.3));
@property (nonatomic, readonly, getter=isReadable) BOOL readable API_AVAILABLE(macos(10.7), ios(4.3));
@property (nonatomic, readonly, getter=isExportable) BOOL exportable API_AVAILABLE(macos(10.7), ios(4.3));
/* nil when the asset carries no lyrics. */
@property (nonatomic, readonly, nullable) NSString *lyrics;
/* These items use the common key space, which does not depend on the container format. metadata,
   availableMetadataFormats and metadataForFormat: give the items format by format instead. */
@property (nonatomic, readonly) NSArray<AVMetadataItem *> *commonMetadata;
@property (nonatomic, readonly) NSArray<AVMetadataItem *> *metadata API_AVAILABLE(macos(10.10), ios(8.0));
@property (nonatomic, readonly) NSArray<AVMetadataFormat> *availableMetadataFormats;
- (NSArray<AVMetadataItem *> *)metadataForFormat:(AVMetadataFormat)format;
- (void)cancelLoading;
@end

FOUNDATION_EXTERN NSString *const AVURLAssetPreferPreciseDurationAndTimingKey API_AVAILABLE(macos(10.7), ios(4.0));

/* Adds a source URL and an options dictionary to AVAsset. Mapping
   AVURLAssetPreferPreciseDurationAndTimingKey to @YES asks for exact duration and timing, which
   can make loading slower. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVURLAsset : AVAsset
+ (instancetype)URLAssetWithURL:(NSURL *)URL options:(nullable NSDictionary<NSString *, id> *)options;
- (instancetype)initWithURL:(NSURL *)URL options:(nullable NSDictionary<NSString *, id> *)options;
/* Read-only; it is fixed when the asset is made by URLAssetWithURL:options: or
   initWithURL:options:. */
@property (nonatomic, readonly, copy) NSURL *URL;
+ (NSArray<AVFileType> *)audiovisualTypes API_AVAILABLE(macos(10.7), ios(5.0));
+ (NSArray<NSString *> *)audiovisualMIMETypes API_AVAILABLE(macos(10.7), ios(5.0));
+ (BOOL)isPlayableExtendedMIMEType:(NSString *)extendedMIMEType API_AVAILABLE(macos(10.7), ios(5.0));
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVAssetTrack : NSObject <NSCopying, AVAsynchronousKeyValueLoading>
@property (nonatomic, readonly, weak) AVAsset *asset;
/* Identifies the track within its asset. This is the value that trackWithTrackID: looks up and
   that layer instructions store in their trackID. */
@property (nonatomic, readonly) CMPersistentTrackID trackID;
@property (nonatomic, readonly) AVMediaType mediaType;
/* An untyped array; each element is a Core Media format description, so callers treat it as a
   CMFormatDescriptionRef. */
@property (nonatomic, readonly) NSArray *formatDescriptions;
@property (nonatomic, readonly, getter=isEnabled) BOOL enabled;
/* The part of the asset's timeline this track covers, given as a start time and a duration. */
@property (nonatomic, readonly) CMTimeRange timeRange;
/* The timescale of the track's own media; CMTime values built on it can land exactly on the
   track's sample boundaries. */
@property (nonatomic, readonly) CMTimeScale naturalTimeScale;
@property (nonatomic, readonly) float estimatedDataRate;
@property (nonatomic, readonly) CGSize naturalSize;
@property (nonatomic, readonly) CGAffineTransform preferredTransform;
@property (nonatomic, readonly) float nominalFrameRate;
@property (nonatomic, readonly) CMTime minFrameDuration API_AVAILABLE(macos(10.10), ios(7.0));
@property (nonatomic, readonly) NSArray<AVMetadataItem *> *commonMetadata;
@property (nonatomic, readonly) NSArray<AVMetadataItem *> *metadata API_AVAILABLE(macos(10.10), ios(8.0));
@property (nonatomic, readonly) NSArray<AVMetadataFormat> *availableMetadataFormats;
- (NSArray<AVMetadataItem *> *)metadataForFormat:(AVMetadataFormat)format;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVComposition : AVAsset <NSMutableCopying>
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableComposition : AVComposition
+ (instancetype)composition;
@end

/* What a video composition shows over a time range: the layer instructions of its tracks, from top to bottom. */
@protocol AVVideoCompositionInstruction <NSObject>
@property (nonatomic, readonly) CMTimeRange timeRange;
@property (nonatomic, readonly) BOOL enablePostProcessing;
@property (nonatomic, readonly) BOOL containsTweening;
/* Track IDs wrapped in NSValue objects, naming the source tracks whose frames the instruction
   needs. */
@property (nonatomic, readonly, nullable) NSArray<NSValue *> *requiredSourceTrackIDs;
/* The track whose frames this instruction shows unchanged over its time range. */
@property (nonatomic, readonly) CMPersistentTrackID passthroughTrackID;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVVideoCompositionLayerInstruction : NSObject <NSSecureCoding, NSCopying, NSMutableCopying>
@property (nonatomic, readonly, assign) CMPersistentTrackID trackID;
- (BOOL)getTransformRampForTime:(CMTime)time
                 startTransform:(nullable CGAffineTransform *)startTransform
                   endTransform:(nullable CGAffineTransform *)endTransform
                      timeRange:(nullable CMTimeRange *)timeRange;
- (BOOL)getOpacityRampForTime:(CMTime)time
                 startOpacity:(nullable float *)startOpacity
                   endOpacity:(nullable float *)endOpacity
                    timeRange:(nullable CMTimeRange *)timeRange;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableVideoCompositionLayerInstruction : AVVideoCompositionLayerInstruction
+ (instancetype)videoCompositionLayerInstructionWithAssetTrack:(AVAssetTrack *)track;
+ (instancetype)videoCompositionLayerInstruction;
/* This trackID is writable here but read-only in the superclass. Set it to the ID of the
   AVAssetTrack that this instruction's transform, opacity and crop ramps apply to. */
@property (nonatomic, assign) CMPersistentTrackID trackID;
- (void)setTransformRampFromStartTransform:(CGAffineTransform)startTransform
                            toEndTransform:(CGAffineTransform)endTransform
                                 timeRange:(CMTimeRange)timeRange;
- (void)setTransform:(CGAffineTransform)transform atTime:(CMTime)time;
- (void)setOpacityRampFromStartOpacity:(float)startOpacity
                          toEndOpacity:(float)endOpacity
                             timeRange:(CMTimeRange)timeRange;
- (void)setOpacity:(float)opacity atTime:(CMTime)time;
- (void)setCropRectangle:(CGRect)cropRectangle atTime:(CMTime)time API_AVAILABLE(macos(10.9), ios(7.0));
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVVideoCompositionInstruction : NSObject <NSSecureCoding, NSCopying, NSMutableCopying, AVVideoCompositionInstruction>
@property (nonatomic, readonly) CMTimeRange timeRange;
/* Pairing __attribute__((NSObject)) with retain lets the property retain a Core Foundation
   CGColorRef as if it were an object. nil means no background color has been set. */
@property (nonatomic, readonly, retain, nullable) __attribute__((NSObject)) CGColorRef backgroundColor;
@property (nonatomic, readonly, copy) NSArray<AVVideoCompositionLayerInstruction *> *layerInstructions;
@property (nonatomic, readonly) BOOL enablePostProcessing;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableVideoCompositionInstruction : AVVideoCompositionInstruction
+ (instancetype)videoCompositionInstruction;
/* The mutable subclass redeclares each read-only property of its superclass as settable and keeps
   copy semantics for the layer instruction array. */
@property (nonatomic, assign) CMTimeRange timeRange;
@property (nonatomic, retain, nullable) __attribute__((NSObject)) CGColorRef backgroundColor;
@property (nonatomic, copy) NSArray<AVVideoCompositionLayerInstruction *> *layerInstructions;
@property (nonatomic, assign) BOOL enablePostProcessing;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVVideoComposition : NSObject <NSCopying, NSMutableCopying>
+ (AVVideoComposition *)videoCompositionWithPropertiesOfAsset:(AVAsset *)asset API_AVAILABLE(macos(10.9), ios(6.0));
/* Time between rendered frames. Value 1 over timescale 30 is 1/30 s, which renders 30 frames per
   second. */
@property (nonatomic, readonly) CMTime frameDuration;
/* Size of the output frames. It is separate from each source track's naturalSize; the layer
   instructions' transforms place the sources within it. */
@property (nonatomic, readonly) CGSize renderSize;
/* Unavailable on macOS, so code that reads it needs a platform condition there. */
@property (nonatomic, readonly) float renderScale API_UNAVAILABLE(macos);
/* Elements only have to conform to the AVVideoCompositionInstruction protocol, so custom
   instruction objects can sit alongside AVVideoCompositionInstruction instances. */
@property (nonatomic, readonly, copy) NSArray<id<AVVideoCompositionInstruction>> *instructions;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableVideoComposition : AVVideoComposition
+ (AVMutableVideoComposition *)videoComposition;
+ (AVMutableVideoComposition *)videoCompositionWithPropertiesOfAsset:(AVAsset *)asset
    API_AVAILABLE(macos(10.9), ios(6.0));
/* The superclass's properties made settable. videoCompositionWithPropertiesOfAsset: fills them
   from an asset, and single fields can then be changed. */
@property (nonatomic) CMTime frameDuration;
@property (nonatomic) CGSize renderSize;
@property (nonatomic) float renderScale API_UNAVAILABLE(macos);
@property (nonatomic, copy) NSArray<id<AVVideoCompositionInstruction>> *instructions;
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVAudioMix : NSObject <NSCopying, NSMutableCopying>
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableAudioMix : AVAudioMix
+ (instancetype)audioMix;
@end

typedef NSString *AVAssetImageGeneratorApertureMode NS_STRING_ENUM;
/* Values for AVAssetImageGenerator's apertureMode. NS_STRING_ENUM lets Swift import them as typed
   string constants. */
FOUNDATION_EXTERN AVAssetImageGeneratorApertureMode const AVAssetImageGeneratorApertureModeCleanAperture
    API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVAssetImageGeneratorApertureMode const AVAssetImageGeneratorApertureModeProductionAperture
    API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVAssetImageGeneratorApertureMode const AVAssetImageGeneratorApertureModeEncodedPixels
    API_AVAILABLE(macos(10.7), ios(4.0));

/* Each requested time reports one of these results. Succeeded is 0; check the result before using
   the handler's nullable image. */
typedef NS_ENUM(NSInteger, AVAssetImageGeneratorResult) {
    AVAssetImageGeneratorSucceeded = 0,
    AVAssetImageGeneratorFailed = 1,
    AVAssetImageGeneratorCancelled = 2,
};

/* Called once for each requested time. It receives both the time asked for and actualTime, the
   time of the frame actually used; the two can differ within the tolerances set on the generator. */
typedef void (^AVAssetImageGeneratorCompletionHandler)(CMTime requestedTime, CGImageRef _Nullable image,
                                                       CMTime actualTime, AVAssetImageGeneratorResult result,
                                                       NSError *_Nullable error);

/* copyCGImageAtTime:actualTime:error: is marked CF_RETURNS_RETAINED, so the caller owns the
   returned CGImageRef and must release it with CGImageRelease. The asynchronous variant instead
   delivers images through the completion handler. */
API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVAssetImageGenerator : NSObject
+ (instancetype)assetImageGeneratorWithAsset:(AVAsset *)asset;
- (instancetype)initWithAsset:(AVAsset *)asset;
@property (nonatomic, readonly) AVAsset *asset;
/* When YES, the track's preferredTransform is applied, so images from rotated video come out
   upright. */
@property (nonatomic) BOOL appliesPreferredTrackTransform;
/* Generated images are scaled down to fit within this size. */
@property (nonatomic) CGSize maximumSize;
@property (nonatomic, copy, nullable) AVAssetImageGeneratorApertureMode apertureMode;
/* Tolerances around each requested time. With both set to kCMTimeZero, the generator must use the
   frame at that exact time, which can be slower. Wider tolerances let it pick a nearby frame and
   report that frame's time as actualTime. */
@property (nonatomic) CMTime requestedTimeToleranceBefore;
@property (nonatomic) CMTime requestedTimeToleranceAfter;
- (nullable CGImageRef)copyCGImageAtTime:(CMTime)requestedTime actualTime:(nullable CMTime *)actualTime
                                   error:(NSError *_Nullable *_Nullable)outError CF_RETURNS_RETAINED;
- (void)generateCGImagesAsynchronouslyForTimes:(NSArray<NSValue *> *)requestedTimes
                             completionHandler:(AVAssetImageGeneratorCompletionHandler)handler;
- (void)cancelAllCGImageGeneration;
@end

NS_ASSUME_NONNULL_END
