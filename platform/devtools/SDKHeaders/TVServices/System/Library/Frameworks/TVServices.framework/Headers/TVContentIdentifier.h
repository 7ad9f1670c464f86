/* TVContentIdentifier.h: the identifier of a content item of the older top shelf providers, within the identifier of
   the item that contains it. */
#import <TVServices/TVServicesDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use TVTopShelfItem", tvos(9.0, 13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVContentIdentifier : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, copy, readonly) NSString *identifier;
@property (nonatomic, copy, readonly, nullable) TVContentIdentifier *container;
- (nullable instancetype)initWithIdentifier:(NSString *)identifier
                                  container:(nullable TVContentIdentifier *)container NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
