/* TVTopShelfContent.h: the content a top shelf extension provides: a row of inset items, sections of items, or a
   carousel. */
#import <TVServices/TVTopShelfItemCollection.h>
#import <TVServices/TVTopShelfSectionedItem.h>
#import <TVServices/TVTopShelfCarouselItem.h>

/* The empty protocol below is the type loadTopShelfContentWithCompletionHandler: hands back. The
   three classes after it are its conforming kinds, and each must be built through its designated
   initializer because init and new are unavailable. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@protocol TVTopShelfContent <NSObject>
@end

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfInsetContent : NSObject <TVTopShelfContent>
@property (class, nonatomic, readonly) CGSize imageSize;
/* Inset items are plain TVTopShelfItem, and the class property imageSize applies to all of them
   alike. Sectioned content, by contrast, asks for a size per image shape. */
@property (nonatomic, readonly, copy) NSArray<TVTopShelfItem *> *items;
- (instancetype)initWithItems:(NSArray<TVTopShelfItem *> *)items NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfSectionedContent : NSObject <TVTopShelfContent>
@property (nonatomic, readonly, copy) NSArray<TVTopShelfItemCollection<TVTopShelfSectionedItem *> *> *sections;
+ (CGSize)imageSizeForImageShape:(TVTopShelfSectionedItemImageShape)shape;
- (instancetype)initWithSections:(NSArray<TVTopShelfItemCollection<TVTopShelfSectionedItem *> *> *)sections
    NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

typedef NS_ENUM(NSInteger, TVTopShelfCarouselContentStyle) {
    /* The cases have explicit raw values, Actions 0 and Details 1. */
    TVTopShelfCarouselContentStyleActions = 0,
    TVTopShelfCarouselContentStyleDetails = 1,
} API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos);

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfCarouselContent : NSObject <TVTopShelfContent>
@property (nonatomic, readonly) TVTopShelfCarouselContentStyle style;
/* Carousel items must be TVTopShelfCarouselItem, the subclass that carries the details, preview
   video and named attributes. */
@property (nonatomic, readonly, copy) NSArray<TVTopShelfCarouselItem *> *items;
- (instancetype)initWithStyle:(TVTopShelfCarouselContentStyle)style
                        items:(NSArray<TVTopShelfCarouselItem *> *)items NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
