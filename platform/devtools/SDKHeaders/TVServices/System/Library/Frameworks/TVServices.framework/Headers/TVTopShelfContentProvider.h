/* TVTopShelfContentProvider.h: the principal class of a top shelf extension, which the system asks for the content
   to show; the app tells the system that the content changed. */
#import <TVServices/TVTopShelfContent.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(tvos(13.0)) API_UNAVAILABLE(macos, ios, watchos)
@interface TVTopShelfContentProvider : NSObject
+ (void)topShelfContentDidChange;
- (void)loadTopShelfContentWithCompletionHandler:(void (^)(id<TVTopShelfContent> _Nullable content))completionHandler;
@end

NS_ASSUME_NONNULL_END
