/* TVTopShelfItem.h: one item of the top shelf: its identifier, its images for each screen scale, when it expires, and
   the actions that selecting and playing it take. */
#import <TVServices/TVTopShelfObject.h>
#import <TVServices/TVTopShelfAction.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, TVTopShelfItemImageTraits) {
    TVTopShelfItemImageTraitScreenScale1x = 1 << 0,
    TVTopShelfItemImageTraitScreenScale2x = 1 << 1,
} API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos);

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfItem : TVTopShelfObject
@property (nonatomic, readonly, copy) NSString *identifier;
@property (nonatomic, strong, nullable) NSDate *expirationDate;
@property (nonatomic, strong, nullable) TVTopShelfAction *playAction;
@property (nonatomic, strong, nullable) TVTopShelfAction *displayAction;
- (instancetype)initWithIdentifier:(NSString *)identifier NS_DESIGNATED_INITIALIZER;
- (void)setImageURL:(nullable NSURL *)imageURL forTraits:(TVTopShelfItemImageTraits)traits;
- (nullable NSURL *)imageURLForTraits:(TVTopShelfItemImageTraits)traits;
@end

NS_ASSUME_NONNULL_END
