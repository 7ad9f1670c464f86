/* SKStoreReviewController.h: asking the user to rate or review the app. */
#import <StoreKit/StoreKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

SK_EXTERN_CLASS API_AVAILABLE(ios(10.3), macos(10.14)) API_UNAVAILABLE(watchos, tvos)
@interface SKStoreReviewController : NSObject
+ (void)requestReview API_DEPRECATED("requestReviewInScene:", ios(10.3, 14.0), macos(10.14, 15.0));
@end

NS_ASSUME_NONNULL_END
