/* MPMediaItemCollection.h: a set of media items of the iOS library (an album, a playlist), with the item that stands
   for it. */
#import <MediaPlayer/MPMediaItem.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaItemCollection : MPMediaEntity
+ (MPMediaItemCollection *)collectionWithItems:(NSArray<MPMediaItem *> *)items;
- (instancetype)initWithItems:(NSArray<MPMediaItem *> *)items NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly) NSArray<MPMediaItem *> *items;
@property (nonatomic, readonly, nullable) MPMediaItem *representativeItem;
@property (nonatomic, readonly) NSUInteger count;
@property (nonatomic, readonly) MPMediaType mediaTypes;
@end

NS_ASSUME_NONNULL_END
