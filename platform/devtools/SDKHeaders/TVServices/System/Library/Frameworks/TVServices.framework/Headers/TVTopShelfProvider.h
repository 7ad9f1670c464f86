/* TVTopShelfProvider.h: the older top shelf extensions' principal class, which lists content items in an inset or a
   sectioned style, and the notification that the items changed. */
#import <TVServices/TVContentItem.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, TVTopShelfContentStyle) {
    TVTopShelfContentStyleInset = 1,
    TVTopShelfContentStyleSectioned = 2,
} API_DEPRECATED("Use TVTopShelfContentProvider", tvos(9.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos);

TVSERVICES_EXTERN NSString * const TVTopShelfItemsDidChangeNotification
    API_DEPRECATED("Use +[TVTopShelfContentProvider topShelfContentDidChange]", tvos(9.0, 13.0))
    API_UNAVAILABLE(macos, ios, watchos);

TVSERVICES_EXTERN CGSize TVTopShelfImageSizeForShape(TVContentItemImageShape shape, TVTopShelfContentStyle style)
    API_DEPRECATED("Use +[TVTopShelfSectionedContent imageSizeForImageShape:]", tvos(10.0, 13.0))
    API_UNAVAILABLE(macos, ios, watchos);

API_DEPRECATED("Use TVTopShelfContentProvider", tvos(9.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos)
@protocol TVTopShelfProvider <NSObject>
@property (nonatomic, readonly) TVTopShelfContentStyle topShelfStyle;
@property (nonatomic, readonly) NSArray<TVContentItem *> *topShelfItems;
@end

NS_ASSUME_NONNULL_END
