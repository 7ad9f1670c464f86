/* MPMediaItem.h: the properties of a media item as now-playing information names them, and an item's artwork drawn
 * at the size asked for. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <CoreGraphics/CoreGraphics.h>
#if TARGET_OS_OSX
#import <AppKit/NSImage.h>
#else
#import <UIKit/UIImage.h>
#endif

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, MPMediaType) {
    MPMediaTypeMusic = 1 << 0,
    MPMediaTypePodcast = 1 << 1,
    MPMediaTypeAudioBook = 1 << 2,
    MPMediaTypeAudioITunesU = 1 << 3,
    MPMediaTypeAnyAudio = 0x00ff,
    MPMediaTypeMovie = 1 << 8,
    MPMediaTypeTVShow = 1 << 9,
    MPMediaTypeVideoPodcast = 1 << 10,
    MPMediaTypeMusicVideo = 1 << 11,
    MPMediaTypeVideoITunesU = 1 << 12,
    MPMediaTypeHomeVideo = 1 << 13,
    MPMediaTypeAnyVideo = 0xff00,
    MPMediaTypeAny = ~0UL
} API_AVAILABLE(ios(3.0), macos(10.12.2));

typedef uint64_t MPMediaEntityPersistentID;

MP_EXTERN NSString *const MPMediaItemPropertyPersistentID API_AVAILABLE(ios(4.2), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyMediaType API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyTitle API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumTitle API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumPersistentID API_AVAILABLE(ios(4.2), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyArtist API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyArtistPersistentID API_AVAILABLE(ios(4.2), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumArtist API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyGenre API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyComposer API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyPlaybackDuration API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumTrackNumber API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumTrackCount API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyDiscNumber API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyDiscCount API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyArtwork API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyLyrics API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyReleaseDate API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyBeatsPerMinute API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyComments API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAssetURL API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyRating API_AVAILABLE(ios(3.0), macos(10.12.2));

API_AVAILABLE(ios(3.0), macos(10.12.2))
@interface MPMediaItemArtwork : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
#if TARGET_OS_OSX
- (instancetype)initWithBoundsSize:(CGSize)boundsSize
                    requestHandler:(NSImage * (^)(CGSize size))requestHandler NS_DESIGNATED_INITIALIZER;
- (nullable NSImage *)imageWithSize:(CGSize)size;
#else
- (instancetype)initWithBoundsSize:(CGSize)boundsSize
                    requestHandler:(UIImage * (^)(CGSize size))requestHandler
    NS_DESIGNATED_INITIALIZER API_AVAILABLE(ios(10.0));
- (instancetype)initWithImage:(UIImage *)image API_DEPRECATED_WITH_REPLACEMENT("-initWithBoundsSize:requestHandler:",
                                                                               ios(5.0, 10.0));
- (nullable UIImage *)imageWithSize:(CGSize)size;
#endif
@property (nonatomic, readonly) CGRect bounds;
@end

NS_ASSUME_NONNULL_END
