/* TVTopShelfSectionedItem.h: an item of a section of the top shelf, with the shape of its image and how much of it was
   played. */
#import <TVServices/TVTopShelfItem.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, TVTopShelfSectionedItemImageShape) {
    TVTopShelfSectionedItemImageShapeSquare = 0,
    TVTopShelfSectionedItemImageShapePoster = 1,
    TVTopShelfSectionedItemImageShapeHDTV = 2,
} API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos);

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfSectionedItem : TVTopShelfItem
@property (nonatomic) TVTopShelfSectionedItemImageShape imageShape;
@property (nonatomic) double playbackProgress;
@end

NS_ASSUME_NONNULL_END
