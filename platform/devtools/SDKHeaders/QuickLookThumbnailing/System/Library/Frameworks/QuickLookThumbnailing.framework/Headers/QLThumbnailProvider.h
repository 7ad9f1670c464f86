/* QLThumbnailProvider.h: the principal class of a thumbnail extension, which subclasses it to draw the thumbnails of
 * its file types. */
#import <Foundation/Foundation.h>
#import <QuickLookThumbnailing/QLFileThumbnailRequest.h>
#import <QuickLookThumbnailing/QLThumbnailReply.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(11.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLThumbnailProvider : NSObject
/* Calls the handler with the reply that draws the thumbnail of the request's file, or with the error that prevented
 * it; subclasses override it. */
- (void)provideThumbnailForFileRequest:(QLFileThumbnailRequest *)request
                     completionHandler:(void (^)(QLThumbnailReply *_Nullable reply,
                                                 NSError *_Nullable error))handler;
@end

NS_ASSUME_NONNULL_END
