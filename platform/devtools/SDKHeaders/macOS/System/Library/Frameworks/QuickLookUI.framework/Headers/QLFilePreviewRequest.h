/* QLFilePreviewRequest.h: the request a data-based Quick Look preview extension gets for the preview of one file. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(12.0), ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLFilePreviewRequest : NSObject
/* The file to preview. */
@property (readonly) NSURL *fileURL;
@end

NS_ASSUME_NONNULL_END
