/* AVAssetWriterReader.h: writing media to files (writers, their inputs and pixel buffer adaptors) and reading the
   samples of an asset (readers and their outputs). */
#import <Foundation/Foundation.h>
#import <CoreMedia/CoreMedia.h>
#import <CoreVideo/CoreVideo.h>
#import <AVFoundation/AVAsset.h>
#import <AVFoundation/AVMetadataItem.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVAssetWriterStatus) {
    /* Values 0 through 4 are explicit. In Failed (3), the writer's error property explains what
       went wrong. */
    AVAssetWriterStatusUnknown = 0,
    AVAssetWriterStatusWriting = 1,
    AVAssetWriterStatusCompleted = 2,
    AVAssetWriterStatusFailed = 3,
    AVAssetWriterStatusCancelled = 4
};

/* An input takes samples of one media type. With nil outputSettings, appended samples are written
   without re-encoding. */
API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetWriterInput : NSObject
+ (instancetype)assetWriterInputWithMediaType:(AVMediaType)mediaType
                               outputSettings:(nullable NSDictionary<NSString *, id> *)outputSettings;
- (instancetype)initWithMediaType:(AVMediaType)mediaType
                   outputSettings:(nullable NSDictionary<NSString *, id> *)outputSettings;
@property (nonatomic, readonly) AVMediaType mediaType;
@property (nonatomic, readonly, nullable) NSDictionary<NSString *, id> *outputSettings;
@property (nonatomic) CGAffineTransform transform;
/* Set to YES for live sources such as capture, so the input favors accepting data in real time. */
@property (nonatomic) BOOL expectsMediaDataInRealTime;
/* Check this before each appendSampleBuffer: call. requestMediaDataWhenReadyOnQueue:usingBlock:
   runs its block on the queue, and the block appends until this turns NO; markAsFinished ends the
   input. */
@property (nonatomic, readonly, getter=isReadyForMoreMediaData) BOOL readyForMoreMediaData;
- (void)requestMediaDataWhenReadyOnQueue:(dispatch_queue_t)queue usingBlock:(void (^)(void))block;
- (BOOL)appendSampleBuffer:(CMSampleBufferRef)sampleBuffer;
- (void)markAsFinished;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetWriterInputPixelBufferAdaptor : NSObject
+ (instancetype)assetWriterInputPixelBufferAdaptorWithAssetWriterInput:(AVAssetWriterInput *)input
    sourcePixelBufferAttributes:(nullable NSDictionary<NSString *, id> *)sourcePixelBufferAttributes;
- (instancetype)initWithAssetWriterInput:(AVAssetWriterInput *)input
             sourcePixelBufferAttributes:(nullable NSDictionary<NSString *, id> *)sourcePixelBufferAttributes;
/* The input that appended pixel buffers go to; it is given when the adaptor is created. */
@property (nonatomic, readonly) AVAssetWriterInput *assetWriterInput;
/* Nullable: the pool exists only once the writer has started writing, and its buffers match
   sourcePixelBufferAttributes. */
@property (nonatomic, readonly, nullable) CVPixelBufferPoolRef pixelBufferPool;
- (BOOL)appendPixelBuffer:(CVPixelBufferRef)pixelBuffer withPresentationTime:(CMTime)presentationTime;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetWriter : NSObject
+ (nullable instancetype)assetWriterWithURL:(NSURL *)outputURL fileType:(AVFileType)outputFileType
                                      error:(NSError *_Nullable *_Nullable)outError;
- (nullable instancetype)initWithURL:(NSURL *)outputURL fileType:(AVFileType)outputFileType
                               error:(NSError *_Nullable *_Nullable)outError;
@property (nonatomic, copy, readonly) NSURL *outputURL;
@property (nonatomic, copy, readonly) AVFileType outputFileType;
/* Order of calls: addInput: for each input, then startWriting, then startSessionAtSourceTime:
   before any append. Finish with markAsFinished on the inputs and then
   finishWritingWithCompletionHandler:. Without nonatomic, status and error are atomic, so reads
   from any thread see a whole value. */
@property (readonly) AVAssetWriterStatus status;
@property (readonly, nullable) NSError *error;
@property (nonatomic) BOOL shouldOptimizeForNetworkUse;
/* Movie fragments are written at this interval, so a file cut off mid-write stays readable up to
   its last fragment. */
