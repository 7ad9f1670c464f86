/* NSUserActivity+IndexingAdditions.h: the search attributes a user activity carries into the index. */
#import <CoreSpotlight/CSSearchableItemAttributeSet.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSUserActivity (CSSearchableItemAttributeSet)
@property (nullable, copy) CSSearchableItemAttributeSet *contentAttributeSet API_AVAILABLE(macos(10.13), ios(9.0))
    API_UNAVAILABLE(tvos, watchos);
@end

NS_ASSUME_NONNULL_END
