/* MPMediaItem.h: the properties of a media item as now-playing information names them, an item of the iOS media
 * library, and an item's artwork drawn at the size asked for. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPMediaEntity.h>
#import <CoreGraphics/CoreGraphics.h>
#if TARGET_OS_OSX
#import <AppKit/NSImage.h>
#else
#import <UIKit/UIImage.h>
#endif

/* Until NS_ASSUME_NONNULL_END every pointer below is taken as nonnull unless marked nullable, so
   properties without that mark, such as dateAdded and playbackStoreID, are declared never to be
   nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, MPMediaType) {
    /* The options keep audio kinds in the low byte and video kinds in the next byte, so one mask
       tests a whole family: MPMediaTypeAnyAudio (0x00ff) covers bits 0 to 7 and
       MPMediaTypeAnyVideo (0xff00) covers bits 8 to 15. For example, Movie | MusicVideo is 0x100 |
       0x800 = 0x900. Then 0x900 & 0x00ff is 0, so it holds no audio kind, while 0x900 & 0xff00 is
       nonzero. MPMediaTypeAny, ~0UL, sets every bit of the value. */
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

/* Each key is an NSString constant exported through MP_EXTERN, which gives C++ callers C linkage
   and default visibility. The availability pair names the first iOS and macOS release that has the
   symbol, so code running on earlier releases must check for it before use.
   MPMediaPropertyPredicate takes these keys as its property. */
MP_EXTERN NSString *const MPMediaItemPropertyPersistentID API_AVAILABLE(ios(4.2), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyMediaType API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyTitle API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAlbumTitle API_AVAILABLE(ios(3.0), macos(10.12.2));
/* The album and artist identifier keys arrive with iOS 4.2, while the typed albumPersistentID and
   artistPersistentID accessors on MPMediaItem need iOS 8.0. */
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
/* Pairs with MPMediaItem's artwork property, whose type is the MPMediaItemArtwork class below. */
MP_EXTERN NSString *const MPMediaItemPropertyArtwork API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyLyrics API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyReleaseDate API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyBeatsPerMinute API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyComments API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyAssetURL API_AVAILABLE(ios(4.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyRating API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyPlayCount API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertySkipCount API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyLastPlayedDate API_AVAILABLE(ios(3.0), macos(10.12.2));
/* DateAdded needs iOS 10.0, the same release as the dateAdded property, and the store identifier
   key below needs macOS 10.13 rather than 10.12.2. */
MP_EXTERN NSString *const MPMediaItemPropertyDateAdded API_AVAILABLE(ios(10.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyIsCompilation API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyIsCloudItem API_AVAILABLE(ios(6.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyHasProtectedAsset API_AVAILABLE(ios(9.2), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyIsExplicit API_AVAILABLE(ios(7.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyPodcastTitle API_AVAILABLE(ios(3.0), macos(10.12.2));
MP_EXTERN NSString *const MPMediaItemPropertyPlaybackStoreID API_AVAILABLE(ios(10.3), macos(10.13));

/* init and new are unavailable, so artwork can only be made through an initializer. The designated
   one takes a bounds size and a block that returns an image for a requested CGSize. The block must
   return a nonnull image, while imageWithSize: may return nil. TARGET_OS_OSX picks NSImage on
   macOS and UIImage elsewhere at compile time. The UIImage-only initWithImage: is deprecated from
   iOS 10.0 in favour of the block form. */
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
/* Read-only: no setter is declared, so the bounds cannot be changed from outside after the artwork
   is created. */
@property (nonatomic, readonly) CGRect bounds;
@end

API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaItem : MPMediaEntity
+ (NSString *)persistentIDPropertyForGroupingType:(NSInteger)groupingType API_AVAILABLE(ios(4.2));
+ (NSString *)titlePropertyForGroupingType:(NSInteger)groupingType API_AVAILABLE(ios(4.2));
/* The class is declared only for iOS. Each typed accessor mirrors one of the keys above, mostly
   from iOS 7.0 on, while most keys date from iOS 3.0. Nullable accessors may return nil when the
   item lacks that value. */
@property (nonatomic, readonly) MPMediaEntityPersistentID persistentID API_AVAILABLE(ios(5.0));
@property (nonatomic, readonly) MPMediaType mediaType API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSString *title API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSString *albumTitle API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) MPMediaEntityPersistentID albumPersistentID API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly, nullable) NSString *artist API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) MPMediaEntityPersistentID artistPersistentID API_AVAILABLE(ios(8.0));
@property (nonatomic, readonly, nullable) NSString *albumArtist API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSString *genre API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSString *composer API_AVAILABLE(ios(7.0));
/* In seconds, as for every NSTimeInterval. */
@property (nonatomic, readonly) NSTimeInterval playbackDuration API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSUInteger albumTrackNumber API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSUInteger albumTrackCount API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSUInteger discNumber API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) MPMediaItemArtwork *artwork API_AVAILABLE(ios(7.0));
/* The getter is isExplicitItem, not explicitItem. The matching key dates from iOS 7.0, but this
   accessor only from iOS 10.0. */
@property (nonatomic, readonly, getter=isExplicitItem) BOOL explicitItem API_AVAILABLE(ios(10.0));
@property (nonatomic, readonly, nullable) NSString *lyrics API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, getter=isCompilation) BOOL compilation API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSDate *releaseDate API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSURL *assetURL API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, getter=isCloudItem) BOOL cloudItem API_AVAILABLE(ios(7.0));
/* Read through the renamed getter hasProtectedAsset. */
@property (nonatomic, readonly, getter=hasProtectedAsset) BOOL protectedAsset API_AVAILABLE(ios(9.2));
@property (nonatomic, readonly) NSUInteger playCount API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSUInteger rating API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly, nullable) NSDate *lastPlayedDate API_AVAILABLE(ios(7.0));
/* Unlike lastPlayedDate above, dateAdded has no nullable mark, so inside the nonnull region it is
   declared never to be nil. */
@property (nonatomic, readonly) NSDate *dateAdded API_AVAILABLE(ios(10.0));
@property (nonatomic, readonly, nullable) NSString *podcastTitle API_AVAILABLE(ios(7.0));
@property (nonatomic, readonly) NSString *playbackStoreID API_AVAILABLE(ios(10.3));
@end

NS_ASSUME_NONNULL_END
