/* AVPlayerItemTrack.h: a track of a player item as it plays: its asset track and whether it is played. */
#import <Foundation/Foundation.h>
#import <AVFoundation/AVAsset.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(4.0), tvos(9.0), watchos(1.0))
@interface AVPlayerItemTrack : NSObject
@property (nonatomic, readonly, nullable) AVAssetTrack *assetTrack;
@property (nonatomic, assign, getter=isEnabled) BOOL enabled;
@property (nonatomic, readonly) float currentVideoFrameRate API_AVAILABLE(macos(10.9), ios(7.0), tvos(9.0), watchos(1.0));
@property (nonatomic, copy, nullable) NSString *videoFieldMode API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios, tvos, watchos);
@end

FOUNDATION_EXTERN NSString *const AVPlayerItemTrackVideoFieldModeDeinterlaceFields API_AVAILABLE(macos(10.10))
    API_UNAVAILABLE(ios, tvos, watchos);

NS_ASSUME_NONNULL_END
