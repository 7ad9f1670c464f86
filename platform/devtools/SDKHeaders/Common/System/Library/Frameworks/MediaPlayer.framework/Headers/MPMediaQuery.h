/* MPMediaQuery.h: queries of the iOS media library by filter predicates, grouped into collections and sections. */
#import <MediaPlayer/MPMediaItemCollection.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, MPMediaGrouping) {
    /* Values run from 0 (Title) to 7 (PodcastTitle) in declared order. MPMediaItem's grouping
       class methods take one of them as a plain NSInteger. */
    MPMediaGroupingTitle,
    MPMediaGroupingAlbum,
    MPMediaGroupingArtist,
    MPMediaGroupingAlbumArtist,
    MPMediaGroupingComposer,
    MPMediaGroupingGenre,
    MPMediaGroupingPlaylist,
    MPMediaGroupingPodcastTitle
} API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);

typedef NS_ENUM(NSInteger, MPMediaPredicateComparison) {
    /* EqualTo is 0 and Contains is 1. */
    MPMediaPredicateComparisonEqualTo,
    MPMediaPredicateComparisonContains
} API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(macos)
@interface MPMediaQuerySection : NSObject <NSSecureCoding, NSCopying>
@property (nonatomic, readonly, copy) NSString *title;
/* An NSRange is a start and a length: {5, 3} covers indices 5, 6 and 7, and a length of 0 covers
   none. */
@property (nonatomic, readonly) NSRange range;
@end

API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaPredicate : NSObject <NSSecureCoding>
@end

API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaPropertyPredicate : MPMediaPredicate
+ (MPMediaPropertyPredicate *)predicateWithValue:(nullable id)value forProperty:(NSString *)property;
+ (MPMediaPropertyPredicate *)predicateWithValue:(nullable id)value
                                     forProperty:(NSString *)property
                                  comparisonType:(MPMediaPredicateComparison)comparisonType;
/* property is an NSString key such as MPMediaItemPropertyTitle. value may be nil. comparisonType
   holds the comparison the three-argument factory was given. */
@property (nonatomic, readonly, copy) NSString *property;
@property (nonatomic, readonly, copy, nullable) id value;
@property (nonatomic, readonly) MPMediaPredicateComparison comparisonType;
@end

API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaQuery : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithFilterPredicates:(nullable NSSet<MPMediaPredicate *> *)filterPredicates NS_DESIGNATED_INITIALIZER;
/* Being an NSSet, the filters hold each equal predicate only once. addFilterPredicate: and
   removeFilterPredicate: change this same set. */
@property (nonatomic, strong, nullable) NSSet<MPMediaPredicate *> *filterPredicates;
- (void)addFilterPredicate:(MPMediaPredicate *)predicate;
- (void)removeFilterPredicate:(MPMediaPredicate *)predicate;
@property (nonatomic, readonly, nullable) NSArray<MPMediaItem *> *items;
/* collections groups the matched items by groupingType below, so changing groupingType changes
   what collections returns. */
@property (nonatomic, readonly, nullable) NSArray<MPMediaItemCollection *> *collections;
@property (nonatomic) MPMediaGrouping groupingType;
/* The section arrays need iOS 4.2, later than the query class itself. */
@property (nonatomic, readonly, nullable) NSArray<MPMediaQuerySection *> *itemSections API_AVAILABLE(ios(4.2));
@property (nonatomic, readonly, nullable) NSArray<MPMediaQuerySection *> *collectionSections API_AVAILABLE(ios(4.2));
+ (MPMediaQuery *)albumsQuery;
+ (MPMediaQuery *)artistsQuery;
+ (MPMediaQuery *)songsQuery;
+ (MPMediaQuery *)playlistsQuery;
+ (MPMediaQuery *)podcastsQuery;
+ (MPMediaQuery *)audiobooksQuery;
+ (MPMediaQuery *)compilationsQuery;
+ (MPMediaQuery *)composersQuery;
+ (MPMediaQuery *)genresQuery;
@end

NS_ASSUME_NONNULL_END
