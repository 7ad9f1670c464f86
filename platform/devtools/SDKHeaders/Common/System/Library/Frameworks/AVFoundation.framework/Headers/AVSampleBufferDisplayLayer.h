/* AVSampleBufferDisplayLayer.h: showing video from sample buffers the app decodes or makes itself: the layer, the
   video renderer behind it (macOS 14, iOS 17) and the queue protocol both follow. */
#import <Foundation/Foundation.h>
#import <QuartzCore/QuartzCore.h>
#import <CoreMedia/CoreMedia.h>
#import <CoreVideo/CoreVideo.h>
#import <AVFoundation/AVPlayer.h>

/* Pointers are nonnull up to the end macro unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, AVQueuedSampleBufferRenderingStatus) {
    /* Unknown is 0; a renderer in the Failed state reports why through its error property. */
    AVQueuedSampleBufferRenderingStatusUnknown,
    AVQueuedSampleBufferRenderingStatusRendering,
    AVQueuedSampleBufferRenderingStatusFailed
} API_AVAILABLE(macos(10.10), ios(8.0));

/* The layer and the video renderer both follow this protocol: the app enqueues sample buffers, and
   the timebase's clock decides when each one is shown. */
API_AVAILABLE(macos(10.13), ios(11.0))
@protocol AVQueuedSampleBufferRendering <NSObject>
@property (nonatomic, readonly) CMTimebaseRef timebase;
- (void)enqueueSampleBuffer:(CMSampleBufferRef)sampleBuffer;
- (void)flush;
/* Enqueue only while readyForMoreMediaData is YES. requestMediaDataWhenReadyOnQueue:usingBlock:
   calls the block on that queue as room frees up, until stopRequestingMediaData is called. */
@property (nonatomic, readonly, getter=isReadyForMoreMediaData) BOOL readyForMoreMediaData;
- (void)requestMediaDataWhenReadyOnQueue:(dispatch_queue_t)queue usingBlock:(void (^)(void))block;
- (void)stopRequestingMediaData;
@property (nonatomic, readonly) BOOL hasSufficientMediaDataForReliablePlaybackStart API_AVAILABLE(macos(11.3), ios(14.5));
@end

API_AVAILABLE(macos(14.0), ios(17.0))
@interface AVSampleBufferVideoRenderer : NSObject <AVQueuedSampleBufferRendering>
@property (nonatomic, readonly) AVQueuedSampleBufferRenderingStatus status;
@property (nonatomic, readonly, nullable) NSError *error;
/* When YES, decoding has stopped and resumes only after a flush followed by buffers that start
   from a frame that decodes on its own. */
@property (nonatomic, readonly) BOOL requiresFlushToResumeDecoding;
- (void)flushWithRemovalOfDisplayedImage:(BOOL)removeDisplayedImage
                       completionHandler:(nullable void (^)(void))handler;
- (nullable CVPixelBufferRef)copyDisplayedPixelBuffer CF_RETURNS_RETAINED API_AVAILABLE(macos(14.4), ios(17.4));
@end

FOUNDATION_EXTERN NSNotificationName const AVSampleBufferVideoRendererDidFailToDecodeNotification
    API_AVAILABLE(macos(14.0), ios(17.0));
/* The key into the notification's userInfo that holds the decode error. */
FOUNDATION_EXTERN NSString *const AVSampleBufferVideoRendererDidFailToDecodeNotificationErrorKey
    API_AVAILABLE(macos(14.0), ios(17.0));

API_AVAILABLE(macos(10.8), ios(8.0))
@interface AVSampleBufferDisplayLayer : CALayer <AVQueuedSampleBufferRendering>
@property (retain, nullable) __attribute__((NSObject)) CMTimebaseRef controlTimebase;
@property (copy) AVLayerVideoGravity videoGravity;
@property (readonly) AVQueuedSampleBufferRenderingStatus status API_AVAILABLE(macos(10.10), ios(8.0));
@property (readonly, nullable) NSError *error API_AVAILABLE(macos(10.10), ios(8.0));
@property (readonly) BOOL requiresFlushToResumeDecoding API_AVAILABLE(macos(11.0), ios(14.0));
/* When YES, the display isn't allowed to sleep while video plays. */
@property BOOL preventsDisplaySleepDuringVideoPlayback API_AVAILABLE(macos(10.14), ios(12.0));
@property BOOL preventsCapture API_AVAILABLE(ios(14.5)) API_UNAVAILABLE(macos);
/* From macOS 14 and iOS 17 the layer exposes its renderer, through which the same queueing calls
   can be made. */
@property (readonly) AVSampleBufferVideoRenderer *sampleBufferRenderer API_AVAILABLE(macos(14.0), ios(17.0));
- (void)flushAndRemoveImage;
@end

FOUNDATION_EXTERN NSNotificationName const AVSampleBufferDisplayLayerFailedToDecodeNotification
    API_AVAILABLE(macos(10.10), ios(8.0));
/* The key into the failed-to-decode notification's userInfo that holds the error. */
FOUNDATION_EXTERN NSString *const AVSampleBufferDisplayLayerFailedToDecodeNotificationErrorKey
    API_AVAILABLE(macos(10.10), ios(8.0));

NS_ASSUME_NONNULL_END
