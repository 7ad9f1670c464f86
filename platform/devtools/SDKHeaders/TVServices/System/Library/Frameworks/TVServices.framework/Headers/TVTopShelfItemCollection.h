/* TVTopShelfItemCollection.h: a titled section of items of the top shelf. */
#import <TVServices/TVTopShelfItem.h>

NS_ASSUME_NONNULL_BEGIN

/* The bound of the class's type parameter names TVTopShelfItem before the class's own availability applies. */
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunguarded-availability-new"

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfItemCollection<__covariant Item : TVTopShelfItem *> : TVTopShelfObject
@property (nonatomic, readonly, copy) NSArray<Item> *items;
- (instancetype)initWithItems:(NSArray<Item> *)items NS_DESIGNATED_INITIALIZER;
@end

#pragma clang diagnostic pop

NS_ASSUME_NONNULL_END