@property (nonatomic) CMTime movieFragmentInterval;
@property (nonatomic, copy) NSArray<AVMetadataItem *> *metadata;
@property (nonatomic, readonly) NSArray<AVAssetWriterInput *> *inputs;
- (BOOL)canAddInput:(AVAssetWriterInput *)input;
- (void)addInput:(AVAssetWriterInput *)input;
- (BOOL)startWriting;
- (void)startSessionAtSourceTime:(CMTime)startTime;
- (void)endSessionAtSourceTime:(CMTime)endTime;
- (void)cancelWriting;
- (BOOL)finishWriting API_DEPRECATED("use -finishWritingWithCompletionHandler:", macos(10.7, 10.9), ios(4.1, 6.0));
- (void)finishWritingWithCompletionHandler:(void (^)(void))handler API_AVAILABLE(macos(10.9), ios(6.0));
@end

typedef NS_ENUM(NSInteger, AVAssetReaderStatus) {
    /* Numbered like the writer's status: Unknown 0, Reading 1, Completed 2, Failed 3, Cancelled 4;
       C allows the trailing comma. */
    AVAssetReaderStatusUnknown = 0,
    AVAssetReaderStatusReading,
    AVAssetReaderStatusCompleted,
    AVAssetReaderStatusFailed,
    AVAssetReaderStatusCancelled,
};

/* Add outputs with canAddOutput: and addOutput: before startReading. copyNextSampleBuffer returns
   a retained buffer that the caller must CFRelease. It returns NULL both when samples run out and
   when reading fails, so the reader's status tells which happened. */
API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetReaderOutput : NSObject
@property (nonatomic, readonly) AVMediaType mediaType;
/* When NO, returned sample buffers may share memory with the reader and must not be modified; YES
   costs a copy for each sample. */
@property (nonatomic) BOOL alwaysCopiesSampleData API_AVAILABLE(macos(10.8), ios(5.0));
- (nullable CMSampleBufferRef)copyNextSampleBuffer CF_RETURNS_RETAINED;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetReaderTrackOutput : AVAssetReaderOutput
+ (instancetype)assetReaderTrackOutputWithTrack:(AVAssetTrack *)track
                                 outputSettings:(nullable NSDictionary<NSString *, id> *)outputSettings;
- (instancetype)initWithTrack:(AVAssetTrack *)track outputSettings:(nullable NSDictionary<NSString *, id> *)outputSettings;
/* The track given at creation. With nil outputSettings, samples come out in their stored format. */
@property (nonatomic, readonly) AVAssetTrack *track;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetReaderAudioMixOutput : AVAssetReaderOutput
+ (instancetype)assetReaderAudioMixOutputWithAudioTracks:(NSArray<AVAssetTrack *> *)audioTracks
                                           audioSettings:(nullable NSDictionary<NSString *, id> *)audioSettings;
/* An optional mix applied across the audio tracks given at creation; it is copied on set. */
@property (nonatomic, copy, nullable) AVAudioMix *audioMix;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetReaderVideoCompositionOutput : AVAssetReaderOutput
+ (instancetype)assetReaderVideoCompositionOutputWithVideoTracks:(NSArray<AVAssetTrack *> *)videoTracks
                                                   videoSettings:(nullable NSDictionary<NSString *, id> *)videoSettings;
/* Decides how the given video tracks are combined into output frames; it is copied on set. */
@property (nonatomic, copy, nullable) AVVideoComposition *videoComposition;
@end

API_AVAILABLE(macos(10.7), ios(4.1))
@interface AVAssetReader : NSObject
+ (nullable instancetype)assetReaderWithAsset:(AVAsset *)asset error:(NSError *_Nullable *_Nullable)outError;
- (nullable instancetype)initWithAsset:(AVAsset *)asset error:(NSError *_Nullable *_Nullable)outError;
@property (nonatomic, retain, readonly) AVAsset *asset;
/* Atomic like the writer's status and error, for the same reason. */
@property (readonly) AVAssetReaderStatus status;
@property (readonly, nullable) NSError *error;
/* Limits reading to this span; set it before startReading. */
@property (nonatomic) CMTimeRange timeRange;
@property (nonatomic, readonly) NSArray<AVAssetReaderOutput *> *outputs;
- (BOOL)canAddOutput:(AVAssetReaderOutput *)output;
- (void)addOutput:(AVAssetReaderOutput *)output;
- (BOOL)startReading;
- (void)cancelReading;
@end

NS_ASSUME_NONNULL_END
