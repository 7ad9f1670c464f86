/* QLPreviewProvider.h: the principal class of a data-based Quick Look preview extension, which answers requests
 * with replies instead of showing a view controller; subclasses adopt QLPreviewingController. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(12.0), ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLPreviewProvider : NSObject <NSExtensionRequestHandling>
@end

NS_ASSUME_NONNULL_END
