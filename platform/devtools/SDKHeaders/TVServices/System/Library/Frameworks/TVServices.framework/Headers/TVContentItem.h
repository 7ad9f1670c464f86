/* TVContentItem.h: an item of the older top shelf providers: its title, image and shape, the URLs that showing and
   playing it open, and the items it contains. */
#import <TVServices/TVContentIdentifier.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, TVContentItemImageShape) {
    /* None is set to 0 and the rest follow as 1 to 6. The replacing
       TVTopShelfSectionedItemImageShape numbers its shapes differently (Square is 2 here but 0
       there), so values cannot be cast from one enum to the other. */
    TVContentItemImageShapeNone = 0,
    TVContentItemImageShapePoster,
    TVContentItemImageShapeSquare,
    TVContentItemImageShapeSDTV,
    TVContentItemImageShapeHDTV,
    TVContentItemImageShapeWide,
    TVContentItemImageShapeExtraWide,
} API_DEPRECATED("Use TVTopShelfSectionedItemImageShape", tvos(9.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos);

/* These are options, so the values combine as bits. */
typedef NS_OPTIONS(NSUInteger, TVContentItemImageTrait) {
    /* Scales 1x and 2x take separate bits, so both together are 3. The newer
       TVTopShelfItemImageTraits uses the same bits, 1 << 0 and 1 << 1. */
    TVContentItemImageTraitScreenScale1x = 1,
    TVContentItemImageTraitScreenScale2x = 2,
} API_DEPRECATED("Use TVTopShelfItemImageTraits", tvos(11.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos);

/* init is unavailable, so every item must be built with initWithContentIdentifier:;
   contentIdentifier is readonly and cannot be changed after that. */
API_DEPRECATED("Use TVTopShelfItem", tvos(9.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVContentItem : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, copy, readonly) TVContentIdentifier *contentIdentifier;
/* The copy attribute makes each setter store its own copy, so mutating a string, URL or array
   after assigning it does not change the item. */
@property (nonatomic, copy, nullable) NSString *title;
@property (nonatomic, copy, nullable) NSURL *imageURL;
@property (nonatomic, assign) TVContentItemImageShape imageShape;
@property (nonatomic, copy, nullable) NSURL *displayURL;
@property (nonatomic, copy, nullable) NSURL *playURL;
@property (nonatomic, copy, nullable) NSDate *lastAccessedDate;
@property (nonatomic, copy, nullable) NSDate *expirationDate;
/* An NSNumber is used so that a missing progress can be nil; the newer TVTopShelfSectionedItem
   uses a plain double instead. */
@property (nonatomic, copy, nullable) NSNumber *playbackProgress;
/* These are items of the same class, so an item can contain items and the content forms a tree. */
@property (nonatomic, copy, nullable) NSArray<TVContentItem *> *topShelfItems;
- (instancetype)initWithContentIdentifier:(TVContentIdentifier *)identifier NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
- (void)setImageURL:(nullable NSURL *)aURL forTraits:(TVContentItemImageTrait)traits
    API_DEPRECATED("Use TVTopShelfItem", tvos(11.0, 13.0));
- (nullable NSURL *)imageURLForTraits:(TVContentItemImageTrait)traits API_DEPRECATED("Use TVTopShelfItem", tvos(11.0, 13.0));
@end

NS_ASSUME_NONNULL_END
