/* TVTopShelfCarouselItem.h: an item of the full-screen carousel of the top shelf, with its details, its preview video
   and the named attributes (cast, director) the carousel lists. */
#import <TVServices/TVTopShelfItem.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfNamedAttribute : NSObject
@property (nonatomic, readonly, copy) NSString *name;
@property (nonatomic, readonly, copy) NSArray<NSString *> *values;
- (instancetype)initWithName:(NSString *)name values:(NSArray<NSString *> *)values NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfCarouselItem : TVTopShelfItem
@property (nonatomic, copy, nullable) NSString *contextTitle;
@property (nonatomic, copy, nullable) NSString *summary;
@property (nonatomic, copy, nullable) NSString *genre;
@property (nonatomic) NSTimeInterval duration;
@property (nonatomic, strong, nullable) NSDate *creationDate;
@property (nonatomic, copy) NSArray<TVTopShelfNamedAttribute *> *namedAttributes;
@property (nonatomic, strong, nullable) NSURL *previewVideoURL;
@property (nonatomic, strong, nullable) NSURL *cinemagraphURL;
@end

NS_ASSUME_NONNULL_END
