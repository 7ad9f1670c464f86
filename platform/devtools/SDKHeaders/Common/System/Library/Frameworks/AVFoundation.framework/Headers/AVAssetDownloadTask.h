/* AVAssetDownloadTask.h: URL session tasks that download HTTP Live Streaming assets for playback offline, one
 * rendition at a time or several media selections of an asset together. */
#import <Foundation/Foundation.h>
#import <AVFoundation/AVAsset.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface AVAssetDownloadTask : NSURLSessionTask
@property (nonatomic, readonly) AVURLAsset *URLAsset;
@property (nonatomic, readonly, nullable) NSDictionary<NSString *, id> *options;
@property (nonatomic, readonly) NSArray<NSValue *> *loadedTimeRanges;
@end

API_AVAILABLE(macos(10.15), ios(11.0)) API_UNAVAILABLE(tvos, watchos)
@interface AVAggregateAssetDownloadTask : NSURLSessionTask
@property (nonatomic, readonly) AVURLAsset *URLAsset;
@end

NS_ASSUME_NONNULL_END
