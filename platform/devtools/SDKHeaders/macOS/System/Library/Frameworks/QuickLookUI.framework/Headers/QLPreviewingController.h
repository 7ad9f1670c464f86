/* QLPreviewingController.h: the protocol of the principal view controller or object of a Quick Look preview
 * extension, which prepares the preview of a file or of a searchable item Spotlight found, or replies with it. */
#import <Foundation/Foundation.h>

@class QLFilePreviewRequest, QLPreviewReply;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(11.0)) API_UNAVAILABLE(tvos, watchos)
@protocol QLPreviewingController <NSObject>
@optional
/* Prepares the view controller to show the item of a Core Spotlight index with this identifier, found by the query
 * given; calls the handler when it is ready or has failed. */
- (void)preparePreviewOfSearchableItemWithIdentifier:(NSString *)identifier
                                         queryString:(nullable NSString *)queryString
                                   completionHandler:(void (^)(NSError *_Nullable error))handler;
/* Prepares the view controller to show the file at the URL; calls the handler when it is ready or has failed. */
- (void)preparePreviewOfFileAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable error))handler;
/* The preview of a file in a data-based extension (whose principal class is a QLPreviewProvider): the handler is
 * called with the reply that draws or holds it, or with the error that prevented it. */
- (void)providePreviewForFileRequest:(QLFilePreviewRequest *)request
                   completionHandler:(void (^)(QLPreviewReply *_Nullable reply, NSError *_Nullable error))handler
    API_AVAILABLE(macos(12.0), ios(15.0));
@end

NS_ASSUME_NONNULL_END
